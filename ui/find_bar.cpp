// SPDX-License-Identifier: MPL-2.0
// The entry window's find bar (Ctrl+F): a text to find in the meaning, its count, next and back.
#include "ui/find_bar.h"

#include "ui/accessibility/accessible_factory.h"
#include "ui/accessibility/accessible_notice.h"
#include "ui/entry_marks.h"
#include "ui/look/fixed_colour.h"
#include "ui/meaning_box.h"
#include "ui/search_box.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QToolButton>

namespace ui {
namespace {

QToolButton *createButton(const QString &name, const QString &text, QWidget *parent)
{
    // A tool button is as wide as its text, where a push button would take a style's minimum.
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

FindCount::FindCount(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("FindCount"));
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Nincs találat")));
    // Without a count the label is hidden, so that no empty notice is told; its room stays.
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    hide();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    accessibility::installAccessibleFactory<FindCount, accessibility::AccessibleNotice>();
#endif
}

void FindCount::setCount(const QString &count)
{
    if (count == text())
        return;
    setText(count);
    if (count.isEmpty() || !parentWidget()->isVisible()) {
        hide();
        return;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    show();
    QAccessibleAnnouncementEvent event(this, count);
    QAccessible::updateAccessibility(&event);
#else
    // Shown again at once, so nothing is drawn in between.
    hide();
    show();
#endif
}

FindBar::FindBar(EntryMarks &marks, MeaningBox *meaning, QWidget *client)
    : QFrame(client), m_marks(marks), m_meaning(meaning)
{
    setObjectName(QStringLiteral("FindBar"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    m_caption = new QLabel(QStringLiteral("Keresés a szövegben:"), this);
    m_caption->setObjectName(QStringLiteral("FindCaption"));
    m_box = new SearchBox(this);
    m_box->setObjectName(QStringLiteral("FindText"));
    // Named as the search page's box is: by its caption, which is its label too.
    m_box->setAccessibleName(m_caption->text());
    // Its text comes selected, in the selection's colours made readable, as the grid's are.
    new look::FixedTextColour(
        m_box, QPalette::HighlightedText, QPalette::Highlight,
        [](const QPalette &system) { return system.color(QPalette::HighlightedText); },
        [](const QPalette &system) { return system.color(QPalette::Highlight); });
    m_caption->setBuddy(m_box);
    m_count = new FindCount(this);
    m_previous = createButton(QStringLiteral("FindPrevious"), QStringLiteral("Előző"), this);
    m_next = createButton(QStringLiteral("FindNext"), QStringLiteral("Következő"), this);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 3, 4, 3);
    row->setSpacing(4);
    row->addWidget(m_caption);
    row->addWidget(m_box, 1);
    row->addWidget(m_count);
    row->addWidget(m_previous);
    row->addWidget(m_next);

    connect(m_previous, &QToolButton::clicked, this, [this] { m_marks.step(false); });
    connect(m_next, &QToolButton::clicked, this, [this] { m_marks.step(true); });
    connect(m_box, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_marks.followFindText(text); });
    connect(&m_marks, &EntryMarks::marksChanged, this, &FindBar::showCount);
    m_box->installEventFilter(this);

    auto *find = new QShortcut(QKeySequence::Find, client->window());
    connect(find, &QShortcut::activated, this, &FindBar::open);
    // A shortcut of the bar's own works only while the bar is shown; closed, Escape does nothing
    // in the window.
    auto *escape = new QShortcut(QKeySequence::Cancel, this);
    connect(escape, &QShortcut::activated, this, [this] { close(true); });
    hide();
}

void FindBar::open()
{
    if (isHidden()) {
        QWidget *client = parentWidget();
        const int height = sizeHint().height();
        setGeometry(0, client->height() - height, client->width(), height);
        m_meaningGeometry = m_meaning->geometry();
        QRect shortened = m_meaningGeometry;
        const int barTop = m_meaning->parentWidget()->mapFrom(client, pos()).y();
        shortened.setBottom(std::min(shortened.bottom(), barTop - 1));
        m_meaning->setGeometry(shortened);
        m_box->setText(m_marks.searchText());
        show();
        raise();
    }
    m_box->setFocus(Qt::ShortcutFocusReason);
    m_box->selectAll();
    // The count comes after the focus, so a screen reader tells it after the box's name.
    m_marks.followFindText(m_box->text());
    m_meaning->ensureCursorVisible();
}

void FindBar::close(bool focusMeaning)
{
    if (isHidden())
        return;
    hide();
    m_count->setCount(QString());
    m_meaning->setGeometry(m_meaningGeometry);
    m_marks.followSearch();
    if (focusMeaning)
        m_meaning->setFocus(Qt::OtherFocusReason);
}

void FindBar::showCount()
{
    if (isHidden())
        return;
    QString text;
    if (m_marks.count() == 0 && !m_marks.followsNothing())
        text = QStringLiteral("Nincs találat");
    else if (m_marks.count() > 0)
        text = QStringLiteral("%1 / %2").arg(m_marks.current() + 1).arg(m_marks.count());
    m_count->setCount(text);
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            m_marks.step(!(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace ui
