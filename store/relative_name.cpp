// SPDX-License-Identifier: MPL-2.0
// The name by which the current directory reaches a file.
#include "store/relative_name.h"

#include "store/os.h"

#include <string_view>

namespace store {

std::string nameFromCurrentDirectory(const std::string &path)
{
    const std::string_view separator = pathSeparator();
    const size_t last = path.rfind(separator);
    if (last == std::string::npos || last + separator.size() == path.size())
        return path;
    // Compared as text, the way the path was joined: a root keeps its own separator, so its
    // files' paths hold two.
    const std::string directory = currentDirectory();
    if (directory.empty() || std::string_view(path).substr(0, last) != directory)
        return path;
    return path.substr(last + separator.size());
}

} // namespace store
