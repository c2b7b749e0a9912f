// SPDX-License-Identifier: MPL-2.0
// The page control's tabs: their captions as the style draws them, wherever they read well.
#include "ui/readable_tab_bar.h"

#include "ui/look/painted_text.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QStyleOptionTab>
#include <QTimer>

namespace ui {
namespace {

// A caption is told for a selected tab and for one that is not, in each colour group.
int captionKey(QPalette::ColorGroup group, bool selected) { return int(group) * 2 + int(selected); }

} // namespace

ReadableTabBar::ReadableTabBar(QWidget *parent) : QTabBar(parent) {}

void ReadableTabBar::initStyleOption(QStyleOptionTab *option, int tabIndex) const
{
    QTabBar::initStyleOption(option, tabIndex);
    if (m_withoutCaptions.contains(tabIndex))
        option->text.clear();
}

bool ReadableTabBar::event(QEvent *event)
{
    const bool handled = QTabBar::event(event);
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::FontChange:
        // Told anew after the next paint.
        m_ownCaptionColour.clear();
        update();
        break;
    default:
        break;
    }
    return handled;
}

void ReadableTabBar::tellCaptionsSoon()
{
    // From the event loop, after the paint that found the colours untold: the window's first
    // paint does not wait for it, and a change that comes with others is told once.
    if (m_tellQueued)
        return;
    m_tellQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_tellQueued = false;
        tellCaptions();
    });
}

QImage ReadableTabBar::picture(bool withCaptions)
{
    QImage bar(size(), QImage::Format_RGB32);
    bar.fill(palette().color(QPalette::Window));
    if (!withCaptions)
        for (int index = 0; index < count(); ++index)
            m_withoutCaptions.insert(index);
    m_measuring = true;
    render(&bar, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    m_measuring = false;
    m_withoutCaptions.clear();
    return bar;
}

void ReadableTabBar::tellCaptions()
{
    // The bar paints itself to tell, so never from within its own painting, nor before it shows.
    if (m_measuring || count() == 0 || !isVisible())
        return;
    const QPalette::ColorGroup group = look::colourGroupOf(this);
    const auto keyOf = [group](const QStyleOptionTab &tab) {
        return captionKey(group, tab.state.testFlag(QStyle::State_Selected));
    };
    QList<QStyleOptionTab> untold;
    for (int index = 0; index < count(); ++index) {
        QStyleOptionTab tab;
        QTabBar::initStyleOption(&tab, index);
        if (!tab.rect.isEmpty() && !m_ownCaptionColour.contains(keyOf(tab)))
            untold.append(tab);
    }
    if (untold.isEmpty())
        return;
    // The bar as it paints itself, base and all, with its captions and without.
    const QImage captions = picture(true), bare = picture(false);
    bool changed = false;
    for (const QStyleOptionTab &tab : untold) {
        if (m_ownCaptionColour.contains(keyOf(tab)))
            continue;
        QImage ground(tab.rect.size(), QImage::Format_RGB32);
        const QRect caption = style()->subElementRect(QStyle::SE_TabBarTabText, &tab, this);
        const std::optional<QColor> own = look::colourForStyleText(
            ground,
            [&](QPainter &painter, bool withCaption) {
                painter.drawImage(QPoint(), withCaption ? captions : bare, tab.rect);
            },
            palette().color(group, QPalette::WindowText), caption.center() - tab.rect.topLeft(),
            font());
        m_ownCaptionColour.insert(keyOf(tab), own);
        // Where the style's own captions stand, what it painted stands too.
        changed = changed || own.has_value();
    }
    if (changed)
        update();
}

void ReadableTabBar::paintEvent(QPaintEvent *event)
{
    paintTabs(event);
    if (m_measuring)
        return;
    // Colours not told yet for the group the bar is painted in (at the first showing, after a
    // change of palette, style or font, in a window that became inactive or disabled) are told
    // after this paint.
    const QPalette::ColorGroup group = look::colourGroupOf(this);
    bool untold = false;
    for (int index = 0; !untold && index < count(); ++index)
        untold = !m_ownCaptionColour.contains(captionKey(group, index == currentIndex()));
    if (untold)
        tellCaptionsSoon();
}

void ReadableTabBar::paintTabs(QPaintEvent *event)
{
    const QPalette::ColorGroup group = look::colourGroupOf(this);
    QHash<int, QColor> own;
    for (int index = 0; !m_measuring && index < count(); ++index) {
        QStyleOptionTab tab;
        QTabBar::initStyleOption(&tab, index);
        const std::optional<QColor> colour =
            m_ownCaptionColour.value(captionKey(group, tab.state.testFlag(QStyle::State_Selected)));
        if (colour)
            own.insert(index, *colour);
    }
    if (own.isEmpty()) {
        QTabBar::paintEvent(event);
        return;
    }
    m_withoutCaptions = QSet<int>(own.keyBegin(), own.keyEnd());
    QTabBar::paintEvent(event);
    m_withoutCaptions.clear();

    QPainter painter(this);
    painter.setFont(font());
    for (auto it = own.cbegin(); it != own.cend(); ++it) {
        QStyleOptionTab tab;
        QTabBar::initStyleOption(&tab, it.key());
        painter.setPen(it.value());
        painter.drawText(style()->subElementRect(QStyle::SE_TabBarTabText, &tab, this),
                         Qt::AlignCenter | Qt::TextShowMnemonic, tab.text);
    }
}

} // namespace ui
