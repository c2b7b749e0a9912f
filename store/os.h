// SPDX-License-Identifier: MPL-2.0
// The few places where the store meets the operating system differently on Windows.
#pragma once

// The few places where the store meets the operating system differently on Windows and
// elsewhere. One implementation file per system; store/CMakeLists.txt chooses it.
//
// Paths here are text as the operating system gives it: on Windows UTF-8, elsewhere the file
// system's own bytes, which need not be valid UTF-8 (an old Latin-1 folder name, say). They are
// passed on unchanged, to the file system and to the engine alike.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace store {

// The system's own path separator, as text.
const char *pathSeparator();

std::filesystem::path toFsPath(const std::string &path);

// The current working directory, or an empty text when there is none (it was removed).
std::string currentDirectory();

// Creates the file for writing, failing (errno EEXIST) when anything is there already.
std::FILE *openExclusive(const std::filesystem::path &path);

// Replaces whatever is at `to` in one step.
void replaceFile(const std::filesystem::path &from, const std::filesystem::path &to,
                 std::error_code &error);

// This process's id.
std::uint64_t currentProcessId();

// False only when no process with this id runs on this machine; when that cannot be told (no
// right to look, say), the process counts as running.
bool processIsRunning(std::uint64_t id);

} // namespace store
