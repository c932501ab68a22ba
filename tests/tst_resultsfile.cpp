// The results file on disk: its header, its rows, failures at the start and in the middle of a
// drill, and several programs appending to one file at once.

#include "ResultsStartFailures.h"
#include "drill/Scoring.h"
#include "results/CsvReader.h"
#include "trials/TableCatalogue.h"

#include "FakeCatalogue.h"
#include "TrialIndex.h"
#include "results/ResultsCsv.h"
#include "results/ResultsFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The session start is fixed, with milliseconds and an offset of its own, so that a lost fraction
// or a shift to local time or UTC shows in the text expected below: 250 ms reads ".250" and 3600 s
// reads "+01:00".
const QDateTime kSession(QDate(2026, 3, 2), QTime(9, 15, 0, 250), QTimeZone(3600));
const QString kSessionText = QStringLiteral("2026-03-02T09:15:00.250+01:00");
const QRegularExpression
    kIsoWithOffset(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}[+-]\d\d:\d\d$)"));

const int kWaterAngle = TrialIndex("Water Angle"); // correct: 1 "109°"
// Written out, not taken from Columns(), so a row that was torn or run together with the next one
// is caught. It is the session, student, answer number and time, then the seven fields that depend
// on the answer.
constexpr int kColumnCount = 11;

// A file that cannot be opened reads the same as an empty one, so callers notice it only by the
// records they miss.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the file held. The file is closed on return, so the bytes are there before a
// results file opens the same path.
bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Skips the header and takes the third column. A row too short to have one gives 0 instead of
// stopping the test, and 0 can't match the expected numbers, which start at 1.
QList<int> AnswerNumbers(const QList<QStringList>& records) {
    QList<int> numbers;
    for (const QStringList& record : records.mid(1))
        numbers << record.value(2).toInt();
    return numbers;
}

} // namespace

// Drives CResultsFile directly, with no drill window. The tests share one temporary folder, so
// each test, and each data row that writes, needs a file name of its own; a name used twice would
// bring in rows from the earlier run.
class TestResultsFile : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString Path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Rows name the trials of the drill's catalogue: the built-in one, or another.
    void oneRowPerAnswer_data() {
        QTest::addColumn<bool>("ofDeck");
        QTest::addColumn<int>("trial");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<double>("seconds");
        // The last seven columns of the row; the first four are the same for every case and are
        // added in the test.
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("wrong angle")
            << false << kWaterAngle << 3 << 2.5
            << QStringList{"83", "Water Angle", "angle", "109°", "180°", "0", "2.500"};
        // Times are rounded to three decimals, so 0.0004 s is written as 0.000.
        QTest::newRow("right angle")
            << false << kWaterAngle << 1 << 0.0004
            << QStringList{"83", "Water Angle", "angle", "109°", "109°", "1", "0.000"};
        // The chosen index counts from 0: index 0 is the answer "1" here. 61.2346 s rounds up to
        // 61.235.
        QTest::newRow("bonded atoms")
            << false << 84 << 0 << 61.2346
            << QStringList{"84", "Water Atom", "bonded_atoms", "2", "1", "0", "61.235"};
        QTest::newRow("hybridization")
            << false << 68 << 0 << 1.0
            << QStringList{"68",   "Methane Hybridization", "hybridization", "sp3", "sp3", "1",
                           "1.000"};
        // The built-in catalogue has other trials at 0 and 1, so these cases fail if a row takes
        // its names from there instead of from the catalogue that scored the answer.
        QTest::newRow("another catalogue's angle")
            << true << 0 << 2 << 1.0
            << QStringList{"0", "Ozone Angle", "angle", "120°", "120°", "1", "1.000"};
        QTest::newRow("another catalogue's atom")
            << true << 1 << 3 << 1.0
            << QStringList{"1", "Ozone Atom", "bonded_atoms", "2", "4", "0", "1.000"};
    }

    void oneRowPerAnswer() {
        QFETCH(bool, ofDeck);
        QFETCH(int, trial);
        QFETCH(int, chosen);
        QFETCH(double, seconds);
        QFETCH(QStringList, fields);
        const QString path = Path(QStringLiteral("row-%1.csv").arg(QTest::currentDataTag()));
        // Differs from the session start in both time and offset, so the two time columns can't be
        // mixed up unnoticed. The 5 ms must be padded to ".005".
        const QDateTime answered(QDate(2026, 3, 2), QTime(9, 16, 1, 5), QTimeZone(-5 * 3600));
        CResultsFile results(path, QStringLiteral("Jo"), kSession);
        // The clock is replaced before the first Record, so the time column can be compared
        // exactly.
        results.m_fnNow = [answered] { return answered; };
        const ITrialCatalogue& trials = ofDeck ? SmallDeck() : BuiltInTrials();
        QString reason;
        QVERIFY2(results.Open(reason), qPrintable(reason));
        QVERIFY2(results.Record(ScoreAnswer(trials, trial, chosen, seconds), reason),
                 qPrintable(reason));

        const QList<QStringList> records = ReadCsv(ReadAll(path));
        QCOMPARE(records.size(), 2);
        QCOMPARE(records[0], CResultsFile::Columns());
        // The names are spelled out as well because a comparison with Columns() alone would still
        // pass if a column were renamed or moved, which would break files already begun.
        QCOMPARE(records[0], QStringList({"session", "student", "answer", "time", "trial",
                                          "trial_name", "question", "correct_answer",
                                          "chosen_answer", "correct", "response_s"}));
        QCOMPARE(records[1], QStringList({kSessionText, "Jo", "1", "2026-03-02T09:16:01.005-05:00"})
                                 << fields);
    }

    void timesCarryTheirOffset() {
        const QString text = IsoTimeWithOffset(QDateTime::currentDateTime());
        QVERIFY2(kIsoWithOffset.match(text).hasMatch(), qPrintable(text));
        // UTC is the special case: Qt's own ISO format ends it with "Z", while the file wants a
        // numeric offset in every time.
        QCOMPARE(IsoTimeWithOffset(QDateTime(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc())),
                 QStringLiteral("2026-01-01T00:00:00.000+00:00"));
    }

    // Whatever the name holds, it reads back as one field of a whole row.
    void hostileStudentName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("readBack");
        // These first four names hold characters that CSV itself uses. They must come back
        // unchanged, line breaks included.
        QTest::newRow("comma") << "Doe, Jane"
                               << "Doe, Jane";
        QTest::newRow("quotes") << "Jane \"JD\" Doe"
                                << "Jane \"JD\" Doe";
        QTest::newRow("newline") << "Jane\nDoe"
                                 << "Jane\nDoe";
        QTest::newRow("CR LF") << "Jane\r\nDoe"
                               << "Jane\r\nDoe";
        // From here on the names start with a character that can make a spreadsheet take the field
        // for a formula. They are written with an apostrophe in front, and that apostrophe stays
        // when the field is read back.
        QTest::newRow("=1+1") << "=1+1"
                              << "'=1+1";
        QTest::newRow("@SUM") << "@SUM(A1:A9)"
                              << "'@SUM(A1:A9)";
        QTest::newRow("-2") << "-2"
                            << "'-2";
        QTest::newRow("leading tab") << "\t=1+1"
                                     << "'\t=1+1";
    }

    void hostileStudentName() {
        QFETCH(QString, name);
        QFETCH(QString, readBack);
        // The tag becomes part of the file name, so a new data row must not have a slash in its
        // tag.
        const QString path = Path(QStringLiteral("name-%1.csv").arg(QTest::currentDataTag()));
        CResultsFile results(path, name, kSession);
        QString reason;
        QVERIFY2(results.Open(reason), qPrintable(reason));
        QVERIFY(results.Record(ScoreAnswer(BuiltInTrials(), kWaterAngle, 1, 1.0), reason));
        // The second row shows that the name in the first one ended where it should: a quote left
        // open would swallow this row, and a bare line break would add a record.
        QVERIFY(results.Record(ScoreAnswer(BuiltInTrials(), kWaterAngle, 2, 1.0), reason));
        const QList<QStringList> records = ReadCsv(ReadAll(path));
        QCOMPARE(records.size(), 3);
        for (const QStringList& row : records.mid(1)) {
            QCOMPARE(row.size(), kColumnCount);
            QCOMPARE(row[1], readBack);
        }
    }

    // A new or empty file gets the header; a results file is only added to.
    void headerOnlyOnANewFile_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("before");
        // Counts the header exactly as Quellix writes it, without quotes. The quoted header
        // therefore counts as 0, and a 1 there would mean that a second header had been added
        // below it.
        QTest::addColumn<int>("headers");
        const QByteArray header = CsvLine(CResultsFile::Columns());
        QTest::newRow("new") << false << QByteArray() << 1;
        QTest::newRow("empty") << true << QByteArray() << 1;
        QTest::newRow("with a header and a row")
            << true << header + "x,,1,t,0,a,angle,90°,90°,1,1.000\r\n"
            << 1;
        // As LibreOffice saves it: every name in quotes.
        QTest::newRow("with a header a spreadsheet quoted")
            << true
            << "\"" + CResultsFile::Columns().join(QStringLiteral("\",\"")).toUtf8() +
                   "\"\r\nx,,1,t,0,a,angle,90°,90°,1,1.000\r\n"
            << 0;
    }

    void headerOnlyOnANewFile() {
        QFETCH(bool, exists);
        QFETCH(QByteArray, before);
        QFETCH(int, headers);
        const QString path = Path(QStringLiteral("header-%1.csv").arg(QTest::currentDataTag()));
        // The "new" case must find no file at all, while "empty" gets one of zero bytes.
        if (exists)
            QVERIFY(WriteBytes(path, before));
        // Each pass opens the file afresh, as a new start of the program would. In the "new" and
        // "empty" cases the first pass writes the header and the second must recognise it. The
        // pass number also serves as the chosen answer.
        for (int run = 0; run < 2; ++run) {
            CResultsFile results(path, QString(), kSession);
            QString reason;
            QVERIFY2(results.Open(reason), qPrintable(reason));
            QVERIFY(results.Record(ScoreAnswer(BuiltInTrials(), kWaterAngle, run, 1.0), reason));
        }
        const QByteArray after = ReadAll(path);
        QVERIFY(after.startsWith(before));
        const QByteArray header = CsvLine(CResultsFile::Columns());
        QCOMPARE(after.count(header), headers);
        // One row from each pass. The row put there beforehand has the trial name "a", so it isn't
        // counted.
        QCOMPARE(after.count("Water Angle"), 2);
    }

    // The same cases as in the drill's test, which checks the whole message box; here only the
    // bare reason given by Open is compared.
    void startFailure_data() { AddResultsStartFailureRows(m_dir.path()); }

    void startFailure() {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        CResultsFile results(path, QString(), kSession);
        QString why;
        QVERIFY(!results.Open(why));
        QCOMPARE(why, reason);
    }

    // A real file that reaches the file size limit in the middle of a row, then may grow again:
    // every row ends up whole and in order.
    void realFileFullInTheMiddleOfARow() {
        const QString path = Path(QStringLiteral("limit.csv"));
        CResultsFile results(path, QStringLiteral("Jo"), kSession);
        QString reason;
        QVERIFY(results.Open(reason));
        QVERIFY(results.Record(ScoreAnswer(BuiltInTrials(), 0, 0, 1.0), reason));

        // By default this signal ends the process when a write goes past the limit. Ignored, it
        // lets the write fail with an error that Record can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
        const rlimit unlimited = limit;
        // Only the soft limit is lowered, since a process without privileges could not raise the
        // hard one again. The 30 bytes left hold the session time, 29 characters, and its comma,
        // so the next row cannot fit.
        limit.rlim_cur = static_cast<rlim_t>(QFileInfo(path).size() + 30);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        // The outcome is kept in a variable and checked after the limit is back. A failing QVERIFY
        // returns at once and would leave the limit in force for the tests that follow.
        const bool failed = !results.Record(ScoreAnswer(BuiltInTrials(), 1, 0, 1.0), reason) &&
                            !results.Record(ScoreAnswer(BuiltInTrials(), 2, 0, 1.0), reason);
        const QString why = reason;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &unlimited), 0);
        QVERIFY(failed);
        QCOMPARE(why, QStringLiteral("File too large"));
        QCOMPARE(results.UnwrittenRows(), 2);

        // Flush writes the kept rows without a new answer to trigger it.
        QVERIFY2(results.Flush(reason), qPrintable(reason));
        const QList<QStringList> records = ReadCsv(ReadAll(path));
        // The numbers stay those given when the answers were recorded, and the late rows follow in
        // that order.
        QCOMPARE(AnswerNumbers(records), QList<int>({1, 2, 3}));
        for (const QStringList& record : records)
            QCOMPARE(record.size(), kColumnCount);
    }

    // The folder goes away (a share that is gone) and comes back: the rows kept meanwhile and
    // those after are written to the new file, under a header of their own.
    void realFolderRemovedAndBack() {
        const QString folder = Path(QStringLiteral("share"));
        const QString path = folder + QStringLiteral("/results.csv");
        QVERIFY(QDir().mkpath(folder));
        CResultsFile results(path, QStringLiteral("Jo"), kSession);
        QString reason;
        QVERIFY(results.Open(reason));
        QVERIFY(results.Record(ScoreAnswer(BuiltInTrials(), 0, 0, 1.0), reason));

        QVERIFY(QDir(folder).removeRecursively());
        // On Unix a deleted file can still be written through a descriptor left open, so this
        // failure shows that Record goes by the path again and doesn't lose rows in a file nobody
        // can reach.
        QVERIFY(!results.Record(ScoreAnswer(BuiltInTrials(), 1, 0, 1.0), reason));
        QCOMPARE(reason, QStringLiteral("No such file or directory"));
        QVERIFY(!results.Record(ScoreAnswer(BuiltInTrials(), 2, 0, 1.0), reason));
        QCOMPARE(results.UnwrittenRows(), 2);

        QVERIFY(QDir().mkpath(folder));
        // Success here covers the two kept rows as well as the new one, as the records below show.
        QVERIFY2(results.Record(ScoreAnswer(BuiltInTrials(), 3, 0, 1.0), reason),
                 qPrintable(reason));
        const QList<QStringList> records = ReadCsv(ReadAll(path));
        QCOMPARE(records.value(0), CResultsFile::Columns());
        // Answer 1 went away with the old file and isn't written again; the numbering goes on from
        // it.
        QCOMPARE(AnswerNumbers(records), QList<int>({2, 3, 4}));
    }

    // Two programs start on a new file at the same moment and append 500 rows each. Held on
    // the lock until both have opened it, they both find the file empty at once.
    void twoProgramsAtOnce_data() {
        QTest::addColumn<bool>("holdTheLock");
        QTest::newRow("new file") << false;
        QTest::newRow("empty file, both held on the lock") << true;
    }

    void twoProgramsAtOnce() {
        QFETCH(bool, holdTheLock);
        const QString path = Path(QStringLiteral("class-%1.csv").arg(holdTheLock));
        int held = -1;
        if (holdTheLock) {
            // Creates the file empty and keeps it so. O_CLOEXEC matters: a flock lock belongs to
            // the open file, so a child that inherited the descriptor would keep the lock alive
            // after it is closed here.
            held =
                ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
            QVERIFY(held >= 0);
            QCOMPARE(::flock(held, LOCK_EX), 0);
        }
        const QStringList students{QStringLiteral("Ann"), QStringLiteral("Ben")};
        constexpr int kRows = 500;
        std::vector<std::unique_ptr<QProcess>> programs;
        for (const QString& student : students) {
            auto program = std::make_unique<QProcess>();
            // Errors of the programs appear in the test's own output, while their standard output
            // stays readable for the "open" line below.
            program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            program->start(QStringLiteral(RESULTS_APPENDER_PATH),
                           {path, student, QString::number(kRows)});
            QVERIFY(program->waitForStarted());
            programs.push_back(std::move(program));
        }
        // Sent only when both programs are running, so the time the second one takes to start
        // gives the first no lead.
        for (auto& program : programs) {
            program->write("go\n");
            QVERIFY(program->waitForBytesWritten());
        }
        if (holdTheLock) {
            for (auto& program : programs) {
                // Both must report before the lock is released. Were it let go after the first,
                // that program could write the header before the other had looked at the file.
                QTRY_VERIFY(program->canReadLine());
                QCOMPARE(program->readLine(), QByteArray("open\n"));
            }
            ::close(held);
        }
        for (auto& program : programs) {
            QVERIFY(program->waitForFinished(120000));
            QCOMPARE(program->exitStatus(), QProcess::NormalExit);
            QCOMPARE(program->exitCode(), 0);
        }

        const QList<QStringList> records = ReadCsv(ReadAll(path));
        QCOMPARE(records.value(0), CResultsFile::Columns());
        // Exactly 1001 records: a second header would make it 1002, and a lost or split row would
        // change the count too.
        QCOMPARE(records.size(), 1 + 2 * kRows);
        std::map<QString, QList<int>> answers;
        for (const QStringList& record : records.mid(1)) {
            QCOMPARE(record.size(), kColumnCount);
            // Rows of the two programs may alternate in any way, so they are sorted out by student
            // before the order is checked.
            answers[record[1]] << record[2].toInt();
        }
        QList<int> oneToLast;
        for (int i = 1; i <= kRows; ++i)
            oneToLast << i;
        // Each student's numbers must run from 1 to 500 in file order, with no gap and no repeat.
        for (const QString& student : students)
            QCOMPARE(answers[student], oneToLast);
    }
};

// No window is needed, so the test runs without a display; it still has the event loop that
// QProcess and QTRY_VERIFY rely on.
QTEST_GUILESS_MAIN(TestResultsFile)
#include "tst_resultsfile.moc"
