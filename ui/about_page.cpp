// SPDX-License-Identifier: MPL-2.0
// TabSheet3, "Bemutatkozás": the program's title and its maker's details.
#include "ui/about_page.h"

#include "platform/fonts.h"
#include "platform/url_opener.h"
#include "ui/hints.h"
#include "ui/link_line.h"
#include "ui/look/fixed_colour.h"
#include "ui/maker_settings.h"

#include <QLabel>

namespace ui {
namespace {

const QString kMailHint = QStringLiteral("E-mail küldése a készítőnek !");
const QString kWebHint = QStringLiteral("Cím behívása Internet programba !");

// The values are separate bits, so createLine takes a combination in one int and tests each with
// &: Bold | Italic is 3, which sets both, while Regular is 0 and sets none.
enum Style { Regular = 0, Bold = 1, Italic = 2, Underline = 4 };

using look::FixedTextColour;

// Every line is drawn on the pane of the page control that holds the page.
template <typename Line = QLabel>
Line *createLine(QWidget *page, const char *name, int top, int pixelHeight,
                 FixedTextColour::PaletteColour colour, int style, const QString &text)
{
    // The page becomes the line's Qt parent, so it deletes the line along with itself.
    auto *label = new Line(text, page);
    label->setObjectName(QLatin1String(name));
    // Each line spans x 12 to 658, so the centred texts share one axis. Tops can be closer than
    // the 39-pixel height: Label4 covers 192 to 231 and Label5 starts at 218. The line created
    // later lies on top and fills its background, so text has to stay at the top of its strip.
    label->setGeometry(12, top, 646, 39);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Without this, QLabel would guess the format, and text that looks like markup would be
    // rendered as such.
    label->setTextFormat(Qt::PlainText);
    QFont font = platform::tahoma(pixelHeight, style & Bold, style & Italic);
    font.setUnderline(style & Underline);
    label->setFont(font);
    label->setAutoFillBackground(true);
    // Read once, while the line is made: the lambda below keeps this pointer, so giving the page
    // another parent later does not change which widget is asked. A page without a parent falls
    // back to the palette's Window colour.
    QWidget *pageControl = page->parentWidget();
    new FixedTextColour(label, QPalette::WindowText, QPalette::Window, std::move(colour),
                        [pageControl](const QPalette &system) {
                            return pageControl ? look::tabPageBackground(pageControl)
                                               : system.color(QPalette::Window);
                        });
    return label;
}

QString text(const char *utf8) { return QString::fromUtf8(utf8); }

} // namespace

// The opener is kept by reference and used on every click, so it must outlive the page.
AboutPage::AboutPage(platform::UrlOpener &opener, QWidget *parent)
    : QWidget(parent), m_opener(opener)
{
    setObjectName(QStringLiteral("TabSheet3"));
    // These two pick their colour from the palette they are handed, unlike the constant teal and
    // purple below.
    const auto hotLight = [](const QPalette &system) { return system.color(QPalette::Link); };
    const auto menuHighlight = [](const QPalette &system) {
        return system.color(QPalette::Highlight);
    };
    const auto kTeal = FixedTextColour::fixed(QColor(0, 128, 128));
    const auto kPurple = FixedTextColour::fixed(QColor(128, 0, 128));
    Label1 = createLine(this, "Label1", 32, 32, hotLight, Bold, QStringLiteral("Ferdolin"));
    Label2 = createLine(this, "Label2", 96, 24, menuHighlight, Bold | Italic,
                        QStringLiteral("Készítette: ") + text(maker::kName) + QLatin1Char('.'));
    Label3 = createLine(this, "Label3", 160, 21, kTeal, Regular, text(maker::kAddress));
    Label4 = createLine(this, "Label4", 192, 21, kTeal, Regular,
                        QStringLiteral("Tel.: ") + text(maker::kPhone) + QLatin1Char('.'));
    Label5 = createLine<LinkLine>(this, "Label5", 218, 21, kTeal, Underline,
                                  QStringLiteral("E-mail: ") + text(maker::kEmail));
    Label6 = createLine<LinkLine>(this, "Label6", 274, 21, kTeal, Underline, text(maker::kWeb1));
    Label7 = createLine<LinkLine>(this, "Label7", 308, 21, kTeal, Underline, text(maker::kWeb2));
    Label8 = createLine<LinkLine>(this, "Label8", 342, 21, kTeal, Underline, text(maker::kWeb3));
    Label9 = createLine<LinkLine>(this, "Label9", 376, 21, kTeal, Underline,
                                  QStringLiteral("Android alkalmazások - Google Play "));
    Label13 = createLine(this, "Label13", 424, 21, kPurple, Italic, text(maker::kClosingLine));

    // A link line missing from this table would get neither a hint nor a click handler.
    const std::pair<LinkLine *, void (AboutPage::*)()> links[] = {
        {Label5, &AboutPage::Label5Click},
        {Label6, &AboutPage::Label6Click},
        {Label7, &AboutPage::Label7Click},
        {Label8, &AboutPage::Label8Click},
        {Label9, &AboutPage::Label9Click}};
    for (const auto &[line, click] : links) {
        setHint(line, line == Label5 ? kMailHint : kWebHint, true);
        connect(line, &LinkLine::clicked, this, click);
    }
}

// The address comes from the constant, not from Label5's text, which carries a caption; the
// mailto: scheme makes it a mail link.
void AboutPage::Label5Click() { m_opener.open(QStringLiteral("mailto:") + text(maker::kEmail)); }
void AboutPage::Label6Click() { m_opener.open(text(maker::kWeb1)); }
void AboutPage::Label7Click() { m_opener.open(text(maker::kWeb2)); }
void AboutPage::Label8Click() { m_opener.open(text(maker::kWeb3)); }
void AboutPage::Label9Click() { m_opener.open(text(maker::kStorePage)); }

} // namespace ui
