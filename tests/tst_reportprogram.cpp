/*
 * Runs the quellix-report program as a child process and checks its exit status, its messages and
 * the files it writes: PDF, web page and gradebook. Report and Run start it with the display and
 * language variables taken out of the environment. Expected values come from the report library,
 * called in the test on the same input, while pdftotext, pdfinfo, python3 and chromium read the
 * outputs back. The tests share m_dir, which initTestCase fills with files that are no results; a
 * test that looks at what a folder holds afterwards makes a folder of its own.
 */
#include "HeadlessChromium.h"
#include "ReportCharts.h"
#include "ReportPaper.h"
#include "ReportTexts.h"

#include "deck/DeckCatalogue.h"
#include "drill/Scoring.h"
#include "report/ClassReport.h"
#include "report/ResultsMerge.h"
#include "results/ResultsCsv.h"
#include "results/ResultsSchema.h"
#include "trials/QuestionKinds.h"
#include "trials/TableCatalogue.h"
#include "trials/TrialTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// quellix-report as a teacher runs it, with no display, on two files that the real quellix wrote
// (tests/report/: four students in three languages, trials 1, 40 and 83).
namespace {

const QString kFixtures = QStringLiteral(QUELLIX_REPORT_FIXTURES);

QStringList FixtureFiles() {
    return {kFixtures + QStringLiteral("/class-a.csv"), kFixtures + QStringLiteral("/class-b.csv")};
}

// The status is the program's exit code, or -1 when it did not start, did not end in time or
// crashed. The tests count on three codes: 0 when the program did what was asked, 1 for an output
// that cannot be written, 2 for arguments or input files that are refused.
struct SRun {
    int status = -1;
    QString out;
    QString err;
};

// Waits up to two minutes. An empty locale means C.UTF-8, an empty folder the test's own working
// directory.
SRun Run(const QString& program, const QStringList& arguments, const QString& locale = {},
         const QString& workingDirectory = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // What the tester's desktop sets must not reach the program: with a display or a Qt platform
    // left in, a need for one would go unnoticed, and a language left in could change the texts
    // looked for.
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    // LC_ALL goes before the other locale variables, so this one value settles language, numbers
    // and paper.
    environment.insert(QStringLiteral("LC_ALL"),
                       locale.isEmpty() ? QStringLiteral("C.UTF-8") : locale);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    SRun run;
    // The texts stay empty here, and the status -1 fails whatever code the caller expects.
    if (!process.waitForFinished(120000))
        return run;
    // After a crash exitCode means nothing, so it is not passed on.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

SRun Report(const QStringList& arguments, const QString& locale = {},
            const QString& workingDirectory = {}) {
    return Run(QStringLiteral(QUELLIX_REPORT_PATH), arguments, locale, workingDirectory);
}

// The report of the fixtures as the library computes it, to look for in the outputs.
SClassReport FixtureReport() {
    // A comparison with these values tells whether an output shows what was computed; it does not
    // check the computing, which the library does here too.
    CResultsMerge merge;
    for (const QString& file : FixtureFiles())
        merge.AddFile(file);
    return BuildClassReport(merge.Result(), {});
}

// Names a student could type to take over the teacher's page, or to pass for someone else.
QStringList HostileNames() {
    // Each name tries another place on the page: an element in the text, the title, entities that
    // have to stay as typed, an attribute's end, and both kinds of quotes. A script that ran would
    // set the title to PWNED, which hostileNames would see.
    return {QStringLiteral("<script>document.title='PWNED'</script>"),
            QStringLiteral("</title><script>document.title='PWNED'</script>"),
            QStringLiteral("Tom &amp; &lt;b&gt;Jerry&#x41;"),
            QStringLiteral("\"><img src=x onerror=\"document.title='PWNED'\">"),
            QStringLiteral("O'Brien \"Bo\"")};
}

// 10 kB of a name, which takes pages of the PDF's table.
const QString kLongName = QStringLiteral("Long ").repeated(2048).trimmed();

// The names as a script's array; no "</script>" in them ends the frame's own script.
QString NamesScript(const QStringList& names) {
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(names)).toJson())
        .replace(u'<', QStringLiteral("\\u003c"));
}

// U+202E makes the text after it run from right to left. It is kept out of HostileNames because
// the report does not show this name as typed, but with the character written out.
const QString kOverridden = QStringLiteral("Eve\u202Eevil");

// Ten answers of each name.
QByteArray FileOf(const QStringList& names) {
    // The offset of 3600 seconds is one hour east of UTC. The names have to differ: the session is
    // the start plus a minute for each place in the list, found by indexOf, so a repeated name
    // would fall into its first session. The choices answer % 4 run 1, 2, 3, 0 and so on, which
    // spreads the ten answers over four choices.
    const QDateTime start(QDate(2026, 3, 2), QTime(9, 0), QTimeZone(3600));
    QByteArray bytes = CsvLine(ResultsColumnNames());
    for (const QString& name : names) {
        const QString session = IsoTimeWithOffset(start.addSecs(60 * names.indexOf(name)));
        for (int answer = 1; answer <= 10; ++answer)
            bytes += CsvLine(
                ResultsRowCells(MakeResultsRow(session, name, answer, start.addSecs(answer),
                                               ScoreAnswer(BuiltInTrials(), 83, answer % 4, 1.5))));
    }
    return bytes;
}

// A teacher's deck whose "Water Angle" is also a built-in trial's name.
const QString kDeck = QStringLiteral(QUELLIX_DECK_FIXTURES "/askable.csv");

const CDeckCatalogue& Deck() {
    // Read from the file at the first call and kept to the end of the run, so a pointer to it
    // stays valid for BuildClassReport.
    static const CDeckCatalogue deck(CheckDeckFile(kDeck));
    return deck;
}

// Ten answers to each of the deck's trials, a quarter of them right or so.
QByteArray DeckAnswers() {
    // The answers are numbered on through the trials: the second trial begins with answer 11, ten
    // seconds after the first. Of ten answers choices 0 and 1 get three each, 2 and 3 two each, so
    // whichever is right, a trial comes out at 20 or 30 percent.
    const QDateTime start(QDate(2026, 3, 2), QTime(9, 0), QTimeZone(3600));
    const QString session = IsoTimeWithOffset(start);
    QByteArray bytes = CsvLine(ResultsColumnNames());
    int answer = 0;
    for (int trial = 0; trial < Deck().Count(); ++trial) {
        for (int i = 0; i < 10; ++i, ++answer)
            bytes += CsvLine(ResultsRowCells(
                MakeResultsRow(session, QStringLiteral("Ann"), answer + 1, start.addSecs(answer),
                               ScoreAnswer(Deck(), trial, i % 4, 1.5))));
    }
    return bytes;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, so comparing with earlier, non-empty contents
    // also shows that the file is gone.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestReportProgram : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Files here last until the whole class has run, and the names are shared: the data rows of
    // pageSize and of languageNumbers each write over the file of the row before.
    QString Path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // A CSV file in good order but with other columns than the results have.
        QFile foreign(Path(QStringLiteral("marks.csv")));
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        foreign.write("name,score\r\nAnn,3\r\n");
        foreign.close();
        // Not results files, each of which once cost the report memory or hung it.
        QVERIFY(::mkfifo(QFile::encodeName(Path(QStringLiteral("fifo.csv"))).constData(), 0666) ==
                0);
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), Path(QStringLiteral("zero.csv"))));
        // A size of 2LL << 30, 2,147,483,648 bytes, with no data written, so it takes next to no
        // disk space. The LL is needed, for the number does not fit an int.
        QFile sparse(Path(QStringLiteral("sparse.csv")));
        QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(2LL << 30));
    }

    void usage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message"); // in the output, or the error output
        // A good results file, so that a row which names it is refused for the one thing the row
        // is about.
        const QString a = FixtureFiles().front();
        // Lies outside m_dir, in the system's temporary folder; usage checks after every row that
        // it is not there, so a file of this name left from elsewhere fails the test.
        const QString pdf = QDir::temp().filePath(QStringLiteral("never-written.pdf"));
        // Help and version are answers, not errors: status 0, with the text on the standard
        // output.
        QTest::newRow("help") << QStringList{"--help"} << 0 << "--since <DATE>";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "quellix-report 4.";
        QTest::newRow("no files") << QStringList{"--pdf", pdf} << 2 << "No results file is given.";
        QTest::newRow("bad date") << QStringList{"--since", "2026-13-01", "--pdf", pdf, a} << 2
                                  << "--since needs a date as YYYY-MM-DD, not '2026-13-01'.";
        QTest::newRow("date without day")
            << QStringList{"--until", "2026-03", "--pdf", pdf, a} << 2 << "--until needs a date";
        QTest::newRow("dates the wrong way round")
            << QStringList{"--since", "2026-03-02", "--until", "2026-03-01", "--pdf", pdf, a} << 2
            << "--until lies before --since.";
        QTest::newRow("unknown option") << QStringList{"--colour", a} << 2 << "colour";
        QTest::newRow("option twice")
            << QStringList{"--student", "Ann", "--student", "Ben", "--pdf", pdf, a} << 2
            << "--student is given more than once.";
        QTest::newRow("unknown language")
            << QStringList{"--language", "xx", "--pdf", pdf, a} << 2 << "Unknown language 'xx'.";
        QTest::newRow("foreign file named")
            << QStringList{"--pdf", pdf, a, Path(QStringLiteral("marks.csv"))} << 2
            << "marks.csv is not a results file of Quellix";
        QTest::newRow("missing file")
            << QStringList{"--pdf", pdf, Path(QStringLiteral("gone.csv"))} << 2 << "gone.csv";
        QTest::newRow("a FIFO") << QStringList{"--pdf", pdf, Path(QStringLiteral("fifo.csv"))} << 2
                                << "it is a named pipe (FIFO), not a regular file";
        QTest::newRow("a symlink to /dev/zero")
            << QStringList{"--pdf", pdf, Path(QStringLiteral("zero.csv"))} << 2
            << "it is a device, not a regular file";
        // A regular file, unlike the two before it, so it is its contents that have to turn it
        // away.
        QTest::newRow("a sparse file of 2 GB")
            << QStringList{"--pdf", pdf, Path(QStringLiteral("sparse.csv"))} << 2
            << "sparse.csv is not a results file of Quellix";
        QTest::newRow("empty PDF name")
            << QStringList{"--pdf", "", a} << 2 << "--pdf needs a file name.";
        QTest::newRow("empty web page name")
            << QStringList{"--html=", a} << 2 << "--html needs a file name.";
        QTest::newRow("a student no one is") << QStringList{"--student", "Zoe", "--pdf", pdf, a}
                                             << 2 << "No student is named 'Zoe' in the files.";
        // Wrong in case and with two letters swapped, yet near enough to be offered the right
        // name.
        QTest::newRow("a student misspelt")
            << QStringList{"--student", "ann exampel", "--pdf", pdf, a} << 2
            << "Did you mean: Ann Example?";
        QTest::newRow("unknown paper") << QStringList{"--paper", "a5", "--pdf", pdf, a} << 2
                                       << "Unknown paper 'a5'. The report prints on a4, letter.";
        QTest::newRow("percent above 100") << QStringList{"--below", "101", "--pdf", pdf, a} << 2
                                           << "--below needs a whole percent from 0 to 100";
        QTest::newRow("percent not a number")
            << QStringList{"--below", "60%", "--pdf", pdf, a} << 2 << "not '60%'";
        QTest::newRow("unknown order") << QStringList{"--sort", "age", "--pdf", pdf, a} << 2
                                       << "Unknown order 'age'. --sort takes name, accuracy.";
        QTest::newRow("empty gradebook name")
            << QStringList{"--gradebook=", a} << 2 << "--gradebook needs a file name.";
        QTest::newRow("empty deck name")
            << QStringList{"--deck=", "--pdf", pdf, a} << 2 << "--deck needs a file name.";
        // The message leads to the place: the deck's file, the line and what is named there.
        QTest::newRow("a deck the drill refuses")
            << QStringList{"--deck", QStringLiteral(QUELLIX_DECK_FIXTURES "/catalogue.csv"),
                           "--pdf", pdf, a}
            << 2 << "catalogue.csv: line 8 (Broken)";
    }

    void usage() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        const SRun run = Report(arguments);
        QCOMPARE(run.status, status);
        QVERIFY2((status == 0 ? run.out : run.err).contains(message), qPrintable(run.err));
        QVERIFY(!QFile::exists(QDir::temp().filePath(QStringLiteral("never-written.pdf"))));
    }

    // A name whose bytes are not UTF-8 would be written as another name.
    void outputNameNotUtf8() {
        QTemporaryDir work;
        // QProcess takes its arguments as QString, which cannot hold a stray byte, so printf in
        // bash makes it: F6 on its own is no UTF-8. After -c and the script the next argument is
        // $0, here the program, and $1 the results file; exec puts the program in the shell's
        // place, so the status is the program's.
        const SRun run =
            Run(QStringLiteral("bash"),
                {QStringLiteral("-c"),
                 QStringLiteral("exec \"$0\" --pdf \"$(printf 'J\\xf6rg.pdf')\" \"$1\""),
                 QStringLiteral(QUELLIX_REPORT_PATH), FixtureFiles().front()},
                {}, work.path());
        QCOMPARE(run.status, 2);
        QVERIFY2(
            run.err.contains(QStringLiteral("is not valid in the system's character encoding")),
            qPrintable(run.err));
        // Hidden files count as well, so a temporary file left behind would show.
        QVERIFY(QDir(work.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }

    // An output that is one of the files read is refused before any is read: the class's
    // results stay, however the file is named.
    void outputIsAnInput_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("output"); // how the input is named as the output
        QTest::newRow("PDF, same name") << "--pdf"
                                        << "class.csv";
        QTest::newRow("web page, same name") << "--html"
                                             << "class.csv";
        QTest::newRow("through a symlink") << "--pdf"
                                           << "link.csv";
        // Here no path leads to class.csv: the two names are equal in rank, and only the file
        // itself tells that they are one.
        QTest::newRow("a hard link") << "--html"
                                     << "hard.csv";
        // The folder sub has to exist for this path to lead anywhere, so the test makes it.
        QTest::newRow("another path") << "--pdf"
                                      << "./sub/../class.csv";
    }

    void outputIsAnInput() {
        QFETCH(QString, option);
        QFETCH(QString, output);
        QTemporaryDir work;
        const QString input = work.filePath(QStringLiteral("class.csv"));
        // A copy, so that a program that did overwrite its input would not spoil the fixture.
        QVERIFY(QFile::copy(FixtureFiles().front(), input));
        QVERIFY(QFile::link(input, work.filePath(QStringLiteral("link.csv"))));
        QVERIFY(::link(QFile::encodeName(input).constData(),
                       QFile::encodeName(work.filePath(QStringLiteral("hard.csv"))).constData()) ==
                0);
        QVERIFY(QDir(work.path()).mkdir(QStringLiteral("sub")));
        const QByteArray before = ReadAll(input);
        // The output is given relative to the working folder and the input with its full path, so
        // comparing the two as text would not find them equal. The input comes last, behind a file
        // that is no output: all inputs have to be looked at.
        const SRun run = Report({option, output, FixtureFiles().back(), input}, {}, work.path());
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(QStringLiteral("is also read as a results file")),
                 qPrintable(run.err));
        QCOMPARE(ReadAll(input), before);
    }

    // Refused before it is read: a foreign file named as both is not read to find it foreign.
    void outputIsAForeignInput() {
        const QString marks = Path(QStringLiteral("marks.csv"));
        const SRun run = Report({QStringLiteral("--pdf"), marks, marks});
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(QStringLiteral("is also read as a results file")),
                 qPrintable(run.err));
        // This message would mean that the file had been opened and its columns looked at first.
        QVERIFY(!run.err.contains(QStringLiteral("is not a results file")));
    }

    // A write that fails is exit 1 with the reason, and an earlier report stays as it was: a
    // device that is always full, and a file size limit that the report does not fit (a full
    // disk as the program sees it).
    void writeFails_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("device");
        // The reasons are the C library's texts for a full device and for a file above the size
        // limit.
        QTest::addColumn<QString>("reason");
        QTest::newRow("PDF on a full device") << "--pdf" << true << "No space left on device";
        QTest::newRow("web page on a full device") << "--html" << true << "No space left on device";
        QTest::newRow("PDF beyond the size limit") << "--pdf" << false << "File too large";
        QTest::newRow("web page beyond the size limit") << "--html" << false << "File too large";
    }

    void writeFails() {
        QFETCH(QString, option);
        QFETCH(bool, device);
        QFETCH(QString, reason);
        QTemporaryDir work;
        QString target = work.filePath(QStringLiteral("report.out"));
        const QByteArray earlier("an earlier report\n");
        // Device 1, 7 is /dev/full on Linux: each write to it fails as on a full disk.
        if (device) {
            // A full device of the test's own where it may make one: were it ever replaced by a
            // file, the machine's /dev/full is not. Without the right to make one, the machine's
            // is used, and its folder cannot take a file beside it.
            if (::mknod(QFile::encodeName(target).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
                target = QStringLiteral("/dev/full");
        } else {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(earlier);
        }
        // Going beyond the limit raises XFSZ, which would end the program; ignored, and it stays
        // ignored through exec, the write fails with an error that the program can report. In bash
        // ulimit -f counts blocks of 1024 bytes, so 8 lets a file grow to 8 KiB. The word bash
        // after the script is $0; the program, the option, the target and the files are "$@".
        const SRun run =
            Run(QStringLiteral("bash"),
                QStringList{QStringLiteral("-c"),
                            QStringLiteral("trap '' XFSZ; ulimit -f %1; exec \"$@\"")
                                .arg(device ? QStringLiteral("unlimited") : QStringLiteral("8")),
                            QStringLiteral("bash"), QStringLiteral(QUELLIX_REPORT_PATH), option,
                            target} +
                    FixtureFiles());
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(target + QStringLiteral(" cannot be written: ")) &&
                     run.err.contains(reason),
                 qPrintable(run.err));
        // A device is no regular file and has no contents to compare.
        QVERIFY(!QFileInfo(target).isFile() || ReadAll(target) == earlier);
        QCOMPARE(
            QDir(work.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{QStringLiteral("report.out")});
    }

    // Rows left out are told by the file's shortest path that no other file ends in, and a file
    // name with a % and a digit keeps it.
    void leftOutFilesToldApart() {
        QTemporaryDir work;
        // The test counts on byte 400 falling inside a row, which leaves that row broken off.
        const QByteArray cut = ReadAll(FixtureFiles().front()).left(400);
        QStringList files;
        // "quellix.csv" ends two of the paths, so these need their folder; the third is told by
        // its name alone.
        for (const QString& name :
             {QStringLiteral("4b/quellix.csv"), QStringLiteral("4c/quellix.csv"),
              QStringLiteral("week%1.csv")}) {
            QVERIFY(QDir(work.path()).mkpath(QFileInfo(work.filePath(name)).path()));
            QFile file(work.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(cut);
            files << work.filePath(name);
        }
        const QString html = work.filePath(QStringLiteral("r.html"));
        const SRun run = Report(QStringList{QStringLiteral("--html"), html} + files);
        QVERIFY2(run.status == 0, qPrintable(run.err));
        const QString page = QString::fromUtf8(ReadAll(html));
        const int line = int(cut.count('\n')) + 1;
        // Both texts go into one arg call. Filled in one after the other, the %1 of week%1.csv
        // would be taken for a place mark and get the line number.
        for (const QString& name : {QStringLiteral("4b/quellix.csv"),
                                    QStringLiteral("4c/quellix.csv"), QStringLiteral("week%1.csv")})
            QVERIFY2(
                page.contains(QStringLiteral("<li>%1, line %2: ").arg(name, QString::number(line))),
                qPrintable(name));
    }

    // A folder that takes no new file: the report cannot be written beside the earlier one, so
    // it is not written at all, and the earlier one stays. Root writes to any folder, so as root
    // the report runs as nobody.
    void readOnlyFolder_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("PDF") << "--pdf";
        QTest::newRow("web page") << "--html";
    }

    void readOnlyFolder() {
        QFETCH(QString, option);
        QTemporaryDir work;
        const QString folder = work.filePath(QStringLiteral("ro"));
        QVERIFY(QDir().mkdir(folder));
        const QString target = QDir(folder).filePath(QStringLiteral("report.out"));
        const QByteArray earlier("an earlier report\n");
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
        file.close();
        QStringList command{QStringLiteral(QUELLIX_REPORT_PATH), option, target,
                            FixtureFiles().front()};
        if (::geteuid() == 0) {
            constexpr uid_t kNobody = 65534;
            // The file belongs to nobody, so it could be written in place; it is the folder that
            // takes no new file.
            QVERIFY(::chown(QFile::encodeName(target).constData(), kNobody, kNobody) == 0);
            // QTemporaryDir lets its owner in and no one else, so nobody needs a way through it to
            // the folder.
            QVERIFY(QFile::setPermissions(work.path(), QFile::permissions(work.path()) |
                                                           QFile::ExeOther | QFile::ReadOther));
            // Options of setpriv, set before the program's path: user and group 65534, and none of
            // root's further groups.
            command = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                  QStringLiteral("--clear-groups")} +
                      command;
        }
        // Read and enter, but no write, for the owner and for others. The file had to be made
        // before.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner |
                                                  QFile::ReadOther | QFile::ExeOther));
        // As root the whole list is what setpriv gets. Otherwise the first entry, the program
        // itself, is taken off and the rest are its arguments.
        const QString program = ::geteuid() == 0 ? QStringLiteral("setpriv") : command.takeFirst();
        const SRun run = Run(program, command);
        // Writable again before any check can return, or QTemporaryDir could not remove the file
        // in it.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(target + QStringLiteral(" cannot be written: ")),
                 qPrintable(run.err));
        QCOMPARE(ReadAll(target), earlier);
    }

    // Both outputs with no display, and nothing else written beside them.
    // Given the deck, its trials are drawn in the hardest trials and grouped by its molecules;
    // its "Water Angle" is the deck's, not the built-in trial of that name.
    void deckTrialsDrawn_data() {
        QTest::addColumn<bool>("withDeck");
        QTest::addColumn<QStringList>("pictures");   // as their alt texts name them
        QTest::addColumn<QStringList>("noPictures"); // likewise
        QTest::addColumn<QString>("molecule");       // of the carbon dioxide trial
        // The name "Water Angle" is in the results either way. The alt text tells which trial was
        // drawn, since the built-in one is titled "Water – Bond angle" and the deck's keeps its
        // plain name.
        QTest::newRow("with the deck")
            << true << QStringList{"Carbon dioxide Angle", "Water Angle", "Ethene Hybridization"}
            << QStringList{"Water – Bond angle"} << "Carbon dioxide";
        // Trials that the built-in table does not have get no picture, and the trial's whole name
        // stands for the molecule.
        QTest::newRow("without the deck")
            << false << QStringList{"Water – Bond angle"}
            << QStringList{"Carbon dioxide Angle", "Ethene Hybridization"}
            << "Carbon dioxide Angle";
    }
    void deckTrialsDrawn() {
        QFETCH(bool, withDeck);
        QFETCH(QStringList, pictures);
        QFETCH(QStringList, noPictures);
        QFETCH(QString, molecule);
        QTemporaryDir work;
        QFile results(work.filePath(QStringLiteral("deck.csv")));
        QVERIFY(results.open(QIODevice::WriteOnly));
        results.write(DeckAnswers());
        results.close();
        QStringList arguments{QStringLiteral("--html"), work.filePath(QStringLiteral("r.html")),
                              results.fileName()};
        if (withDeck)
            arguments << QStringLiteral("--deck") << kDeck;
        const SRun run = Report(arguments);
        QVERIFY2(run.status == 0, qPrintable(run.err));
        const QString page = QString::fromUtf8(ReadAll(work.filePath(QStringLiteral("r.html"))));
        const auto drawn = [&page](const QString& title) {
            return page.contains(QStringLiteral("alt=\"%1\"").arg(title));
        };
        for (const QString& title : pictures)
            QVERIFY2(drawn(title), qPrintable(title));
        for (const QString& title : noPictures)
            QVERIFY2(!drawn(title), qPrintable(title));

        // The grouping by molecule is checked on the library's report and not on the page. Without
        // a deck the pointer passed is null.
        CResultsMerge merge;
        merge.AddFile(results.fileName());
        const SClassReport report =
            BuildClassReport(merge.Result(), {}, {}, withDeck ? &Deck() : nullptr);
        QStringList molecules;
        for (const SNamedAccuracy& entry : report.molecules)
            molecules << entry.name;
        QVERIFY2(molecules.contains(molecule), qPrintable(molecules.join(u'|')));
    }

    void writesBothAndNothingElse() {
        QTemporaryDir work;
        const SRun run = Report(QStringList{QStringLiteral("--pdf"), QStringLiteral("r.pdf"),
                                            QStringLiteral("--html"), QStringLiteral("r.html")} +
                                    FixtureFiles(),
                                {}, work.path());
        QVERIFY2(run.status == 0, qPrintable(run.err));
        // entryList sorts by name. The brackets around the list keep the macro from taking its
        // comma for the next argument.
        QCOMPARE(QDir(work.path())
                     .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{"r.html", "r.pdf"}));
    }

    // pdftotext finds every student, the class accuracy, and the hardest trial with its commonest
    // wrong answer.
    void pdfText() {
        const QString pdf = Path(QStringLiteral("class.pdf"));
        const SRun run = Report(QStringList{QStringLiteral("--pdf"), pdf} + FixtureFiles());
        QVERIFY2(run.status == 0, qPrintable(run.err));
        const SRun text = Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QCOMPARE(text.status, 0);
        // Line breaks become single spaces, so a text that wraps on the page is still found.
        const QString words = text.out.simplified();
        const SClassReport report = FixtureReport();
        QCOMPARE(report.students.size(), 4);
        for (const SStudentReport& student : report.students)
            QVERIFY2(words.contains(student.name), qPrintable(student.name));
        QVERIFY(words.contains(
            QStringLiteral("Class accuracy %1 %").arg(report.overview.accuracy.Percent())));
        QVERIFY(!report.hardest.isEmpty());
        const STrialReport& hardest = report.hardest.front();
        // This holds for the fixtures; without the check, the share searched for below could be
        // that of the right answer.
        QVERIFY(!hardest.shares.front().correct);
        const QString heading = CReportTexts::TrialTitle(hardest);
        const QString share = CReportTexts::Share(hardest.shares.front());
        QVERIFY2(words.contains(heading), qPrintable(heading));
        QVERIFY2(words.indexOf(share) > words.indexOf(heading), qPrintable(share));
        // A section begins a page: one page begins with the hardest trials' title.
        const QStringList pages = text.out.split(u'\f');
        // Works on the text before simplified, which would have turned the form feeds between
        // pages into spaces.
        QVERIFY(std::any_of(pages.cbegin(), pages.cend(), [](const QString& page) {
            return page.trimmed().startsWith(CReportTexts::HardestTitle());
        }));
    }

    // The gradebook as a platform's import, or Python's csv module, reads it: a header and a row
    // for each named student, the values the report shows.
    void gradebookReadBack() {
        const QString csv = Path(QStringLiteral("grades.csv"));
        const SRun run = Report(QStringList{QStringLiteral("--gradebook"), csv} + FixtureFiles());
        QVERIFY2(run.status == 0, qPrintable(run.err));
        // Python's reader parses the file on its own terms and hands the cells back as JSON, which
        // keeps commas, quotes and line breaks inside them apart from the borders between cells.
        const SRun read =
            Run(QStringLiteral("python3"),
                {QStringLiteral("-c"),
                 QStringLiteral("import csv, json, sys\n"
                                "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                "    print(json.dumps(list(csv.reader(f))))"),
                 csv});
        QVERIFY2(read.status == 0, qPrintable(read.err));
        const QJsonArray rows = QJsonDocument::fromJson(read.out.toUtf8()).array();
        // Renaming, moving or adding a column fails here; the indexes used below rest on this
        // order.
        QCOMPARE(rows.at(0).toVariant().toStringList(),
                 (QStringList{"Username", "Answers", "Accuracy", "Bond angle", "Bonded atoms",
                              "Hybridization", "Last lesson", "Feedback"}));
        const SClassReport report = FixtureReport();
        QCOMPARE(rows.size(), report.students.size() + 1);
        // The rows are compared in the report's order; row 0 is the header, so student i is in row
        // i + 1.
        for (qsizetype i = 0; i < report.students.size(); ++i) {
            const SStudentReport& student = report.students.at(i);
            const QStringList row = rows.at(i + 1).toVariant().toStringList();
            QCOMPARE(row.size(), 8);
            QCOMPARE(row.at(0), student.name);
            QCOMPARE(row.at(1).toInt(), student.total.answers);
            // toInt gives 0 for text such as "60 %", so the cell has to be the bare number.
            QCOMPARE(row.at(2).toInt(), student.total.Percent());
            for (const SNamedAccuracy& kind : student.kinds) {
                // The kinds' columns begin after name, answers and accuracy, in the order of the
                // question kinds: index 0 goes to column 3, under Bond angle, and 2 to column 5,
                // under Hybridization.
                const int column = 3 + FindQuestionKind(kind.name);
                QCOMPARE(row.at(column).toInt(), kind.accuracy.Percent());
            }
            QCOMPARE(row.at(6), student.lessons.back().date.toString(Qt::ISODate));
            QVERIFY2(row.at(7).startsWith(QStringLiteral("%1 % right of %2 answers.")
                                              .arg(student.total.Percent())
                                              .arg(student.total.answers)),
                     qPrintable(row.at(7)));
        }
    }

    // A name with a comma, a quote or a line break stays one field.
    void gradebookQuotes() {
        const QString results = Path(QStringLiteral("odd-names.csv"));
        const QStringList names{QStringLiteral("Smith, Jo"), QStringLiteral("Bo \"B\" Ng"),
                                QStringLiteral("Ann")};
        QFile file(results);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(FileOf(names));
        file.close();
        const QString csv = Path(QStringLiteral("odd-grades.csv"));
        const SRun run = Report({QStringLiteral("--gradebook"), csv, results});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        const SRun read =
            Run(QStringLiteral("python3"),
                {QStringLiteral("-c"),
                 QStringLiteral("import csv, sys\n"
                                "rows = list(csv.reader(open(sys.argv[1], newline='')))\n"
                                "print('|'.join(sorted(r[0] for r in rows[1:])))\n"
                                "print(set(len(r) for r in rows))"),
                 csv});
        QVERIFY2(read.status == 0, qPrintable(read.err));
        // Names are sorted, so the order of the rows is left open. The set {8} says that the
        // header and the rows have eight fields each; an unquoted "Smith, Jo" would split and
        // bring a 9 into it.
        QCOMPARE(read.out, QStringLiteral("Ann|Bo \"B\" Ng|Smith, Jo\n{8}\n"));
    }

    // Who needs help comes first; grouped by file, each class has its heading and its students,
    // and every trial has its row.
    void pdfTeacherSections() {
        const QString pdf = Path(QStringLiteral("classes.pdf"));
        const SRun run =
            Report(QStringList{QStringLiteral("--pdf"), pdf, QStringLiteral("--by-file"),
                               QStringLiteral("--sort"), QStringLiteral("accuracy")} +
                   FixtureFiles());
        QVERIFY2(run.status == 0, qPrintable(run.err));
        const QString words =
            Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).out.simplified();
        const auto at = [&words](const QString& text, qsizetype from = 0) {
            return words.indexOf(text, from);
        };
        const qsizetype help = at(CReportTexts::NeedingHelpTitle());
        // Matches the title only where the word Class follows it at once, which passes over other
        // places with the same words.
        const qsizetype classes = at(CReportTexts::ClassesTitle() + QStringLiteral(" Class"));
        const qsizetype classA = at(CReportTexts::ClassTitle(QStringLiteral("class-a")));
        const qsizetype classB = at(CReportTexts::ClassTitle(QStringLiteral("class-b")));
        const qsizetype items = at(CReportTexts::ItemsTitle());
        QVERIFY(help > at(CReportTexts::OverviewTitle()));
        // A text not found has position -1, so the chain also shows that each heading in it is
        // there.
        QVERIFY(help < classes && classes < classA && classA < classB && classB < items);
        // Each class's students under its heading, the lowest accuracy first.
        QVERIFY(at(QStringLiteral("Ben Beispiel"), classA) <
                at(QStringLiteral("Ann Example"), classA));
        // The searches start at a class's heading, for the names may also stand in earlier
        // sections. Ben before Ann is not the order of the alphabet, so it comes from --sort
        // accuracy.
        QVERIFY(at(QStringLiteral("Ann Example"), classA) < classB);
        QVERIFY(at(QStringLiteral("Cleo Ejemplo"), classB) > classB);
        QVERIFY(at(QStringLiteral("Cleo Ejemplo"), classB) <
                at(QStringLiteral("Dana Exemple"), classB));
        const SClassReport report = FixtureReport();
        QVERIFY(!report.items.isEmpty());
        // The search starts at the items' title, as a trial's title may stand in other sections
        // too.
        for (const SItemReport& item : report.items)
            QVERIFY2(at(CReportTexts::TrialTitle(item), items) > items,
                     qPrintable(CReportTexts::TrialTitle(item)));
        for (const SStudentHelp& student : report.needingHelp)
            QVERIFY(at(student.name, help) < classes);
    }

    void pageSize_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("size");
        // Patterns, hence the escaped brackets. At 72 points to the inch A4, 210 by 297 mm, is 595
        // by 842, and Letter, 8.5 by 11 inches, is 612 by 792.
        const QString a4 = QStringLiteral("595 x 842 pts \\(A4\\)");
        const QString letter = QStringLiteral("612 x 792 pts \\(letter\\)");
        QTest::newRow("metric: A4") << "de_DE.UTF-8" << QStringList{} << a4;
        QTest::newRow("United States: Letter") << "en_US.UTF-8" << QStringList{} << letter;
        QTest::newRow("Canada: Letter") << "fr_CA.UTF-8" << QStringList{} << letter;
        // C.UTF-8 names no country; the fallback is A4.
        QTest::newRow("no country: A4") << "C.UTF-8" << QStringList{} << a4;
        QTest::newRow("letter asked for in Germany")
            << "de_DE.UTF-8" << QStringList{"--paper", "letter"} << letter;
        QTest::newRow("A4 asked for in the United States")
            << "en_US.UTF-8" << QStringList{"--paper=a4"} << a4;
    }

    void pageSize() {
        QFETCH(QString, locale);
        QFETCH(QStringList, options);
        QFETCH(QString, size);
        const QString pdf = Path(QStringLiteral("size.pdf"));
        const SRun run =
            Report(options + QStringList{QStringLiteral("--pdf"), pdf} + FixtureFiles(), locale);
        QVERIFY2(run.status == 0, qPrintable(run.err));
        const SRun info = Run(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.out.contains(QRegularExpression(QStringLiteral("Page size:\\s+") + size)),
                 qPrintable(info.out));
    }

    // LC_ALL wins over LC_PAPER, and LC_PAPER over LANG, as the C library takes them.
    void defaultPaper_data() {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<int>("paper");
        QTest::newRow("LC_PAPER alone")
            << QStringList{"LC_PAPER=en_US.UTF-8"} << int(QPageSize::Letter);
        QTest::newRow("LC_PAPER over LANG")
            << QStringList{"LANG=de_DE.UTF-8", "LC_PAPER=en_US.UTF-8"} << int(QPageSize::Letter);
        QTest::newRow("LC_ALL over LC_PAPER")
            << QStringList{"LC_ALL=de_DE.UTF-8", "LC_PAPER=en_US.UTF-8"} << int(QPageSize::A4);
        QTest::newRow("LANG at last") << QStringList{"LANG=es_MX.UTF-8"} << int(QPageSize::Letter);
        // What follows the @ is no part of the country and must not keep PH from being read.
        QTest::newRow("a modifier") << QStringList{"LC_PAPER=en_PH@euro"} << int(QPageSize::Letter);
        QTest::newRow("the C locale") << QStringList{"LC_PAPER=C"} << int(QPageSize::A4);
    }

    void defaultPaper() {
        QFETCH(QStringList, variables);
        // Starts empty, not from the test's own environment, so only the row's variables count.
        QProcessEnvironment environment;
        for (const QString& variable : variables)
            environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        QTEST(int(DefaultPaper(environment)), "paper");
    }

    // --language writes numbers as the language does, as the locale alone would.
    void languageNumbers_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        // a time of the overview as the page writes it, before a space or a no-break space
        QTest::addColumn<QString>("seconds");
        // Such as ">2.5 s<" or, in the next pattern, ">2,5 s<": the signs on both sides ask for a
        // time that is the whole text of its element.
        const QString point = QStringLiteral(">\\d+\\.\\d[ \u00a0]s<");
        const QString comma = QStringLiteral(">\\d+,\\d[ \u00a0]s<");
        QTest::newRow("English") << "C.UTF-8"
                                 << "" << point;
        QTest::newRow("German by the locale") << "de_DE.UTF-8"
                                              << "" << comma;
        QTest::newRow("German asked for") << "C.UTF-8"
                                          << "de" << comma;
        QTest::newRow("French asked for") << "en_US.UTF-8"
                                          << "fr" << comma;
        QTest::newRow("English asked for in Germany") << "de_DE.UTF-8"
                                                      << "en" << point;
    }

    void languageNumbers() {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QFETCH(QString, seconds);
        const QString html = Path(QStringLiteral("numbers.html"));
        QStringList options{QStringLiteral("--html"), html};
        if (!language.isEmpty())
            options << QStringLiteral("--language") << language;
        const SRun run = Report(options + FixtureFiles(), locale);
        QVERIFY2(run.status == 0, qPrintable(run.err));
        const QString page = QString::fromUtf8(ReadAll(html));
        QVERIFY2(page.contains(QRegularExpression(seconds)), qPrintable(page.left(2000)));
    }

    // Asked for one student, the report is that student's, by name.
    void oneStudentTitle() {
        const QString pdf = Path(QStringLiteral("ann.pdf"));
        const QString html = Path(QStringLiteral("ann.html"));
        const SRun run =
            Report(QStringList{QStringLiteral("--student"), QStringLiteral("Ann Example"),
                               QStringLiteral("--pdf"), pdf, QStringLiteral("--html"), html} +
                   FixtureFiles());
        QVERIFY2(run.status == 0, qPrintable(run.err));
        const QString title = QStringLiteral("Report for Ann Example");
        QVERIFY(QString::fromUtf8(ReadAll(html)).contains(QStringLiteral("<title>") + title));
        const SRun text = Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY2(text.out.startsWith(title), qPrintable(text.out.left(200)));
        QVERIFY(!text.out.contains(CReportTexts::Title()));
    }

    // Two trials of one molecule are told apart by the letters the trial picker shows.
    void trialTitles_data() {
        QTest::addColumn<QString>("trialName");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("title");
        QTest::newRow("no letter") << "Water Angle"
                                   << "angle"
                                   << "Water – Bond angle";
        // The letter before the question stays with the molecule; the one after it, in the last
        // row, goes behind the question's words.
        QTest::newRow("the model's letter") << "Acetone A Hybridization"
                                            << "hybridization"
                                            << "Acetone A – Hybridization";
        QTest::newRow("a name with commas and a letter")
            << "Cis-1,2-dibromocyclohexane B Angle"
            << "angle"
            << "Cis-1,2-dibromocyclohexane B – Bond angle";
        QTest::newRow("the question's letter") << "Acetic Acid Angle C"
                                               << "angle"
                                               << "Acetic Acid – Bond angle C";
    }

    void trialTitles() {
        QFETCH(QString, trialName);
        QFETCH(QString, question);
        STrialReport trial;
        trial.trialName = trialName;
        // The index is looked up by name, so each row needs the name of a trial that is in the
        // built-in table; the check below tells a misspelt row from a wrong title.
        trial.trial = FindTrial(trialName);
        trial.question = question;
        QVERIFY(trial.trial >= 0);
        QTEST(CReportTexts::TrialTitle(trial), "title");
    }

    // One file that needs nothing from outside: no scripts, no links, pictures as data.
    void htmlSelfContained() {
        const QString html = Path(QStringLiteral("class.html"));
        const SRun run = Report(QStringList{QStringLiteral("--html"), html} + FixtureFiles());
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QFile file(html);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(file.readAll());
        QVERIFY(!page.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
        // Any src or href that does not begin with data: fails, a link to a place in the same page
        // included: href="#top" is caught as well.
        QVERIFY(
            !page.contains(QRegularExpression(QStringLiteral("(src|href)\\s*=\\s*\"(?!data:)"))));
        QVERIFY(page.count(QStringLiteral("<svg")) >= 4);
        QVERIFY(page.contains(QStringLiteral("@media print")));
        const SClassReport report = FixtureReport();
        for (const SStudentReport& student : report.students)
            QVERIFY(page.contains(student.name.toHtmlEscaped()));
        // Each hardest trial with its molecule, drawn with no display.
        QCOMPARE(page.count(QStringLiteral("<img src=\"data:image/png;base64,")),
                 report.hardest.size());
    }

    // Debian's chromium opens the page: every picture loads, and nothing is wider than the
    // window. A page of the test's own frames the report and writes what it finds into its DOM.
    void htmlInBrowser() {
        const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
        if (chromium.isEmpty())
            QSKIP("chromium is not installed (tools/setup.sh installs it)");
        const QString html = Path(QStringLiteral("browser.html"));
        QVERIFY(Report(QStringList{QStringLiteral("--html"), html} + FixtureFiles()).status == 0);
        // Lies beside browser.html, since the frame's src is a relative name.
        const QString frame = Path(QStringLiteral("frame.html"));
        QFile file(frame);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // An image that is complete but has a natural width of 0 did not load, so both are asked
        // for. A page wider than its window has a scrollWidth above its clientWidth. The result is
        // written into the element "out", which still says "waiting" if the report did not load.
        file.write(R"(<!DOCTYPE html><html><body>
<iframe id="r" src="browser.html" style="width:900px;height:900px"></iframe>
<pre id="out">waiting</pre>
<script>
document.getElementById('r').onload = function () {
  var d = this.contentDocument;
  var images = Array.from(d.images);
  var loaded = images.filter(function (i) { return i.complete && i.naturalWidth > 0; });
  var svgs = d.querySelectorAll('svg').length;
  var wide = d.documentElement.scrollWidth > d.documentElement.clientWidth;
  document.getElementById('out').textContent =
    'images ' + images.length + ' loaded ' + loaded.length + ' svg ' + svgs + ' wide ' + wide;
};
</script></body></html>)");
        file.close();
        const QStringList common = ChromiumOptions();
        const SRun dom = Run(chromium, common + QStringList{QStringLiteral("--dump-dom"),
                                                            QUrl::fromLocalFile(frame).toString()});
        QCOMPARE(dom.status, 0);
        const QRegularExpressionMatch found =
            QRegularExpression(QStringLiteral("images (\\d+) loaded (\\d+) svg (\\d+) wide (\\w+)"))
                .match(dom.out);
        QVERIFY2(found.hasMatch(), qPrintable(dom.out.right(400)));
        const SClassReport report = FixtureReport();
        QCOMPARE(found.captured(1).toInt(), report.hardest.size());
        QCOMPARE(found.captured(2), found.captured(1));
        QVERIFY(found.captured(3).toInt() >= 4);
        QCOMPARE(found.captured(4), QStringLiteral("false"));

        // A screenshot to look at: QUELLIX_REPORT_SHOTS keeps it.
        const QString shots = qEnvironmentVariable("QUELLIX_REPORT_SHOTS", m_dir.path());
        // Without the variable the picture goes to m_dir and is removed with it.
        const QString shot = QDir(shots).filePath(QStringLiteral("report-browser.png"));
        const SRun screenshot =
            Run(chromium, common + QStringList{QStringLiteral("--screenshot=") + shot,
                                               QStringLiteral("--window-size=1000,3600"),
                                               QUrl::fromLocalFile(html).toString()});
        QCOMPARE(screenshot.status, 0);
        const QImage image(shot);
        QVERIFY(!image.isNull());
        // The charts' accuracy bars and the molecules' grey background are on it.
        const QRgb accuracy = AccuracyColour().rgb();
        // Every second pixel of every second row is looked at, a quarter of them: 100 hits stand
        // for about 400 pixels of the bars' colour. The match is exact, so the blended pixels at
        // edges do not count.
        int bars = 0;
        int grey = 0;
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2) {
                const QRgb c = image.pixel(x, y);
                bars += c == accuracy;
                // A half grey may come out as 127 or 128, by rounding.
                grey += c == qRgb(128, 128, 128) || c == qRgb(127, 127, 127);
            }
        }
        QVERIFY(bars > 100);
        QVERIFY(grey > 1000);
    }

    // Every name is text on the page, in the tables and in the charts' titles; none runs. The
    // page in chromium is read by a frame of the test's own, the PDF by pdftotext.
    void hostileNames() {
        const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
        if (chromium.isEmpty())
            QSKIP("chromium is not installed (tools/setup.sh installs it)");
        const QString csv = Path(QStringLiteral("hostile.csv"));
        const QString longCsv = Path(QStringLiteral("long.csv"));
        for (const auto& [path, names] : {std::pair(csv, HostileNames() << kOverridden),
                                          std::pair(longCsv, QStringList{kLongName})}) {
            // The file closes at the end of each round, so the rows are on disk before the program
            // reads them.
            QFile input(path);
            QVERIFY(input.open(QIODevice::WriteOnly));
            input.write(FileOf(names));
        }
        const QString html = Path(QStringLiteral("hostile.html"));
        const QString pdf = Path(QStringLiteral("hostile.pdf"));
        const QString longPdf = Path(QStringLiteral("long.pdf"));
        // The page takes both files at once. The PDFs are made apart, so the pages that the long
        // name fills do not get into the text searched for the others.
        for (const QStringList& arguments :
             {QStringList{QStringLiteral("--html"), html, csv, longCsv},
              QStringList{QStringLiteral("--pdf"), pdf, csv},
              QStringList{QStringLiteral("--pdf"), longPdf, longCsv}}) {
            const SRun run = Report(arguments);
            QVERIFY2(run.status == 0, qPrintable(run.err));
        }

        const QString visible = QStringLiteral("Eve⟨U+202E⟩evil");
        // Without the overridden name, which is not on the page as typed and is looked for in its
        // visible form.
        const QStringList names = HostileNames() << kLongName;
        QFile frame(Path(QStringLiteral("hostile-frame.html")));
        QVERIFY(frame.open(QIODevice::WriteOnly));
        // For each name the script gives one digit, 1 if it is found and 0 if not: text looks in
        // the body's text, svg for a chart title equal to the whole name. It also counts the
        // script elements and those with an onerror attribute, and tells in two digits whether the
        // raw override and its visible form are there. Names and visible form go in with one arg
        // call, so a percent sign in a name would not be taken for a place mark.
        frame.write(QStringLiteral(R"(<!DOCTYPE html><html><body>
<iframe id="r" src="hostile.html" style="width:900px;height:900px"></iframe>
<pre id="out">waiting</pre>
<script>
var names = %1;
document.getElementById('r').onload = function () {
  var d = this.contentDocument;
  var text = d.body.textContent;
  var titles = Array.from(d.querySelectorAll('svg title')).map(function (t) { return t.textContent; });
  document.getElementById('out').textContent = 'title=' + d.title +
    ' scripts=' + d.querySelectorAll('script').length +
    ' handlers=' + d.querySelectorAll('[onerror]').length +
    ' text=' + names.map(function (n) { return text.indexOf(n) >= 0 ? 1 : 0; }).join('') +
    ' svg=' + names.map(function (n) { return titles.indexOf(n) >= 0 ? 1 : 0; }).join('') +
    ' override=' + (text.indexOf('\u202e') >= 0 ? 1 : 0) + (text.indexOf('%2') >= 0 ? 1 : 0);
};
</script></body></html>)")
                        .arg(NamesScript(names), visible)
                        .toUtf8());
        frame.close();
        const SRun dom =
            Run(chromium, ChromiumOptions() << QStringLiteral("--dump-dom")
                                            << QUrl::fromLocalFile(frame.fileName()).toString());
        QCOMPARE(dom.status, 0);
        // Five hostile names and the long one make "111111"; a 0 tells by its place which name is
        // missing.
        const QString all(names.size(), u'1');
        const QRegularExpressionMatch found =
            QRegularExpression(QStringLiteral("title=(.*) scripts=(\\d+) handlers=(\\d+) "
                                              "text=(\\d+) svg=(\\d+) override=(\\d+)"))
                .match(dom.out);
        QVERIFY2(found.hasMatch(), qPrintable(dom.out.left(1500)));
        QCOMPARE(found.captured(1), CReportTexts::Title());
        QCOMPARE(found.captured(2), QStringLiteral("0"));
        QCOMPARE(found.captured(3), QStringLiteral("0"));
        QCOMPARE(found.captured(4), all);
        QCOMPARE(found.captured(5), all);
        // The overridden name is left out, and shown with the override written out.
        QCOMPARE(found.captured(6), QStringLiteral("01"));

        // In the order drawn, so that a cell's lines come one after the other.
        const SRun text =
            Run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
        QCOMPARE(text.status, 0);
        // Narrow cells break names anywhere: they are compared without their white space.
        const QRegularExpression space(QStringLiteral("\\s"));
        const QString letters = QString(text.out).remove(space);
        for (const QString& name : HostileNames())
            QVERIFY2(letters.contains(QString(name).remove(space)), qPrintable(name));
        QVERIFY(letters.contains(visible));
        QVERIFY(!letters.contains(QChar(0x202E)));
        const SRun longText = Run(QStringLiteral("pdftotext"), {longPdf, QStringLiteral("-")});
        // The whole name in the table; the chart's title holds its start, cut short with "…".
        const QStringList titles = longText.out.split(u'\n').filter(QStringLiteral("…"));
        // Exactly one line with the sign for cut text is expected: the chart's title, and no list.
        QCOMPARE(titles.size(), 1);
        // Every list that names the student (the table, who needs help, who chose) has it whole.
        const qsizetype inLists = longText.out.count(QStringLiteral("Long")) -
                                  titles.front().count(QStringLiteral("Long"));
        // The name is 2048 times "Long". Once the title's share is taken off, three full lists
        // would leave 6144; a list that lost part of the name leaves a remainder.
        QVERIFY(inLists >= 2048);
        QCOMPARE(inLists % 2048, 0);
    }
};

// A core application is enough, for the drawing is done in the child processes; QImage reads the
// screenshot without a GUI application.
QTEST_GUILESS_MAIN(TestReportProgram)
#include "tst_reportprogram.moc"
