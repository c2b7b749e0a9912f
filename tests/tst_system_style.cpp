// SPDX-License-Identifier: MPL-2.0
// Which of Windows' styles give way to the classic one, for which colours and settings.
#include "ui/look/system_style.h"

#include <QColor>
#include <QTest>

// Runs a table of style name, window colour and high-contrast setting through
// ui::look::classicStyleWanted and compares each answer with the row's. No window or application
// object is needed, as the inputs are passed in as plain values.
class SystemStyleTest : public QObject {
    Q_OBJECT
private slots:
    void classicStyleStandsIn_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QColor>("window");
        QTest::addColumn<bool>("highContrast");
        QTest::addColumn<bool>("classic");
        const QColor light(0xf0, 0xf0, 0xf0);
        const QColor dark(0x20, 0x20, 0x20);
        QTest::newRow("Windows 10 themed, light") << "windowsvista" << light << false << false;
        // Only the window colour differs from the row above, so it alone turns the answer.
        QTest::newRow("Windows 10 themed, dark colours") << "windowsvista" << dark << false << true;
        QTest::newRow("Windows 10 themed, high contrast")
            << "windowsvista" << light << true << true;
        QTest::newRow("Windows 11, light") << "windows11" << light << false << false;
        // The same dark colour that turns windowsvista leaves windows11 as it is; high contrast,
        // in the next row, does turn it.
        QTest::newRow("Windows 11, its own dark theme") << "windows11" << dark << false << false;
        QTest::newRow("Windows 11, high contrast") << "windows11" << dark << true << true;
        QTest::newRow("the name in other case") << "WindowsVista" << dark << false << true;
        // High contrast changes nothing where the style is already the classic one, nor for fusion
        // below.
        QTest::newRow("classic already") << "windows" << dark << true << false;
        QTest::newRow("Fusion on Linux") << "fusion" << dark << true << false;
    }
    void classicStyleStandsIn()
    {
        QFETCH(QString, style);
        QFETCH(QColor, window);
        QFETCH(bool, highContrast);
        QFETCH(bool, classic);
        QCOMPARE(ui::look::classicStyleWanted(style, window, highContrast), classic);
    }
};

QTEST_APPLESS_MAIN(SystemStyleTest)
#include "tst_system_style.moc"
