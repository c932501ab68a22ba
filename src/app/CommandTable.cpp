/*
 * Holds the main window's commands as data, along with the menus and the toolbar that refer to
 * them by id. A command row ties an id to its texts, icon and keys, and to what it does: a frame
 * handler, a view handler or a rotation step. Menus() and ToolbarItems() give just ids and
 * separators, and Command() turns an id back into its row. A new menu or toolbar entry therefore
 * needs a row in Commands() first, or its lookup throws.
 */
#include "CommandTable.h"

#include "MainFrame.h"
#include "common/Translate.h"
#include "res/ResourceIds.h"
#include "view/MoleculeView.h"

#include <stdexcept>

namespace {

using F = CMainFrame;
using V = CMoleculeView;

// Degrees a rotation key turns the molecule by; with Ctrl, the fine step.
constexpr double kTurn = 5.0;
// Five fine steps equal one plain step: Left turns by -5 degrees about y, Ctrl+Left by -1.
constexpr double kFineTurn = 1.0;

} // namespace

// Builds the table on the first call and returns the same vector from then on, so references to
// its rows stay valid while the program runs. Each row sets exactly one of frameHandler,
// viewHandler and step, and leaves the others null or empty. The key after the tab in a menu text
// is display text, separate from the keys list, so a changed shortcut must be edited in both
// places: "Ctrl+L" goes with Qt::CTRL | Qt::Key_L. Start animation lists two keys because Qt tells
// the main Return key from the keypad's Enter. The rotation and trial rows have null texts and
// work through their keys.
const std::vector<SCommand>& Commands() {
    // clang-format off
    static const std::vector<SCommand> kCommands{
        {ID_APP_EXIT, QX_TRANSLATE_NOOP("Commands", "E&xit"),
         QX_TRANSLATE_NOOP("Commands", "Close the program’s window and quit the program.\nExit"), {},
         &F::OnAppExit, nullptr, false, {}},
        {ID_VIEW_ZOOM_IN, QX_TRANSLATE_NOOP("Commands", "Zoom &in\tNum +"),
         QX_TRANSLATE_NOOP("Commands", "Show a closer view of the molecule.\nZoom in"),
         u":/toolbar/zoom-in.svg"_qs, nullptr, &V::ZoomIn, false, {Qt::KeypadModifier | Qt::Key_Plus}},
        {ID_VIEW_ZOOM_OUT, QX_TRANSLATE_NOOP("Commands", "Zoom &out\tNum -"),
         QX_TRANSLATE_NOOP("Commands", "Show the molecule from farther away.\nZoom out"),
         u":/toolbar/zoom-out.svg"_qs, nullptr, &V::ZoomOut, false, {Qt::KeypadModifier | Qt::Key_Minus}},
        {ID_VIEW_LABELS, QX_TRANSLATE_NOOP("Commands", "&Labels\tCtrl+L"),
         QX_TRANSLATE_NOOP("Commands", "Show atom labels.\nLabels"),
         u":/toolbar/labels.svg"_qs, &F::OnLabels, nullptr, true, {Qt::CTRL | Qt::Key_L}},
        {ID_VIEW_MARK_SYMBOLS, QX_TRANSLATE_NOOP("Commands", "&Marks with symbols"),
         QX_TRANSLATE_NOOP("Commands", "Show a check mark on the correct answer and a cross on a wrong choice.\nMarks with symbols"), {},
         &F::OnMarkSymbols, nullptr, true, {}},
        {ID_VIEW_TOOLBAR, QX_TRANSLATE_NOOP("Commands", "&Toolbar\tCtrl+T"),
         QX_TRANSLATE_NOOP("Commands", "Show the toolbar.\nShow toolbar"), {},
         &F::OnViewToolbar, nullptr, true, {Qt::CTRL | Qt::Key_T}},
        {ID_VIEW_STATUS_BAR, QX_TRANSLATE_NOOP("Commands", "&Status bar\tCtrl+S"),
         QX_TRANSLATE_NOOP("Commands", "Show the status bar.\nShow status bar"), {},
         &F::OnViewStatusBar, nullptr, true, {Qt::CTRL | Qt::Key_S}},
        {ID_ROTATION_START, QX_TRANSLATE_NOOP("Commands", "&Start animation\tEnter"),
         QX_TRANSLATE_NOOP("Commands", "Start animation.\nStart animation"),
         u":/toolbar/start-animation.svg"_qs, nullptr, &V::StartAnimation, false,
         {QKeyCombination(Qt::Key_Return), Qt::KeypadModifier | Qt::Key_Enter}},
        {ID_ROTATION_STOP, QX_TRANSLATE_NOOP("Commands", "Sto&p animation\tEsc"),
         QX_TRANSLATE_NOOP("Commands", "Stop animation.\nStop animation"),
         u":/toolbar/stop-animation.svg"_qs, nullptr, &V::StopAnimation, false, {QKeyCombination(Qt::Key_Escape)}},
        {ID_ROTATION_HOME, QX_TRANSLATE_NOOP("Commands", "&Home\tHome"),
         QX_TRANSLATE_NOOP("Commands", "Show the molecule in its home orientation.\nHome"),
         u":/toolbar/home.svg"_qs, nullptr, &V::GoHome, false, {QKeyCombination(Qt::Key_Home)}},
        {ID_HELP_FINDER, QX_TRANSLATE_NOOP("Commands", "Help &topics\tF1"),
         QX_TRANSLATE_NOOP("Commands", "Display the program’s Help topics.\nHelp topics"),
         u":/toolbar/help.svg"_qs, &F::OnHelpFinder, nullptr, false, {QKeyCombination(Qt::Key_F1)}},
        {ID_APP_ABOUT, QX_TRANSLATE_NOOP("Commands", "&About Quellix"),
         QX_TRANSLATE_NOOP("Commands", "Display the program’s version number and copyright notice.\nAbout Quellix"), {},
         &F::OnAppAbout, nullptr, false, {}},
        {ID_ROTATE_LEFT, {}, {}, {}, nullptr, nullptr, false, {QKeyCombination(Qt::Key_Left)}, SStep{EAxis::kY, -kTurn}},
        {ID_ROTATE_LEFT_FINE, {}, {}, {}, nullptr, nullptr, false, {Qt::CTRL | Qt::Key_Left}, SStep{EAxis::kY, -kFineTurn}},
        {ID_ROTATE_RIGHT, {}, {}, {}, nullptr, nullptr, false, {QKeyCombination(Qt::Key_Right)}, SStep{EAxis::kY, kTurn}},
        {ID_ROTATE_RIGHT_FINE, {}, {}, {}, nullptr, nullptr, false, {Qt::CTRL | Qt::Key_Right}, SStep{EAxis::kY, kFineTurn}},
        {ID_ROTATE_UP, {}, {}, {}, nullptr, nullptr, false, {QKeyCombination(Qt::Key_Up)}, SStep{EAxis::kX, -kTurn}},
        {ID_ROTATE_UP_FINE, {}, {}, {}, nullptr, nullptr, false, {Qt::CTRL | Qt::Key_Up}, SStep{EAxis::kX, -kFineTurn}},
        {ID_ROTATE_DOWN, {}, {}, {}, nullptr, nullptr, false, {QKeyCombination(Qt::Key_Down)}, SStep{EAxis::kX, kTurn}},
        {ID_ROTATE_DOWN_FINE, {}, {}, {}, nullptr, nullptr, false, {Qt::CTRL | Qt::Key_Down}, SStep{EAxis::kX, kFineTurn}},
        {ID_ROLL_LEFT, {}, {}, {}, nullptr, nullptr, false, {QKeyCombination(Qt::Key_Insert)}, SStep{EAxis::kZ, kTurn}},
        {ID_ROLL_LEFT_FINE, {}, {}, {}, nullptr, nullptr, false, {Qt::CTRL | Qt::Key_Insert}, SStep{EAxis::kZ, kFineTurn}},
        {ID_ROLL_RIGHT, {}, {}, {}, nullptr, nullptr, false, {QKeyCombination(Qt::Key_Delete)}, SStep{EAxis::kZ, -kTurn}},
        {ID_ROLL_RIGHT_FINE, {}, {}, {}, nullptr, nullptr, false, {Qt::CTRL | Qt::Key_Delete}, SStep{EAxis::kZ, -kFineTurn}},
        {ID_SELECT_TRIAL, {}, {}, {}, &F::OnSelectTrial, nullptr, false, {Qt::CTRL | Qt::Key_F12}},
    };
    // clang-format on
    return kCommands;
}

// Finds a row by a linear search through Commands(). Ids should be unique, because the first match
// wins and a later row with the same id would never be returned. The reference points into the
// static table, so a caller may keep it.
const SCommand& Command(int id) {
    for (const SCommand& command : Commands()) {
        if (command.id == id)
            return command;
    }
    // An unknown id is a programming error, not an empty result. No row is entered for kSeparator,
    // so code that walks Menus() or ToolbarItems() must handle separators before it calls
    // Command().
    throw std::out_of_range("no such command");
}

// The order here is the order of the menus and of their entries. Every id listed has a row with a
// menu text; the rotation steps and ID_SELECT_TRIAL have none and must stay out unless they are
// given one. Titles are still English here and need translating where they are shown.
const std::vector<SMenu>& Menus() {
    static const std::vector<SMenu> kMenus{
        {QX_TRANSLATE_NOOP("Commands", "&File"), {ID_APP_EXIT}},
        {QX_TRANSLATE_NOOP("Commands", "&View"),
         {ID_VIEW_ZOOM_IN, ID_VIEW_ZOOM_OUT, kSeparator, ID_VIEW_LABELS, ID_VIEW_MARK_SYMBOLS,
          kSeparator, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}},
        {QX_TRANSLATE_NOOP("Commands", "&Rotation"),
         {ID_ROTATION_START, ID_ROTATION_STOP, kSeparator, ID_ROTATION_HOME}},
        {QX_TRANSLATE_NOOP("Commands", "&Help"), {ID_HELP_FINDER, kSeparator, ID_APP_ABOUT}},
    };
    return kMenus;
}

// Each id listed has an icon in its row, and the rows without one, such as ID_APP_EXIT, are left
// out. An id added here needs an icon path in Commands() as well if its button is to show a
// picture.
const std::vector<int>& ToolbarItems() {
    static const std::vector<int> kItems{ID_VIEW_ZOOM_IN,  ID_VIEW_ZOOM_OUT, kSeparator,
                                         ID_VIEW_LABELS,   kSeparator,       ID_ROTATION_START,
                                         ID_ROTATION_STOP, kSeparator,       ID_ROTATION_HOME,
                                         kSeparator,       ID_HELP_FINDER};
    return kItems;
}
