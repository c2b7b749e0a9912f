// SPDX-License-Identifier: MPL-2.0
// The path of a folder whose text is exactly as long as a test asks.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

namespace fixtures {

// The path of a folder below root whose text is exactly length bytes long, made of '/' and
// names of at most 200 bytes (each within the system's limit for one name). Nothing is created.
inline std::string deepFolderPath(std::string folder, std::size_t length)
{
    while (folder.size() < length) {
        const std::size_t room = length - folder.size() - 1; // after the separator
        std::size_t nameLength = std::min<std::size_t>(200, room);
        if (room - nameLength == 1)
            --nameLength; // a lone separator would be left for the end
        folder += '/' + std::string(nameLength, 'm');
    }
    return folder;
}

} // namespace fixtures
