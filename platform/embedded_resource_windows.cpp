// SPDX-License-Identifier: MPL-2.0
// The program's raw-data resources on Windows: the module's own RT_RCDATA entries.
#include "platform/embedded_resource.h"

#include <windows.h>

namespace platform {

// On Windows the raw-data resources are the module's own RT_RCDATA entries (the lexicon is
// "RESOURCE_1", language 1033, from the resource script). Loaded resources stay mapped for as
// long as the module is, so the bytes are not copied.
std::optional<QByteArray> openEmbeddedResource(const QString &name)
{
    const HRSRC found =
        FindResourceW(nullptr, reinterpret_cast<const wchar_t *>(name.utf16()), RT_RCDATA);
    if (!found)
        return std::nullopt;
    const HGLOBAL loaded = LoadResource(nullptr, found);
    const void *bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes)
        return std::nullopt;
    return QByteArray::fromRawData(static_cast<const char *>(bytes),
                                   static_cast<qsizetype>(SizeofResource(nullptr, found)));
}

} // namespace platform
