/*
 * Finds a Qt resource by name under ":/" and returns its bytes, or nullopt when it is invalid.
 */
#include "platform/embedded_resource.h"

#include "platform/resource_bytes.h"

#include <QResource>

namespace platform {

std::optional<QByteArray> openEmbeddedResource(const QString &name)
{
    const QResource resource(QStringLiteral(":/") + name);
    if (!resource.isValid())
        return std::nullopt;
    return resourceBytes(resource);
}

} // namespace platform
