// SPDX-License-Identifier: MPL-2.0
// Other systems give high contrast as a palette, not as a setting of its own.
#include "platform/high_contrast.h"

namespace platform {

bool highContrastAsked() { return false; }

} // namespace platform
