#pragma once

#include "view/Orientation.h"

#include <QKeyCombination>
#include <QString>

#include <optional>
#include <vector>

class CMainFrame;
class CMoleculeView;

// What a rotation key does: one step of the molecule about one of the viewer's axes.
struct SStep {
    EAxis axis;
    double degrees;
};

// One command of the main frame: its menu text, keys, prompt ("status prompt\ntooltip"),
// toolbar image and handler. Most commands act on the molecule view alone and name its
// operation or the step it turns the molecule by; the others name the frame's handler.
struct SCommand {
    int id;
    // In English, as marked for translation; null for commands without them.
    const char16_t* text;   // menu text; after a tab, the key as the menu shows it
    const char16_t* prompt; // "status prompt\ntooltip"
    QString icon;           // resource path of the toolbar image; empty for none
    void (CMainFrame::*frameHandler)();
    void (CMoleculeView::*viewHandler)();
    bool checkable;
    std::vector<QKeyCombination> keys;
    std::optional<SStep> step = std::nullopt;
};

// A menu: its title and its command ids, where kSeparator stands for a separator.
struct SMenu {
    const char16_t* title; // in English, as marked for translation
    std::vector<int> items;
};

constexpr int kSeparator = 0;

const std::vector<SCommand>& Commands();
const SCommand& Command(int id);
const std::vector<SMenu>& Menus();
// The toolbar's command ids, left to right, with separators.
const std::vector<int>& ToolbarItems();
