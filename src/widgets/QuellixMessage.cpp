/*
 * Runs a modal box and returns once the user closes it.
 */
#include "QuellixMessage.h"

#include <QMessageBox>

void ShowQuellixMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quellix"), text, QMessageBox::Ok, parent);
    box.exec();
}
