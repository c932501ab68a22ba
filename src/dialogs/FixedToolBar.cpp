/*
 * Gives commands a tooltip made from the part of their prompt after the line feed, followed by the
 * shortcut.
 */
#include "FixedToolBar.h"

#include <QAction>

CFixedToolBar::CFixedToolBar(const QString& title, QWidget* parent) : QToolBar(title, parent) {}

QString CFixedToolBar::ToolTipText(const QString& prompt, const QKeySequence& shortcut) {
    const qsizetype lineFeed = prompt.indexOf(QLatin1Char('\n'));
    QString text = lineFeed < 0 ? QString() : prompt.mid(lineFeed + 1);
    if (text.isEmpty())
        return text;
    if (!shortcut.isEmpty())
        text += QStringLiteral(" (%1)").arg(shortcut.toString(QKeySequence::NativeText));
    return text;
}

void CFixedToolBar::AddCommand(QAction* action, const QString& prompt) {
    // The shortcut is read once, here, so it must be set on the action beforehand.
    action->setToolTip(ToolTipText(prompt, action->shortcut()));
    addAction(action);
}
