// An hour's drill in a few seconds: a thousand answers through the real question pane, the real
// feedback window after answers 11, 21, ... 991 with the right ten blocks, and a heap that grows
// by the record only.

#include "DrillFixture.h"
#include "DrillRecordCheck.h"
#include "ModalAnswerer.h"

#include "TrialIndex.h"
#include "dialogs/FeedbackDlg.h"
#include "res/ResourceIds.h"
#include "widgets/TemplateControls.h"

#include <QLabel>
#include <QPushButton>

#include <malloc.h>
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator statistics; GCC ships no header for them.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <limits>
#include <random>

namespace {

constexpr int kAnswers = 1000;
constexpr int kBlock = 10;
// The heap is sampled every kSampleEvery answers. The software renderer keeps buffers of
// several megabytes now and then, so each end of the drill is judged by its smallest sample:
// [kWarmUp, kWarmUp + kWindow) after every trial has been drawn and every cache filled, and the
// last kWindow answers.
constexpr int kSampleEvery = 20;
constexpr int kWarmUp = 200;
constexpr int kWindow = 200;
const int kProbeTrial =
    TrialIndex("Water Angle"); // water: small, so that its frame leaves little behind
// A response with its trial name, and this test's own copy of it, take about 300 bytes; a leak of
// a scene, a dialog or a GL object per answer takes far more.
constexpr qint64 kHeapPerAnswer = 1024;

// The plan: in block b the first b % 11 answers are right and every answer takes (b % 13 + 1)
// tenths of a second, so that the blocks differ from their neighbours in both charts.
int RightInBlock(int block) {
    return block % 11;
}
int AnswerMs(int block) {
    return 100 * (block % 13 + 1);
}
bool AnswerIsRight(int answer) {
    return answer % kBlock < RightInBlock(answer / kBlock);
}

// The columns of one feedback window as texts, and how many answers there were when it came.
struct SFeedbackShown {
    int answers = 0;
    QStringList accuracyBlocks;
    QStringList timeBlocks;
    QStringList accuracy;
    QStringList times;

    bool operator==(const SFeedbackShown& other) const {
        return answers == other.answers && accuracyBlocks == other.accuracyBlocks &&
               timeBlocks == other.timeBlocks && accuracy == other.accuracy && times == other.times;
    }
    QString Text() const {
        return QStringLiteral("after %1 answers blocks [%2] [%3] accuracy [%4] times [%5]")
            .arg(answers)
            .arg(accuracyBlocks.join(' '), timeBlocks.join(' '), accuracy.join(' '),
                 times.join(' '));
    }
};

SFeedbackShown Read(const CFeedbackDlg& dialog, int answers) {
    const auto text = [&dialog](int id) {
        return dialog.findChild<QLabel*>(ControlName(id))->text();
    };
    SFeedbackShown shown{answers, {}, {}, {}, {}};
    for (int i = 0; i < kFeedbackSlots; ++i) {
        shown.accuracyBlocks << text(IDC_ACCURACY_BLOCK_FIRST + i);
        shown.timeBlocks << text(IDC_TIME_BLOCK_FIRST + i);
        shown.accuracy << text(IDC_ACCURACY_VALUE_FIRST + i);
        shown.times << text(IDC_TIME_VALUE_FIRST + i);
    }
    return shown;
}

// What the window shows once `complete` blocks are done: the last ten of them, or blocks 1 to 10
// with zeros for those not yet run.
SFeedbackShown Expected(int complete) {
    SFeedbackShown expected;
    expected.answers = complete * kBlock + 1;
    const int first = std::max(complete - kFeedbackSlots, 0);
    for (int block = first; block < first + kFeedbackSlots; ++block) {
        const bool run = block < complete;
        expected.accuracyBlocks << QString::number(block + 1);
        expected.accuracy << (run ? QString::number(RightInBlock(block) * 10) : "0");
        expected.times << (run ? QString::number(AnswerMs(block) / 1000.0, 'f', 1) : "0.0");
    }
    expected.timeBlocks = expected.accuracyBlocks;
    return expected;
}

// Bytes the process holds on the heap: what the program allocated and has not freed, without the
// allocator's own caches.
qint64 HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#endif
}

} // namespace

class TestLongDrill : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        SDrillFixture::InitSettings(QStringLiteral("QuellixLongDrill"));
        // llvmpipe makes a scene of a megabyte for each flush its threads have not yet drawn,
        // and keeps it: how many depends on timing, so the heap would wander by megabytes.
        // Rasterising in this thread, it needs one, and the heap keeps only the drill's own.
        qputenv("LP_NUM_THREADS", "0");
    }

    void thousandAnswers() {
        SDrillFixture f;
        // Software rendering costs by the pixel; the molecule still shows.
        f.frame->resize(720, 520);
        f.Session().m_nPauseMs = 0;
        f.Session().m_fnBlockFeedback = [&f](const CQuellixDoc& doc) {
            return ShowBlockFeedback(doc, f.frame.get());
        };
        qint64 now = 0;
        f.Session().m_fnClockMs = [&now] { return now; };
        std::mt19937 trials(kAnswers);
        f.Session().Deck().m_fnRandom = [&trials] { return std::uint32_t(trials()); };
        CDrillRecordCheck record(f.Doc());
        // Each window is compared as it shows, so that only a number per window is kept.
        QList<int> shownAt;
        QString wrong;
        CModalAnswerer answerer([&](QWidget* modal) {
            auto* feedback = qobject_cast<CFeedbackDlg*>(modal);
            if (!feedback) {
                wrong += QStringLiteral("%1 opened; ").arg(modal->metaObject()->className());
                modal->close();
                return;
            }
            shownAt << int(f.Doc().m_responses.size());
            const SFeedbackShown shown = Read(*feedback, shownAt.back());
            const SFeedbackShown expected = Expected(int(shownAt.size()));
            if (wrong.isEmpty() && !(shown == expected))
                wrong = QStringLiteral("window %1 showed %2, not %3")
                            .arg(shownAt.size())
                            .arg(shown.Text(), expected.Text());
            feedback->findChild<QPushButton*>(ControlName(IDOK))->click();
        });
        f.Session().NextTrial();

        qint64 early = std::numeric_limits<qint64>::max();
        qint64 late = early;
        for (int answer = 0; answer < kAnswers; ++answer) {
            const bool inEarly = answer >= kWarmUp && answer < kWarmUp + kWindow;
            const bool inLate = answer >= kAnswers - kWindow;
            if (answer % kSampleEvery == 0 && (inEarly || inLate)) {
                // The same small frame before every sample; the drill goes on with its trial.
                f.Session().AskTrial(kProbeTrial);
                f.View().grabFramebuffer();
                QCoreApplication::processEvents();
                qint64& low = inEarly ? early : late;
                low = std::min(low, HeapInUse());
            }
            now += AnswerMs(answer / kBlock);
            const int right = Trial(f.Session().CurrentTrial()).correctAnswer;
            f.Click(AnswerIsRight(answer) ? right : (right + 1 + answer % 3) % 4);
            QTRY_COMPARE(f.Doc().m_nTrialCount, answer + 1);
            const QString fault = record.Check(false);
            QVERIFY2(fault.isEmpty(),
                     qPrintable(QStringLiteral("answer %1: %2").arg(answer + 1).arg(fault)));
        }
        const qint64 growth = late - early;

        QVERIFY(f.frame->isVisible());
        QList<int> expectedAt;
        for (int answers = kBlock + 1; answers < kAnswers; answers += kBlock)
            expectedAt << answers;
        QCOMPARE(shownAt, expectedAt);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        for (int answer = 0; answer < kAnswers; ++answer) {
            const SResponse& r = f.Doc().m_responses[std::size_t(answer)];
            QCOMPARE(r.m_bCorrect, AnswerIsRight(answer));
            QCOMPARE(r.m_dResponseTime, AnswerMs(answer / kBlock) / 1000.0);
        }

        qInfo("heap grew by %lld bytes over %d answers", growth, kAnswers - kWarmUp);
        QVERIFY2(growth < (kAnswers - kWarmUp) * kHeapPerAnswer,
                 qPrintable(QStringLiteral("the heap grew by %1 bytes").arg(growth)));
    }
};

QTEST_MAIN(TestLongDrill)
#include "tst_longdrill.moc"
