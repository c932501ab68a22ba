#include "DrillFixture.h"
#include "ModalDialogs.h"

#include "TrialIndex.h"
#include "dialogs/SelectTrialDlg.h"
#include "res/ResourceIds.h"
#include "widgets/TemplateControls.h"

#include <QListWidget>

namespace {

const int kWaterAngle = TrialIndex("Water Angle");
const int kEthaneAtom = TrialIndex("Ethane Atom");

// Chooses row in the open picker and presses OK, or cancels it when row is negative; whileOpen
// runs first, inside the picker's modal loop.
std::unique_ptr<QTimer> AnswerPicker(int row, const std::function<void()>& whileOpen = {}) {
    return WhenModal<CSelectTrialDlg>([row, whileOpen](CSelectTrialDlg* dialog) {
        if (whileOpen)
            whileOpen();
        if (row < 0) {
            dialog->reject();
            return;
        }
        dialog->findChild<QListWidget*>(ControlName(IDC_TRIAL_LIST))->setCurrentRow(row);
        dialog->accept();
    });
}

} // namespace

class TestSelectTrialCommand : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SDrillFixture::InitSettings(); }

    void chosenTrialIsShownSpinningWithItsQuestion() {
        SDrillFixture f;
        QVERIFY(f.frame->isActiveWindow());
        f.Session().AskTrial(kWaterAngle);
        int randomCalls = 0;
        f.Session().Deck().m_fnRandom = [&randomCalls] { return 0x40000000u * ++randomCalls; };
        const auto picker = AnswerPicker(kEthaneAtom);
        QTest::keyClick(f.frame.get(), Qt::Key_F12, Qt::ControlModifier);

        QCOMPARE(f.View().m_nTrial, kEthaneAtom);
        QCOMPARE(f.View().Molecule().m_strTrialName, QStringLiteral("Ethane Atom"));
        QCOMPARE(f.Pane().m_staticMolecule->text(), QStringLiteral("Ethane"));
        QVERIFY(f.View().IsAnimating());
        // A random start orientation, drawn x, y, z in that order.
        QCOMPARE(randomCalls, 3);
        QCOMPARE(f.View().Orientation().start.x, 90.0);
        QCOMPARE(f.View().Orientation().start.z, 270.0);

        f.Click(3);
        QCOMPARE(f.Doc().m_responses.back().m_strTrialName, QStringLiteral("Ethane Atom"));
        QVERIFY(f.Doc().m_responses.back().m_bCorrect);
    }

    void cancelLeavesTheTrialAndTheAnimationOff() {
        SDrillFixture f;
        QVERIFY(f.frame->isActiveWindow());
        f.Session().AskTrial(kWaterAngle);
        QVERIFY(f.View().IsAnimating());
        const auto picker = AnswerPicker(-1);
        QTest::keyClick(f.frame.get(), Qt::Key_F12, Qt::ControlModifier);
        QCOMPARE(f.View().m_nTrial, kWaterAngle);
        QCOMPARE(f.View().Molecule().m_strTrialName, QStringLiteral("Water Angle"));
        QVERIFY(!f.View().IsAnimating());
        QTest::keyClick(f.frame.get(), Qt::Key_Return);
        QVERIFY(f.View().IsAnimating());
    }

    void pauseEndsWhileThePickerIsOpenAndTheLastTrialBuiltStays() {
        SDrillFixture f;
        QVERIFY(f.frame->isActiveWindow());
        f.Session().AskTrial(kWaterAngle);
        f.Click(1);
        QCOMPARE(f.Doc().m_nTrialCount, 0);
        // The pause ends inside the picker's modal loop and builds its random trial (trial 0).
        const auto picker =
            AnswerPicker(kEthaneAtom, [&f] { QTRY_COMPARE(f.Doc().m_nTrialCount, 1); });
        QTest::keyClick(f.frame.get(), Qt::Key_F12, Qt::ControlModifier);
        QCOMPARE(f.Doc().m_nTrialCount, 1);
        QCOMPARE(int(f.Doc().m_responses.size()), 1);
        QCOMPARE(f.View().m_nTrial, kEthaneAtom);
        QCOMPARE(f.Pane().m_staticMolecule->text(), QStringLiteral("Ethane"));
        QVERIFY(f.Button(0)->isEnabled());
    }

    void pauseEndingAfterThePickerBuildsItsRandomTrial() {
        SDrillFixture f;
        QVERIFY(f.frame->isActiveWindow());
        // Long enough never to end by itself during the test; the test ends it below.
        f.Session().m_nPauseMs = 60000;
        f.Session().AskTrial(kWaterAngle);
        f.Click(1);
        const auto picker = AnswerPicker(kEthaneAtom);
        QTest::keyClick(f.frame.get(), Qt::Key_F12, Qt::ControlModifier);
        QCOMPARE(f.View().m_nTrial, kEthaneAtom);
        QCOMPARE(f.Doc().m_nTrialCount, 0);
        QVERIFY(!f.Button(0)->isEnabled());
        // The pause's end, as its timer would deliver it.
        QVERIFY(QMetaObject::invokeMethod(&f.Session(), "OnPauseEnd"));
        // The pause neither was cancelled nor waited for: its trial comes last and stays.
        QCOMPARE(f.Doc().m_nTrialCount, 1);
        QCOMPARE(f.View().m_nTrial, 0);
        QCOMPARE(f.Pane().m_staticMolecule->text(), QStringLiteral("3,4-dimethyl-1-pentene"));
        QVERIFY(f.Button(0)->isEnabled());
    }
};

QTEST_MAIN(TestSelectTrialCommand)
#include "tst_selecttrialcommand.moc"
