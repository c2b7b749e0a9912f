// SPDX-License-Identifier: MPL-2.0
// A button with a picture left of its caption.
#pragma once

#include <QPushButton>

namespace ui {

// A button with a picture left of its caption. The picture file holds two 16 x 16 images side
// by side, the normal one and a greyed one for the disabled state; its olive is transparent.
QIcon glyphIcon(const QString &resourcePath);

QPushButton *createGlyphButton(const QString &caption, const QString &glyphPath, QWidget *parent);

} // namespace ui
