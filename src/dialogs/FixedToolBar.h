#pragma once

#include <QToolBar>

// The main frame's toolbar. Its buttons' tooltips name the command and its shortcut, as in
// "Zoom in (Num++)".
class CFixedToolBar : public QToolBar {
    Q_OBJECT

public:
    explicit CFixedToolBar(const QString& title, QWidget* parent = nullptr);

    // The tooltip of a command from its prompt ("status prompt\ntooltip") and its shortcut.
    static QString ToolTipText(const QString& prompt, const QKeySequence& shortcut);

    // Adds the action with the tooltip its prompt gives.
    void AddCommand(QAction* action, const QString& prompt);
};
