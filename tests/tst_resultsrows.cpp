// Whole rows or none: writers of the results file on a disk that cuts writes short, fails a
// sync, loses the file or holds someone else's beginning. Whatever happens, every line of every
// file the rows went to is a whole row, and each session's answers run 1, 2, ... n without a gap
// or a repeat, n being the answers given less those the writer said it could not write.

#include "FakeDisk.h"
#include "drill/Scoring.h"
#include "results/CsvReader.h"
#include "trials/TableCatalogue.h"

#include "results/ResultsCsv.h"
#include "results/ResultsFile.h"

#include <QtTest>

#include <functional>
#include <map>
#include <numeric>

namespace {

const QString kPath = QStringLiteral("class.csv");
const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");
// Where the disk fills up in the middle of a row.
constexpr qint64 kCut = 56;

QByteArray Header() {
    return CsvLine(CResultsFile::Columns());
}

// A row of an earlier run, session X, without its line break.
QByteArray EarlierRowWithoutLineBreak() {
    return CsvLine({"2026-03-01T08:00:00.000+01:00", "X", "1", "2026-03-01T08:00:05.000+01:00",
                    "83", "Water Angle", "angle", "109°", "109°", "1", "5.000"})
        .chopped(2);
}

// Writers A, B and C (a later run), each with a session and student of its own, on one disk.
struct SScenario {
    using Step = std::function<void(SScenario&)>;

    CResultsFile* Writer(const QString& name) {
        std::unique_ptr<CResultsFile>& writer = writers[name];
        if (!writer) {
            const QDateTime session(QDate(2026, 3, 2), QTime(9, name.front().unicode() - 'A'),
                                    QTimeZone(3600));
            writer = std::make_unique<CResultsFile>(kPath, name, session,
                                                    std::make_unique<CFakeSink>(disk, kPath));
            if (!writer->Open(refusal))
                return nullptr;
        }
        return writer.get();
    }

    void Answer(const QString& name) {
        CResultsFile* writer = Writer(name);
        if (!writer)
            return;
        QString reason;
        writer->Record(ScoreAnswer(BuiltInTrials(), given[name] % 85, 0, 1.0), reason);
        ++given[name];
    }

    // The program ends: what the writer still cannot write is said and counted.
    void End(const QString& name) {
        QString reason;
        writers.at(name)->Flush(reason);
        lost[name] = writers.at(name)->UnwrittenRows();
        writers.erase(name);
    }

    SFakeDisk disk;
    std::map<QString, std::unique_ptr<CResultsFile>> writers;
    std::map<QString, int> given;
    std::map<QString, int> lost;
    QString refusal; // why a writer could not open the file
};

// The steps a scenario is written in.
const std::map<QString, SScenario::Step> kSteps{
    {"A", [](SScenario& s) { s.Answer(QStringLiteral("A")); }},
    {"B", [](SScenario& s) { s.Answer(QStringLiteral("B")); }},
    {"C", [](SScenario& s) { s.Answer(QStringLiteral("C")); }},
    {"end A", [](SScenario& s) { s.End(QStringLiteral("A")); }},
    {"full", [](SScenario& s) { s.disk.cutNextWriteAt = kCut; }},
    {"sync fails", [](SScenario& s) { s.disk.failingSyncs = 1; }},
    {"delete", [](SScenario& s) { s.disk.Delete(kPath); }},
    {"empty", [](SScenario& s) { s.disk.Empty(kPath); }},
};

} // namespace

class TestResultsRows : public QObject {
    Q_OBJECT

private slots:
    void wholeRows_data() {
        QTest::addColumn<QByteArray>("before"); // the file before the first writer; null: none
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QByteArray>("begins"); // what the file begins with at the end
        QTest::addColumn<int>("lost");          // rows the writers said they could not write

        const QByteArray none;
        QTest::newRow("a short write, another writer appends, then space returns")
            << none << QStringList{"A", "full", "A", "B", "A"} << Header() << 0;
        QTest::newRow("a short write, then the program ends while the disk is full")
            << none << QStringList{"A", "full", "A", "full", "end A", "C"} << Header() << 1;
        QTest::newRow("a short write, then the file is deleted")
            << none << QStringList{"A", "full", "A", "delete", "A", "B"} << Header() << 0;
        QTest::newRow("a failed sync")
            << none << QStringList{"A", "sync fails", "A", "A", "B"} << Header() << 0;
        QTest::newRow("the file emptied in the middle of a drill")
            << none << QStringList{"A", "empty", "A", "B"} << Header() << 0;
        QTest::newRow("no final line break")
            << Header() + EarlierRowWithoutLineBreak() << QStringList{"A", "B"} << Header() << 0;
        QTest::newRow("a byte order mark alone")
            << kByteOrderMark << QStringList{"A", "B"} << kByteOrderMark + Header() << 0;
        QTest::newRow("a blank line")
            << QByteArray("\r\n") << QStringList{"A", "B"} << Header() << 0;
        QTest::newRow("a header cut short")
            << Header().left(kCut) << QStringList{"A", "B"} << Header() << 0;
    }

    void wholeRows() {
        QFETCH(QByteArray, before);
        QFETCH(QStringList, steps);
        QFETCH(QByteArray, begins);
        QFETCH(int, lost);

        SScenario s;
        if (!before.isNull())
            s.disk.files[kPath] = std::make_shared<QByteArray>(before);
        for (const QString& step : steps)
            kSteps.at(step)(s);
        while (!s.writers.empty())
            s.End(s.writers.begin()->first);
        QCOMPARE(s.refusal, QString());

        const QByteArray& file = *s.disk.files.at(kPath);
        QVERIFY2(file.startsWith(begins), file.constData());
        std::vector<QByteArray> files = s.disk.Gone();
        files.push_back(file);

        // Every line of every file is a whole row, under one header.
        std::map<QString, QList<int>> answers; // by session, in the order of the files
        std::map<QString, int> rowsByStudent;
        for (const QByteArray& bytes : files) {
            const QList<QStringList> records =
                ReadCsv(bytes.startsWith(kByteOrderMark) ? bytes.mid(3) : bytes);
            QCOMPARE(records.value(0), CResultsFile::Columns());
            for (const QStringList& record : records.mid(1)) {
                QCOMPARE(record.size(), CResultsFile::Columns().size());
                answers[record[0]] << record[2].toInt();
                ++rowsByStudent[record[1]];
            }
        }

        // Every session's answers run 1..n, and n is all the writer did not say it lost.
        for (const auto& [session, numbers] : answers) {
            QList<int> oneToN(numbers.size());
            std::iota(oneToN.begin(), oneToN.end(), 1);
            QCOMPARE(numbers, oneToN);
        }
        int lostRows = 0;
        for (const auto& [name, count] : s.given) {
            QCOMPARE(rowsByStudent[name], count - s.lost[name]);
            lostRows += s.lost[name];
        }
        QCOMPARE(lostRows, lost);
    }

    // Someone else's file is left as it is: the writer refuses it and writes nothing.
    void foreignFileLeftAlone() {
        const QByteArray foreign = QByteArrayLiteral("name,score\r\nJo,3\r\n");
        SScenario s;
        s.disk.files[kPath] = std::make_shared<QByteArray>(foreign);
        s.Answer(QStringLiteral("A"));
        QCOMPARE(s.refusal,
                 QStringLiteral("its first line is not the header of a Quellix results file"));
        QCOMPARE(*s.disk.files.at(kPath), foreign);
    }
};

QTEST_GUILESS_MAIN(TestResultsRows)
#include "tst_resultsrows.moc"
