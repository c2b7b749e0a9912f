// SPDX-License-Identifier: MPL-2.0
// Qt's own words in the windows (context menus, scroll bars' menus) are Hungarian.
#include "app/program.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QtTest>

#include <memory>

namespace {

// Keeps the bare caption of each item: the part before the tab, without the shortcut, and without
// the "&" that marks the access key. "&Undo\tCtrl+Z" becomes "Undo".
QStringList itemTexts(QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    }
    return texts;
}

} // namespace

class QtWordsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The system's language stays English: the program's words must not depend on it.
        QLocale::setDefault(QLocale(QLocale::English));
        // Follows the setting of the default locale, so that words chosen by that locale would
        // come out English and fail the tests below.
        app::prepareApplication();
    }

    void contextMenusAreHungarian_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("the search box")
            << "line edit" << QStringList{"Visszavonás", "Újra",   "Kivágás",          "Másolás",
                                          "Beillesztés", "Törlés", "Összes kijelölése"};
        // A read-only box offers no editing items, so only these two are expected. Further items
        // would not fail the row unless they are among the English words.
        QTest::newRow("the entry's text, read-only")
            << "read-only text" << QStringList{"Másolás", "Összes kijelölése"};
    }
    void contextMenusAreHungarian()
    {
        QFETCH(QString, box);
        QFETCH(QStringList, expected);
        QLineEdit line;
        QPlainTextEdit text;
        std::unique_ptr<QMenu> menu; // made a child of its box, and gone before it
        if (box == QLatin1String("line edit")) {
            menu.reset(line.createStandardContextMenu());
        } else {
            // Set before the menu is made, since the items are chosen at that moment.
            text.setReadOnly(true);
            menu.reset(text.createStandardContextMenu());
        }
        const QStringList shown = itemTexts(menu.get());
        for (const char *english : {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"})
            QVERIFY2(!shown.contains(QLatin1String(english)), qPrintable(shown.join(", ")));
        for (const QString &item : expected)
            QVERIFY2(shown.contains(item), qPrintable(shown.join(", ")));
    }

    // translate() gives back the source text when it finds no translation, so a result equal to
    // the English word means that the translation is absent.
    void scrollBarMenusAreHungarian()
    {
        for (const char *english : {"Scroll here", "Top", "Bottom", "Page up", "Scroll up"})
            QVERIFY2(QCoreApplication::translate("QScrollBar", english) != QLatin1String(english),
                     english);
    }
};

QTEST_MAIN(QtWordsTest)
#include "tst_qt_words.moc"
