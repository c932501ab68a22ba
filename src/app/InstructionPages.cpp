/*
 * Holds the instruction pages and walks the user through them, one dialog at a time, until the
 * drill starts or the user exits. The pages form a small state machine: each row names the page
 * that follows Next and the page that follows other results, and kStartDrill ends the walk.
 * RunInstructionSequence fills a dialog from the current row, lets a runner show it and uses the
 * returned id to choose the next row.
 */
#include "InstructionPages.h"

#include "common/Language.h"
#include "common/Translate.h"
#include "dialogs/InstructionsDlg.h"
#include "res/ResourceIds.h"

#include <array>

namespace {

// The last three values of a row are showBack, nextPage and otherPage. Next leads 0, 1, 2, 3,
// kStartDrill, and the other way leads 3, 2, 1, 0. Page numbers are positions in this array, so
// inserting or moving a page means renumbering the links. If kInstructionPageCount is larger than
// the number of rows, the remaining pages are silently zero-filled.
const std::array<SInstructionPage, kInstructionPageCount> kPages{{
    {QX_TRANSLATE_NOOP("InstructionPages", "Welcome to Quellix "),
     QX_TRANSLATE_NOOP(
         "InstructionPages",
         "You will be shown a variety of molecules, one at a time, in the left part of the window. "
         "The molecules will be rotating in a constant direction but each one will start with a "
         "random orientation. The right part of the window will display a question about the "
         "molecule, and will contain four buttons labeled with possible answers.\n\n"
         "When you have determined the answer to the displayed question, click the corresponding "
         "button. If you answer the question correctly, the button you clicked will turn green. If "
         "you answer the question incorrectly, the button you clicked will turn red, and the "
         "button you should have clicked will turn green. After a couple of seconds another "
         "molecule and question will appear.\n\n"
         "Click the Next button to continue.\n\n"),
     u"Data/Instructions/Instructions1.png",
     QX_TRANSLATE_NOOP("InstructionPages",
                       "The Quellix window: a turning molecule on the left; on the right its name, "
                       "the question and four round answer buttons."),
     false, 1, kStartDrill},
    {QX_TRANSLATE_NOOP("InstructionPages", "Example One"),
     QX_TRANSLATE_NOOP(
         "InstructionPages",
         "This first example shows an ammonia molecule. Notice that one bond between the nitrogen "
         "atom and a hydrogen atom is displayed in red and that the two remaining bonds are "
         "displayed in white.\n\n"
         "Whenever you see bonds highlighted in white you will be asked: “How large is the angle "
         "between the bonds?” You will quickly become used to this and will not have to read the "
         "question each time a new molecule appears.\n\n"
         "The buttons below the question will be labeled with the possible answers: 90°, 109°, "
         "120°, 180°. In this case the correct answer is 109°.\n\n"
         "Click the Next button to continue.\n\n"),
     u"Data/Instructions/Instructions2.png",
     QX_TRANSLATE_NOOP(
         "InstructionPages",
         "An ammonia molecule: two of its N–H bonds are drawn in white, the third in red."),
     true, 2, 0},
    {QX_TRANSLATE_NOOP("InstructionPages", "Example Two"),
     QX_TRANSLATE_NOOP(
         "InstructionPages",
         "This second example shows a methane molecule. Notice that now all four bonds between the "
         "carbon atom and the hydrogen atoms are displayed in red, but the carbon atom itself is "
         "displayed with a white wire-frame sphere around it.\n\n"
         "Whenever you see an atom displayed with a white wire-frame sphere around it you will be "
         "asked: “How many atoms are bonded to the atom?” or “What is the hybridization of the "
         "atom?”\n\n"
         "The buttons below the question will be labeled with the possible answers: 1, 2, 3, 4 or "
         "sp3, sp2, sp, p. In this case the correct answer is either 4 or sp3, depending on the "
         "question.\n\n"
         "Click the Next button to continue.\n\n"),
     u"Data/Instructions/Instructions3.png",
     QX_TRANSLATE_NOOP("InstructionPages",
                       "A methane molecule: its four C–H bonds are drawn in red, and the carbon "
                       "atom lies inside a white wire-frame sphere."),
     true, 3, 1},
    {QX_TRANSLATE_NOOP("InstructionPages", "Feedback"),
     QX_TRANSLATE_NOOP(
         "InstructionPages",
         "After every ten questions the program will stop and show you feedback. A window will "
         "display a summary of information about the last ten blocks of questions you answered. "
         "This information includes your percentage of correct answers and your average response "
         "time.\n\n"
         "When you are done viewing the information, click the Continue button to begin another "
         "block of questions. If you wish to stop testing and exit the Quellix program, click the "
         "Exit button.\n\n"
         "Click the Next button to start.\n\n"),
     u"Data/Instructions/Instructions4.png",
     QX_TRANSLATE_NOOP("InstructionPages",
                       "The feedback window: bar charts of the percentage of correct answers and "
                       "of the mean reaction time, block by block."),
     true, kStartDrill, 2},
}};

} // namespace

const SInstructionPage& InstructionPage(int index) {
    // at() checks the range: an index past the end throws std::out_of_range, and so does a
    // negative one, which becomes a huge unsigned value.
    return kPages.at(index);
}

// Runs the sequence with real modal dialogs: the runner is exec(), whose result is the id that the
// loop below switches on.
bool RunInstructionSequence(QWidget* owner, const QString& pictureDir) {
    return RunInstructionSequence(owner, pictureDir,
                                  [](CInstructionsDlg& dlg) { return dlg.exec(); });
}

// Returns true once a link leads to kStartDrill and false if the user exits. The runner gets a
// fully filled dialog and must return a dialog result; it must not keep the reference, because the
// dialog is destroyed before the next page is built.
bool RunInstructionSequence(QWidget* owner, const QString& pictureDir,
                            const InstructionPageRunner& run) {
    int index = 0;
    // kStartDrill must stay outside the page numbers 0 to 3, or that page could never be shown.
    while (index != kStartDrill) {
        // This access is unchecked, so every link in kPages must be a valid page number or
        // kStartDrill.
        const SInstructionPage& page = kPages[index];
        CInstructionsDlg dlg(owner);
        // The table holds the English source texts, and they are translated as each page is shown.
        // The context string must match the one in the QX_TRANSLATE_NOOP marks, or the lookup
        // finds no translation.
        dlg.m_strTitle = Translate("InstructionPages", page.title);
        dlg.m_strText = Translate("InstructionPages", page.text);
        dlg.m_strPicturePath = LocalizedFile(pictureDir, QString::fromUtf16(page.picture));
        dlg.m_strPictureText = Translate("InstructionPages", page.pictureText);
        dlg.m_bShowBack = page.showBack;
        switch (run(dlg)) {
        case IDC_INSTRUCTIONS_NEXT:
            index = page.nextPage;
            break;
        case IDC_INSTRUCTIONS_EXIT:
            return false;
        // Any result besides Next and Exit lands here, Back among them. From page 2 it leads to
        // page 1; from page 0, which shows no Back button, it starts the drill.
        default:
            index = page.otherPage;
            break;
        }
    }
    return true;
}
