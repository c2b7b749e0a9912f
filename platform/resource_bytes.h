// SPDX-License-Identifier: MPL-2.0
// The bytes of a Qt resource, copied out only when the resource is compressed.
#pragma once

#include <QByteArray>
#include <QResource>

namespace platform {

// The bytes of a Qt resource where the program already holds them (copied out only when the
// resource is compressed); empty when there is no such resource.
inline QByteArray resourceBytes(const QResource &resource)
{
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                   static_cast<qsizetype>(resource.size()));
}

} // namespace platform
