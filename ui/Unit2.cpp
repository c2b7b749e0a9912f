// SPDX-License-Identifier: MPL-2.0
// TForm2, the entry window: one entry's term and meaning.
#include "ui/Unit2.h"

#include "platform/fonts.h"
#include "store/lexicon_entry.h"
#include "ui/accessibility/decorative_frame.h"
#include "ui/entry_marks.h"
#include "ui/find_bar.h"
#include "ui/look/fixed_colour.h"
#include "ui/marked_heading.h"
#include "ui/meaning_box.h"
#include "ui/window_fit.h"
#include "ui/window_placement.h"
#include "ui/zoom/zoom_keys.h"
#include "ui/zoom/zoom_steps.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>

namespace ui {
namespace {

constexpr int kHeadingPixels = 15;
constexpr int kMeaningPixels = 15;

} // namespace

TForm2::TForm2(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral(" Találat:"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(platform::tahoma(11));
    new look::ReadableWhenInactive(this);
    setFixedSize(410, 347);
    // The client area, which scrolls inside the window where the window does not fit the screen.
    auto *client = new QWidget(this);
    client->setFixedSize(size());
    new WindowFit(this, client, [this](QWidget *holder) { holder->setParent(this); });

    Panel1 = new MarkedHeading(QStringLiteral("Panel1"), client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 410, 41);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setTextFormat(Qt::PlainText);
    Panel1->setFont(platform::tahoma(kHeadingPixels, true, true));

    // Panel2: a raised edge, a 5-pixel border, then a lowered inner bevel round the text.
    Panel2 = new QFrame(client);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(0, 41, 410, 306);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *innerBevel = new accessibility::DecorativeFrame(Panel2);
    innerBevel->setGeometry(6, 6, 398, 294);
    innerBevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    Memo1 = new MeaningBox(QStringLiteral("Memo1"), Panel2);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(7, 7, 396, 292);
    Memo1->setFont(platform::tahoma(kMeaningPixels));
    Memo1->setReadOnly(true);
    // Read-only, yet the caret still moves, so a meaning longer than the box can be read.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFrameStyle(QFrame::NoFrame);
    // The heading is read as the term it shows; only what it is comes as a description. The
    // text box is named by the term it explains, so the term is heard with the text whenever
    // the reader comes back to it; what the box is comes as its description.
    Panel1->setAccessibleDescription(QStringLiteral("Kifejezés"));
    Memo1->setAccessibleDescription(QStringLiteral("Jelentés"));

    m_marks = new EntryMarks(this, Panel1, Memo1);
    m_findBar = new FindBar(*m_marks, Memo1, client);

    m_zoom = new zoom::ZoomKeys(Memo1, [this](int level) { showAtZoom(level); });
    m_zoom->watchWheel(Memo1->viewport());
    connect(m_zoom, &zoom::ZoomKeys::levelChanged, this, &TForm2::zoomLevelChanged);
}

void TForm2::showAtZoom(int level)
{
    Memo1->setFont(platform::tahoma(zoom::scaledPixels(kMeaningPixels, level)));
    fitHeading();
    // The meaning wraps anew; the line the caret is on, where a screen reader reads, stays in
    // sight.
    Memo1->ensureCursorVisible();
}

void TForm2::fitHeading()
{
    // The heading's strip keeps the design's size, so a term grows only as far as it fits.
    const QSize room = Panel1->contentsRect().size();
    const QString term = Panel1->text();
    const int pixels =
        zoom::fittedPixels(kHeadingPixels, m_zoom->level(), [&room, &term](int candidate) {
            const QFontMetrics metrics(platform::tahoma(candidate, true, true));
            return metrics.height() <= room.height() &&
                   metrics.horizontalAdvance(term) <= room.width();
        });
    Panel1->setFont(platform::tahoma(pixels, true, true));
}

void TForm2::setEntry(const store::LexiconEntry &entry, const QString &searchText)
{
    m_findBar->close(false); // each entry starts with the bar closed
    Panel1->clear();
    Memo1->clear();
    Panel1->setText(QString::fromStdString(entry.term));
    if (m_zoom->level() != zoom::kDesignLevel)
        fitHeading();
    Memo1->setAccessibleName(Panel1->text());
    Memo1->setPlainText(QString::fromStdString(entry.meaning));
    Memo1->moveCursor(QTextCursor::Start);
    m_marks->markBySearch(searchText);
}

void TForm2::keyPressEvent(QKeyEvent *event)
{
    // The window has no key of its own that closes it: Escape is not the dialog's cancel here.
    // The close box, the system menu and Alt+F4 close it.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm2::closeEvent(QCloseEvent *event)
{
    // The dialog's own handling hides the window and ends its modal loop. The close itself is
    // then declined, so Qt keeps the native window instead of destroying it: Qt drops the focus
    // from a window it destroys without undoing the link it keeps to that window's focus, and
    // links it again on the next showing, so each entry opened would leave one behind.
    // Checked on Qt 6.4.2, 6.8.2; goes when Qt undoes that link as it destroys the window.
    QDialog::closeEvent(event);
    event->ignore();
}

void TForm2::showEntry(const store::LexiconEntry &entry, const QString &searchText)
{
    setEntry(entry, searchText);
    centerOnScreen(this);
    exec();
}

} // namespace ui
