// SPDX-License-Identifier: MPL-2.0
// A window's zoom: the keys and the wheel that step its level.
#include "ui/zoom/zoom_keys.h"

#include "ui/accessibility/announcement.h"
#include "ui/zoom/zoom_steps.h"

#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

namespace ui::zoom {
namespace {

// Filters one widget's events for key presses and the watched areas' events for wheel turns, and
// makes steps of the held level from both. Keys and wheel alike end in setLevel, which applies a
// changed level, then announces it and emits the signal. Events used for zoom are consumed; the
// rest go on.
constexpr int kWheelStep = QWheelEvent::DefaultDeltasPerStep;

} // namespace

ZoomKey zoomKey(const QKeyEvent &press)
{
    // Qt marks keypad keys with a modifier of their own, which would fail the exact match with
    // Ctrl below.
    const Qt::KeyboardModifiers modifiers =
        press.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (modifiers != Qt::ControlModifier)
        return ZoomKey::None;
    switch (press.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return ZoomKey::In;
    case Qt::Key_Minus:
        return ZoomKey::Out;
    case Qt::Key_0:
        return ZoomKey::Reset;
    default:
        return ZoomKey::None;
    }
}

ZoomKeys::ZoomKeys(QWidget *keys, std::function<void(int level)> apply)
    : QObject(keys), m_keys(keys), m_apply(std::move(apply)), m_level(kDesignLevel)
{
    keys->installEventFilter(this);
}

void ZoomKeys::watchWheel(QWidget *area) { area->installEventFilter(this); }

void ZoomKeys::setLevel(int level)
{
    if (level != m_level) {
        // Stored first, so that level() already gives the new value while m_apply runs.
        m_level = level;
        m_apply(level);
    }
    // Told at either end too, so a step that cannot go further still answers.
    accessibility::announce(m_keys, levelText(level));
    emit levelChanged(level);
}

bool ZoomKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched == m_keys) {
        switch (zoomKey(*static_cast<QKeyEvent *>(event))) {
        case ZoomKey::None:
            return false;
        case ZoomKey::In:
            setLevel(steppedLevel(m_level, 1));
            break;
        case ZoomKey::Out:
            setLevel(steppedLevel(m_level, -1));
            break;
        case ZoomKey::Reset:
            setLevel(kDesignLevel);
            break;
        }
        return true;
    }
    if (event->type() == QEvent::Wheel && watched != m_keys) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        if (!wheel->modifiers().testFlag(Qt::ControlModifier))
            return false;
        m_wheelTurned += wheel->angleDelta().y();
        // Division cuts towards zero and the remainder keeps its sign: at 120 to a step, turns of
        // 50, 50 and 50 give one step and leave 30.
        const int steps = m_wheelTurned / kWheelStep;
        m_wheelTurned -= steps * kWheelStep;
        if (steps != 0)
            setLevel(steppedLevel(m_level, steps));
        // Consumed even when no whole step came of it, so that the area does not scroll meanwhile.
        return true;
    }
    return false;
}

} // namespace ui::zoom
