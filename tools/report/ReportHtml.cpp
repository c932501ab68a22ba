#include "ReportHtml.h"

#include "ReportChartData.h"
#include "ReportTexts.h"

#include <QLocale>

#include <algorithm>

namespace {

using T = CReportTexts;

QString Esc(const QString& text) {
    return text.toHtmlEscaped();
}

QString Section(const QString& title, bool newPage) {
    return QStringLiteral("<h2 class=\"%1\">%2</h2>\n")
        .arg(newPage ? QStringLiteral("section") : QStringLiteral("first"), Esc(title));
}

QString Row(const QStringList& cells, const QString& tag = QStringLiteral("td")) {
    QString row = QStringLiteral("<tr>");
    for (const QString& cell : cells)
        row += QStringLiteral("<%1>%2</%1>").arg(tag, Esc(cell));
    return row + QStringLiteral("</tr>\n");
}

QString Table(const QStringList& header, const QList<QStringList>& rows) {
    QString table =
        QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" border=\"1\">\n");
    table += Row(header, QStringLiteral("th"));
    for (const QStringList& row : rows)
        table += Row(row);
    return table + QStringLiteral("</table>\n");
}

// Molecules in charts that fit a page's width, in points: A4's and Letter's less the margins.
constexpr double kChartsWidth = 500.0;

QList<SBarChart> SplitChart(const SBarChart& chart) {
    const int bars = chart.BarsWithin(kChartsWidth);
    QList<SBarChart> parts;
    for (qsizetype first = 0; first < chart.bars.size(); first += bars) {
        SBarChart part = chart;
        part.bars = chart.bars.mid(first, bars);
        parts << part;
    }
    return parts;
}

QString KindCell(const SStudentReport& student, const QString& kind) {
    for (const SNamedAccuracy& entry : student.kinds) {
        if (entry.name == kind)
            return T::Percent(entry.accuracy.Percent());
    }
    return QStringLiteral("–");
}

QString Overview(const SClassReport& report) {
    const SReportOverview& o = report.overview;
    const QLocale locale;
    QString html = Section(T::OverviewTitle(), false);
    html +=
        Table({CReportTexts::tr("What"), CReportTexts::tr("Value")},
              {{CReportTexts::tr("Files read"), o.files.join(QStringLiteral(", "))},
               {CReportTexts::tr("Sessions"), locale.toString(o.sessions)},
               {CReportTexts::tr("Students"), locale.toString(o.students)},
               {CReportTexts::tr("Answers"), locale.toString(o.accuracy.answers)},
               {CReportTexts::tr("Dates"), T::DateRange(o)},
               {CReportTexts::tr("Class accuracy"), T::Percent(o.accuracy.Percent())},
               {CReportTexts::tr("Median response time"), T::Seconds(o.accuracy.medianSeconds)}});
    return html;
}

QString Students(const SClassReport& report, const SReportMedia& media) {
    QString html = Section(T::StudentsTitle(), true);
    QStringList header{CReportTexts::tr("Student"), CReportTexts::tr("Answers"),
                       CReportTexts::tr("Accuracy"), CReportTexts::tr("Median time")};
    for (const SNamedAccuracy& kind : report.kinds)
        header << T::KindTitle(kind.name);
    header << CReportTexts::tr("First to last block");
    QList<QStringList> rows;
    for (const SStudentReport& student : report.students) {
        QStringList row{T::Student(student.name), QLocale().toString(student.total.answers),
                        T::Percent(student.total.Percent()),
                        T::Seconds(student.total.medianSeconds)};
        for (const SNamedAccuracy& kind : report.kinds)
            row << KindCell(student, kind.name);
        row << (student.blocks.size() < 2 ? QStringLiteral("–")
                                                 : T::Change(student.BlockChange()));
        rows << row;
    }
    html += Table(header, rows);
    html += QStringLiteral("<p>%1</p>\n")
                .arg(Esc(CReportTexts::tr("Accuracy block by block (blocks of ten answers):")));
    html += QStringLiteral("<p>");
    for (const SStudentReport& student : report.students) {
        if (!student.blocks.isEmpty())
            html += media.chart(StudentBlocksChart(student)) + u' ';
    }
    return html + QStringLiteral("</p>\n");
}

QString KindsAndMolecules(const SClassReport& report, const SReportMedia& media) {
    QString html = Section(T::KindsTitle(), true);
    html += QStringLiteral("<p>%1 %2</p>\n")
                .arg(media.chart(KindAccuracyChart(report)), media.chart(KindTimeChart(report)));
    for (const auto& chart : {&MoleculeAccuracyChart, &MoleculeTimeChart}) {
        for (const SBarChart& part : SplitChart(chart(report)))
            html += QStringLiteral("<p>%1</p>\n").arg(media.chart(part));
    }
    return html;
}

QString Hardest(const SClassReport& report, const SReportMedia& media) {
    QString html = Section(T::HardestTitle(), true);
    if (report.hardest.isEmpty())
        html += QStringLiteral("<p>%1</p>\n")
                    .arg(Esc(CReportTexts::tr(
                                 "No trial has %1 answers or more with a wrong one among them.")
                                 .arg(kHardestTrialMinAnswers)));
    for (const STrialReport& trial : report.hardest) {
        html += QStringLiteral("<h3>%1</h3>\n").arg(Esc(T::TrialTitle(trial)));
        html += QStringLiteral("<table class=\"trial\" cellpadding=\"4\"><tr><td>%1</td><td>")
                    .arg(media.picture(trial));
        html += QStringLiteral("<p>%1<br>%2<br>%3</p>\n<ul>\n")
                    .arg(Esc(T::Question(trial.question)),
                         Esc(CReportTexts::tr("Right answer: %1").arg(trial.correctAnswer)),
                         Esc(CReportTexts::tr("%1 right of %2 answers, median %3")
                                 .arg(T::Percent(trial.accuracy.Percent()),
                                      QString::number(trial.accuracy.answers),
                                      T::Seconds(trial.accuracy.medianSeconds))));
        for (const SAnswerShare& share : trial.shares)
            html += QStringLiteral("<li>%1</li>\n").arg(Esc(T::Share(share)));
        html += QStringLiteral("</ul></td></tr></table>\n");
    }
    return html;
}

QString LeftOut(const SClassReport& report) {
    QString html = Section(T::LeftOutTitle(), true);
    html += QStringLiteral("<p>%1</p>\n")
                .arg(Esc(CReportTexts::tr("Rows left out: %1").arg(report.leftOutCount)));
    if (!report.leftOut.isEmpty()) {
        html += QStringLiteral("<ul>\n");
        for (const SLeftOutLine& line : report.leftOut)
            html += QStringLiteral("<li>%1</li>\n").arg(Esc(T::LeftOut(line)));
        html += QStringLiteral("</ul>\n");
    }
    return html;
}

} // namespace

QString ReportBody(const SClassReport& report, const SReportMedia& media) {
    return QStringLiteral("<h1>%1</h1>\n").arg(Esc(T::Title(report.overview))) + Overview(report) +
           Students(report, media) + KindsAndMolecules(report, media) + Hardest(report, media) +
           LeftOut(report);
}
