// SPDX-License-Identifier: MPL-2.0
// Where the store meets the operating system on Windows.
#include "store/os.h"

#include <windows.h>

namespace store {
namespace fs = std::filesystem;

// Converts between the store's UTF-8 text and the wide paths of Windows, and turns Win32 results
// into error codes and booleans.
const char *pathSeparator() { return "\\"; }

fs::path toFsPath(const std::string &path)
{
    // Going through char8_t makes the path read the bytes as UTF-8; a plain string would be read
    // in the active code page.
    return fs::path(std::u8string(path.begin(), path.end()));
}

std::string currentDirectory()
{
    std::error_code error;
    const fs::path directory = fs::current_path(error);
    if (error)
        return {};
    const std::u8string text = directory.u8string();
    return std::string(text.begin(), text.end());
}

std::FILE *openExclusive(const fs::path &path) { return _wfopen(path.c_str(), L"wbx"); }

void replaceFile(const fs::path &from, const fs::path &to, std::error_code &error)
{
    error.clear();
    if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING))
        error = std::error_code(static_cast<int>(GetLastError()), std::system_category());
}

std::uint64_t currentProcessId() { return GetCurrentProcessId(); }

bool processIsRunning(std::uint64_t id)
{
    // A larger id would lose its high bits in the DWORD cast and name another process.
    if (id > MAXDWORD)
        return false;
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(id));
    if (!process)
        return GetLastError() != ERROR_INVALID_PARAMETER; // no such process
    // The handle is signalled once its process ends, so a zero wait that times out means it still
    // runs.
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
}

} // namespace store
