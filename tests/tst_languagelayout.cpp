/*
 * Shows each dialog and the question pane in every supported language and looks for texts that are
 * cut and controls that overlap or leave their window. The table crosses the languages with five
 * check functions; a row installs its language and then calls its check, which builds the surface,
 * fills it, shows it and hands it to the layout check. That order matters, because the texts have
 * to be made in the language under test. QVERIFY leaves only the function it stands in, so checks
 * with more steps ask QTest whether an inner one has failed.
 */
#include "app/InstructionPages.h"
#include "common/Language.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/FeedbackDlg.h"
#include "dialogs/InstructionsDlg.h"
#include "dialogs/SelectTrialDlg.h"
#include "drill/DrillSession.h"
#include "panes/ControlView.h"
#include "res/ResourceIds.h"
#include "trials/TrialTable.h"
#include "view/MoleculeView.h"

#include "LayoutFaults.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QtTest>

#include <functional>

namespace {

// Checks one surface, filled with its texts and shown, in the language installed.
using SurfaceCheck = std::function<void()>;

// No text cut, every control inside its window (the dialog, or the pane's form), none over another.
void CheckFits(const QWidget* window) {
    const QStringList faults = LayoutFaults(window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void CheckAbout() {
    CAboutDlg dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    CheckFits(&dlg);
}

void CheckFeedback() {
    CFeedbackDlg dlg;
    for (int i = 0; i < kFeedbackSlots; ++i) {
        // Long texts on purpose: two-digit blocks from 90 up, a full 100 percent and 88.8 as the
        // time, so that narrow labels show up.
        dlg.m_nBlockIndex[i] = 90 + i;
        dlg.m_dPercentCorrect[i] = 100.0;
        dlg.m_dReactionTime[i] = 88.8;
    }
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    CheckFits(&dlg);
}

// Each page as the sequence fills it.
void CheckInstructions() {
    int pagesChecked = 0;
    // The callback stands in for the user: the button id it returns moves the sequence on or ends
    // it. QVERIFY cannot be used inside, as it returns without a value.
    RunInstructionSequence(nullptr, QString(), [&pagesChecked](CInstructionsDlg& dlg) {
        dlg.show();
        if (!QTest::qWaitForWindowExposed(&dlg))
            return int(IDC_INSTRUCTIONS_EXIT);
        CheckFits(&dlg);
        if (QTest::currentTestFailed())
            return int(IDC_INSTRUCTIONS_EXIT);
        ++pagesChecked;
        return int(IDC_INSTRUCTIONS_NEXT);
    });
    // A page that never got exposed ends the sequence without a failure of its own; the count
    // falls short and fails here.
    QCOMPARE(pagesChecked, kInstructionPageCount);
}

void CheckSelectTrial() {
    CSelectTrialDlg dlg;
    dlg.m_nTrial = 0;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    CheckFits(&dlg);
    const auto* list = dlg.findChild<QListWidget*>();
    QCOMPARE(list->count(), kTrialCount);
    // The width left for a row's text: the viewport less the style's margin on both sides, so 200
    // with a margin of 2 leaves 196.
    const int width =
        list->viewport()->width() - 2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
    for (int i = 0; i < list->count(); ++i)
        QVERIFY2(list->fontMetrics().horizontalAdvance(list->item(i)->text()) <= width,
                 qPrintable(list->item(i)->text()));
}

// The pane with every trial's name and question.
void CheckPane() {
    CDrillSession session;
    CControlView pane(session);
    pane.resize(pane.FormWidth(), pane.height());
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    for (int i = 0; i < kTrialCount; ++i) {
        session.AskTrial(i);
        // The controls sit on a form inside the scrolling pane. The form is checked, not the pane,
        // because it may be taller than what is in view.
        CheckFits(pane.m_staticMolecule->parentWidget());
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace

// Needed to carry a std::function in a table column; the macro has to stand at global scope,
// outside the anonymous namespace.
Q_DECLARE_METATYPE(SurfaceCheck)

class TestLanguageLayout : public QObject {
    Q_OBJECT

private slots:
    // Runs after each row, failed ones too, so that no row leaves its language to the next.
    void cleanup() { InstallLanguage(QStringLiteral("en")); }

    void everyTextFits_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<SurfaceCheck>("check");
        const std::pair<const char*, SurfaceCheck> surfaces[] = {
            {"about", CheckAbout},
            {"feedback", CheckFeedback},
            {"instructions", CheckInstructions},
            {"select trial", CheckSelectTrial},
            {"question pane", CheckPane},
        };
        for (const QString& language : SupportedLanguages()) {
            for (const auto& [name, check] : surfaces)
                QTest::addRow("%s %s", qPrintable(language), name) << language << check;
        }
    }
    void everyTextFits() {
        QFETCH(QString, language);
        QFETCH(SurfaceCheck, check);
        InstallLanguage(language);
        QCOMPARE(CurrentLanguage(), language);
        check();
    }
};

QTEST_MAIN(TestLanguageLayout)
#include "tst_languagelayout.moc"
