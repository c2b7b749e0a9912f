#include "embedded_resource.h"

#include <QFile>
#include <QResource>

namespace platform {

std::optional<QByteArray> openEmbeddedResource(const QString &name)
{
    const QResource resource(QStringLiteral(":/") + name);
    if (!resource.isValid())
        return std::nullopt;
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                       static_cast<qsizetype>(resource.size()));
    return resource.uncompressedData();
}

} // namespace platform
