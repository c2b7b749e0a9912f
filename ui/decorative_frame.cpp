// SPDX-License-Identifier: MPL-2.0
// A frame drawn only for looks, such as the bars that part a page's groups.
#include "ui/decorative_frame.h"

#include "ui/accessibility/accessible_decoration.h"
#include "ui/accessibility/accessible_factory.h"

namespace ui {

DecorativeFrame::DecorativeFrame(QWidget *parent) : QFrame(parent)
{
    accessibility::installAccessibleFactory<DecorativeFrame, accessibility::AccessibleDecoration>();
}

} // namespace ui
