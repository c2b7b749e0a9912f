// SPDX-License-Identifier: MPL-2.0
// TabSheet2, "Keresés": search the lexicon, or go back to the full listing.
#include "ui/search_page.h"

#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/wait_cursor.h"
#include "store/store_error.h"
#include "ui/accessibility/decorative_frame.h"
#include "ui/data_source.h"
#include "ui/glyph_button.h"
#include "ui/hints.h"
#include "ui/result_count.h"
#include "ui/search_box.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ui {
namespace {

QFrame *createSeparator(const char *name, int top, QWidget *parent)
{
    auto *bar = new accessibility::DecorativeFrame(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setGeometry(48, top, 569, 3);
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return bar;
}

QLabel *createLabel(const char *name, const QString &text, QPoint at, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(platform::tahoma(11, true));
    label->setTextFormat(Qt::PlainText);
    label->move(at);
    // Sizes the label from its text and font, so both must be set before this.
    label->adjustSize();
    return label;
}

} // namespace

SearchPage::SearchPage(DataSource &source, platform::Dialogs &dialogs, PageSelector selectPage,
                       QWidget *parent)
    : QWidget(parent), m_source(source), m_dialogs(dialogs), m_selectPage(std::move(selectPage))
{
    setObjectName(QStringLiteral("TabSheet2"));
    const QString searchHint = QStringLiteral("Keresés indítása !");

    Label10 = createLabel("Label10", QStringLiteral("Keresendő kifejezés:"), {48, 80}, this);

    Edit1 = new SearchBox(this);
    Edit1->setText(QStringLiteral("Edit1"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(48, 99, 569, 21);
    Edit1->setFont(platform::tahoma(11, true));
    Edit1->setAccessibleName(Label10->text());
    Label10->setBuddy(Edit1);

    BitBtn1 = createGlyphButton(QStringLiteral("Keresés indítása"),
                                QStringLiteral(":/glyphs/hand_left.bmp"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(48, 144, 569, 25);
    setHint(BitBtn1, searchHint);

    Panel1 = createSeparator("Panel1", 192, this);
    Label11 = createLabel("Label11", resultCountCaption(), {48, 256}, this);
    Label12 = createLabel("Label12", QStringLiteral("0"), {240, 256}, this);
    // The count is read as the number it shows; the caption names it through the relation.
    Label11->setBuddy(Label12);
    Panel2 = createSeparator("Panel2", 336, this);

    BitBtn2 = createGlyphButton(QStringLiteral("Korábbi keresés törlése /alaphelyzet/"),
                                QStringLiteral(":/glyphs/hand_up.bmp"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(48, 400, 569, 25);
    setHint(BitBtn2, searchHint);

    for (QPushButton *button : {BitBtn1, BitBtn2}) {
        button->setFont(platform::tahoma(11));
        // Reached by Tab, not taken by a click: a click leaves the page at once, and a button
        // that took the focus on the way would be a screen reader's focus on a control already
        // gone from the screen, with no place on it.
        button->setFocusPolicy(Qt::TabFocus);
    }
    setTabOrder(Edit1, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);

    connect(BitBtn1, &QPushButton::clicked, this, &SearchPage::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &SearchPage::BitBtn2Click);
}

// Success returns from inside the try, so the error box is reached only after a StoreError. An
// exception of another type passes on to the caller.
template <typename Run> void SearchPage::runStatement(Run run)
{
    QString failure;
    {
        const platform::WaitCursor wait;
        try {
            run();
            showCount();
            m_selectPage(LexiconPageIndex);
            return;
        } catch (const store::StoreError &error) {
            // The text is copied because the exception does not outlive its handler.
            failure = QString::fromStdString(error.what());
        }
    }
    // The pointer is back to normal before the box waits for the user.
    m_dialogs.reportError(window(), failure);
}

void SearchPage::BitBtn1Click()
{
    // Kept for recall even when the statement fails, so that the search can be tried again.
    Edit1->rememberSearch();
    const QByteArray text = Edit1->text().toUtf8();
    runStatement([&] { m_source.runSearch(std::string_view(text.constData(), text.size())); });
}

void SearchPage::BitBtn2Click()
{
    runStatement([&] {
        m_source.runListing();
        // Comes after the listing, so a StoreError from it leaves the typed text in place.
        Edit1->clear();
    });
}

void SearchPage::startupCompleted()
{
    Edit1->clear();
    showCount();
}

void SearchPage::showCount()
{
    Label12->setText(QString::number(m_source.totalCount()));
    // The label has no layout to resize it, so without this a count growing from 0 to 1250 could
    // be cut off.
    Label12->adjustSize();
}

} // namespace ui
