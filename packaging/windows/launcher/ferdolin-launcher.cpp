// SPDX-License-Identifier: MPL-2.0
// Starts Ferdolin from the Start menu in a folder of its own, as ferdolin-launcher does.
// The program keeps its working copy (Ferdolin.db) in the folder it is started in. A shortcut names
// one fixed folder, and the shortcut of an install for all users serves every user of the machine,
// so the folder is chosen here, for whoever starts it: %LOCALAPPDATA%\Ferdolin, the user's own and
// writable, made when it is missing. The program sits beside this launcher.
#include <windows.h>

#include <shlobj.h>

#include <string>

namespace {

std::wstring localAppDataFolder()
{
    PWSTR path = nullptr;
    std::wstring folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &path)))
        folder = path;
    CoTaskMemFree(path);
    return folder;
}

std::wstring folderOfThisProgram()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2); // a long path was cut short
    }
    return path.substr(0, path.find_last_of(L'\\'));
}

// The system's own words for an error, for the message box.
std::wstring describe(DWORD error)
{
    PWSTR text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<PWSTR>(&text), 0, nullptr);
    std::wstring description = text ? text : L"#" + std::to_wstring(error);
    LocalFree(text);
    return description;
}

int refuse(const std::wstring &what, DWORD error)
{
    const std::wstring message = L"A Ferdolin nem indítható.\n\n" + what + L"\n" + describe(error);
    MessageBoxW(nullptr, message.c_str(), L"Ferdolin", MB_OK | MB_ICONERROR);
    return int(error);
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    const std::wstring appData = localAppDataFolder();
    if (appData.empty())
        return refuse(L"Nem található a felhasználó helyi alkalmazásadat-mappája.",
                      ERROR_PATH_NOT_FOUND);
    const std::wstring workingFolder = appData + L"\\Ferdolin";
    if (!CreateDirectoryW(workingFolder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        return refuse(workingFolder, GetLastError());

    const std::wstring program = folderOfThisProgram() + L"\\Ferdolin.exe";
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    // The window state (normal, minimised, maximised) and the shortcut's name, as the shell gave
    // them to the launcher.
    GetStartupInfoW(&startup);
    PROCESS_INFORMATION started{};
    // A folder of that name that is a file, or one the user cannot enter, fails here.
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        workingFolder.c_str(), &startup, &started))
        return refuse(program + L"\n" + workingFolder, GetLastError());
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return 0;
}
