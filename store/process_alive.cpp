/*
 * Tells whether a process id is in use, by a zero-length wait on Windows and by signal 0
 * elsewhere.
 */
#include "process_alive.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <unistd.h>
#endif

namespace store {

#ifdef _WIN32

std::uint64_t currentProcessId() { return GetCurrentProcessId(); }

bool processIsRunning(std::uint64_t id)
{
    if (id > MAXDWORD)
        return false;
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(id));
    if (!process)
        return GetLastError() != ERROR_INVALID_PARAMETER; // no such process
    // An ended process has a signalled handle, so a timeout means it still runs.
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
}

#else

std::uint64_t currentProcessId() { return static_cast<std::uint64_t>(getpid()); }

bool processIsRunning(std::uint64_t id)
{
    const auto pid = static_cast<pid_t>(id);
    // Refuses ids that pid_t would change, and the values kill reads as process groups.
    if (pid <= 0 || static_cast<std::uint64_t>(pid) != id)
        return false;
    return kill(pid, 0) == 0 || errno != ESRCH;
}

#endif

} // namespace store
