// SPDX-License-Identifier: MPL-2.0
// A mark of the search text reads and shows on every palette and every background of a cell.
#include "tests/support/test_palettes.h"
#include "ui/look/contrast.h"
#include "ui/marks/mark_look.h"

#include <QApplication>
#include <QFont>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

// Lets the enumeration travel through the test table as a column of its own type.
Q_DECLARE_METATYPE(ui::MarkColours)

namespace {

using ui::look::contrastRatio;

// The backgrounds a grid cell is painted on: the base, the current cell with the focus (the
// selection's colour, made readable under its text) and without it (a paler mix).
struct Background {
    // Points at a string literal and serves the failure message alone.
    const char *name;
    QColor colour;
};

// Works out the three backgrounds from the palette for one colour group. The focused one goes
// through readableFor, so it may differ from the plain highlight; the unfocused one is mixed from
// base and highlight with a weight of 0.3.
std::vector<Background> cellBackgrounds(const QPalette &palette, QPalette::ColorGroup group,
                                        const QFont &font)
{
    const QColor base = palette.color(group, QPalette::Base);
    const QColor highlight = palette.color(group, QPalette::Highlight);
    return {
        {"base", base},
        {"current, focused",
         ui::look::readableFor(highlight, palette.color(group, QPalette::HighlightedText), font)},
        {"current, not focused", ui::look::mixed(base, highlight, 0.3)}};
}

} // namespace

// Each row pairs a palette with a way of choosing the mark's colours. For both colour groups and
// each background, the test asks markLook for a look and measures three contrasts: text on fill,
// underline on fill, and the mark against the cell around it.
class MarkLookTest : public QObject {
    Q_OBJECT

private slots:
    void readsAndShowsOnEveryBackground_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<ui::MarkColours>("colours");
        // The factory hands over ownership, so the style is held by a unique_ptr. It is needed
        // just long enough to copy its palette into the row.
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QTest::newRow("default") << fusion->standardPalette() << ui::MarkColours::Own;
        QTest::newRow("dark") << fixtures::darkPalette() << ui::MarkColours::Own;
        QTest::newRow("high contrast") << fixtures::highContrastPalette() << ui::MarkColours::Own;
        QTest::newRow("Windows high contrast black")
            << fixtures::highContrastPalette() << ui::MarkColours::SystemOnly;
        QTest::newRow("Windows high contrast white")
            << fixtures::highContrastWhitePalette() << ui::MarkColours::SystemOnly;
    }

    void readsAndShowsOnEveryBackground()
    {
        QFETCH(QPalette, palette);
        QFETCH(ui::MarkColours, colours);
        QFont font = QApplication::font();
        // The font is an input to both readableFor and markLook, so its size is fixed to keep the
        // outcome from varying with the system's default.
        font.setPixelSize(13);
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            for (const Background &background : cellBackgrounds(palette, group, font)) {
                const ui::MarkLook look =
                    ui::markLook(palette, group, background.colour, font, colours);
                const double text = contrastRatio(look.text, look.fill);
                const double line = contrastRatio(look.underline, look.fill);
                // A mark stands out if either its fill or its underline does, so the larger
                // contrast counts: a fill at 1.2:1 with an underline at 4:1 gives 4 and passes.
                const double edge = std::max(contrastRatio(look.fill, background.colour),
                                             contrastRatio(look.underline, background.colour));
                const QString where = QStringLiteral("%1 (%2): text %3 on %4 is %5:1, line %6:1, "
                                                     "mark on %7 %8:1")
                                          .arg(QLatin1String(background.name))
                                          .arg(group == QPalette::Active ? "active" : "inactive")
                                          .arg(look.text.name(), look.fill.name())
                                          .arg(text, 0, 'f', 2)
                                          .arg(line, 0, 'f', 2)
                                          .arg(background.colour.name())
                                          .arg(edge, 0, 'f', 2);
                // Printed for passing cases too, so the measured ratios can be read from the log.
                qInfo().noquote() << where;
                // Text is held to the limit for normal text, while the underline and the edge of
                // the mark need 3:1.
                QVERIFY2(text >= ui::look::kNormalTextContrast, qPrintable(where));
                QVERIFY2(line >= 3.0, qPrintable(where));
                QVERIFY2(edge >= 3.0, qPrintable(where));
                if (colours == ui::MarkColours::SystemOnly) {
                    // Nothing but the system's own colours.
                    const QList<QColor> system = {palette.color(group, QPalette::Highlight),
                                                  palette.color(group, QPalette::HighlightedText)};
                    // Fill and text have to come from the highlight pair of the same group; the
                    // underline is not part of this check.
                    QVERIFY2(system.contains(look.fill) && system.contains(look.text),
                             qPrintable(where));
                }
            }
        }
    }
};

QTEST_MAIN(MarkLookTest)
#include "tst_mark_look.moc"
