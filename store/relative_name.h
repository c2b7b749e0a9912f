// SPDX-License-Identifier: MPL-2.0
// The name by which the current directory reaches the file at a path.
#pragma once

#include <string>

namespace store {

// The name by which the current directory reaches the file at the path: the bare file name when
// the path is the current directory's text, the system's separator and a name (as the working
// copy's path is made); otherwise the path unchanged. A bare name stays short however deep the
// directory is, where the whole path can be too long for the system or the engine. It names the
// same file only while the process keeps its current directory, so it is worked out once, where
// the working copy's path is made (locateWorkingCopy), and handed down from there.
std::string nameFromCurrentDirectory(const std::string &path);

} // namespace store
