// SPDX-License-Identifier: MPL-2.0
// The search page's one-line text box.
#include "ui/search_box.h"

#include "ui/accessibility/accessible_factory.h"
#include "ui/accessibility/accessible_search_box.h"

namespace ui {

SearchBox::SearchBox(QWidget *parent) : QLineEdit(parent)
{
    accessibility::installAccessibleFactory<SearchBox, accessibility::AccessibleSearchBox>();
}

} // namespace ui
