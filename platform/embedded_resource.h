// SPDX-License-Identifier: MPL-2.0
// The bytes of one of the program's own raw-data resources, without copying them.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// The bytes of one of the program's own raw-data resources, without copying them;
// nullopt when there is no such resource.
std::optional<QByteArray> openEmbeddedResource(const QString &name);

} // namespace platform
