// The program's command line, run as a user runs it: help and version print and end without a
// display; mistakes print the reason and the usage and end with status 2 before any window.

#include "common/BuildInfo.h"

#include <QProcess>
#include <QtTest>

namespace {

// These go in front of a row's own arguments, so that Qt's option pair has to be consumed before
// the program judges the rest.
const QStringList kOffscreen{QStringLiteral("-platform"), QStringLiteral("offscreen")};
// The macro is pasted between string literals, so it must itself be a literal. The line break
// belongs to the expected text: a program printing "1.2.1" would not pass for version "1.2",
// although stdout is compared by its start.
const QString kVersionLine = QStringLiteral("Quellix " QUELLIX_VERSION "\n");
// As the mistake lists them: English first.
const QString kLanguages =
    QStringLiteral("en," QUELLIX_TRANSLATIONS).replace(QLatin1Char(','), QStringLiteral(", "));

} // namespace

// Qt Test pairs a slot with the one named after it plus _data and calls it once for each row, and
// each row starts a fresh process. The rows share m_dir, which the runs must leave empty: a file
// written by one run would also fail the rows that check the folder after it.
class TestCommandLine : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Runs the program in the test's folder without any display, as a user on a terminal would,
    // and checks its exit status and what it printed: stdout begins with out, or stderr gives
    // the mistake and the usage.
    // Starts the program in the test's folder without any display: a window could not open,
    // and Qt would end the program if it tried.
    void StartWithoutDisplay(QProcess& quellix, const QString& program,
                             const QStringList& arguments) {
        // Starting from the inherited environment keeps what the program needs to load, such as
        // library paths; just the display settings are taken out.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM goes too: if the tests themselves run with it set to offscreen, a window
        // opened by mistake would otherwise succeed unnoticed.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        // LC_ALL overrides LANG and the other LC_ variables, so the encoding is UTF-8 whatever the
        // machine uses. valueNotInTheEncoding() depends on it: the byte 0xFF is invalid in UTF-8
        // but a letter in Latin-1.
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        quellix.setProcessEnvironment(environment);
        // Relative names such as r.csv resolve here, so a results file created too early would
        // turn up in the folder the callers list afterwards.
        quellix.setWorkingDirectory(m_dir.path());
        // start() returns at once; the caller has to wait, and a program that could not be started
        // shows up there as a failed wait.
        quellix.start(program, arguments);
    }

    // The status picks the stream to judge: out is compared for 0, error for anything else. A
    // failing QVERIFY or QCOMPARE returns from this helper alone and not from the test, so the
    // callers make it their last statement.
    void CheckRun(const QString& program, const QStringList& arguments, int status,
                  const QString& out, const QString& error) {
        QProcess quellix;
        StartWithoutDisplay(quellix, program, arguments);
        // A program that went on to its event loop would not end by itself; after 60 seconds the
        // wait gives false and the row fails. Waiting first also means both streams are complete
        // when they are read.
        QVERIFY(quellix.waitForFinished(60000));
        const QString stdOut = QString::fromLocal8Bit(quellix.readAllStandardOutput());
        const QString stdErr = QString::fromLocal8Bit(quellix.readAllStandardError());

        // An exit code means something after a normal exit alone, so a crash is ruled out before
        // the code is compared.
        QCOMPARE(quellix.exitStatus(), QProcess::NormalExit);
        QCOMPARE(quellix.exitCode(), status);
        if (status == 0) {
            // The help goes on after "Usage: ", so the start is enough; on failure the message
            // shows what was really printed.
            QVERIFY2(stdOut.startsWith(out), qPrintable(stdOut));
            // Stderr need not be empty, as Qt may warn there; what must not appear is the usage
            // that goes with a mistake.
            QVERIFY2(!stdErr.contains(QStringLiteral("Usage: ")), qPrintable(stdErr));
        } else {
            // The reason, then the usage with every option; Qt may have warned before.
            QVERIFY2(stdOut.isEmpty(), qPrintable(stdOut));
            // A long mistake is given by its start; the usage follows it.
            const qsizetype at = stdErr.indexOf(error);
            QVERIFY2(at >= 0, qPrintable(stdErr));
            // The blank line between reason and usage is searched from the reason onwards, so that
            // one in an earlier Qt warning does not count. Without any, indexOf gives -1, which is
            // not greater than at.
            QVERIFY2(stdErr.indexOf(QStringLiteral("\n\n"), at) > at, qPrintable(stdErr));
            // The " <" matters: a reason such as "Missing value after '--results'." also names the
            // option, but just the usage shows it with its value.
            QVERIFY(stdErr.contains(QStringLiteral("--results <")));
        }
        // Refused before anything was opened.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    }

private slots:
    // When initTestCase() fails, Qt Test skips the other test functions, so no run starts without
    // a folder of its own.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Rows with status 0 leave error empty and rows with status 2 leave out empty, matching the
    // branch CheckRun() takes for each.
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
        // Qt's options come in three shapes here: value joined with =, no value, and value as the
        // next argument. None of them may be reported in place of --bogus.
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
        // An empty value is still a value, so this gets another message than the row above, where
        // the argument is missing altogether.
        QTest::newRow("--results with an empty name") << QStringList{"--results", ""} << 2 << ""
                                                      << "--results needs a file name.";
        QTest::newRow("--student without --results")
            << QStringList{"--student", "Jo"} << 2 << ""
            << "--student is only used together with --results.";
        QTest::newRow("unknown language")
            << QStringList{"--language", "xx"} << 2 << ""
            << "Unknown language 'xx'. Quellix speaks " + kLanguages + ".";
        // Codes have to match exactly: de is accepted in a later row, de_DE is not shortened to
        // it.
        QTest::newRow("a language by its locale name")
            << QStringList{"--language", "de_DE"} << 2 << ""
            << "Unknown language 'de_DE'. Quellix speaks " + kLanguages + ".";
        // A valid language must neither stop --version nor change the line it prints.
        QTest::newRow("--language, then --version")
            << QStringList{"--language", "fr", "--version"} << 0 << kVersionLine << "";
        // The rows below share this message. Line feed, tab, escape and DEL are control characters
        // in Unicode; the line and paragraph separators, U+2028 and U+2029, have categories of
        // their own, so a test for control characters alone would let those two through.
        const QString control = QStringLiteral(
            "The student name must not contain control characters such as line breaks or tabs.");
        QTest::newRow("student name with a line feed")
            << QStringList{"--results", "r.csv", "--student", "Jo\nDoe"} << 2 << "" << control;
        // The tab stands at the very start, where trimming the name would remove it silently; it
        // has to be refused instead.
        QTest::newRow("student name with a leading tab")
            << QStringList{"--results", "r.csv", "--student", "\t=1+1"} << 2 << "" << control;
        // Here --student comes before --results, so the check must not depend on their order.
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
        // The same file both times, written in both forms: repetition itself is the mistake, not a
        // conflict between the values.
        QTest::newRow("--results twice, once with =")
            << QStringList{"--results=a.csv", "--student", "Jo", "--results", "a.csv"} << 2 << ""
            << "--results is given more than once.";
        QTest::newRow("--student twice")
            << QStringList{"--student", "Ann", "--results", "r.csv", "--student", "Ben"} << 2 << ""
            << "--student is given more than once.";
        QTest::newRow("--language twice")
            << QStringList{"--language", "de", "--language", "fr"} << 2 << ""
            << "--language is given more than once.";
        // The range 0-45 is fine and 85 is the first index past the end, as 85 trials are numbered
        // 0 to 84.
        QTest::newRow("a trial out of range")
            << QStringList{"--results", "r.csv", "--trials", "0-45,85"} << 2 << ""
            << "There is no trial 85: the trials run from 0 to 84.";
        QTest::newRow("not a trial index")
            << QStringList{"--trials", "water"} << 2 << ""
            << "'water' in --trials is neither a trial index nor a range such as 0-45.";
        QTest::newRow("an unknown question kind")
            << QStringList{"--questions", "angles"} << 2 << ""
            << "Unknown question kind 'angles' in --questions. The kinds are angle, "
               "bonded_atoms, hybridization.";
        // Water is accepted and the second name reported. The expected text stops after a few
        // molecules, since CheckRun() looks for the start of the mistake.
        QTest::newRow("an unknown molecule")
            << QStringList{"--molecules", "Water,Unobtainium"} << 2 << ""
            << "Unknown molecule 'Unobtainium' in --molecules. The molecules are "
               "3,4-dimethyl-1-pentene, Acetic Acid, Acetone, ";
        // Each filter is valid by itself, but no trial passes both. The message names --questions
        // first, although --molecules was typed first.
        QTest::newRow("an empty pool")
            << QStringList{"--molecules", "Water", "--questions", "hybridization"} << 2 << ""
            << "No trial matches all of --questions hybridization --molecules Water: the pool "
               "is empty.";
        // The names are read in the chosen language as well: Wasser passes, and the complaint
        // about Blei comes in German.
        QTest::newRow("the mistake in the language asked for")
            << QStringList{"--language", "de", "--molecules", "Wasser,Blei"} << 2 << ""
            << "Unbekanntes Molekül 'Blei' in --molecules.";
        // The rows fill %1 with the rejected text. 0 and 1001 lie just outside the two ends of the
        // range.
        const QString blocks =
            QStringLiteral("--blocks needs a whole number from 1 to 1000, not '%1'.");
        QTest::newRow("no blocks") << QStringList{"--blocks", "0"} << 2 << "" << blocks.arg("0");
        QTest::newRow("too many blocks")
            << QStringList{"--blocks", "1001"} << 2 << "" << blocks.arg("1001");
        QTest::newRow("blocks not a number")
            << QStringList{"--blocks", "ten"} << 2 << "" << blocks.arg("ten");
        QTest::newRow("--deck with an empty name") << QStringList{"--deck", ""} << 2 << ""
                                                   << "--deck needs a file name.";
        const QString seed =
            QStringLiteral("--seed needs a whole number from 0 to 4294967295, not '%1'.");
        // The value begins with a dash, yet it must be taken as the seed and not reported as an
        // unknown option.
        QTest::newRow("a negative seed")
            << QStringList{"--seed", "-1"} << 2 << "" << seed.arg("-1");
        // 4294967296 is 2^32, one more than the largest allowed seed; cut down to 32 bits it would
        // silently become 0.
        QTest::newRow("a seed beyond 32 bits")
            << QStringList{"--seed", "4294967296"} << 2 << "" << seed.arg("4294967296");
        QTest::newRow("a seed with a fraction")
            << QStringList{"--seed", "5.5"} << 2 << "" << seed.arg("5.5");
    }

    void run() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, error);
        CheckRun(QStringLiteral(QUELLIX_PATH), arguments, status, out, error);
    }

    // A file name whose bytes are not UTF-8 would name another file once decoded, and a student
    // name would be written as another: refused.
    void valueNotInTheEncoding_data() {
        // A QString holds characters, not raw bytes, so an invalid byte cannot be passed as a
        // normal argument. The shell's printf produces it instead, from an octal escape: \377 is
        // 0xFF and \366 is 0xF6.
        QTest::addColumn<QString>("arguments"); // for the shell, with printf escapes
        QTest::addColumn<QString>("error");
        // The message shows the decoded name, with the replacement character U+FFFD where the bad
        // byte was.
        const QString file = QStringLiteral("The file name given with --results, r\uFFFD.csv, is "
                                            "not valid in the system's character encoding.");
        QTest::newRow("--results FILE") << R"sh(--results "$(printf 'r\377.csv')")sh" << file;
        // The -- ends printf's own options; without it the format, which starts with dashes, could
        // be taken for one.
        QTest::newRow("--results=FILE") << R"sh("$(printf -- '--results=r\377.csv')")sh" << file;
        QTest::newRow("--student NAME")
            << R"sh(--results r.csv --student "$(printf 'J\366rg')")sh"
            << QStringLiteral("The name given with --student, J\uFFFDrg, is not valid in the "
                              "system's character encoding.");
    }

    void valueNotInTheEncoding() {
        QFETCH(QString, arguments);
        QFETCH(QString, error);
        // With sh -c, the argument after the command text becomes $0, so the program's path needs
        // no quoting inside the script. exec replaces the shell, which makes the exit status and
        // both streams the program's own.
        CheckRun(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), QStringLiteral("exec \"$0\" ") + arguments,
                  QStringLiteral(QUELLIX_PATH)},
                 2, QString(), error);
    }

    // A deck the drill cannot ask whole is refused before any window: one line per fault,
    // naming the program, the deck and the row, without the usage.
    void refusedDeck_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("complaint"); // the start of the one line
        const QString bad = QStringLiteral(QUELLIX_DECK_FIXTURES "/catalogue.csv");
        QTest::newRow("a row that cannot be asked")
            << QStringList{"--deck", bad}
            << QStringLiteral("quellix: %1: line 8 (Broken): ").arg(bad);
        // The expected text ends before the cause, so the wording of the system's error is left
        // open.
        const QString missing = QStringLiteral(QUELLIX_DECK_FIXTURES "/no-such-deck.csv");
        QTest::newRow("no such file")
            << QStringList{"--deck", missing}
            << QStringLiteral("quellix: %1: cannot read it: ").arg(missing);
        // The names are checked against the deck given, even though --deck comes after
        // --molecules. Water passes; Methane is reported, without a deck or row in the line.
        QTest::newRow("a molecule not in the deck")
            << QStringList{"--molecules", "Water,Methane", "--deck",
                           QStringLiteral(QUELLIX_DECK_FIXTURES "/askable.csv")}
            << QStringLiteral("quellix: Unknown molecule 'Methane' in --molecules.");
    }
    // CheckRun() does not fit here because it demands the usage after the reason; this checks the
    // opposite, a single line and nothing else.
    void refusedDeck() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, complaint);
        QProcess quellix;
        StartWithoutDisplay(quellix, QStringLiteral(QUELLIX_PATH), arguments);
        QVERIFY(quellix.waitForFinished(60000));
        const QString stdErr = QString::fromLocal8Bit(quellix.readAllStandardError());
        QCOMPARE(quellix.exitStatus(), QProcess::NormalExit);
        QCOMPARE(quellix.exitCode(), 2);
        QCOMPARE(quellix.readAllStandardOutput(), QByteArray());
        QVERIFY2(stdErr.startsWith(complaint), qPrintable(stdErr));
        // One line break in all of stderr rules out the usage and a second complaint, and also any
        // Qt warning, which CheckRun() would tolerate.
        QCOMPARE(stdErr.count(QLatin1Char('\n')), 1);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    }

    // The help lists every option with its value and what it does, and nothing of Qt's.
    void helpListsTheOptions() {
        QProcess quellix;
        quellix.start(QStringLiteral(QUELLIX_PATH), {QStringLiteral("--help")});
        QVERIFY(quellix.waitForFinished(60000));
        const QString help = QString::fromLocal8Bit(quellix.readAllStandardOutput());
        // An option line is indented by two spaces and has an optional short form, the long form,
        // an optional value and then the first character of a description. An option without a
        // description does not match and so goes missing from the list; MultilineOption lets ^
        // match at each line.
        const QRegularExpression option(QStringLiteral(R"(^  (-\w, )?--[\w-]+( <\w+>)? +\S)"),
                                        QRegularExpression::MultilineOption);
        QStringList listed;
        // The match ends with one character of the description. "  --seed <n>   X" is simplified
        // to "--seed <n> X", and dropping the last word leaves "--seed <n>".
        for (const QRegularExpressionMatch& match : option.globalMatch(help))
            listed << match.captured(0).simplified().section(u' ', 0, -2);
        // Comparing whole lists fixes the order too, and an option added to the program fails here
        // until it is listed.
        QCOMPARE(listed, QStringList({"-h, --help", "-v, --version", "--results <file>",
                                      "--student <name>", "--language <code>", "--trials <list>",
                                      "--questions <list>", "--molecules <list>", "--deck <file>",
                                      "--blocks <n>", "--seed <n>"}));
        // The rule of the pool, in one sentence.
        QVERIFY(help.simplified().contains(QStringLiteral(
            "The drill draws from trials 0-45 when none of --trials, --questions and --molecules "
            "is given; otherwise from the set of --trials, or from all 85 trials without it, "
            "keeping only the trials that --questions and --molecules name.")));
        // Stands for Qt's own options, which the program accepts but must not advertise.
        QVERIFY(!help.contains(QStringLiteral("platform")));
    }
};

// The guiless main creates a QCoreApplication, so the test needs no display either.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
