/*
 * Opens an address through Qt's desktop services, ignoring whether that succeeded.
 */
#include "platform/url_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

void DesktopUrlOpener::open(const QString &address) { QDesktopServices::openUrl(QUrl(address)); }

} // namespace platform
