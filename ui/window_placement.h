#pragma once

class QWidget;

namespace ui {

// Places a top-level window in the middle of the screen it is on.
void centerOnScreen(QWidget *window);

} // namespace ui
