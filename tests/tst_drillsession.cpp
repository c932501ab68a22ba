#include "TrialIndex.h"
#include "drill/DrillSession.h"
#include "trials/QuestionKinds.h"
#include "trials/TrialTable.h"

#include <QSignalSpy>
#include <QtTest>

#include <random>

namespace {

// A session with no pause, a clock the test moves and a fixed sequence of random numbers.
struct SSession {
    SSession() {
        session.m_nPauseMs = 0;
        session.m_fnClockMs = [this] { return now; };
        session.Deck().m_fnRandom = [this] { return int(random() % (kRandomMax + 1)); };
        QObject::connect(&session, &CDrillSession::trialAsked, &session,
                         [this](int trial, SStartAngles) { asked << trial; });
    }

    // Answers after thinking for ms, then waits for the pause to end.
    bool AnswerAndWait(int button, qint64 ms) {
        now += ms;
        const int before = session.Record().m_nTrialCount;
        session.Answer(button);
        if (!QTest::qWaitFor([this] { return session.Phase() != CDrillSession::EPhase::kMarking; }))
            return false;
        return session.Phase() == CDrillSession::EPhase::kEnded ||
               session.Record().m_nTrialCount == before + 1;
    }

    CDrillSession session;
    std::mt19937 random{2026};
    qint64 now = 1000;
    QList<int> asked;
};

} // namespace

class TestDrillSession : public QObject {
    Q_OBJECT

private slots:
    // A whole drill of 30 answers, right and wrong in turn, with nothing but the session.
    void thirtyAnswers() {
        SSession s;
        QList<int> feedbackAt;
        s.session.m_fnBlockFeedback = [&feedbackAt](const CQuellixDoc& doc) {
            feedbackAt << int(doc.m_responses.size());
            return true;
        };
        QSignalSpy recorded(&s.session, &CDrillSession::answerRecorded);
        QSignalSpy marked(&s.session, &CDrillSession::marksShown);
        s.session.NextTrial();
        for (int answer = 0; answer < 30; ++answer) {
            const STrial& trial = Trial(s.session.CurrentTrial());
            const int button =
                answer % 2 == 0 ? trial.correctAnswer : (trial.correctAnswer + 1) % 4;
            QVERIFY(s.AnswerAndWait(button, 1000 + answer));
        }

        const CQuellixDoc& doc = s.session.Record();
        QCOMPARE(int(doc.m_responses.size()), 30);
        QCOMPARE(doc.m_nTrialCount, 30);
        QCOMPARE(s.asked.size(), 31);
        QCOMPARE(feedbackAt, QList<int>({1, 11, 21}));
        QCOMPARE(recorded.size(), 30);
        for (int answer = 0; answer < 30; ++answer) {
            const int index = s.asked.at(answer);
            QVERIFY(index >= CTrialDeck::kFirstDrillTrial && index <= CTrialDeck::kLastDrillTrial);
            const STrial& trial = Trial(index);
            const SResponse& r = doc.m_responses.at(std::size_t(answer));
            QCOMPARE(r.m_strTrialName, QString::fromUtf16(trial.trialName));
            QCOMPARE(r.m_bCorrect, answer % 2 == 0 ? 1 : 0);
            QCOMPARE(r.m_strCorrectAnswer,
                     QuestionKind(trial.kind).answers.at(trial.correctAnswer));
            QCOMPARE(r.m_dResponseTime, (1000 + answer) / 1000.0);
            QCOMPARE(recorded.at(answer).at(0).toInt(), index);
            QCOMPARE(marked.at(answer).at(0).toInt(), trial.correctAnswer);
        }
    }

    void answersOutsideAQuestionAreIgnored() {
        SSession s;
        s.session.m_nPauseMs = 60000;
        s.session.Answer(0); // nothing asked yet
        QVERIFY(s.session.Record().m_responses.empty());
        s.session.NextTrial();
        s.session.Answer(4); // no such button
        QVERIFY(s.session.Record().m_responses.empty());
        s.session.Answer(1);
        QCOMPARE(s.session.Phase(), CDrillSession::EPhase::kMarking);
        s.session.Answer(2); // during the pause
        QCOMPARE(int(s.session.Record().m_responses.size()), 1);
    }

    void leavingAtTheFeedbackEndsTheDrill() {
        SSession s;
        s.session.m_fnBlockFeedback = [](const CQuellixDoc&) { return false; };
        QSignalSpy ended(&s.session, &CDrillSession::ended);
        s.session.NextTrial();
        QVERIFY(s.AnswerAndWait(0, 500));
        QCOMPARE(s.session.Phase(), CDrillSession::EPhase::kEnded);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(s.asked.size(), 1);
        QCOMPARE(s.session.Record().m_nTrialCount, 0);
        s.session.Answer(0);
        QCOMPARE(int(s.session.Record().m_responses.size()), 1);
    }

    // The picker during a pause shows its trial, but the pause still ends with a drawn one.
    void pickedTrialDuringThePause() {
        SSession s;
        s.session.m_nPauseMs = 50;
        s.session.Deck().m_fnRandom = [] { return 0; };
        s.session.AskTrial(TrialIndex("Water Angle"));
        s.session.Answer(1);
        s.session.AskTrial(TrialIndex("Water Atom"));
        QCOMPARE(s.session.CurrentTrial(), TrialIndex("Water Atom"));
        QCOMPARE(s.session.Phase(), CDrillSession::EPhase::kMarking);
        QTRY_COMPARE(s.session.Phase(), CDrillSession::EPhase::kAsking);
        QCOMPARE(s.session.CurrentTrial(), 0);
        QCOMPARE(s.asked, QList<int>({TrialIndex("Water Angle"), TrialIndex("Water Atom"), 0}));
    }

    // The drill's own draw: a 15-bit number scaled to trials 0 to 45 and rounded.
    void draw_data() {
        QTest::addColumn<int>("random");
        QTest::addColumn<int>("trial");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("just below half a step") << 356 << 0;
        QTest::newRow("half a step rounds up") << 365 << 1;
        QTest::newRow("middle") << 16384 << 23;
        QTest::newRow("just below the last half step") << 32402 << 44;
        QTest::newRow("the last half step") << 32403 << 45;
        QTest::newRow("largest") << kRandomMax << 45;
    }

    void draw() {
        QFETCH(int, random);
        QFETCH(int, trial);
        CTrialDeck deck;
        deck.m_fnRandom = [random] { return random; };
        QCOMPARE(deck.Draw(), trial);
    }

    void defaultRandomSourceStaysInFifteenBits() {
        const CTrialDeck deck;
        for (int i = 0; i < 10000; ++i) {
            const int r = deck.m_fnRandom();
            QVERIFY(r >= 0 && r <= kRandomMax);
        }
    }

    void startAnglesTakeOneNumberPerAxis() {
        CTrialDeck deck;
        int calls = 0;
        deck.m_fnRandom = [&calls] { return 8192 * ++calls; };
        const SStartAngles angles = deck.StartAngles();
        QCOMPARE(angles.x, 8192 / 32767.0 * 360.0);
        QCOMPARE(angles.y, 2 * 8192 / 32767.0 * 360.0);
        QCOMPARE(angles.z, 3 * 8192 / 32767.0 * 360.0);
    }
};

QTEST_GUILESS_MAIN(TestDrillSession)
#include "tst_drillsession.moc"
