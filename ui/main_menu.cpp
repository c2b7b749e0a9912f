// SPDX-License-Identifier: MPL-2.0
// MainMenu1, "Lehetőségek", and the accelerator letters of its items.
#include "ui/main_menu.h"

#include "ui/hints.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace ui {

// Builds a drop-down menu and gives its captions their keyboard letters. The title and the items
// go through withAccelerators() in separate calls, so a letter is unique within each list but may
// occur in both. The items are then added in table order, and their handles are returned in a
// plain struct.
QStringList withAccelerators(const QStringList &captions)
{
    QSet<QChar> taken;
    QStringList marked;
    for (const QString &caption : captions) {
        QString text = caption;
        text.replace(QLatin1Char('&'), QLatin1String("&&"));
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar key = text.at(i).toLower();
            if (!key.isLetterOrNumber() || taken.contains(key))
                continue;
            taken.insert(key);
            // Goes in before the letter, whose index then holds the ampersand; without the break
            // the loop would go on to mark further letters.
            text.insert(i, QLatin1Char('&'));
            break;
        }
        marked << text;
    }
    return marked;
}

// The bar must not be null. It owns the menu, and the menu its actions, so the handles last no
// longer than they do.
MainMenu MainMenu::create(QMenuBar *bar)
{
    MainMenu menu;
    const QStringList top = withAccelerators({QStringLiteral("Lehetőségek")});
    menu.Lehetsgek1 = bar->addMenu(top.at(0));
    menu.Lehetsgek1->setObjectName(QStringLiteral("Lehetsgek1"));
    setHint(menu.Lehetsgek1->menuAction(), QStringLiteral("Kérem válasszon !"));

    struct Item {
        QAction *MainMenu::*slot;
        const char *name;
        QString caption;
        QString hint;
    };
    const Item items[] = {
        {&MainMenu::Lexikon1, "Lexikon1", QStringLiteral("Lexikon"),
         QStringLiteral("Adatok megtekintése !")},
        {&MainMenu::Keress1, "Keress1", QStringLiteral("Keresés"),
         QStringLiteral("Adatok keresése !")},
        {&MainMenu::Bemutatkozs1, "Bemutatkozs1", QStringLiteral("Bemutatkozás"),
         QStringLiteral("Névjegy !")},
        {&MainMenu::Kilps1, "Kilps1", QStringLiteral("Kilépés"),
         QStringLiteral("Program hasznáéatának befejezése !")},
    };
    QStringList captions;
    for (const Item &item : items)
        captions << item.caption;
    // Marked as one list: "Keresés" takes k, so "Kilépés" falls to its second letter and becomes
    // "K&ilépés".
    captions = withAccelerators(captions);

    for (size_t i = 0; i < std::size(items); ++i) {
        // Actions are appended, so the separator has to be added just before this item to stand
        // above it.
        if (items[i].slot == &MainMenu::Kilps1) {
            menu.N1 = menu.Lehetsgek1->addSeparator();
            menu.N1->setObjectName(QStringLiteral("N1"));
        }
        QAction *action = menu.Lehetsgek1->addAction(captions.at(static_cast<qsizetype>(i)));
        action->setObjectName(QLatin1String(items[i].name));
        setHint(action, items[i].hint);
        menu.*(items[i].slot) = action;
    }
    return menu;
}

} // namespace ui
