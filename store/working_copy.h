// SPDX-License-Identifier: MPL-2.0
// The working copy on disk: its path, the name it is reached by, and how it is written.
#pragma once

#include "store/os.h"

#include <span>
#include <string>

namespace store {

inline constexpr const char *kWorkingCopyName = "Ferdolin.db";

// Paths are text as the operating system gives it (see os.h).

// The directory as text, then the platform's separator and the file name, joined as plain
// text: a root directory keeps its own separator and gains a second one.
std::string workingCopyPath(const std::string &directory);

// The working copy as the store reaches it: its path, and the name that the file is written,
// checked, opened and deleted by. A copy in the current directory is reached by its bare name
// (see relative_name.h), however deep the directory is.
struct WorkingCopy {
    std::string path;
    std::string name;

    // A file reached by its path as it is.
    static WorkingCopy atPath(const std::string &path) { return {path, path}; }
};

// The working copy in the directory: its path, and its name worked out here, once, against the
// current directory. The name holds as long as the process keeps that current directory.
WorkingCopy locateWorkingCopy(const std::string &directory);

// Puts exactly these bytes at the copy. They go to a fresh file beside it first, which is then
// renamed over the path, so whatever stood there (a stale copy, a link) is replaced and never
// written through, and no half-written file is left behind. The fresh file's name carries the
// writer's process id; such files left by a writer that was killed before its rename are
// removed first. Throws StoreError.
void writeWorkingCopy(const WorkingCopy &copy, std::span<const char> bytes);

// True for a file at the copy, following links; false for a directory or nothing.
bool workingCopyExists(const WorkingCopy &copy);

// Deletes the file if there is one. A failure is silent by design.
void deleteWorkingCopy(const WorkingCopy &copy) noexcept;

} // namespace store
