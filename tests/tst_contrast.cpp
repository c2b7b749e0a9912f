// SPDX-License-Identifier: MPL-2.0
// The contrast of two colours as WCAG measures it, for colours and for painted pixels alike.
#include "ui/look/contrast.h"

#include <QColor>
#include <QtTest>

#include <cmath>

class ContrastTest : public QObject {
    Q_OBJECT
private slots:
    void knownPairs_data()
    {
        QTest::addColumn<QColor>("one");
        QTest::addColumn<QColor>("other");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black, either way round")
            << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("a colour on itself")
            << QColor(0x21, 0x5d, 0x9c) << QColor(0x21, 0x5d, 0x9c) << 1.0;
        // #767676 is the lightest grey that reads on white as normal text asks (4.5:1).
        QTest::newRow("the lightest readable grey on white")
            << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("the design's blue on white")
            << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
    }
    void knownPairs()
    {
        QFETCH(QColor, one);
        QFETCH(QColor, other);
        QFETCH(double, ratio);
        QCOMPARE(std::round(ui::look::contrastRatio(one, other) * 100) / 100, ratio);
    }

    // Pixels are measured through a table of each channel's value; it gives what the colours'
    // own sums give, for every value a channel can take (QColor's channels are floats, so to
    // their precision).
    void pixelsMeasureAsTheirColours()
    {
        for (int value = 0; value < 256; ++value) {
            const QRgb pixels[] = {qRgb(value, value, value), qRgb(value, 0, 0), qRgb(0, value, 0),
                                   qRgb(0, 0, value), qRgb(255 - value, value, 128)};
            for (const QRgb pixel : pixels)
                for (const QRgb ground : {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(45, 45, 45)})
                    QVERIFY(std::abs(ui::look::contrastRatio(pixel, ground) -
                                     ui::look::contrastRatio(QColor(pixel), QColor(ground))) <
                            1e-5);
        }
    }
};

QTEST_APPLESS_MAIN(ContrastTest)
#include "tst_contrast.moc"
