/*
 * Puts up a modal question and blocks until it is answered; Enter means Yes, Esc or the close box
 * No.
 */
#include "ConfirmExit.h"

#include <QCoreApplication>
#include <QMessageBox>

bool ConfirmExit(QWidget* parent) {
    QMessageBox box(
        QMessageBox::NoIcon, QStringLiteral("Quellix"),
        QCoreApplication::translate("ConfirmExit", "Are you sure you want to exit Quellix now?"),
        QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}
