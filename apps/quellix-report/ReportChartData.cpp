/*
 * Turns the figures of a report into bar charts ready to draw. Each bar gets its label and the
 * text of its value here, so that drawing needs to know neither units nor wording. The charts by
 * kind and by molecule share one helper for accuracy and time, while a student's chart comes from
 * the progress over the blocks.
 */
#include "ReportChartData.h"

#include "ReportTexts.h"

#include <algorithm>
#include <functional>

namespace {

using T = CReportTexts;

SBarChart Chart(const QString& title, const QList<SNamedAccuracy>& groups,
                const std::function<QString(const QString&)>& label, bool time) {
    // A full box is 100 for accuracy, but for time it is the longest median: medians of 4, 10 and
    // 5 seconds fill 40%, 100% and 50% of their boxes.
    SBarChart chart{title, {}, time ? 0.0 : 100.0, time ? TimeColour() : AccuracyColour(), {}};
    for (const SNamedAccuracy& group : groups) {
        const double value = time ? group.accuracy.medianSeconds : double(group.accuracy.Percent());
        chart.bars << SChartBar{label(group.name), value,
                                time ? T::Seconds(value) : T::Percent(group.accuracy.Percent())};
        chart.top = time ? std::max(chart.top, value) : chart.top;
    }
    return chart;
}

} // namespace

SBarChart StudentBlocksChart(const SStudentReport& student) {
    const SProgress progress = StudentProgress(student.blocks);
    SBarChart chart{T::Student(student.name), {}, 100.0, AccuracyColour(), {}};
    for (const SProgressBar& bar : progress.bars)
        chart.bars << SChartBar{T::ProgressLabel(progress.unit, bar), bar.Percent(),
                                T::Percent(qRound(bar.Percent()))};
    // front() and back() need at least one bar; without bars the caption stays empty and takes no
    // height.
    if (!progress.bars.isEmpty())
        chart.caption = T::ProgressCaption(progress.unit, progress.bars.front().first,
                                           progress.bars.back().last);
    return chart;
}

SBarChart KindAccuracyChart(const SClassReport& report) {
    return Chart(CReportTexts::tr("Accuracy by question kind"), report.kinds, &T::KindTitle, false);
}

SBarChart KindTimeChart(const SClassReport& report) {
    return Chart(CReportTexts::tr("Median time by question kind"), report.kinds, &T::KindTitle,
                 true);
}

SBarChart MoleculeAccuracyChart(const SClassReport& report) {
    return Chart(CReportTexts::tr("Accuracy by molecule"), report.molecules, &T::Molecule, false);
}

SBarChart MoleculeTimeChart(const SClassReport& report) {
    return Chart(CReportTexts::tr("Median time by molecule"), report.molecules, &T::Molecule, true);
}

QList<SBarChart> SplitChart(const SBarChart& chart, double width) {
    const int bars = chart.BarsWithin(width);
    QList<SBarChart> parts;
    for (qsizetype first = 0; first < chart.bars.size(); first += bars) {
        // The copy keeps the whole chart's top, so bars compare across the parts. Seven bars at
        // three a part give 3, 3 and 1; no bars give no parts.
        SBarChart part = chart;
        part.bars = chart.bars.mid(first, bars);
        parts << part;
    }
    return parts;
}
