// SPDX-License-Identifier: MPL-2.0
// The search page's one-line text box, whose text a screen reader hears as one run.
#pragma once

#include <QLineEdit>

namespace ui {

// The search page's one-line text box. It behaves as any line edit; only what a screen reader
// is told of its text differs: the text has one run of attributes, from its first character to
// its last, so the whole selection is spoken when the box is entered with its text selected.
class SearchBox : public QLineEdit {
    Q_OBJECT
public:
    explicit SearchBox(QWidget *parent = nullptr);
};

} // namespace ui
