/*
 * Measures how long a class report takes over generated results files, beside a plain CSV read in
 * Python. For each shape MeasureReport has WriteYear make the files, and MeasureShape sends four
 * contenders through RunOnce in every round, taking medians after the last. RunReportChild is the
 * far side of the core contender: it runs in a process of its own and prints the line that CoreRun
 * parses, so those two must keep the same format. An error ends its shape, and the next one is
 * still measured.
 */
#include "ReportBench.h"

#include "MeasuredRun.h"
#include "ProcStat.h"

#include "drill/Scoring.h"
#include "report/ClassReport.h"
#include "report/ResultsMerge.h"
#include "results/ResultsCsv.h"
#include "results/ResultsSchema.h"
#include "trials/TableCatalogue.h"
#include "trials/TrialTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimeZone>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Students of a school, or of one class, with lessons of 100 answers: each lesson a session of
// each student of a class, all written to the class's file.
struct SYearShape {
    const char* name;
    const char* folder; // where --report-keep puts its files
    int students;
    int classSize;
};
const SYearShape kShapes[] = {
    {"a school year, 30 classes of 28 students, a file each", "school-year", 840, 28},
    {"a heavy class, 28 students, one file", "heavy-class", 28, 28}};
constexpr int kLessonAnswers = 100;
constexpr int kSecondsPerAnswer = 8;
// The last of 28 students starts 27 * 7 = 189 seconds late and gives the hundredth answer 99 * 8 =
// 792 seconds after that, so a lesson stays within its hour.
constexpr int kStudentStartGap = 7; // seconds between the sessions of a lesson
constexpr int kFirstLessonHour = 8;
constexpr int kLessonHours = 7;

// The school year 2025–26: weekdays from September to June, less these holidays.
struct SHoliday {
    // Both ends belong to the holiday.
    int firstMonth, firstDay;
    int lastMonth, lastDay;
};
const SHoliday kHolidays[] = {
    {10, 20, 10, 31}, // autumn
    {12, 22, 1, 2},   // Christmas
    {2, 16, 2, 20},   // winter
    {4, 6, 4, 17},    // Easter
};
const QDate kYearStart(2025, 9, 1);
const QDate kYearEnd(2026, 6, 30);

// Months from September on fall in 2025, the others in 2026, so the Christmas entry runs from 22
// December 2025 to 2 January 2026 and the comparison of dates holds across the new year.
QDate InYear(int month, int day) {
    return QDate(month >= kYearStart.month() ? kYearStart.year() : kYearEnd.year(), month, day);
}

std::vector<QDate> SchoolDays() {
    std::vector<QDate> days;
    for (QDate day = kYearStart; day <= kYearEnd; day = day.addDays(1)) {
        const bool holiday =
            std::any_of(std::begin(kHolidays), std::end(kHolidays), [&](const SHoliday& h) {
                return day >= InYear(h.firstMonth, h.firstDay) &&
                       day <= InYear(h.lastMonth, h.lastDay);
            });
        // Qt counts Monday as 1 and Sunday as 7.
        if (day.dayOfWeek() <= 5 && !holiday)
            days.push_back(day);
    }
    return days;
}

// Counts every record, the header of each file included. newline='' leaves the line ends to the
// csv module, as it requires.
const char kPythonReader[] = "import csv, sys\n"
                             "rows = 0\n"
                             "for name in sys.argv[1:]:\n"
                             "    with open(name, newline='', encoding='utf-8') as f:\n"
                             "        rows += sum(1 for _ in csv.reader(f))\n"
                             "print(rows)\n";

// The year's lessons spread over its school days: a class's lessons at even gaps, the classes
// on different days of each gap; two lessons of a day at different hours.
class CLessonTimes {
public:
    // At least one lesson, because Start divides by this number.
    CLessonTimes(int lessonsPerStudent) : m_lessons(std::max(1, lessonsPerStudent)) {}

    // The 182 school days and 10 lessons give a gap of 18: lesson 3 of class 20 falls on day 3 *
    // 182 / 10 + 20 % 18 = 54 + 2 = 56, at 8 + 23 % 7 = 10 o'clock. With more lessons than days
    // the gap is 0, and all classes share the day.
    QDateTime Start(int lesson, int schoolClass) const {
        const int days = static_cast<int>(m_days.size());
        const int gap = days / m_lessons;
        const int index = lesson * days / m_lessons + (gap > 0 ? schoolClass % gap : 0);
        // The clamp puts a lesson number of m_lessons or more on the last day instead of past the
        // list.
        const QDate day = m_days[std::min(index, days - 1)];
        const QTime time(kFirstLessonHour + (lesson + schoolClass) % kLessonHours, 0);
        // The offset of the day, as the drill writes it, summer time or not.
        const QDateTime local(day, time, m_zone);
        // Swaps the named zone for a fixed offset: one hour for a day in January, two for a day in
        // June.
        return local.toTimeZone(QTimeZone(local.offsetFromUtc()));
    }

private:
    std::vector<QDate> m_days = SchoolDays();
    QTimeZone m_zone{QByteArrayLiteral("Europe/Berlin")};
    int m_lessons;
};

// Writes rows answers of shape into dir, a file per class; the file names, or none on failure.
QStringList WriteYear(const QDir& dir, const SYearShape& shape, int rows) {
    const int classes = shape.students / shape.classSize;
    QStringList paths;
    // The files are closed, and so flushed, when this vector goes at the return, before any other
    // process reads them.
    std::vector<std::unique_ptr<QFile>> files;
    for (int c = 0; c < classes; ++c) {
        paths << dir.filePath(QStringLiteral("class-%1.csv").arg(c + 1, 2, 10, QLatin1Char('0')));
        files.push_back(std::make_unique<QFile>(paths.back()));
        if (!files.back()->open(QIODevice::WriteOnly))
            return {};
        files.back()->write(CsvLine(ResultsColumnNames()));
    }
    // Rounded up, so a remainder gets a sitting of its own: 250 rows make 3 sittings, the last of
    // 50 answers. The lessons per student are rounded up in the same way.
    const int sittings = (rows + kLessonAnswers - 1) / kLessonAnswers;
    const CLessonTimes lessons((sittings + shape.students - 1) / shape.students);
    for (int i = 0; i < rows; ++i) {
        // Row 123456 of the school year is answer 56 of sitting 1234, which is student 394 in
        // class 14, on lesson 1 and starting 2 * 7 = 14 seconds into it. All values follow from i
        // without random numbers, so equal rows and shape give equal files.
        const int sitting = i / kLessonAnswers;
        const int answer = i % kLessonAnswers;
        const int student = sitting % shape.students;
        const int schoolClass = student / shape.classSize;
        const QDateTime start = lessons.Start(sitting / shape.students, schoolClass)
                                    .addSecs(student % shape.classSize * kStudentStartGap);
        // Trials and answers spread as a class's are: mostly right, the wrong ones spread.
        const int trial = (i * 37 + sitting) % kTrialCount;
        // Three of the five remainders choose the correct answer; the others take i % 4, which may
        // hit the correct one too.
        const int chosen = (i * 7 + sitting) % 5 < 3 ? Trial(trial).correctAnswer : i % 4;
        files[schoolClass]->write(CsvLine(ResultsRowCells(
            MakeResultsRow(IsoTimeWithOffset(start), QStringLiteral("Student %1").arg(student + 1),
                           answer + 1, start.addSecs(answer * kSecondsPerAnswer),
                           ScoreAnswer(BuiltInTrials(), trial, chosen, 1.0 + (i % 97) / 10.0)))));
    }
    for (const auto& file : files) {
        if (file->error() != QFile::NoError)
            return {};
    }
    return paths;
}

// The interpreter itself: a launcher script in front of it would add its own start.
QString PythonInterpreter() {
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QStringLiteral("import sys; print(sys.executable)")});
    // An empty name makes MeasureReport give each shape an error instead of measuring it.
    if (!python.waitForFinished() || python.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(python.readAllStandardOutput()).trimmed();
}

// What a run must have given: empty when right. It may take the time the run reports itself.
using FRunCheck = QString (*)(const SMeasuredRun& run, qsizetype rows, double& seconds);

// For the runs that write a file: RunOnce looks at that file itself, and the time stays that of
// the whole process.
QString AnyRun(const SMeasuredRun&, qsizetype, double&) {
    return {};
}

// Replaces the process's time with the one the child took itself, which leaves out the program's
// start. The answer count must equal the rows written, so a run that dropped some does not count
// as fast.
QString CoreRun(const SMeasuredRun& run, qsizetype rows, double& seconds) {
    QString line = QString::fromLocal8Bit(run.output).trimmed();
    QTextStream in(&line);
    QString key;
    qsizetype answers = 0;
    in >> key >> answers >> key >> seconds;
    return in.status() == QTextStream::Ok && answers == rows
               ? QString()
               : QStringLiteral("the report child said: ") + line;
}

// Text that is no number converts to 0 and so fails the comparison.
QString PythonRun(const SMeasuredRun& run, qsizetype lines, double&) {
    return run.output.trimmed().toLongLong() == lines
               ? QString()
               : QStringLiteral("python3's csv reader counted ") +
                     QString::fromLocal8Bit(run.output.trimmed());
}

// One way of going through the files, its output file if any, and its times.
struct SContender {
    // Points to the member of the bench that takes this contender's results, so that one loop
    // serves all four.
    SReportLine SReportShapeBench::*line;
    QString program;
    QStringList arguments;
    QString output;
    FRunCheck check;
    qsizetype expected; // what check counts
    std::vector<double> seconds;
};

QString RunOnce(SContender& contender, SReportLine& line) {
    // Otherwise a file left by the round before could pass for this run's output.
    if (!contender.output.isEmpty())
        QFile::remove(contender.output);
    const SMeasuredRun run = RunMeasured(contender.program, contender.arguments);
    if (!run.error.isEmpty())
        return run.error;
    // A missing file has size 0 too, so this covers both cases.
    if (!contender.output.isEmpty() && QFileInfo(contender.output).size() == 0)
        return QStringLiteral("%1 was not written").arg(contender.output);
    double seconds = run.seconds;
    const QString wrong = contender.check(run, contender.expected, seconds);
    contender.seconds.push_back(seconds);
    // The peak is the highest of all rounds, while the time becomes their median.
    line.peakKb = std::max(line.peakKb, run.peakKb);
    return wrong;
}

void MeasureShape(const SYearShape& shape, int rows, int rounds, const QString& python,
                  const QDir& dir, SReportShapeBench& bench) {
    const QStringList files = WriteYear(dir, shape, rows);
    if (files.isEmpty()) {
        bench.error = QStringLiteral("the results files could not be written");
        return;
    }
    bench.files = static_cast<int>(files.size());
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    const QString html = dir.filePath(QStringLiteral("report.html"));
    const QString report = QStringLiteral(QUELLIX_REPORT_BINARY);
    SContender contenders[] = {
        {&SReportShapeBench::pdf,
         report,
         files + QStringList{QStringLiteral("--pdf"), pdf},
         pdf,
         AnyRun,
         0,
         {}},
        {&SReportShapeBench::html,
         report,
         files + QStringList{QStringLiteral("--html"), html},
         html,
         AnyRun,
         0,
         {}},
        {&SReportShapeBench::core,
         QCoreApplication::applicationFilePath(),
         QStringList{QStringLiteral("--report-child")} + files,
         QString(),
         CoreRun,
         rows,
         {}},
        {&SReportShapeBench::python,
         python,
         QStringList{QStringLiteral("-c"), QString::fromLatin1(kPythonReader)} + files,
         QString(),
         PythonRun,
         rows + files.size(),
         {}},
    };
    // Each round runs all four contenders, so a slow spell of the machine does not fall on one of
    // them alone.
    for (int round = 0; round < rounds; ++round) {
        for (SContender& contender : contenders) {
            // Empty after a good run; the first failure returns before any median is set.
            bench.error = RunOnce(contender, bench.*contender.line);
            if (!bench.error.isEmpty())
                return;
        }
    }
    for (SContender& contender : contenders)
        (bench.*contender.line).seconds = Median(contender.seconds);
    // Each run replaces its file, so these are the sizes from the last round.
    bench.pdfBytes = QFileInfo(pdf).size();
    bench.htmlBytes = QFileInfo(html).size();
}

} // namespace

int RunReportChild(const QStringList& files) {
    QElapsedTimer timer;
    // Started inside the process, so the time covers reading, merging and building the report, but
    // not loading the program.
    timer.start();
    CResultsMerge merge;
    for (const QString& file : files)
        merge.AddFile(file);
    const SClassReport report = BuildClassReport(merge.Result(), {});
    const double seconds = timer.nsecsElapsed() / 1e9;
    QTextStream(stdout) << "answers " << report.overview.accuracy.answers << " seconds " << seconds
                        << Qt::endl;
    // The exit code carries a merge error to RunMeasured, which turns anything but 0 into an error
    // of the run.
    return merge.Result().error.isEmpty() ? 0 : 1;
}

SReportBench MeasureReport(int rows, int rounds, const QString& keep) {
    SReportBench bench;
    bench.rounds = rounds;
    const QString python = PythonInterpreter();
    for (const SYearShape& shape : kShapes) {
        bench.shapes.emplace_back();
        // Holds only until the next emplace_back, which may move the shapes, so each pass takes it
        // anew.
        SReportShapeBench& done = bench.shapes.back();
        done.shape = QString::fromLatin1(shape.name);
        done.rows = rows;
        // Lives for one pass, so a shape's files are deleted before the next shape is written;
        // files under keep stay.
        QTemporaryDir temporary;
        const QString folder =
            keep.isEmpty() ? temporary.path() : QDir(keep).filePath(QLatin1String(shape.folder));
        if (python.isEmpty())
            done.error = QStringLiteral("python3 is not there");
        else if (!QDir().mkpath(folder))
            done.error = QStringLiteral("%1 cannot be made").arg(folder);
        else
            MeasureShape(shape, rows, rounds, python, QDir(folder), done);
    }
    return bench;
}
