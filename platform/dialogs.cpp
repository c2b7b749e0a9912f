#include "dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

void MessageBoxDialogs::showPlainMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok);
    box.exec();
}

bool MessageBoxDialogs::askYesNo(QWidget *owner, const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Yes | QMessageBox::No, owner);
    // The interface is Hungarian whatever the system's language is.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Igen"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Nem"));
    return box.exec() == QMessageBox::Yes;
}

void MessageBoxDialogs::reportError(QWidget *owner, const QString &message)
{
    QMessageBox::critical(owner, QApplication::applicationDisplayName(), message);
}

} // namespace platform
