// SPDX-License-Identifier: MPL-2.0
// The entry window's text box for the meaning, with the text interface a screen reader reads.
#include "ui/meaning_box.h"

#include "ui/accessibility/accessible_factory.h"
#include "ui/accessibility/accessible_meaning_box.h"

namespace ui {

MeaningBox::MeaningBox(const QString &text, QWidget *parent) : QPlainTextEdit(text, parent)
{
    accessibility::installAccessibleFactory<MeaningBox, accessibility::AccessibleMeaningBox>();
}

} // namespace ui
