/*
 * Turns the figures in SBenchResults into one Markdown table whose rows hold what was measured,
 * the value, the goal and whether it was met. ResultTable writes the machine line and the head,
 * then passes one list through the row functions, which append to it in a fixed order. An optional
 * part that is empty adds nothing, while a bench carrying an error gives a row with that error and
 * a bold no. CPU percentages and speeds are worked out here from raw seconds; the limits are
 * constants here, except those of a spin, which come with its SSpinBench.
 */
#include "ResultTable.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Highest f.ratio that counts as met. The goal column prints it with two decimals, so a finer
// limit would be judged exactly but shown rounded.
constexpr double kMaxFrameRatio = 0.70;
// A depth tie may go the other way on an edge pixel or two; 0.01 % of 800 × 600.
constexpr int kSamePicturePixels = 48;
// Still means nothing drawn and no CPU to speak of: 0.0 % as the table shows it.
constexpr double kMaxStillCpuPercent = 0.05;
// Exclusive: a start of exactly 0.5 s misses the goal.
constexpr double kMaxStartSeconds = 0.5;
// Counting frames over a spell may catch one more at an edge.
constexpr double kAboveRefreshTolerance = 0.02;
// Ticks come from a timer and a posted repaint: a little of each frame goes to getting there.
constexpr double kBelowTargetTolerance = 0.05;

// Fixed notation with a decimal point in any locale. Rounding is for display alone, as the
// verdicts compare the unrounded doubles: a ratio of 0.704 prints as 0.70 and still misses a limit
// of 0.70.
QString Number(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

QString Verdict(bool met) {
    return met ? QStringLiteral("yes") : QStringLiteral("**no**");
}

// One arg() call with four strings fills the places in a single pass, so a percent sign and digit
// inside a cell is not taken for a place. Cells go in unescaped: a | or a line break in one would
// break the row.
QString Row(const QString& what, const QString& measured, const QString& goal, const QString& met) {
    return QStringLiteral("| %1 | %2 | %3 | %4 |").arg(what, measured, goal, met);
}

// Share of one core, so several busy threads can pass 100: 2.5 s of CPU in 10 s is 25, 15 s is
// 150. An empty spell gives 0 instead of a division by zero.
double Percent(double cpuSeconds, double seconds) {
    return seconds > 0.0 ? 100.0 * cpuSeconds / seconds : 0.0;
}

// A failed trial gets its error row and the loop goes on, so the other trials still show.
void FrameRows(const SBenchResults& r, QStringList& rows) {
    for (const SFrameBench& f : r.frames) {
        const QString what =
            QStringLiteral("Frame, %1 (%2 atoms), 800 × 600, %3")
                .arg(f.trial)
                .arg(f.atoms)
                .arg(f.busyCore ? QStringLiteral("one core busy") : QStringLiteral("quiet"));
        if (!f.error.isEmpty()) {
            rows << Row(what, f.error, QString(), Verdict(false));
            continue;
        }
        // Up to 48 differing pixels read as the same picture. From 49 on the count is printed and
        // the row fails below, however fast the frame was.
        const QString picture = f.differingPixels <= kSamePicturePixels
                                    ? QStringLiteral("same picture")
                                    : QStringLiteral("%1 pixels differ").arg(f.differingPixels);
        // The swap's part is a difference: 12.0 ms for the view with 9.0 ms of drawing shows 3.0
        // ms. The first arg() takes places 1 to 5, and the two after it fill the lowest places
        // left, 6 and 7, so their order matters.
        rows << Row(
            what,
            QStringLiteral(
                "%1 ms, of which the swap and all beyond the drawing %2 ms; bare GLX %3 ms: "
                "**%4 ×**; the drawing alone %5 × (medians of %6 frames "
                "each; %7)")
                .arg(Number(f.viewMs, 1), Number(f.viewMs - f.drawMs, 1), Number(f.referenceMs, 1),
                     Number(f.ratio, 2), Number(f.drawRatio, 2))
                .arg(f.framesEach)
                .arg(picture),
            QStringLiteral("≤ %1 ×").arg(Number(kMaxFrameRatio, 2)),
            Verdict(f.ratio <= kMaxFrameRatio && f.differingPixels <= kSamePicturePixels));
    }
}

// With an error a single row stands for all four. Otherwise the start and the still spell are
// judged, and the other two rows carry a dash for want of a goal.
void AppRows(const SAppProbe& a, QStringList& rows) {
    if (!a.error.isEmpty()) {
        rows << Row(QStringLiteral("quellix under Xvfb"), a.error, QString(), Verdict(false));
        return;
    }
    rows << Row(QStringLiteral("Start to first instruction page"),
                QStringLiteral("%1 s").arg(Number(a.startToPageSeconds, 3)),
                QStringLiteral("< %1 s").arg(Number(kMaxStartSeconds, 1)),
                Verdict(a.startToPageSeconds < kMaxStartSeconds));
    rows << Row(QStringLiteral("Last Next to first molecule frame"),
                QStringLiteral("%1 s").arg(Number(a.nextToFrameSeconds, 3)), QStringLiteral("—"),
                QStringLiteral("—"));
    // Over 10 s the limit of 0.05 % leaves less than 5 ms of CPU time. A single frame fails the
    // row too, even if it cost next to nothing.
    const double stillCpu = Percent(a.stillCpuSeconds, a.stillSeconds);
    rows << Row(
        QStringLiteral("quellix still, %1 s").arg(Number(a.stillSeconds, 0)),
        QStringLiteral("%1 % of a core, %2 frames").arg(Number(stillCpu, 1)).arg(a.stillFrames),
        QStringLiteral("0 %, no frames"),
        Verdict(stillCpu < kMaxStillCpuPercent && a.stillFrames == 0));
    rows << Row(QStringLiteral("quellix spinning (its random first trial), %1 s")
                    .arg(Number(a.spinSeconds, 0)),
                QStringLiteral("%1 frames/s, %2 % of a core")
                    .arg(Number(a.spinFrames / a.spinSeconds, 1),
                         Number(Percent(a.spinCpuSeconds, a.spinSeconds), 0)),
                QStringLiteral("see the rows below"), QStringLiteral("—"));
}

// The spin must reach its goal and whatever more the renderer can give up to the refresh, and
// never run above the refresh; where the goal has a CPU ratio, spend at most that share of what
// the reference spends.
void SpinRows(const SBenchResults& r, QStringList& rows) {
    for (const SSpinBench& s : r.spins) {
        const QString what =
            QStringLiteral("Spinning, %1, 800 × 600, %2 s").arg(s.trial, Number(s.seconds, 0));
        if (!s.error.isEmpty()) {
            rows << Row(what, s.error, QString(), Verdict(false));
            continue;
        }
        const double fps = s.frames / s.seconds;
        const double cpu = Percent(s.cpuSeconds, s.seconds);
        // The goal's minimum is a floor, and above it the renderer's speed counts up to the
        // refresh. With a minimum of 45 at 60 Hz, a renderer able to give 52 makes the target 52,
        // one able to give 200 makes it 60, and one able to give 30 leaves it at 45.
        const double target = std::max(s.goal.minFps, std::min(s.refreshHz, s.rendererFps));
        // At 60 Hz with a target of 60 this accepts 57 to 61.2 frames/s.
        bool met = fps <= s.refreshHz * (1.0 + kAboveRefreshTolerance) &&
                   fps >= target * (1.0 - kBelowTargetTolerance);
        QString measured = QStringLiteral("%1 frames/s, %2 % of a core; the renderer could give %3")
                               .arg(Number(fps, 1), Number(cpu, 0), Number(s.rendererFps, 1));
        QString goal = QStringLiteral("%1 frames/s").arg(Number(target, 1));
        // An infinite ratio means no CPU goal. BenchSpin then leaves the reference's figures at
        // zero, so the divisions by them must stay inside this branch.
        if (std::isfinite(s.goal.maxCpuRatio)) {
            const double referenceCpu = Percent(s.referenceCpuSeconds, s.referenceSeconds);
            // 12 % against the reference's 20 % gives 0.60. A reference without CPU time gives 0,
            // which would pass any limit, so the next line also asks for referenceCpu above zero.
            const double ratio = referenceCpu > 0.0 ? cpu / referenceCpu : 0.0;
            met = met && referenceCpu > 0.0 && ratio <= s.goal.maxCpuRatio;
            measured += QStringLiteral("; bare GLX %1 frames/s, %2 % of a core: **%3 ×**")
                            .arg(Number(s.referenceFrames / s.referenceSeconds, 1),
                                 Number(referenceCpu, 0), Number(ratio, 2));
            goal +=
                QStringLiteral(" at ≤ %1 × the bare GLX's CPU").arg(Number(s.goal.maxCpuRatio, 1));
        }
        goal += QStringLiteral(", never above %1 Hz").arg(Number(s.refreshHz, 0));
        rows << Row(what, measured, goal, Verdict(met));
    }
}

// The class report: a teacher's whole run at least as fast as Python's csv module merely reading
// the files, its reading and summarising alone at least 5 times, each under 200 MB resident.
constexpr double kReportProgramSpeedGoal = 1.0;
constexpr double kReportCoreSpeedGoal = 5.0;
// In the unit of peakKb and exclusive: 199999 passes, 200000 does not. The goal text below spells
// out 200 MB by hand and has to change with it.
constexpr long kReportPeakGoalKb = 200 * 1000;

// Takes bytes and counts a megabyte as 1e6, so callers holding peakKb multiply by 1000 first.
QString Megabytes(double bytes) {
    return Number(bytes / 1e6, 1);
}

// Gives three rows for a shape, all compared with the same Python time.
void ReportShapeRows(const SReportShapeBench& r, int rounds, QStringList& rows) {
    const QString what = QStringLiteral("Class report of %L1 rows, %2").arg(r.rows).arg(r.shape);
    if (!r.error.isEmpty()) {
        rows << Row(what, r.error, QString(), Verdict(false));
        return;
    }
    // The line is held by reference into r, which outlives the array.
    struct SLine {
        const char* doing;
        const SReportLine& line;
        double speedGoal;
        QString output;
    };
    // Each output text brings its own leading semicolon, so the summarising alone, which has no
    // report size to show, can leave it empty.
    const SLine lines[] = {
        {"quellix-report --pdf", r.pdf, kReportProgramSpeedGoal,
         QStringLiteral("; the PDF %1 MB").arg(Megabytes(r.pdfBytes))},
        {"quellix-report --html", r.html, kReportProgramSpeedGoal,
         QStringLiteral("; the page %1 MB").arg(Megabytes(r.htmlBytes))},
        {"read, merged and summarised alone", r.core, kReportCoreSpeedGoal, QString()},
    };
    for (const SLine& l : lines) {
        // Python's 3.0 s against 1.5 s is 2.00 ×, enough for the programs' goal of 1 but not for
        // the core's 5. A time of zero gives speed 0 and fails.
        const double speed = l.line.seconds > 0 ? r.python.seconds / l.line.seconds : 0.0;
        const bool fast = speed >= l.speedGoal;
        const bool small = l.line.peakKb < kReportPeakGoalKb;
        // Speed and memory are judged apart, in that order: "yes, **no**" is fast enough but too
        // large.
        rows << Row(what + QStringLiteral(": ") + QString::fromLatin1(l.doing),
                    QStringLiteral("%1 s, %2 MB resident at most%3; Python's csv module merely "
                                   "reading: %4 s, %5 MB: **%6 ×** as fast (medians of %7 turns "
                                   "each)")
                        .arg(Number(l.line.seconds, 2), Megabytes(l.line.peakKb * 1000.0), l.output,
                             Number(r.python.seconds, 2), Megabytes(r.python.peakKb * 1000.0),
                             Number(speed, 2))
                        .arg(rounds),
                    QStringLiteral("≥ %1 × as fast, < 200 MB").arg(Number(l.speedGoal, 0)),
                    QStringLiteral("%1, %2").arg(Verdict(fast), Verdict(small)));
    }
}

void MemoryRows(const SDrillMemory& m, QStringList& rows) {
    if (!m.error.isEmpty()) {
        rows << Row(QStringLiteral("Memory"), m.error, QString(), Verdict(false));
        return;
    }
    rows << Row(QStringLiteral("Peak resident memory after %1 answers").arg(m.answers),
                QStringLiteral("%1 MB").arg(Number(m.peakRssKb / 1024.0, 1)), QStringLiteral("—"),
                QStringLiteral("—"));
    // Growth equal to the record's size still passes, and so does a negative growth.
    rows << Row(QStringLiteral("Resident growth per answer, answers %1 to %2")
                    .arg(m.firstSampled)
                    .arg(m.answers),
                QStringLiteral("%1 B; one answer's record is %2 B")
                    .arg(Number(m.rssGrowth, 0), Number(m.recordBytes, 0)),
                QStringLiteral("the record's size"), Verdict(m.rssGrowth <= m.recordBytes));
}

} // namespace

QString ResultTable(const SBenchResults& results) {
    QStringList rows;
    // The empty string becomes a blank line that keeps the machine line out of the table.
    rows << QStringLiteral("Measured on: %1").arg(results.machine) << QString();
    rows << Row(QStringLiteral("What"), QStringLiteral("Measured"), QStringLiteral("Goal"),
                QStringLiteral("Met"));
    // Markdown needs this line under the head to see a table, with as many cells as Row writes.
    rows << QStringLiteral("|---|---|---|---|");
    FrameRows(results, rows);
    if (results.app)
        AppRows(*results.app, rows);
    SpinRows(results, rows);
    if (results.memory)
        MemoryRows(*results.memory, rows);
    if (results.report) {
        for (const SReportShapeBench& shape : results.report->shapes)
            ReportShapeRows(shape, results.report->rounds, rows);
    }
    // join() puts nothing after the last row, so the closing newline is added here.
    return rows.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
