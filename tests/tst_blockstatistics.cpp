#include "Answered.h"

#include "drill/QuellixDoc.h"
#include "results/BlockStatistics.h"

#include <QtTest>

namespace {

// A record of answered questions, m_nTrialCount at the last one, as the question pane leaves it
// when it asks for feedback.
CQuellixDoc Record(const QList<SResponse>& responses) {
    CQuellixDoc doc;
    doc.m_responses.assign(responses.begin(), responses.end());
    doc.m_nTrialCount = int(responses.size()) - 1;
    return doc;
}

// One block of ten: the first `correct` answers right, every answer taking `seconds`.
QList<SResponse> Block(int correct, double seconds) {
    QList<SResponse> block;
    for (int i = 0; i < 10; ++i)
        block.append(Answered(i < correct, seconds));
    return block;
}

} // namespace

class TestBlockStatistics : public QObject {
    Q_OBJECT

private slots:
    void nothingBeforeTheFirstCompleteBlock_data() {
        QTest::addColumn<int>("answered");
        QTest::newRow("first answer") << 1;
        QTest::newRow("five answers") << 5;
        QTest::newRow("nine answers") << 9;
    }
    void nothingBeforeTheFirstCompleteBlock() {
        QFETCH(int, answered);
        const CQuellixDoc doc = Record(Block(10, 1.0).mid(0, answered));
        QVERIFY(!ComputeBlockStatistics(doc));
    }

    void oneCompleteBlock_data() {
        QTest::addColumn<int>("extra");
        QTest::newRow("exactly ten answers") << 0;
        QTest::newRow("nineteen answers") << 9;
    }
    void oneCompleteBlock() {
        QFETCH(int, extra);
        QList<SResponse> responses = Block(7, 0.0);
        for (int i = 0; i < 10; ++i)
            responses[i].m_dResponseTime = i + 1; // 1 to 10 s, mean 5.5 s
        responses += Block(10, 30.0).mid(0, extra);

        const auto stats = ComputeBlockStatistics(Record(responses));
        QVERIFY(stats);
        QCOMPARE(stats->m_dPercentCorrect[0], 70.0);
        QCOMPARE(stats->m_dReactionTime[0], 5.5);
        for (int i = 0; i < kFeedbackSlots; ++i) {
            QCOMPARE(stats->m_nBlockIndex[i], i);
            if (i > 0) {
                QCOMPARE(stats->m_dPercentCorrect[i], 0.0);
                QCOMPARE(stats->m_dReactionTime[i], 0.0);
            }
        }
    }

    // Fourteen blocks, block b with b % 11 correct answers and b + 1 seconds each: the slots
    // show blocks 5 to 14, each with its own values.
    void lastTenOfFourteenBlocks() {
        QList<SResponse> responses;
        for (int b = 0; b < 14; ++b)
            responses += Block(b % 11, b + 1.0);
        const auto stats = ComputeBlockStatistics(Record(responses));
        QVERIFY(stats);
        for (int i = 0; i < kFeedbackSlots; ++i) {
            const int b = 4 + i;
            QCOMPARE(stats->m_nBlockIndex[i], b);
            QCOMPARE(stats->m_dPercentCorrect[i], (b % 11) * 10.0);
            QCOMPARE(stats->m_dReactionTime[i], b + 1.0);
        }
    }

    void blockValues_data() {
        QTest::addColumn<int>("correct");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("percent");
        QTest::newRow("all correct") << 10 << 2.0 << 100.0;
        QTest::newRow("none correct") << 0 << 2.0 << 0.0;
        QTest::newRow("slow block, 20 s each") << 3 << 20.0 << 30.0;
    }
    void blockValues() {
        QFETCH(int, correct);
        QFETCH(double, seconds);
        QFETCH(double, percent);
        const auto stats = ComputeBlockStatistics(Record(Block(correct, seconds)));
        QVERIFY(stats);
        QCOMPARE(stats->m_dPercentCorrect[0], percent);
        QCOMPARE(stats->m_dReactionTime[0], seconds);
    }

    // The block length is the record's, not a constant.
    void blocksOfFive() {
        QList<SResponse> responses = Block(10, 1.0).mid(0, 5) + Block(0, 3.0).mid(0, 5);
        const auto stats = [&] {
            CQuellixDoc doc = Record(responses);
            doc.m_nBlockLength = 5;
            return ComputeBlockStatistics(doc);
        }();
        QVERIFY(stats);
        QCOMPARE(stats->m_dPercentCorrect[0], 100.0);
        QCOMPARE(stats->m_dPercentCorrect[1], 0.0);
        QCOMPARE(stats->m_dReactionTime[1], 3.0);
        QCOMPARE(stats->m_nBlockIndex[2], 2);
    }

    // A counter ahead of the record never reads past its end.
    void counterAheadOfTheRecord() {
        CQuellixDoc doc = Record(Block(10, 1.0));
        doc.m_nTrialCount = 29;
        const auto stats = ComputeBlockStatistics(doc);
        QVERIFY(stats);
        QCOMPARE(stats->m_dPercentCorrect[0], 100.0);
        QCOMPARE(stats->m_dPercentCorrect[1], 0.0);
    }
};

QTEST_GUILESS_MAIN(TestBlockStatistics)
#include "tst_blockstatistics.moc"
