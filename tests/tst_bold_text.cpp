// SPDX-License-Identifier: MPL-2.0
// Bold text is bold: heavier strokes than the regular face, at the bold face's advances.
#include "platform/fonts.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtMath>
#include <QtTest>

namespace {

struct Ink {
    double perColumn = 0; // darkness summed over the picture, per column that has any
    int width = 0;        // the text's advance
};

// Drawn as a screen at this scale draws it: logical pixels, each `scale` pixels wide.
Ink inkOf(const QFont &font, const QString &text, qreal scale)
{
    const QFontMetrics metrics(font);
    QImage picture(qCeil((metrics.horizontalAdvance(text) + 8) * scale),
                   qCeil((metrics.height() + 8) * scale), QImage::Format_Grayscale8);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(4, 4 + metrics.ascent(), text);
    painter.end();
    double darkness = 0;
    int inkedColumns = 0;
    for (int x = 0; x < picture.width(); ++x) {
        int column = 0;
        for (int y = 0; y < picture.height(); ++y)
            column += 255 - qGray(picture.pixel(x, y));
        darkness += column;
        inkedColumns += column > 0 ? 1 : 0;
    }
    return {inkedColumns ? darkness / inkedColumns : 0, metrics.horizontalAdvance(text)};
}

} // namespace

class BoldTextTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::registerEmbeddedFonts(); }

    // The sizes the windows set in bold, and what they say there.
    void boldIsHeavierThanRegular_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("scale");
        for (const qreal scale : {1.0, 1.5, 2.0}) {
            const auto row = [scale](const char *what) -> QTestData & {
                return QTest::addRow("%s at %d %%", what, int(scale * 100));
            };
            row("grid titles, 11 px") << 11 << false << "Kifejezés Jelentés" << scale;
            row("search captions, 11 px") << 11 << false << "Keresendő kifejezés: űő" << scale;
            row("entry heading, 15 px italic") << 15 << true << "Access adatbázisok" << scale;
            row("maker, 24 px italic") << 24 << true << "Készítette: Ferdolin." << scale;
            row("title, 32 px") << 32 << false << "Ferdolin" << scale;
        }
    }
    void boldIsHeavierThanRegular()
    {
        QFETCH(int, pixels);
        QFETCH(bool, italic);
        QFETCH(QString, text);
        QFETCH(qreal, scale);
        const Ink regular = inkOf(platform::tahoma(pixels, false, italic), text, scale);
        const Ink bold = inkOf(platform::tahoma(pixels, true, italic), text, scale);
        const double heavier = bold.perColumn / regular.perColumn;
        QVERIFY2(
            heavier >= 1.25,
            qPrintable(QStringLiteral("bold has %1 x the ink per column").arg(heavier, 0, 'f', 2)));
        // Set at the bold face's advances, wider than the regular text.
        QVERIFY2(
            bold.width > regular.width,
            qPrintable(QStringLiteral("%1 px against %2 px").arg(bold.width).arg(regular.width)));
    }
};

QTEST_MAIN(BoldTextTest)
#include "tst_bold_text.moc"
