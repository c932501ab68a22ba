#include "FixedToolBar.h"

#include <QAction>

CFixedToolBar::CFixedToolBar(const QString& title, QWidget* parent) : QToolBar(title, parent) {}

QString CFixedToolBar::ToolTipText(const QString& prompt, const QString& menuText) {
    const qsizetype lineFeed = prompt.indexOf(QLatin1Char('\n'));
    QString text = lineFeed < 0 ? QString() : prompt.mid(lineFeed + 1);
    if (text.isEmpty())
        return text;
    // The key's name as the menu shows it, not Qt's own text for the shortcut ("Num++").
    const qsizetype tab = menuText.indexOf(QLatin1Char('\t'));
    if (tab >= 0 && tab + 1 < menuText.size())
        text += QStringLiteral(" (%1)").arg(menuText.mid(tab + 1));
    return text;
}

void CFixedToolBar::AddCommand(QAction* action, const QString& prompt) {
    action->setToolTip(ToolTipText(prompt, action->text()));
    addAction(action);
}
