// SPDX-License-Identifier: MPL-2.0
// Qt 6.4.2, 6.8.2: a frame drawn for looks is read as a "frame"; goes with accessible_decoration.
#pragma once

#include <QFrame>

namespace ui::accessibility {

// A frame drawn only for looks, such as the bars that part a page's groups. It is drawn as any
// frame; a screen reader is told it is blank space, with nothing to read. When Qt leaves such a
// frame out, QFrame takes its place again.
class DecorativeFrame : public QFrame {
    Q_OBJECT
public:
    explicit DecorativeFrame(QWidget *parent = nullptr);
};

} // namespace ui::accessibility
