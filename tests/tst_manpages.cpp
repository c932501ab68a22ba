// The manual pages keep step with the programs: every option that a program's --help lists has
// its entry in the OPTIONS section of its page, and the page lists no option the program lacks.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

using OptionSet = QSet<QString>;

// Long enough for a loaded machine; a program without --help opens its window and never ends.
constexpr int kProgramEndMs = 60000;

const QRegularExpression kOptionName(QStringLiteral("(?<![\\w-])(--?[A-Za-z][\\w-]*)"));

OptionSet OptionNames(const QString& text) {
    OptionSet names;
    for (const QRegularExpressionMatch& match : kOptionName.globalMatch(text))
        names.insert(match.captured(1));
    return names;
}

// "  -h, --help      Displays ..." and "  --json N  trial N ...": the names before the gap that
// starts the description. Continuation lines are indented deeper and start with no dash.
OptionSet HelpOptions(const QString& help) {
    static const QRegularExpression optionLine(QStringLiteral("^ {1,4}(-\\S.*?)(?: {2,}|$)"),
                                               QRegularExpression::MultilineOption);
    OptionSet names;
    for (const QRegularExpressionMatch& match : optionLine.globalMatch(help)) {
        for (const QString& entry : match.captured(1).split(QStringLiteral(", ")))
            names += OptionNames(entry.section(QLatin1Char(' '), 0, 0));
    }
    return names;
}

// The tag line after each .TP of the OPTIONS section, with the man escapes taken out.
OptionSet ManPageOptions(const QString& page) {
    static const QRegularExpression fontEscape(QStringLiteral("\\\\f[BIRP]"));
    OptionSet names;
    bool inOptions = false;
    bool tagFollows = false;
    for (const QString& line : page.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String(".SH")) || line.startsWith(QLatin1String(".SS"))) {
            inOptions = line == QLatin1String(".SH OPTIONS");
        } else if (inOptions && line == QLatin1String(".TP")) {
            tagFollows = true;
        } else if (tagFollows) {
            QString tag = line.section(QLatin1Char(' '), 1);
            tag.replace(QLatin1String("\\-"), QLatin1String("-")).remove(fontEscape);
            names += OptionNames(tag);
            tagFollows = false;
        }
    }
    return names;
}

QString Listed(const OptionSet& names) {
    QStringList sorted(names.cbegin(), names.cend());
    sorted.sort();
    return sorted.join(QLatin1Char(' '));
}

} // namespace

class TestManPages : public QObject {
    Q_OBJECT

private slots:
    void optionsMatchHelp_data();
    void optionsMatchHelp();
};

void TestManPages::optionsMatchHelp_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("page");
    QTest::newRow("quellix") << QStringLiteral(QUELLIX_PATH) << QStringLiteral(QUELLIX_MAN_PAGE);
    QTest::newRow("quellix-models")
        << QStringLiteral(QUELLIX_MODELS_PATH) << QStringLiteral(QUELLIX_MODELS_MAN_PAGE);
    QTest::newRow("quellix-report")
        << QStringLiteral(QUELLIX_REPORT_PATH) << QStringLiteral(QUELLIX_REPORT_MAN_PAGE);
}

void TestManPages::optionsMatchHelp() {
    QFETCH(QString, program);
    QFETCH(QString, page);

    QProcess process;
    process.start(program, {QStringLiteral("--help")});
    const bool ended = process.waitForFinished(kProgramEndMs);
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    QVERIFY2(ended, qPrintable(program + QStringLiteral(" --help did not end")));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    const OptionSet helpOptions = HelpOptions(QString::fromUtf8(process.readAllStandardOutput()));
    QVERIFY2(helpOptions.contains(QStringLiteral("--help")),
             qPrintable(QStringLiteral("--help lists no options: ") + Listed(helpOptions)));

    QFile file(page);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const OptionSet pageOptions = ManPageOptions(QString::fromUtf8(file.readAll()));

    const OptionSet undocumented = helpOptions - pageOptions;
    QVERIFY2(undocumented.isEmpty(),
             qPrintable(QStringLiteral("not in the manual page: ") + Listed(undocumented)));
    const OptionSet unknown = pageOptions - helpOptions;
    QVERIFY2(unknown.isEmpty(), qPrintable(QStringLiteral("not in --help: ") + Listed(unknown)));
}

QTEST_GUILESS_MAIN(TestManPages)
#include "tst_manpages.moc"
