#include "InstructionPages.h"

#include "dialogs/InstructionsDlg.h"
#include "res/ResourceIds.h"

#include <array>

namespace {

const std::array<SInstructionPage, kInstructionPageCount> kPages{{
    {u"Welcome to Quellix ",
     u"You will be shown a variety of molecules, one at a time, in the left part of the window. "
     u"The molecules will be rotating in a constant direction but each one will start with a "
     u"random orientation. The right part of the window will display a question about the "
     u"molecule, and will contain four buttons labeled with possible answers.\n\n"
     u"When you have determined the answer to the displayed question, click the corresponding "
     u"button. If you answer the question correctly, the button you clicked will turn green. If "
     u"you answer the question incorrectly, the button you clicked will turn red, and the button "
     u"you should have clicked will turn green. After a couple of seconds another molecule and "
     u"question will appear.\n\n"
     u"Click the Next button to continue.\n\n",
     u"Data/Instructions/Instructions1.png", false, 1, kStartDrill},
    {u"Example One",
     u"This first example shows an ammonia molecule. Notice that one bond between the nitrogen "
     u"atom and a hydrogen atom is displayed in red and that the two remaining bonds are displayed "
     u"in white.\n\n"
     u"Whenever you see bonds highlighted in white you will be asked: “How large is the angle "
     u"between the bonds?” You will quickly become used to this and will not have to read the "
     u"question each time a new molecule appears.\n\n"
     u"The buttons below the question will be labeled with the possible answers: 90°, 109°, 120°, "
     u"180°. In this case the correct answer is 109°.\n\n"
     u"Click the Next button to continue.\n\n",
     u"Data/Instructions/Instructions2.png", true, 2, 0},
    {u"Example Two",
     u"This second example shows a methane molecule. Notice that now all four bonds between the "
     u"carbon atom and the hydrogen atoms are displayed in red, but the carbon atom itself is "
     u"displayed with a white wire-frame sphere around it.\n\n"
     u"Whenever you see an atom displayed with a white wire-frame sphere around it you will be "
     u"asked: “How many atoms are bonded to the atom?” or “What is the hybridization of the "
     u"atom?”\n\n"
     u"The buttons below the question will be labeled with the possible answers: 1, 2, 3, 4 or "
     u"sp3, sp2, sp, p. In this case the correct answer is either 4 or sp3, depending on the "
     u"question.\n\n"
     u"Click the Next button to continue.\n\n",
     u"Data/Instructions/Instructions3.png", true, 3, 1},
    {u"Feedback",
     u"After every ten questions the program will stop and show you feedback. A window will "
     u"display a summary of information about the last ten blocks of questions you answered. This "
     u"information includes your percentage of correct answers and your average response time.\n\n"
     u"When you are done viewing the information, click the Continue button to begin another block "
     u"of questions. If you wish to stop testing and exit the Quellix program, click the Exit "
     u"button.\n\n"
     u"Click the Next button to start.\n\n",
     u"Data/Instructions/Instructions4.png", true, kStartDrill, 2},
}};

} // namespace

const SInstructionPage& InstructionPage(int index) {
    return kPages.at(index);
}

bool RunInstructionSequence(QWidget* owner, const QString& pictureDir) {
    return RunInstructionSequence(owner, pictureDir,
                                  [](CInstructionsDlg& dlg) { return dlg.exec(); });
}

bool RunInstructionSequence(QWidget* owner, const QString& pictureDir,
                            const InstructionPageRunner& run) {
    int index = 0;
    while (index != kStartDrill) {
        const SInstructionPage& page = kPages[index];
        CInstructionsDlg dlg(owner);
        dlg.m_strTitle = QString::fromUtf16(page.title);
        dlg.m_strText = QString::fromUtf16(page.text);
        dlg.m_strPicturePath = pictureDir + QString::fromUtf16(page.picture);
        dlg.m_bShowBack = page.showBack;
        switch (run(dlg)) {
        case IDC_INSTRUCTIONS_NEXT:
            index = page.nextPage;
            break;
        case IDC_INSTRUCTIONS_EXIT:
            return false;
        default:
            index = page.otherPage;
            break;
        }
    }
    return true;
}
