// The program's command line, run as a user runs it: help and version print and end without a
// display; mistakes print the reason and the usage and end with status 2 before any window.

#include "common/BuildInfo.h"

#include <QProcess>
#include <QtTest>

namespace {

const QStringList kOffscreen{QStringLiteral("-platform"), QStringLiteral("offscreen")};
const QString kVersionLine = QStringLiteral("Quellix " QUELLIX_VERSION "\n");
// As the mistake lists them: English first.
const QString kLanguages =
    QStringLiteral("en," QUELLIX_TRANSLATIONS).replace(QLatin1Char(','), QStringLiteral(", "));

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Runs the program in the test's folder without any display, as a user on a terminal would,
    // and checks its exit status and what it printed: stdout begins with out, or stderr gives
    // the mistake and the usage.
    void CheckRun(const QString& program, const QStringList& arguments, int status,
                  const QString& out, const QString& error) {
        // No display at all: a window could not open, and Qt would end the program if it tried.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        QProcess quellix;
        quellix.setProcessEnvironment(environment);
        quellix.setWorkingDirectory(m_dir.path());
        quellix.start(program, arguments);
        QVERIFY(quellix.waitForFinished(60000));
        const QString stdOut = QString::fromLocal8Bit(quellix.readAllStandardOutput());
        const QString stdErr = QString::fromLocal8Bit(quellix.readAllStandardError());

        QCOMPARE(quellix.exitStatus(), QProcess::NormalExit);
        QCOMPARE(quellix.exitCode(), status);
        if (status == 0) {
            QVERIFY2(stdOut.startsWith(out), qPrintable(stdOut));
            QVERIFY2(!stdErr.contains(QStringLiteral("Usage: ")), qPrintable(stdErr));
        } else {
            // The reason, then the usage with every option; Qt may have warned before.
            QVERIFY2(stdOut.isEmpty(), qPrintable(stdOut));
            QVERIFY2(stdErr.contains(error + QStringLiteral("\n\nUsage: ")), qPrintable(stdErr));
            QVERIFY(stdErr.contains(QStringLiteral("--results <file>")));
        }
        // Refused before anything was opened.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void run_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");   // stdout starts with this
        QTest::addColumn<QString>("error"); // the mistake stderr gives

        QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: "
                                << "";
        QTest::newRow("-h") << QStringList{"-h"} << 0 << "Usage: "
                            << "";
        QTest::newRow("--version") << QStringList{"--version"} << 0 << kVersionLine << "";
        QTest::newRow("-v") << QStringList{"-v"} << 0 << kVersionLine << "";
        QTest::newRow("Qt's own option, then --help")
            << (kOffscreen + QStringList{"--help"}) << 0 << "Usage: "
            << "";
        QTest::newRow("Qt's own option with two dashes, then --version")
            << QStringList{"--platform", "offscreen", "--version"} << 0 << kVersionLine << "";
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << ""
                                        << "Unknown option 'bogus'.";
        QTest::newRow("Qt's own options, then an unknown one")
            << QStringList{"-style=fusion", "-reverse", "-display", ":99", "--bogus"} << 2 << ""
            << "Unknown option 'bogus'.";
        QTest::newRow("unknown option with a platform")
            << (kOffscreen + QStringList{"--bogus"}) << 2 << ""
            << "Unknown option 'bogus'.";
        QTest::newRow("unknown short option") << QStringList{"-x"} << 2 << ""
                                              << "Unknown option 'x'.";
        QTest::newRow("unexpected argument") << QStringList{"results.csv"} << 2 << ""
                                             << "Unexpected argument 'results.csv'.";
        QTest::newRow("--results without a file") << QStringList{"--results"} << 2 << ""
                                                  << "Missing value after '--results'.";
        QTest::newRow("--results with an empty name") << QStringList{"--results", ""} << 2 << ""
                                                      << "--results needs a file name.";
        QTest::newRow("--student without --results")
            << QStringList{"--student", "Jo"} << 2 << ""
            << "--student is only used together with --results.";
        QTest::newRow("unknown language")
            << QStringList{"--language", "xx"} << 2 << ""
            << "Unknown language 'xx'. Quellix speaks " + kLanguages + ".";
        QTest::newRow("a language by its locale name")
            << QStringList{"--language", "de_DE"} << 2 << ""
            << "Unknown language 'de_DE'. Quellix speaks " + kLanguages + ".";
        QTest::newRow("--language, then --version")
            << QStringList{"--language", "fr", "--version"} << 0 << kVersionLine << "";
        const QString control = QStringLiteral(
            "The student name must not contain control characters such as line breaks or tabs.");
        QTest::newRow("student name with a line feed")
            << QStringList{"--results", "r.csv", "--student", "Jo\nDoe"} << 2 << "" << control;
        QTest::newRow("student name with a leading tab")
            << QStringList{"--results", "r.csv", "--student", "\t=1+1"} << 2 << "" << control;
        QTest::newRow("student name with an escape")
            << QStringList{"--student", "Jo\x1b[2J", "--results", "r.csv"} << 2 << "" << control;
        QTest::newRow("student name with DEL")
            << QStringList{"--results", "r.csv", "--student", "Jo\x7f"} << 2 << "" << control;
        QTest::newRow("student name with a line separator")
            << QStringList{"--results", "r.csv", "--student", QStringLiteral("Jo\u2028Doe")} << 2
            << "" << control;
        QTest::newRow("student name with a paragraph separator")
            << QStringList{"--results", "r.csv", "--student", QStringLiteral("Jo\u2029")} << 2 << ""
            << control;
        // Which one was meant cannot be known; the other would be ignored without a word.
        QTest::newRow("--results twice")
            << QStringList{"--results", "a.csv", "--results", "b.csv"} << 2 << ""
            << "--results is given more than once.";
        QTest::newRow("--results twice, once with =")
            << QStringList{"--results=a.csv", "--student", "Jo", "--results", "a.csv"} << 2 << ""
            << "--results is given more than once.";
        QTest::newRow("--student twice")
            << QStringList{"--student", "Ann", "--results", "r.csv", "--student", "Ben"} << 2 << ""
            << "--student is given more than once.";
        QTest::newRow("--language twice")
            << QStringList{"--language", "de", "--language", "fr"} << 2 << ""
            << "--language is given more than once.";
    }

    void run() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, error);
        CheckRun(QStringLiteral(QUELLIX_PATH), arguments, status, out, error);
    }

    // A file name whose bytes are not UTF-8 would name another file once decoded: refused.
    void fileNameNotInTheEncoding_data() {
        QTest::addColumn<QString>("arguments"); // for the shell, with printf escapes
        QTest::newRow("--results FILE") << R"sh(--results "$(printf 'r\377.csv')")sh";
        QTest::newRow("--results=FILE") << R"sh("$(printf -- '--results=r\377.csv')")sh";
    }

    void fileNameNotInTheEncoding() {
        QFETCH(QString, arguments);
        CheckRun(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), QStringLiteral("exec \"$0\" ") + arguments,
                  QStringLiteral(QUELLIX_PATH)},
                 2, QString(),
                 QStringLiteral("The file name given with --results, r\uFFFD.csv, is not valid "
                                "in the system's character encoding."));
    }

    // The help lists every option with its value and what it does, and nothing of Qt's.
    void helpListsTheOptions() {
        QProcess quellix;
        quellix.start(QStringLiteral(QUELLIX_PATH), {QStringLiteral("--help")});
        QVERIFY(quellix.waitForFinished(60000));
        const QString help = QString::fromLocal8Bit(quellix.readAllStandardOutput());
        const QRegularExpression option(QStringLiteral(R"(^  (-\w, )?--[\w-]+( <\w+>)? +\S)"),
                                        QRegularExpression::MultilineOption);
        QStringList listed;
        for (const QRegularExpressionMatch& match : option.globalMatch(help))
            listed << match.captured(0).simplified().section(u' ', 0, -2);
        QCOMPARE(listed, QStringList({"-h, --help", "-v, --version", "--results <file>",
                                      "--student <name>", "--language <code>"}));
        QVERIFY(!help.contains(QStringLiteral("platform")));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
