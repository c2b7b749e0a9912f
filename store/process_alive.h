#pragma once

#include <cstdint>

namespace store {

// This process's id.
std::uint64_t currentProcessId();

// False only when no process with this id runs on this machine; when that cannot be told (no
// right to look, say), the process counts as running.
bool processIsRunning(std::uint64_t id);

} // namespace store
