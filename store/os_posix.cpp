// SPDX-License-Identifier: MPL-2.0
// Where the store meets the operating system, everywhere but Windows.
#include "store/os.h"

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace store {
namespace fs = std::filesystem;

// Hands path text to the file system byte for byte and asks the kernel about processes by id.
const char *pathSeparator() { return "/"; }

fs::path toFsPath(const std::string &path) { return fs::path(path); }

std::string currentDirectory()
{
    std::error_code error;
    fs::path directory = fs::current_path(error);
    return error ? std::string() : directory.native();
}

std::FILE *openExclusive(const fs::path &path) { return std::fopen(path.c_str(), "wbx"); }

void replaceFile(const fs::path &from, const fs::path &to, std::error_code &error)
{
    fs::rename(from, to, error);
}

std::uint64_t currentProcessId() { return static_cast<std::uint64_t>(getpid()); }

bool processIsRunning(std::uint64_t id)
{
    // The cast can change a large id: with a 32-bit pid_t, 4294967301 becomes 5, so the comparison
    // turns it down. Zero and negative values would address process groups.
    const auto pid = static_cast<pid_t>(id);
    if (pid <= 0 || static_cast<std::uint64_t>(pid) != id)
        return false;
    // Signal 0 checks without delivering anything; EPERM still means that the process exists.
    return kill(pid, 0) == 0 || errno != ESRCH;
}

} // namespace store
