// SPDX-License-Identifier: MPL-2.0
// Hands an address to the shell's "open" action on Windows, exactly as given.
#include "platform/url_opener.h"

#include <windows.h>

#include <shellapi.h>

namespace platform {

// The shell's "open" action on the address exactly as given: no owner window, parameters or
// directory, shown normally. QDesktopServices would re-encode the address, leave the verb to
// the shell and start a mail program from the registry itself.
void DesktopUrlOpener::open(const QString &address)
{
    ShellExecuteW(nullptr, L"open", reinterpret_cast<const wchar_t *>(address.utf16()), nullptr,
                  nullptr, SW_SHOWNORMAL);
}

} // namespace platform
