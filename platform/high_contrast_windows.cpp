// SPDX-License-Identifier: MPL-2.0
// Windows' high-contrast setting, read from the system parameters.
#include "platform/high_contrast.h"

#include <windows.h>

namespace platform {

bool highContrastAsked()
{
    HIGHCONTRASTW setting{};
    setting.cbSize = sizeof(setting);
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(setting), &setting, 0) &&
           (setting.dwFlags & HCF_HIGHCONTRASTON);
}

} // namespace platform
