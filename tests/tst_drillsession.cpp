#include "FakeCatalogue.h"
#include "TrialIndex.h"
#include "drill/DrillSession.h"
#include "trials/QuestionKinds.h"
#include "trials/TrialTable.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <random>
#include <set>

namespace {

using Pool = std::vector<int>;

// A random source that yields these numbers in turn.
RandomSource Numbers(QList<std::uint32_t> numbers) {
    return [numbers, next = qsizetype(0)]() mutable { return numbers.at(next++ % numbers.size()); };
}

// A session with no pause, a clock the test moves and a fixed sequence of random numbers.
struct SSession {
    SSession() {
        session.m_nPauseMs = 0;
        session.m_fnClockMs = [this] { return now; };
        session.Deck().m_fnRandom = [this] { return std::uint32_t(random()); };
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

// The first ten trials of the pool 46-84 with the seed 5, worked out apart from the program with
// a mt19937 of its own.
const QList<int> kSeedFiveTrials{60, 65, 48, 66, 51, 72, 81, 75, 55, 62};

} // namespace

Q_DECLARE_METATYPE(Pool)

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
            QCOMPARE(r.m_bCorrect, answer % 2 == 0);
            QCOMPARE(r.m_strCorrectAnswer,
                     QuestionKind(trial.kind).answers.at(trial.correctAnswer));
            QCOMPARE(r.m_dResponseTime, (1000 + answer) / 1000.0);
            QCOMPARE(recorded.at(answer).at(0).value<SResponse>().m_nTrial, index);
            QCOMPARE(marked.at(answer).at(0).toInt(), trial.correctAnswer);
        }
    }

    // A session set to another catalogue draws all of its trials and none beyond, asks only
    // those the picker can name in it, and records its names and answers.
    void anotherCatalogue() {
        SSession s;
        s.session.SetTrials(SmallDeck());
        s.session.AskTrial(SmallDeck().Count());
        QVERIFY(s.asked.isEmpty());
        s.session.AskTrial(2);
        for (int answer = 0; answer < 12; ++answer) {
            const int correct = SmallDeck().CorrectAnswer(s.session.CurrentTrial());
            QVERIFY(s.AnswerAndWait(answer % 2 == 0 ? correct : (correct + 1) % 4, 700));
        }
        QCOMPARE(s.asked.first(), 2);
        QCOMPARE(std::set<int>(s.asked.cbegin(), s.asked.cend()), std::set<int>({0, 1, 2}));
        const CQuellixDoc& doc = s.session.Record();
        for (int answer = 0; answer < 12; ++answer) {
            const int trial = s.asked.at(answer);
            const SResponse& r = doc.m_responses.at(std::size_t(answer));
            QCOMPARE(r.m_strTrialName, SmallDeck().TrialName(trial));
            QCOMPARE(
                r.m_strCorrectAnswer,
                QuestionKind(SmallDeck().Kind(trial)).answers.at(SmallDeck().CorrectAnswer(trial)));
            QCOMPARE(r.m_bCorrect, answer % 2 == 0);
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

    // The drill ends after its blocks: the window of the last one comes at the end of the pause
    // of its last answer, and no further trial is asked; the blocks before keep their feedback.
    void blocksEndTheDrill() {
        SSession s;
        s.session.m_nBlocks = 2;
        QList<int> feedbackAt;
        QList<int> completeAt;
        s.session.m_fnBlockFeedback = [&feedbackAt](const CQuellixDoc& doc) {
            feedbackAt << int(doc.m_responses.size());
            return true;
        };
        s.session.m_fnSessionComplete = [&completeAt](const CQuellixDoc& doc) {
            completeAt << int(doc.m_responses.size());
        };
        QSignalSpy ended(&s.session, &CDrillSession::ended);
        QSignalSpy cleared(&s.session, &CDrillSession::marksCleared);
        s.session.NextTrial();
        for (int answer = 1; answer <= 20; ++answer) {
            QCOMPARE(ended.size(), 0);
            QVERIFY(s.AnswerAndWait(answer % 4, 700));
        }
        QCOMPARE(feedbackAt, QList<int>({1, 11}));
        QCOMPARE(completeAt, QList<int>({20}));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(cleared.size(), 20);
        QCOMPARE(s.session.Phase(), CDrillSession::EPhase::kEnded);
        QCOMPARE(s.asked.size(), 20);
        s.session.Answer(0);
        QCOMPARE(int(s.session.Record().m_responses.size()), 20);
    }

    // The mapping from the generator to a trial: numbers in the uneven top of the 32-bit range are
    // drawn again, and the trial shown last is skipped while the pool holds another.
    void draw_data() {
        QTest::addColumn<Pool>("pool");
        QTest::addColumn<int>("previous");
        QTest::addColumn<QList<std::uint32_t>>("numbers");
        QTest::addColumn<int>("trial");

        const Pool drill = TrialSpan(0, 45);
        // 2^32 = 46 * 93368854 + 12: the top 12 numbers would favour trials 0 to 11.
        const std::uint32_t lastEven = 46u * 93368854u - 1u;
        QTest::newRow("first") << drill << -1 << QList<std::uint32_t>{0} << 0;
        QTest::newRow("last") << drill << -1 << QList<std::uint32_t>{45} << 45;
        QTest::newRow("wraps round the pool") << drill << -1 << QList<std::uint32_t>{46 + 7} << 7;
        QTest::newRow("the last even number")
            << drill << -1 << QList<std::uint32_t>{lastEven} << 45;
        QTest::newRow("the uneven top is drawn again")
            << drill << -1 << QList<std::uint32_t>{lastEven + 1, 0xffffffffu, 9} << 9;
        QTest::newRow("before the previous trial") << drill << 10 << QList<std::uint32_t>{9} << 9;
        QTest::newRow("the previous trial is skipped")
            << drill << 10 << QList<std::uint32_t>{10} << 11;
        QTest::newRow("the last of the others") << drill << 10 << QList<std::uint32_t>{44} << 45;
        QTest::newRow("a previous trial outside the pool")
            << Pool{46, 50, 83} << 10 << QList<std::uint32_t>{2} << 83;
        QTest::newRow("of a set") << Pool{46, 50, 83} << 46 << QList<std::uint32_t>{0} << 50;
        QTest::newRow("a pool of one repeats") << Pool{84} << 84 << QList<std::uint32_t>{5} << 84;
    }

    void draw() {
        QFETCH(Pool, pool);
        QFETCH(int, previous);
        QFETCH(QList<std::uint32_t>, numbers);
        QFETCH(int, trial);
        CTrialDeck deck;
        deck.SetPool(pool);
        deck.m_fnRandom = Numbers(numbers);
        QCOMPARE(deck.Draw(previous), trial);
    }

    // 10,000 draws of the session over each pool stay in it, never repeat a trial at once, and
    // give every trial its share.
    //
    // The bound: each draw is uniform over the n - 1 trials other than the last one, so every
    // draw is a given trial with probability p = 1/n, and a trial's count over N draws has mean
    // N/n. Draws that may not repeat are negatively correlated (lag k: the covariance is
    // p(1 - p)(-1/(n - 1))^k), which makes the variance N p(1 - p)(n - 2)/n, no more than the
    // binomial N p(1 - p). Five binomial standard deviations leave a fair draw a chance below
    // 6e-7 per trial, so under 1e-4 over all the trials of all the pools. Today's rounding gave
    // trials 0 and 45 of the pool 0-45 half the odds: 109 draws instead of 217, seven
    // deviations of 14.6 short.
    void drawsAreEven_data() {
        QTest::addColumn<Pool>("pool");
        QTest::newRow("0-45") << TrialSpan(0, 45);
        QTest::newRow("46-84") << TrialSpan(46, 84);
        QTest::newRow("all") << TrialSpan(0, 84);
        QTest::newRow("a scattered set") << Pool{3, 17, 40, 66, 83};
        QTest::newRow("two") << Pool{83, 84};
        QTest::newRow("one") << Pool{84};
    }

    void drawsAreEven() {
        QFETCH(Pool, pool);
        constexpr int kDraws = 10000;
        SSession s;
        s.session.Deck().SetPool(pool);
        QMap<int, int> counts;
        for (int draw = 0; draw < kDraws; ++draw) {
            s.session.NextTrial();
            const int trial = s.session.CurrentTrial();
            QVERIFY2(std::find(pool.begin(), pool.end(), trial) != pool.end(),
                     qPrintable(QString::number(trial)));
            if (pool.size() > 1 && draw > 0)
                QVERIFY(trial != s.asked.at(draw - 1));
            ++counts[trial];
        }
        const double n = double(pool.size());
        const double mean = kDraws / n;
        const double bound = 5.0 * std::sqrt(kDraws * (1.0 / n) * (1.0 - 1.0 / n));
        for (const int trial : pool) {
            QVERIFY2(std::abs(counts.value(trial) - mean) <= bound,
                     qPrintable(QStringLiteral("trial %1: %2 draws, %3 expected, bound %4")
                                    .arg(trial)
                                    .arg(counts.value(trial))
                                    .arg(mean)
                                    .arg(bound)));
        }
    }

    // A seed gives the same trials and start angles in every run; another seed another drill.
    void seedRepeatsTheDrill() {
        const auto run = [](std::uint32_t seed) {
            CDrillSession session;
            session.Deck().SetPool(TrialSpan(46, 84));
            session.Deck().Seed(seed);
            QList<QList<double>> drill;
            QObject::connect(&session, &CDrillSession::trialAsked,
                             [&drill](int trial, SStartAngles start) {
                                 drill << QList<double>{double(trial), start.x, start.y, start.z};
                             });
            for (int trial = 0; trial < 30; ++trial)
                session.NextTrial();
            return drill;
        };
        const QList<QList<double>> first = run(5);
        QCOMPARE(first.size(), 30);
        QCOMPARE(run(5), first);
        QVERIFY(run(6) != first);
        // The same on every machine: std::mt19937 and the deck's mapping are fixed, unlike the
        // standard library's distributions.
        QList<int> trials;
        for (int i = 0; i < 10; ++i)
            trials << int(first.at(i).at(0));
        QCOMPARE(trials, kSeedFiveTrials);
    }

    // x, y, z in that order, each a share of the full turn as the number is of 2^32.
    void startAnglesTakeOneNumberPerAxis() {
        CTrialDeck deck;
        deck.m_fnRandom = Numbers({0x40000000u, 0x80000000u, 0xc0000000u});
        const SStartAngles angles = deck.StartAngles();
        QCOMPARE(angles.x, 90.0);
        QCOMPARE(angles.y, 180.0);
        QCOMPARE(angles.z, 270.0);
    }
};

QTEST_GUILESS_MAIN(TestDrillSession)
#include "tst_drillsession.moc"
