// SPDX-License-Identifier: MPL-2.0
// A window's zoom: Ctrl+plus, Ctrl+minus, Ctrl+0 and Ctrl+wheel step its level.
#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

namespace ui::zoom {

enum class ZoomKey { None, In, Out, Reset };

// Which zoom key the press is, if any: Ctrl with plus (also "=" and the keypad's plus), minus
// or 0. Shift may be down, since plus takes it on many layouts (Shift+3 on the Hungarian one);
// Alt and Meta may not, so the keys they make stay theirs.
ZoomKey zoomKey(const QKeyEvent &press);

// Steps a level with the zoom keys that reach `keys` and the wheel turned with Ctrl over the
// areas watched, and hands every new level to `apply`. It holds the level for as long as it
// lives, and starts at the design's; a screen reader is told each new level from `keys`.
class ZoomKeys : public QObject {
    Q_OBJECT
public:
    ZoomKeys(QWidget *keys, std::function<void(int level)> apply);

    // Ctrl+wheel over the area zooms; the area's own use of it (a text edit's zoom, a view's
    // paging) never comes into play.
    void watchWheel(QWidget *area);
    int level() const { return m_level; }
    void setLevel(int level);

signals:
    void levelChanged(int level);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_keys;
    std::function<void(int)> m_apply;
    int m_level;
    int m_wheelTurned = 0; // eighths of a degree since the last step, for fine-grained wheels
};

} // namespace ui::zoom
