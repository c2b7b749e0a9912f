// SPDX-License-Identifier: MPL-2.0
// The program's raw-data resources everywhere but Windows: Qt's, compiled in by rcc.
#include "platform/embedded_resource.h"

#include "platform/resource_bytes.h"

#include <QResource>

namespace platform {

// Everywhere but Windows the raw-data resources are Qt's, compiled in by rcc.
std::optional<QByteArray> openEmbeddedResource(const QString &name)
{
    const QResource resource(QStringLiteral(":/") + name);
    if (!resource.isValid())
        return std::nullopt;
    return resourceBytes(resource);
}

} // namespace platform
