// SPDX-License-Identifier: MPL-2.0
// The entry window's text box for the meaning, with the text interface a screen reader reads.
#pragma once

#include <QPlainTextEdit>

namespace ui {

// The entry window's box for the meaning. It behaves as any plain text edit; only what a screen
// reader is told of its text differs: every offset it names is kept within the text, so reading
// all to the end asks nothing of the box that lies past it.
class MeaningBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MeaningBox(const QString &text, QWidget *parent = nullptr);
};

} // namespace ui
