/*
 * Drives the drill through its frame: a trial is asked, a button or number key answers it, and
 * after a pause the next trial follows. Each test builds its own fixture, so no answers or counts
 * carry over, and replaces the pause, the clock or the feedback step where it needs control of
 * them. An answer is recorded at once but counted only when the pause ends, so tests that go on
 * answering wait for the count before the next click.
 */
#include "DrillFixture.h"

#include "FakeCatalogue.h"
#include "TrialIndex.h"
#include "trials/QuestionKinds.h"
#include "trials/TrialTable.h"

#include <QLabel>

namespace {

// Trials are looked up by name, so these tests don't depend on a trial's position in the table.
// The answers noted here are button indices from 0.
const int kWaterAngle = TrialIndex("Water Angle"); // correct: 1 "109°"
const int kWaterAtom = TrialIndex("Water Atom");   // correct: 1 "2"
const int kMethaneAngle = TrialIndex("Methane Angle");

QStringList ButtonTexts(const SDrillFixture& f) {
    QStringList texts;
    for (int i = 0; i < 4; ++i)
        texts << f.Button(i)->text();
    return texts;
}

// A mark is 0 for a plain button, 1 for the correct answer and 2 for a wrong answer that was
// clicked.
QList<int> Marks(const SDrillFixture& f) {
    QList<int> marks;
    for (int i = 0; i < 4; ++i)
        marks << f.Button(i)->m_nMark;
    return marks;
}

// True only if all four are enabled. Its negation doesn't show that all are disabled, so a test
// that needs that checks each button itself.
bool ButtonsEnabled(const SDrillFixture& f) {
    for (int i = 0; i < 4; ++i) {
        if (!f.Button(i)->isEnabled())
            return false;
    }
    return true;
}

} // namespace

class TestDrill : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other tests, so the settings are in place before the first
    // fixture is built.
    void initTestCase() { SDrillFixture::InitSettings(); }

    // Until a trial is asked the question kind is -1, which is no kind's value.
    void emptyBeforeTheFirstQuestion() {
        SDrillFixture f;
        QVERIFY(f.Pane().m_staticMolecule->text().isEmpty());
        QVERIFY(f.Pane().m_staticQuestion->text().isEmpty());
        QCOMPARE(ButtonTexts(f), QStringList({"", "", "", ""}));
        QCOMPARE(f.Pane().m_nQuestionKind, -1);
    }

    // One trial of each question kind, with the four answers in the order of the buttons.
    void questionOfEachKind_data() {
        QTest::addColumn<int>("trial");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("angle") << kWaterAngle << "Water"
                               << "How large is the angle between the bonds?"
                               << QStringList{"90°", "109°", "120°", "180°"};
        QTest::newRow("bonded atoms")
            << kWaterAtom << "Water"
            << "How many atoms are bonded to the atom?" << QStringList{"1", "2", "3", "4"};
        QTest::newRow("hybridization")
            << TrialIndex("Methane Hybridization") << "Methane"
            << "What is the hybridization of the atom?" << QStringList{"sp3", "sp2", "sp", "p"};
    }

    void questionOfEachKind() {
        QFETCH(int, trial);
        QFETCH(QString, name);
        QFETCH(QString, question);
        QFETCH(QStringList, answers);
        SDrillFixture f;
        f.Session().AskTrial(trial);
        QCOMPARE(f.Pane().m_staticMolecule->text(), name);
        QCOMPARE(f.Pane().m_staticQuestion->text(), question);
        QCOMPARE(ButtonTexts(f), answers);
        QCOMPARE(f.frame->windowTitle(), QStringLiteral("Quellix"));
    }

    // The frame set to another catalogue asks its trials: the pane shows their molecule and
    // question, the view draws their scene, and the answer is marked and recorded by them.
    void anotherCatalogueInTheFrame_data() {
        // These numbers are positions in the small deck, not in the built-in table the other tests
        // use.
        QTest::addColumn<int>("trial");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("question");
        QTest::newRow("angle") << 0 << "Ozone"
                               << "How large is the angle between the bonds?";
        QTest::newRow("bonded atoms") << 1 << "Ozone"
                                      << "How many atoms are bonded to the atom?";
        QTest::newRow("hybridization") << 2 << "Silane"
                                       << "What is the hybridization of the atom?";
    }
    void anotherCatalogueInTheFrame() {
        QFETCH(int, trial);
        QFETCH(QString, name);
        QFETCH(QString, question);
        SDrillFixture f;
        f.Session().m_nPauseMs = 60000; // stay in the pause while checking it
        // The catalogue has to be set before the trial is asked, because the number passed to
        // AskTrial is looked up in the catalogue then in use.
        f.frame->SetTrials(SmallDeck());
        f.Session().AskTrial(trial);
        QCOMPARE(f.Pane().m_staticMolecule->text(), name);
        QCOMPARE(f.Pane().m_staticQuestion->text(), question);
        const CMolecule& scene = f.View().Molecule();
        QCOMPARE(scene.m_strTrialName, SmallDeck().TrialName(trial));
        QCOMPARE(int(scene.m_listC.size()), 1);
        QCOMPARE(f.View().accessibleName(), name + QStringLiteral(": ") + question);

        // The correct button comes from the deck itself, so a drill still marking by the built-in
        // table would fail here.
        const int correct = SmallDeck().CorrectAnswer(trial);
        f.Click(correct);
        QCOMPARE(f.Button(correct)->m_nMark, 1);
        QCOMPARE(int(f.Doc().m_responses.size()), 1);
        QCOMPARE(f.Doc().m_responses.front().m_strTrialName, SmallDeck().TrialName(trial));
        QVERIFY(f.Doc().m_responses.front().m_bCorrect);
    }

    // Both trials ask for an angle. The placeholder put in between would be overwritten if the
    // second question set its text again, so its survival shows that only the molecule's name was
    // written.
    void sameKindSetsOnlyTheName() {
        SDrillFixture f;
        f.Session().AskTrial(kWaterAngle);
        // Texts of an unchanged kind are left as they are.
        f.Pane().m_staticQuestion->setText(QStringLiteral("unchanged"));
        f.Session().AskTrial(kMethaneAngle);
        QCOMPARE(f.Pane().m_staticMolecule->text(), QStringLiteral("Methane"));
        QCOMPARE(f.Pane().m_staticQuestion->text(), QStringLiteral("unchanged"));
    }

    void answerIsScoredRecordedAndMarked_data() {
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QList<int>>("marks");
        QTest::addColumn<bool>("correct");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("correct") << 1 << QList<int>{0, 1, 0, 0} << true << "109°";
        // The correct button is marked even when another was clicked: a click on button 3 gives 2
        // there and 1 on button 1.
        QTest::newRow("wrong") << 3 << QList<int>{0, 1, 0, 2} << false << "180°";
        QTest::newRow("wrong first button") << 0 << QList<int>{2, 1, 0, 0} << false << "90°";
    }

    void answerIsScoredRecordedAndMarked() {
        QFETCH(int, clicked);
        QFETCH(QList<int>, marks);
        QFETCH(bool, correct);
        QFETCH(QString, chosen);
        SDrillFixture f;
        f.Session().m_nPauseMs = 60000; // stay in the pause while checking it
        qint64 now = 1000;
        // The session reads this variable instead of real time, so the response time is exact:
        // asked at 1000 ms and answered at 3500 ms, it is recorded as 2.5 seconds.
        f.Session().m_fnClockMs = [&now] { return now; };
        f.Session().AskTrial(kWaterAngle);
        QVERIFY(f.View().IsAnimating());
        now += 2500;
        f.Click(clicked);

        QCOMPARE(Marks(f), marks);
        for (int i = 0; i < 4; ++i)
            QVERIFY(!f.Button(i)->isEnabled());
        QVERIFY(!f.View().IsAnimating());
        // The count rises only when the pause ends, so during the pause the record is one ahead of
        // it.
        QCOMPARE(f.Doc().m_nTrialCount, 0);
        QCOMPARE(int(f.Doc().m_responses.size()), 1);
        const SResponse& r = f.Doc().m_responses.front();
        QCOMPARE(r.m_strTrialName, QStringLiteral("Water Angle"));
        QCOMPARE(r.m_strCorrectAnswer, QStringLiteral("109°"));
        QCOMPARE(r.m_strChosenAnswer, chosen);
        QCOMPARE(r.m_bCorrect, correct);
        QCOMPARE(r.m_dResponseTime, 2.5);

        // Clicks during the pause are ignored.
        f.Click(2);
        QCOMPARE(int(f.Doc().m_responses.size()), 1);
    }

    void pauseEndsWithTheNextTrial() {
        SDrillFixture f;
        f.Session().AskTrial(kWaterAtom);
        f.Click(0);
        // Waiting here runs the event loop, which lets the pause run out. The fixture's own pause
        // applies, and it has to end within the macro's default timeout of five seconds.
        QTRY_COMPARE(f.Doc().m_nTrialCount, 1);
        QCOMPARE(Marks(f), QList<int>({0, 0, 0, 0}));
        QVERIFY(ButtonsEnabled(f));
        QVERIFY(f.View().IsAnimating());
        // The fixture's random source draws the pool's first trial after one outside it.
        QCOMPARE(f.Session().CurrentTrial(), 0);
        QCOMPARE(f.Pane().m_staticMolecule->text(), QStringLiteral("3,4-dimethyl-1-pentene"));
        QCOMPARE(int(f.Doc().m_responses.size()), 1);
    }

    void recordStaysInStepWithTheCount() {
        SDrillFixture f;
        f.Session().NextTrial();
        for (int answer = 0; answer < 12; ++answer) {
            f.Click(answer % 4);
            // Checked right after the click, before the event loop runs again: the answer is
            // recorded but its trial isn't counted yet.
            QCOMPARE(int(f.Doc().m_responses.size()), f.Doc().m_nTrialCount + 1);
            // The wait is needed before the next click, as clicks during the pause are ignored and
            // the record would fall behind.
            QTRY_COMPARE(f.Doc().m_nTrialCount, answer + 1);
            QCOMPARE(int(f.Doc().m_responses.size()), f.Doc().m_nTrialCount);
        }
        // The fixture's random source draws trial 0, then 1, as no trial comes twice in a row.
        for (std::size_t i = 0; i < f.Doc().m_responses.size(); ++i) {
            const SResponse& r = f.Doc().m_responses.at(i);
            QCOMPARE(r.m_strTrialName, QString::fromUtf16(Trial(int(i % 2)).trialName));
            QCOMPARE(r.m_bCorrect, r.m_strChosenAnswer == r.m_strCorrectAnswer);
        }
    }

    void feedbackIsAskedAfterAnswers1And11And21() {
        SDrillFixture f;
        QList<int> askedAt;
        // Called in place of the feedback dialog. It notes how many answers are recorded at that
        // moment and returns true so that the drill goes on.
        f.Session().m_fnBlockFeedback = [&askedAt](const CQuellixDoc& doc) {
            askedAt << int(doc.m_responses.size());
            return true;
        };
        f.Session().NextTrial();
        // Twenty-two answers reach one past the third request, so a request repeated on the
        // following answer would show up as well.
        for (int answer = 1; answer <= 22; ++answer) {
            f.Click(0);
            QTRY_COMPARE(f.Doc().m_nTrialCount, answer);
        }
        QCOMPARE(askedAt, QList<int>({1, 11, 21}));
    }

    void exitInTheFeedbackEndsTheDrill() {
        SDrillFixture f;
        // Returning false stands for choosing to exit. One answer is enough to get here, since
        // feedback is first asked after answer 1.
        f.Session().m_fnBlockFeedback = [](const CQuellixDoc&) { return false; };
        f.Session().AskTrial(kWaterAngle);
        f.Click(1);
        QTRY_VERIFY(!f.frame->isVisible());
        // The drill stops before it moves on: the answered trial isn't counted, its molecule stays
        // in the view and the buttons aren't enabled again.
        QCOMPARE(f.Doc().m_nTrialCount, 0);
        QCOMPARE(f.View().Molecule().m_strTrialName, QStringLiteral("Water Angle"));
        QVERIFY(!ButtonsEnabled(f));
    }

    void numberKeysPressTheButtons() {
        SDrillFixture f;
        f.Session().m_nPauseMs = 60000;
        f.Session().AskTrial(kWaterAtom);
        // The key goes to the frame, not to a button. Keys count from 1, so 2 presses the button
        // at index 1, whose text for this trial is also "2".
        QTest::keyClick(f.frame.get(), Qt::Key_2);
        QCOMPARE(int(f.Doc().m_responses.size()), 1);
        QCOMPARE(f.Doc().m_responses.front().m_strChosenAnswer, QStringLiteral("2"));
        QVERIFY(f.Doc().m_responses.front().m_bCorrect);
        // Ignored while the buttons are disabled.
        QTest::keyClick(f.frame.get(), Qt::Key_3);
        QCOMPARE(int(f.Doc().m_responses.size()), 1);
    }
};

QTEST_MAIN(TestDrill)
#include "tst_drill.moc"
