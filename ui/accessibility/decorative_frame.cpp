// SPDX-License-Identifier: MPL-2.0
// Qt 6.4.2, 6.8.2: a frame drawn for looks is read as a "frame"; goes with accessible_decoration.
#include "ui/accessibility/decorative_frame.h"

#include "ui/accessibility/accessible_decoration.h"
#include "ui/accessibility/accessible_factory.h"

namespace ui::accessibility {

DecorativeFrame::DecorativeFrame(QWidget *parent) : QFrame(parent)
{
    accessibility::installAccessibleFactory<DecorativeFrame, AccessibleDecoration>();
}

} // namespace ui::accessibility
