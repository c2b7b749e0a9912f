// SPDX-License-Identifier: MPL-2.0
// TForm2, the entry window, and the names of its components.
// Each name is the window definition's, as objectName and member alike. What each one is:
//
// Form2        the entry window (TForm2), opened from the main window's grid
//   Panel1     the heading: the entry's term
//   Panel2     the frame round the meaning
//     Memo1    the entry's meaning, wrapped, read-only; the caret still moves to read it
//   FindBar    the find bar at the foot (Ctrl+F), hidden until it is asked for
// The main window's components, some of them also named Panel1 and Panel2, are listed in
// ui/Unit1.h.

#pragma once

#include <QDialog>
#include <QString>

class QFrame;

namespace store {
struct LexiconEntry;
}

namespace ui {

class EntryMarks;
class FindBar;
class MarkedHeading;
class MeaningBox;

namespace zoom {
class ZoomKeys;
}

// Form2, the entry window: the term as a heading and its meaning as wrapped text. It is made
// once, hidden, and reused for every entry; closing it only hides it.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);

    // Fills the window with the entry and shows it modally until the user closes it. The text
    // of the search that found it, if any, is marked in the heading and the meaning.
    void showEntry(const store::LexiconEntry &entry, const QString &searchText = {});
    // The filling step alone, for callers that show the window themselves.
    void setEntry(const store::LexiconEntry &entry, const QString &searchText = {});

signals:
    // The user zoomed the heading and the meaning to this level.
    void zoomLevelChanged(int level);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void showAtZoom(int level);
    void fitHeading();

    MarkedHeading *Panel1;
    QFrame *Panel2;
    MeaningBox *Memo1;
    EntryMarks *m_marks;
    FindBar *m_findBar;
    zoom::ZoomKeys *m_zoom;
};

} // namespace ui
