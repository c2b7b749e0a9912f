// SPDX-License-Identifier: MPL-2.0
// The program's own message boxes: no icons, and no glyphs on their buttons.
// Both boxes count, the plain failure box and the question, whatever the style would put there.
#include "platform/dialogs.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QProxyStyle>
#include <QTimer>
#include <QtTest>

#include <algorithm>

namespace {

// A style that asks for glyphs on dialog buttons, as some desktop styles do.
class ButtonGlyphStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

struct SeenBox {
    bool shown = false;
    bool boxHasIcon = true;
    int buttonsWithGlyphs = -1;
    QStringList buttons;
    QString text;
};

// Reads the box that opens next, then answers it with its last button.
void readNextBox(SeenBox &seen)
{
    QTimer::singleShot(0, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = {true, !box->iconPixmap().isNull(), 0, {}, box->text()};
        for (QAbstractButton *button : box->buttons()) {
            seen.buttons << button->text();
            if (!button->icon().isNull())
                ++seen.buttonsWithGlyphs;
        }
        box->buttons().last()->click();
    });
}

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT
    platform::MessageBoxDialogs dialogs;

private slots:
    void initTestCase() { QApplication::setStyle(new ButtonGlyphStyle); }

    void boxesCarryNoGlyphs_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("boxIcon");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("start-up failure") << 0 << false << QStringList{"OK"};
        QTest::newRow("question") << 1 << false << QStringList{"Igen", "Nem"};
        QTest::newRow("error report") << 2 << true << QStringList{"OK"};
    }

    void boxesCarryNoGlyphs()
    {
        QFETCH(int, which);
        QFETCH(bool, boxIcon);
        QFETCH(QStringList, buttons);
        {
            // The style really does put glyphs on stock buttons, so the boxes must take them off.
            QMessageBox stock(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok);
            QVERIFY(!stock.button(QMessageBox::Ok)->icon().isNull());
        }
        SeenBox seen;
        readNextBox(seen);
        const QString text = QStringLiteral("Hiba történt - 1 !");
        if (which == 0)
            dialogs.showPlainMessage(text);
        else if (which == 1)
            QVERIFY(!dialogs.askYesNo(nullptr, QStringLiteral("Figyelem:"), text));
        else
            dialogs.reportError(nullptr, text);
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.boxHasIcon, boxIcon);
        QCOMPARE(seen.buttonsWithGlyphs, 0);
        for (const QString &caption : buttons)
            QVERIFY2(
                std::any_of(seen.buttons.begin(), seen.buttons.end(),
                            [&](const QString &b) { return QString(b).remove('&') == caption; }),
                qPrintable(caption));
    }
};

QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
