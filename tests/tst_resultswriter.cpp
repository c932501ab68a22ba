// The results file written on a thread of its own: the caller never waits for another program's
// lock or for the disk, is told when rows start to be kept and when they are written again, and
// the end waits a bounded time for the last rows.

#include "FakeDisk.h"
#include "drill/Scoring.h"
#include "results/CsvReader.h"
#include "trials/TableCatalogue.h"

#include "results/ResultsWriter.h"

#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QDateTime kSession(QDate(2026, 3, 2), QTime(9, 15), QTimeZone(3600));
const QString kLocked = QStringLiteral("another program keeps the file locked");

QList<int> AnswerNumbers(const QString& path) {
    QFile file(path);
    QList<int> numbers;
    if (!file.open(QIODevice::ReadOnly))
        return numbers;
    const QList<QStringList> records = ReadCsv(file.readAll());
    for (const QStringList& record : records.mid(1))
        numbers << record.value(2).toInt();
    return numbers;
}

QList<int> OneTo(int n) {
    QList<int> numbers;
    for (int i = 1; i <= n; ++i)
        numbers << i;
    return numbers;
}

// Another program's lock on the file, as long as this lives.
class CForeignLock {
public:
    explicit CForeignLock(const QString& path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
        if (m_fd < 0 || ::flock(m_fd, LOCK_EX) != 0)
            qFatal("cannot lock %s", qPrintable(path));
    }
    ~CForeignLock() { Release(); }
    CForeignLock(const CForeignLock&) = delete;
    CForeignLock& operator=(const CForeignLock&) = delete;

    void Release() {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

// A disk that stops answering: every write waits until the test lets it go on.
class CHangingSink : public CFakeSink {
public:
    CHangingSink(SFakeDisk& disk, std::shared_ptr<QSemaphore> goOn)
        : CFakeSink(disk, QStringLiteral("hanging.csv")), m_goOn(std::move(goOn)) {}

    qint64 Append(const QByteArray& bytes, QString& reason) override {
        m_goOn->acquire();
        return CFakeSink::Append(bytes, reason);
    }

private:
    std::shared_ptr<QSemaphore> m_goOn;
};

} // namespace

class TestResultsWriter : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    std::unique_ptr<CResultsWriter> OpenWriter(const QString& path) {
        auto writer = std::make_unique<CResultsWriter>(
            std::make_unique<CResultsFile>(path, QStringLiteral("Jo"), kSession));
        QString reason;
        if (!writer->Open(reason))
            qWarning("%s", qPrintable(reason));
        return writer;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // With the lock held by another program for as long as it likes, recording returns at once
    // and the rows wait; they are written, in order, once the lock is let go.
    void neverWaitsForALock() {
        const QString path = Path(QStringLiteral("held.csv"));
        CForeignLock lock(path);
        const auto writer = OpenWriter(path);
        writer->m_nLockWaitMs = 3600 * 1000;
        for (int i = 0; i < 3; ++i)
            writer->Record(ScoreAnswer(BuiltInTrials(), 83, 1, 1.0));
        QCOMPARE(writer->UnwrittenRows(), 3);
        QCOMPARE(QFileInfo(path).size(), 0);

        lock.Release();
        QTRY_COMPARE(AnswerNumbers(path), OneTo(3));
        QTRY_COMPARE(writer->UnwrittenRows(), 0);
    }

    // Told once when the rows start to be kept, and once when they are all written again.
    void toldWhenRowsAreKeptAndWhenWritten() {
        SFakeDisk disk;
        const QString path = QStringLiteral("told.csv");
        CResultsWriter writer(std::make_unique<CResultsFile>(
            path, QString(), kSession, std::make_unique<CFakeSink>(disk, path)));
        QStringList told;
        writer.m_fnTrouble = [&told](const QString& reason) { told << reason; };
        QString reason;
        QVERIFY(writer.Open(reason));

        disk.lockedByAnother = true;
        writer.Record(ScoreAnswer(BuiltInTrials(), 83, 1, 1.0));
        QTRY_COMPARE(told, QStringList{kLocked});
        writer.Record(ScoreAnswer(BuiltInTrials(), 83, 2, 1.0));
        QTRY_COMPARE(disk.lockRequests.load(), 2);
        disk.lockedByAnother = false;
        writer.Record(ScoreAnswer(BuiltInTrials(), 83, 3, 1.0));
        QTRY_COMPARE(told, QStringList({kLocked, QString()}));
        QCOMPARE(writer.Finish(reason), 0);
        QCOMPARE(told, QStringList({kLocked, QString()}));

        QList<int> numbers;
        for (const QStringList& record : ReadCsv(*disk.files.at(path)).mid(1))
            numbers << record.value(2).toInt();
        QCOMPARE(numbers, OneTo(3));
    }

    void rowsInTheOrderOfTheAnswers() {
        const QString path = Path(QStringLiteral("order.csv"));
        const auto writer = OpenWriter(path);
        constexpr int kAnswers = 300;
        for (int i = 0; i < kAnswers; ++i)
            writer->Record(ScoreAnswer(BuiltInTrials(), i % 85, i % 4, i / 100.0));
        QString reason;
        QCOMPARE(writer->Finish(reason), 0);
        QCOMPARE(AnswerNumbers(path), OneTo(kAnswers));
    }

    // The end writes what is kept if it can, and otherwise says how many rows are not written
    // and why, after a bounded wait.
    void endWritesOrCounts_data() {
        QTest::addColumn<bool>("lockHeldAtTheEnd");
        QTest::addColumn<int>("unwritten");
        QTest::addColumn<QString>("reason");
        QTest::newRow("lock let go before the end") << false << 0 << QString();
        QTest::newRow("lock held through the end") << true << 2 << kLocked;
    }

    void endWritesOrCounts() {
        QFETCH(bool, lockHeldAtTheEnd);
        QFETCH(int, unwritten);
        QFETCH(QString, reason);
        const QString path = Path(QStringLiteral("end-%1.csv").arg(lockHeldAtTheEnd));
        CForeignLock lock(path);
        const auto writer = OpenWriter(path);
        writer->m_nLockWaitMs = 20;
        writer->m_nExitWaitMs = 1000;
        writer->Record(ScoreAnswer(BuiltInTrials(), 83, 1, 1.0));
        writer->Record(ScoreAnswer(BuiltInTrials(), 83, 2, 1.0));
        QTRY_COMPARE(writer->UnwrittenRows(), 2);
        if (!lockHeldAtTheEnd)
            lock.Release();

        QString why;
        QCOMPARE(writer->Finish(why), unwritten);
        QCOMPARE(why, reason);
        QCOMPARE(AnswerNumbers(path), OneTo(2 - unwritten));
    }

    // A disk that does not answer at all (a share gone in the middle of a write) cannot hold
    // the end for ever.
    void endDoesNotWaitForAHangingDisk() {
        // Outlives the test function: the thread left behind still writes to it.
        static SFakeDisk disk;
        const auto goOn = std::make_shared<QSemaphore>();
        CResultsWriter writer(
            std::make_unique<CResultsFile>(QStringLiteral("hanging.csv"), QString(), kSession,
                                           std::make_unique<CHangingSink>(disk, goOn)));
        writer.m_nExitWaitMs = 100;
        QString reason;
        QVERIFY(writer.Open(reason));
        writer.Record(ScoreAnswer(BuiltInTrials(), 83, 1, 1.0));
        QCOMPARE(writer.Finish(reason), 1);
        QCOMPARE(reason, QStringLiteral("the file did not answer in time"));
        // The thread left behind may end now; the row it then writes is whole.
        goOn->release(2);
        QTRY_COMPARE(writer.UnwrittenRows(), 0);
        QCOMPARE(ReadCsv(*disk.files.at(QStringLiteral("hanging.csv"))).size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestResultsWriter)
#include "tst_resultswriter.moc"
