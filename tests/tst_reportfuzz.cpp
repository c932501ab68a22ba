#include "ByteMutation.h"
#include "ReportHtml.h"

#include "report/ClassReport.h"
#include "report/ResultsMerge.h"
#include "results/ResultsReader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

// No input crashes the reader, the merge or the report: hostile files as a table, then seeded
// random mutations of real files for a fixed time (QUELLIX_FUZZ_SECONDS, 5 by default; the
// sanitizer run in CI gives it 60). A failing input is saved for replay.
namespace {

const QString kFixtures = QStringLiteral(QUELLIX_REPORT_FIXTURES);

QByteArray Fixture(const QString& name) {
    QFile file(kFixtures + u'/' + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Bytes that matter to CSV and to the cells: quotes, separators, line ends, the apostrophe and
// the formula signs, a byte-order mark, a NUL, bytes that are not UTF-8, and the hidden characters
// a name must not hold (a right-to-left override, a zero-width space).
const QList<QByteArray> kSpecials{"\"",
                                  ",",
                                  "\r",
                                  "\n",
                                  "\r\n",
                                  "'",
                                  "=",
                                  ";",
                                  "-",
                                  "\xEF\xBB\xBF",
                                  QByteArray(1, '\0'),
                                  "\xFF",
                                  "\xC3",
                                  "9",
                                  ".",
                                  "\xE2\x80\xAE",
                                  "\xE2\x80\x8B"};

// What a merge holds, answer by answer, as text.
QStringList Described(const SMergedResults& merged) {
    QStringList lines{merged.error, merged.files.join(u',')};
    for (const SMergedAnswer& answer : merged.answers) {
        const SMergedSession& session =
            merged.sessions.at(merged.sittings.at(answer.sitting).session);
        lines << QStringList{session.text,
                             session.start.toString(Qt::ISODateWithMs),
                             merged.StudentOf(answer),
                             QString::number(answer.answer),
                             merged.texts.at(answer.trialName),
                             QString::number(answer.kind),
                             merged.texts.at(answer.correctAnswer),
                             merged.texts.at(answer.chosenAnswer),
                             QString::number(answer.correct),
                             QString::number(answer.seconds, 'g', 17)}
                     .join(u'|');
    }
    for (const SLeftOutLine& line : merged.leftOut)
        lines << QStringLiteral("%1:%2 %3").arg(line.file).arg(line.line).arg(line.reason);
    return lines;
}

// Reads, merges and lays out the report; what it finds must hang together.
bool Survives(const QByteArray& bytes) {
    const SResultsContent content = CResultsReader::Read(bytes);
    for (const SSkippedLine& skipped : content.skipped) {
        if (skipped.line < 1 || skipped.reason.isEmpty())
            return false;
    }
    CResultsMerge merge;
    merge.Add(QStringLiteral("fuzz.csv"), content);
    merge.Add(QStringLiteral("again.csv"), content);
    // The merge's own quick reading of the file as it streams finds the same.
    CResultsMerge streamed;
    for (const QString& name : {QStringLiteral("fuzz.csv"), QStringLiteral("again.csv")}) {
        QBuffer file;
        file.setData(bytes);
        file.open(QIODevice::ReadOnly);
        streamed.Add(name, file);
    }
    if (Described(streamed.Result()) != Described(merge.Result()))
        return false;
    const SClassReport report = BuildClassReport(merge.Result(), {});
    // A row repeated within the file counts once, and the second file adds nothing.
    if (report.overview.accuracy.answers != merge.Result().answers.size() ||
        merge.Result().answers.size() > content.rows.size() ||
        report.overview.accuracy.correct > report.overview.accuracy.answers)
        return false;
    QBuffer page;
    page.open(QIODevice::WriteOnly);
    return WriteHtmlPage(page, report, {}).isEmpty() && page.data().endsWith("</html>\n");
}

} // namespace

class TestReportFuzz : public QObject {
    Q_OBJECT

private slots:
    void hostile_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray real = Fixture(QStringLiteral("class-a.csv"));
        const QByteArray header = real.left(real.indexOf('\n') + 1);
        QRandomGenerator random(26);
        QByteArray noise(4096, '\0');
        for (char& byte : noise)
            byte = char(random.bounded(256));
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("random bytes") << noise;
        QTest::newRow("random bytes after the header") << header + noise;
        QTest::newRow("truncated row") << real.left(real.size() / 2);
        QTest::newRow("1 MB field") << header + QByteArray(1 << 20, 'x') + ",\r\n";
        QTest::newRow("1 MB quoted field left open") << header + '"' + QByteArray(1 << 20, ',');
        QTest::newRow("only line ends") << QByteArray(100000, '\n');
        QTest::newRow("row cut off inside quotes, then rows")
            << real.left(real.indexOf("\"Cis-1,2-dibro") + 10) + "\r\n" + real.mid(header.size());
        QTest::newRow("a quote and line breaks before rows")
            << header + QByteArray("\"\n").repeated(1000) + real.mid(header.size());
        QTest::newRow("header again, answers again with other values")
            << real + header + QByteArray(real.mid(header.size())).replace(",0,", ",1,");
        QTest::newRow("semicolons and decimal commas")
            << QByteArray(real).replace(',', ';').replace(".", ",");
        QTest::newRow("huge numbers")
            << header + real.mid(header.size()).replace(",1,", ",99999999999999999999,");
    }

    void hostile() {
        QFETCH(QByteArray, bytes);
        QVERIFY(Survives(bytes));
    }

    void mutations() {
        const QList<QByteArray> seeds{Fixture(QStringLiteral("class-a.csv")),
                                      Fixture(QStringLiteral("class-b.csv"))};
        QVERIFY(!seeds.front().isEmpty());
        const int seconds = qEnvironmentVariableIntValue("QUELLIX_FUZZ_SECONDS");
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        QElapsedTimer timer;
        timer.start();
        int runs = 0;
        while (timer.elapsed() < 1000LL * (seconds > 0 ? seconds : 5)) {
            const QByteArray input = Mutate(seeds.at(runs % seeds.size()), random, kSpecials);
            ++runs;
            if (!Survives(input)) {
                QFile failing(QDir::temp().filePath(QStringLiteral("report-fuzz-failing.csv")));
                if (failing.open(QIODevice::WriteOnly))
                    failing.write(input);
                QFAIL(qPrintable(QStringLiteral("seed %1, run %2: see %3")
                                     .arg(seed)
                                     .arg(runs)
                                     .arg(failing.fileName())));
            }
        }
        qInfo("%d inputs from seed %u", runs, seed);
    }
};

QTEST_MAIN(TestReportFuzz)
#include "tst_reportfuzz.moc"
