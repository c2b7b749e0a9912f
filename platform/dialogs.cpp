// SPDX-License-Identifier: MPL-2.0
// The program's message boxes as Qt shows them, without icons or button glyphs.
#include "platform/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace {

// Some styles put a glyph on standard buttons (a check mark on OK); these boxes carry none.
int execWithPlainButtons(QMessageBox &box)
{
    for (QAbstractButton *button : box.buttons())
        button->setIcon(QIcon());
    return box.exec();
}

} // namespace

void MessageBoxDialogs::showPlainMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok);
    execWithPlainButtons(box);
}

bool MessageBoxDialogs::askYesNo(QWidget *owner, const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Yes | QMessageBox::No, owner);
    // The interface is Hungarian whatever the system's language is.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Igen"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Nem"));
    return execWithPlainButtons(box) == QMessageBox::Yes;
}

void MessageBoxDialogs::reportError(QWidget *owner, const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message,
                    QMessageBox::Ok, owner);
    execWithPlainButtons(box);
}

} // namespace platform
