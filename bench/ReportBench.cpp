#include "ReportBench.h"

#include "ProcStat.h"

#include "report/ClassReport.h"
#include "report/ResultsMerge.h"
#include "results/ResultsCsv.h"
#include "results/ResultsSchema.h"
#include "trials/TrialTable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimeZone>

#include <algorithm>
#include <unistd.h>
#include <vector>

namespace {

// A school's year: 30 classes of 28 students, each session a lesson of 100 answers.
constexpr int kStudents = 840;
constexpr int kSessionAnswers = 100;

const char kPythonReader[] = "import csv, sys\n"
                             "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                             "    print(sum(1 for _ in csv.reader(f)))\n";

bool WriteYear(const QString& path, int rows) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(CsvLine(ResultsColumnNames()));
    const QDateTime first(QDate(2025, 9, 1), QTime(8, 0), QTimeZone(3600));
    for (int i = 0; i < rows; ++i) {
        const int session = i / kSessionAnswers;
        const QDateTime start = first.addSecs(qint64(session) * 600);
        const QString student = QStringLiteral("Student %1").arg(session % kStudents);
        // Trials and answers spread as a class's are: mostly right, the wrong ones spread.
        const int trial = (i * 37 + session) % kTrialCount;
        const int chosen = (i * 7 + session) % 5 < 3 ? Trial(trial).correctAnswer : i % 4;
        file.write(CsvLine(ResultsRowCells(MakeResultsRow(
            IsoTimeWithOffset(start), student, i % kSessionAnswers + 1,
            start.addSecs(i % kSessionAnswers * 5), trial, chosen, 1.0 + (i % 97) / 10.0))));
    }
    return file.error() == QFile::NoError;
}

} // namespace

int RunReportChild(const QString& file) {
    QElapsedTimer timer;
    timer.start();
    CResultsMerge merge;
    merge.AddFile(file);
    const SClassReport report = BuildClassReport(merge.Result(), {});
    const double seconds = timer.nsecsElapsed() / 1e9;
    QTextStream(stdout) << "answers " << report.overview.accuracy.answers << " seconds " << seconds
                        << " peak " << ProcessStatusKb(getpid(), QStringLiteral("VmHWM"))
                        << Qt::endl;
    return merge.Result().error.isEmpty() ? 0 : 1;
}

SReportBench MeasureReport(int rows, int rounds) {
    SReportBench bench;
    bench.rows = rows;
    bench.rounds = rounds;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("year.csv"));
    if (!WriteYear(file, rows)) {
        bench.error = QStringLiteral("the results file could not be written");
        return bench;
    }
    std::vector<double> report;
    std::vector<double> python;
    for (int round = 0; round < rounds; ++round) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--report-child"), file});
        if (!child.waitForFinished(10 * 60 * 1000) || child.exitCode() != 0) {
            bench.error = QStringLiteral("the report child failed");
            return bench;
        }
        QString line = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
        QTextStream in(&line);
        QString key;
        int answers = 0;
        double seconds = 0.0;
        long peak = 0;
        in >> key >> answers >> key >> seconds >> key >> peak;
        if (in.status() != QTextStream::Ok || answers != rows) {
            bench.error = QStringLiteral("the report child said: ") + line;
            return bench;
        }
        report.push_back(seconds);
        bench.reportPeakKb = std::max(bench.reportPeakKb, peak);

        QProcess reader;
        QElapsedTimer timer;
        timer.start();
        reader.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"), QString::fromLatin1(kPythonReader), file});
        if (!reader.waitForFinished(10 * 60 * 1000) || reader.exitCode() != 0 ||
            reader.readAllStandardOutput().trimmed().toInt() != rows + 1) {
            bench.error = QStringLiteral("python3's csv reader failed");
            return bench;
        }
        python.push_back(timer.nsecsElapsed() / 1e9);
    }
    bench.reportSeconds = Median(report);
    bench.pythonSeconds = Median(python);
    return bench;
}
