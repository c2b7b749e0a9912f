#pragma once

#include "store/os.h"

#include <span>
#include <string>

namespace store {

inline constexpr const char *kWorkingCopyName = "Ferdolin.db";

// Paths are text as the operating system gives it (see os.h). A path in the current directory
// is reached by its bare name (see relative_name.h), however deep the directory is.

// The directory as text, then the platform's separator and the file name, joined as plain
// text: a root directory keeps its own separator and gains a second one.
std::string workingCopyPath(const std::string &directory);

// Puts exactly these bytes at the path. They go to a fresh file beside it first, which is then
// renamed over the path, so whatever stood there (a stale copy, a link) is replaced and never
// written through, and no half-written file is left behind. The fresh file's name carries the
// writer's process id; such files left by a writer that was killed before its rename are
// removed first. Throws StoreError.
void writeWorkingCopy(const std::string &path, std::span<const char> bytes);

// True for a file at the path, following links; false for a directory or nothing.
bool workingCopyExists(const std::string &path);

// Deletes the file if there is one. A failure is silent by design.
void deleteWorkingCopy(const std::string &path) noexcept;

} // namespace store
