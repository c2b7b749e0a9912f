#pragma once

#include <QDialog>

class QLabel;
class QFrame;
class QPlainTextEdit;

namespace store {
struct LexiconEntry;
}

namespace ui {

// Form2, the entry window: the term as a heading and its meaning as wrapped text. It is made
// once, hidden, and reused for every entry; closing it only hides it.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);

    // Fills the window with the entry and shows it modally until the user closes it.
    void showEntry(const store::LexiconEntry &entry);
    // The filling step alone, for callers that show the window themselves.
    void setEntry(const store::LexiconEntry &entry);

    QLabel *Panel1;
    QFrame *Panel2;
    QPlainTextEdit *Memo1;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};

} // namespace ui
