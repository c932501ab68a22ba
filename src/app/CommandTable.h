#pragma once

#include <QKeyCombination>
#include <QString>

#include <vector>

class CMainFrame;
class CMoleculeView;

// One command of the main frame: its menu text, keys, prompt ("status prompt\ntooltip"),
// toolbar image and handler. Most commands act on the molecule view alone and name its
// operation; the others name the frame's handler.
struct SCommand {
    int id;
    QString text;   // menu text; after a tab, the key as the menu shows it
    QString prompt; // empty for commands without a prompt
    QString icon;   // resource path of the toolbar image; empty for none
    void (CMainFrame::*frameHandler)();
    void (CMoleculeView::*viewHandler)();
    bool checkable;
    std::vector<QKeyCombination> keys;
};

// A menu: its title and its command ids, where kSeparator stands for a separator.
struct SMenu {
    QString title;
    std::vector<int> items;
};

constexpr int kSeparator = 0;

const std::vector<SCommand>& Commands();
const SCommand& Command(int id);
const std::vector<SMenu>& Menus();
// The toolbar's command ids, left to right, with separators.
const std::vector<int>& ToolbarItems();
