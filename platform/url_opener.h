// SPDX-License-Identifier: MPL-2.0
// Hands an address (mailto: or web) to the desktop, behind a seam tests can record.
#pragma once

#include <QString>

namespace platform {

// Hands an address (mailto: or web) to the desktop, which opens it in the user's mail program
// or browser. Nothing waits for that program, and its result is not looked at.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void open(const QString &address) = 0;
};

class DesktopUrlOpener : public UrlOpener {
public:
    void open(const QString &address) override;
};

} // namespace platform
