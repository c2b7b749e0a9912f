// SPDX-License-Identifier: MPL-2.0
// Hands an address to the desktop's own handler everywhere but Windows.
#include "platform/url_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

// Everywhere but Windows Qt hands the address to the desktop's own handler.
void DesktopUrlOpener::open(const QString &address) { QDesktopServices::openUrl(QUrl(address)); }

} // namespace platform
