#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace store {

inline constexpr const char *kWorkingCopyName = "Ferdolin.db";

// The directory as text, then the platform's separator and the file name, joined as plain
// text: a root directory keeps its own separator and gains a second one.
std::string workingCopyPath(const std::string &directoryUtf8);

std::filesystem::path toFsPath(const std::string &utf8);

// Puts exactly these bytes at the path. They go to a fresh file beside it first, which is then
// renamed over the path, so whatever stood there (a stale copy, a link) is replaced and never
// written through, and no half-written file is left behind. Throws StoreError.
void writeWorkingCopy(const std::string &pathUtf8, std::span<const char> bytes);

// True for a file at the path, following links; false for a directory or nothing.
bool workingCopyExists(const std::string &pathUtf8);

// Deletes the file if there is one. A failure is silent by design.
void deleteWorkingCopy(const std::string &pathUtf8) noexcept;

} // namespace store
