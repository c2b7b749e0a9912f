// SPDX-License-Identifier: MPL-2.0
// A frame drawn only for looks, such as the bars that part a page's groups.
#pragma once

#include <QFrame>

namespace ui {

// A frame that only parts what is around it. It is drawn as any frame; a screen reader is told
// it is blank space, with nothing to read.
class DecorativeFrame : public QFrame {
    Q_OBJECT
public:
    explicit DecorativeFrame(QWidget *parent = nullptr);
};

} // namespace ui
