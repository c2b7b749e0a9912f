// SPDX-License-Identifier: MPL-2.0
// MainMenu1, "Lehetőségek", and the accelerator letters of its items.
#pragma once

#include <QStringList>

class QMenu;
class QMenuBar;
class QAction;

namespace ui {

// Marks one accelerator letter in each caption, the first letter not yet taken in the list
// (case-insensitively), so that no two items of one list share a key. A caption with no free
// letter stays unmarked. Ampersands already in a caption are kept as text.
QStringList withAccelerators(const QStringList &captions);

// MainMenu1: "Lehetőségek" with its drop-down list. The handles that create() makes, for TForm1
// to wire; TForm1 holds them privately, and anything else finds the items by their object names.
struct MainMenu {
    QMenu *Lehetsgek1 = nullptr;
    QAction *Lexikon1 = nullptr;
    QAction *Keress1 = nullptr;
    QAction *Bemutatkozs1 = nullptr;
    QAction *N1 = nullptr;
    QAction *Kilps1 = nullptr;

    static MainMenu create(QMenuBar *bar);
};

} // namespace ui
