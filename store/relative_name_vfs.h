#pragma once

#include <cstddef>

namespace store {

// The longest database path the engine's own file layer takes (512 bytes on Unix), though the
// system itself may take far longer ones.
std::size_t longestEnginePath();

// The name of a file layer for the engine that is the default one, except that it takes a
// file's name as given instead of making it absolute first. A name relative to the current
// directory stays short however deep that directory is.
const char *relativeNameVfs();

} // namespace store
