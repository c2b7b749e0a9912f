// SPDX-License-Identifier: MPL-2.0
// The page control's tabs: their captions as the style draws them, wherever they read well.
#include "ui/readable_tab_bar.h"

#include "ui/look/painted_text.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QStyleOptionTab>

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
        m_ownCaptionColour.clear();
        tellCaptions();
        break;
    case QEvent::Show:
    case QEvent::ActivationChange:
    case QEvent::EnabledChange:
        tellCaptions();
        break;
    default:
        break;
    }
    return handled;
}

void ReadableTabBar::tabLayoutChange()
{
    QTabBar::tabLayoutChange();
    tellCaptions();
}

void ReadableTabBar::tellCaptions()
{
    // The bar paints itself to tell, so never from within its own painting.
    if (m_measuring || count() == 0)
        return;
    const QPalette::ColorGroup group = look::colourGroupOf(this);
    QSet<int> every;
    for (int index = 0; index < count(); ++index)
        every.insert(index);
    bool changed = false;
    for (int index = 0; index < count(); ++index) {
        QStyleOptionTab tab;
        QTabBar::initStyleOption(&tab, index);
        const int key = captionKey(group, tab.state.testFlag(QStyle::State_Selected));
        if (m_ownCaptionColour.contains(key) || tab.rect.isEmpty())
            continue;
        QImage ground(tab.rect.size(), QImage::Format_RGB32);
        ground.fill(palette().color(QPalette::Window));
        const QRect caption = style()->subElementRect(QStyle::SE_TabBarTabText, &tab, this);
        // The tab as the bar paints it, its base and neighbours included, with its caption or
        // without.
        m_ownCaptionColour.insert(
            key,
            look::colourForStyleText(
                ground,
                [this, &tab, &every, index](QPainter &painter, bool withCaption) {
                    m_withoutCaptions = every;
                    if (withCaption)
                        m_withoutCaptions.remove(index);
                    m_measuring = true;
                    render(&painter, QPoint(), QRegion(tab.rect), QWidget::DrawWindowBackground);
                    m_measuring = false;
                    m_withoutCaptions.clear();
                },
                palette().color(group, QPalette::WindowText), caption.center() - tab.rect.topLeft(),
                font()));
        changed = true;
    }
    if (changed)
        update();
}

void ReadableTabBar::paintEvent(QPaintEvent *event)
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
