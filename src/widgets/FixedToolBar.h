#pragma once

#include <QToolBar>

// The main frame's toolbar. Its buttons' tooltips name the command and its key as the menu shows
// it, as in "Zoom in (Num +)".
class CFixedToolBar : public QToolBar {
    Q_OBJECT

public:
    explicit CFixedToolBar(const QString& title, QWidget* parent = nullptr);

    // The tooltip of a command from its prompt ("status prompt\ntooltip") and its menu text,
    // whose part after a tab names the key.
    static QString ToolTipText(const QString& prompt, const QString& menuText);

    // Adds the action with the tooltip its prompt and its menu text give.
    void AddCommand(QAction* action, const QString& prompt);
};
