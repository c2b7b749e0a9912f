// SPDX-License-Identifier: MPL-2.0
// The entry window's text box for the meaning, with the text interface a screen reader reads.
#include "ui/meaning_box.h"

#include "ui/accessibility/accessible_factory.h"
#include "ui/accessibility/accessible_meaning_box.h"
#include "ui/look/fixed_colour.h"
#include "ui/marks/mark_look.h"

#include <QEvent>

#include <utility>

namespace ui {

MeaningBox::MeaningBox(const QString &text, QWidget *parent) : QPlainTextEdit(text, parent)
{
    accessibility::installAccessibleFactory<MeaningBox, accessibility::AccessibleMeaningBox>();
    // The selection keeps the active window's colours while the focus is elsewhere: the selected
    // mark is the current one while the find bar's box has the focus, and Windows' style paints
    // an unfocused selection in the window's own colours, over the mark.
    const auto active = [](QPalette::ColorRole role) {
        return [role](const QPalette &system) { return system.color(QPalette::Active, role); };
    };
    new look::FixedTextColour(this, QPalette::HighlightedText, QPalette::Highlight,
                              active(QPalette::HighlightedText), active(QPalette::Highlight));
}

void MeaningBox::setMarks(const QList<MarkRange> &marks, int current)
{
    m_marks = marks;
    m_current = current;
    drawMarks();
}

void MeaningBox::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        drawMarks();
}

void MeaningBox::drawMarks()
{
    const QPalette colours = palette();
    const MarkLook look = markLook(colours, QPalette::Active,
                                   colours.color(QPalette::Active, QPalette::Base), font());
    QList<QTextEdit::ExtraSelection> selections;
    // The current mark takes the palette's own pair for a selection, which every palette keeps
    // readable; the rest take the mark's look. Where the look is that pair already (Windows'
    // high contrast), the current mark takes the pair the other way round.
    MarkLook current{colours.color(QPalette::Active, QPalette::Highlight),
                     colours.color(QPalette::Active, QPalette::HighlightedText), QColor()};
    if (current.fill == look.fill)
        std::swap(current.fill, current.text);
    current.underline = current.text;
    for (qsizetype index = 0; index < m_marks.size(); ++index) {
        const MarkRange &mark = m_marks.at(index);
        const MarkLook &drawn = index == m_current ? current : look;
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(document());
        selection.cursor.setPosition(mark.start);
        selection.cursor.setPosition(mark.start + mark.length, QTextCursor::KeepAnchor);
        selection.format.setBackground(drawn.fill);
        selection.format.setForeground(drawn.text);
        selection.format.setFontUnderline(true);
        selection.format.setUnderlineColor(drawn.underline);
        selections.append(selection);
    }
    setExtraSelections(selections);
}

} // namespace ui
