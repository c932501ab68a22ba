/*
 * Draws the class report as a PDF on a device. WriteReportPdf sets up the page, then passes one
 * CPdfPages through the sections in reading order; it holds the painter and hands out the places
 * on the page. Blocks are measured before they are drawn, because a heading is given the height of
 * what follows it and a place is asked for by height. The sections return nothing, so success is
 * judged by IsActive at the start and Finish at the end.
 */
#include "ReportPdf.h"

#include "PdfPages.h"
#include "PdfTable.h"
#include "PdfText.h"
#include "ReportChartData.h"
#include "ReportTexts.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPdfWriter>

#include <algorithm>

namespace {

using T = CReportTexts;

constexpr int kBodyPoints = 10;
constexpr int kTablePoints = 9;
// A student's chart is the text's width and this compact, so that a class of hundreds takes
// about a page for every ten students.
constexpr double kStudentChartBox = 20.0;
constexpr double kChartBox = 60.0;
constexpr double kChartGap = 12.0;
constexpr double kPictureSize = 150.0;
constexpr double kPictureGap = 10.0;
constexpr double kSpace = 8.0;
constexpr double kMarginMillimetres = 15.0;

// Starts a page and puts the heading on it. keep is the height of the first thing below, which
// callers must measure beforehand.
void Section(CPdfPages& pages, const QString& title, double keep) {
    pages.NewPage();
    DrawHeading(pages, title, 2, keep);
}

// Calls DrawHeading itself instead of Section, as it shares the first page with the report's
// title.
void Overview(CPdfPages& pages, const SClassReport& report) {
    const SReportOverview& o = report.overview;
    const QLocale locale;
    SPdfTable table{{{CReportTexts::tr("What")}, {CReportTexts::tr("Value")}}, {}};
    // One file a row: a class's folder of files is a list to read down.
    const QStringList files = o.files.isEmpty() ? QStringList{QString()} : o.files;
    // The label stands in the first row only: files a and b give "Files read", a and then an empty
    // cell, b.
    for (qsizetype i = 0; i < files.size(); ++i)
        table.rows << QStringList{i == 0 ? CReportTexts::tr("Files read") : QString(), files.at(i)};
    table.rows << QStringList{CReportTexts::tr("Sessions"), locale.toString(o.sessions)}
               << QStringList{CReportTexts::tr("Students"), locale.toString(o.students)}
               << QStringList{CReportTexts::tr("Answers"), locale.toString(o.accuracy.answers)}
               << QStringList{CReportTexts::tr("Dates"), T::DateRange(o)}
               << QStringList{CReportTexts::tr("Class accuracy"), T::Percent(o.accuracy.Percent())}
               << QStringList{CReportTexts::tr("Median response time"),
                              T::Seconds(o.accuracy.medianSeconds)};
    // Laid out before the heading is drawn, since the heading needs the table's lead height.
    const CPdfTable laidOut(table, pages.Width(), kTablePoints);
    DrawHeading(pages, T::OverviewTitle(), 2, laidOut.LeadHeight());
    laidOut.Draw(pages);
}

// Columns and cells are filled in the same order: four fixed ones, one per kind, then the change
// between blocks. A new column needs its cell at the same position in each row.
SPdfTable StudentsTable(const SClassReport& report) {
    SPdfTable table;
    table.columns = {{CReportTexts::tr("Student"), false, true},
                     {CReportTexts::tr("Answers"), true},
                     {CReportTexts::tr("Accuracy"), true},
                     {CReportTexts::tr("Median time"), true}};
    for (const SNamedAccuracy& kind : report.kinds)
        table.columns << SPdfColumn{T::KindTitle(kind.name), true};
    table.columns << SPdfColumn{CReportTexts::tr("First to last block"), true};
    table.rows.reserve(report.students.size());
    for (const SStudentReport& student : report.students) {
        QStringList row{T::Student(student.name), QLocale().toString(student.total.answers),
                        T::Percent(student.total.Percent()),
                        T::Seconds(student.total.medianSeconds)};
        for (const SNamedAccuracy& kind : report.kinds)
            row << T::KindPercent(student, kind.name);
        row << T::BlockChange(student);
        table.rows << row;
    }
    return table;
}

// A chart under the last block, the text's width.
void DrawChart(CPdfPages& pages, const SBarChart& chart, double boxHeight) {
    // The height comes first because Place takes it and returns the top edge to draw at.
    const double height = chart.Height(pages.Width(), boxHeight);
    DrawBarChart(pages.Painter(), QRectF(0.0, pages.Place(height), pages.Width(), height), chart);
}

void Students(CPdfPages& pages, const SClassReport& report) {
    const CPdfTable table(StudentsTable(report), pages.Width(), kTablePoints);
    Section(pages, T::StudentsTitle(), table.LeadHeight());
    table.Draw(pages);
    // The line above the charts is given the height of the first chart, so the first student with
    // blocks is looked up ahead. If there is none, the section ends with the table and no line
    // announces missing charts.
    const auto first =
        std::find_if(report.students.cbegin(), report.students.cend(),
                     [](const SStudentReport& student) { return !student.blocks.isEmpty(); });
    if (first == report.students.cend())
        return;
    pages.Skip(kSpace);
    DrawParagraph(pages, T::ProgressTitle(), PdfFont(kBodyPoints), 0.0,
                  StudentBlocksChart(*first).Height(pages.Width(), kStudentChartBox));
    for (const SStudentReport& student : report.students) {
        if (!student.blocks.isEmpty())
            DrawChart(pages, StudentBlocksChart(student), kStudentChartBox);
    }
}

// The two charts of the kinds stand side by side; those of the molecules follow one below the
// other, split to the page's width.
void KindsAndMolecules(CPdfPages& pages, const SClassReport& report) {
    const SBarChart kindCharts[] = {KindAccuracyChart(report), KindTimeChart(report)};
    // What is left beside the gap is halved: a width of 492 gives 240 each, and the second chart
    // starts at 252.
    const double half = (pages.Width() - kChartGap) / 2;
    // Both charts get the height of the taller one, so that their areas match.
    double height = 0.0;
    for (const SBarChart& chart : kindCharts)
        height = std::max(height, chart.Height(half, kChartBox));
    Section(pages, T::KindsTitle(), height);
    // Asked for once, for both charts; a second call would ask for a place of its own instead of
    // the same band.
    const double top = pages.Place(height);
    for (int i = 0; i < 2; ++i)
        DrawBarChart(pages.Painter(), QRectF(i * (half + kChartGap), top, half, height),
                     kindCharts[i]);
    for (const auto& chart : {&MoleculeAccuracyChart, &MoleculeTimeChart}) {
        for (const SBarChart& part : SplitChart(chart(report), pages.Width())) {
            // Each part asks for its own place, so a long chart can go on over several pages.
            pages.Skip(kSpace);
            DrawChart(pages, part, kChartBox);
        }
    }
}

// A trial's texts beside its picture: the question, the right answer, how it went, and each
// answer's share as a list.
struct STrialText {
    // The three paragraphs already broken into lines, then one line per answer share.
    QStringList lines;
    // Index in lines of the first share, where the extra half line of space goes in.
    int firstBullet = 0;
};

// Font and width must be the ones the text is drawn with, or the lines break in the wrong places.
STrialText TrialText(const STrialReport& trial, const QFont& font, double width) {
    STrialText text;
    const QString paragraphs[] = {
        T::Question(trial.question), CReportTexts::tr("Right answer: %1").arg(trial.correctAnswer),
        CReportTexts::tr("%1 right of %2 answers, median %3")
            .arg(T::Percent(trial.accuracy.Percent()), QString::number(trial.accuracy.answers),
                 T::Seconds(trial.accuracy.medianSeconds))};
    for (const QString& paragraph : paragraphs)
        text.lines << WrapLines(paragraph, font, width);
    // Everything so far is paragraph text: a question of two lines and two single lines make 4, so
    // the shares start at index 4.
    text.firstBullet = int(text.lines.size());
    for (const SAnswerShare& share : trial.shares)
        text.lines << QStringLiteral("• ") + T::Share(share);
    return text;
}

// Draws one trial as a block, the picture on the left and the text beside it. The whole height is
// worked out first and placed in one piece, so the block is not divided.
void Trial(CPdfPages& pages, const STrialReport& trial, const TrialPicture& picture) {
    const QImage image = trial.trial < 0 || !picture ? QImage() : picture(trial.trial);
    // With a picture the text starts at 150 + 10 = 160; without one it takes the full width.
    const double textLeft = image.isNull() ? 0.0 : kPictureSize + kPictureGap;
    const QFont font = PdfFont(kBodyPoints);
    const QFontMetricsF metrics(font);
    const STrialText text = TrialText(trial, font, pages.Width() - textLeft);
    // The higher of picture and text counts. The space added to the text allows for the shares
    // being set half a line lower.
    const double height = std::max(image.isNull() ? 0.0 : kPictureSize,
                                   text.lines.size() * metrics.lineSpacing() + kSpace);
    DrawHeading(pages, T::TrialTitle(trial), 3, height);
    const double top = pages.Place(height);
    QPainter& painter = pages.Painter();
    if (!image.isNull())
        painter.drawImage(QRectF(0.0, top, kPictureSize, kPictureSize), image);
    // Set after the heading, which is drawn with the same painter and may leave another font or
    // pen.
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (qsizetype i = 0; i < text.lines.size(); ++i) {
        const double y = top + (i + (i >= text.firstBullet ? 0.5 : 0.0)) * metrics.lineSpacing();
        // drawText with a point takes the baseline, so the ascent is added to bring the top of the
        // line to y.
        painter.drawText(QPointF(textLeft, y + metrics.ascent()), text.lines.at(i));
    }
}

void Hardest(CPdfPages& pages, const SClassReport& report, const TrialPicture& picture) {
    const QFont font = PdfFont(kBodyPoints);
    // The heading is given one line of body text as the height that follows it.
    Section(pages, T::HardestTitle(), QFontMetricsF(font).lineSpacing());
    if (report.hardest.isEmpty())
        DrawParagraph(
            pages,
            CReportTexts::tr("No trial has %1 answers or more with a wrong one among them.")
                .arg(kHardestTrialMinAnswers),
            font);
    for (const STrialReport& trial : report.hardest)
        Trial(pages, trial, picture);
}

void LeftOut(CPdfPages& pages, const SClassReport& report) {
    const QFont font = PdfFont(kBodyPoints);
    Section(pages, T::LeftOutTitle(), QFontMetricsF(font).lineSpacing());
    // Drawn even when the count is zero; the bulleted lines follow only if the report lists some.
    DrawParagraph(pages, CReportTexts::tr("Rows left out: %1").arg(report.leftOutCount), font);
    pages.Skip(kSpace / 2);
    for (const SLeftOutLine& line : report.leftOut)
        DrawBulleted(pages, T::LeftOut(line), font);
}

} // namespace

// An empty text means success; otherwise the result is a message for the user.
QString WriteReportPdf(QIODevice& device, const SClassReport& report, const TrialPicture& picture,
                       const QPageSize& pageSize, const SReportLayout& layout) {
    QPdfWriter writer(&device);
    // Size and margins are set before CPdfPages takes the writer, so that the first page already
    // has them and Width() fits.
    writer.setPageSize(pageSize);
    writer.setPageMargins(
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter);
    // Goes into the document's properties; the visible title is drawn below.
    writer.setTitle(T::Title(report.overview));
    writer.setCreator(QStringLiteral("quellix-report"));
    CPdfPages pages(writer);
    // Without a working painter nothing can be drawn, so the sections are not started.
    if (!pages.IsActive())
        return CReportWriters::tr("the PDF cannot be drawn");
    DrawHeading(pages, T::Title(report.overview), 1, 0.0);
    Overview(pages, report);
    Students(pages, report);
    KindsAndMolecules(pages, report);
    Hardest(pages, report, picture);
    LeftOut(pages, report);
    // The last word on the whole drawing: trouble along the way has no other path to the caller.
    return pages.Finish() ? QString() : CReportWriters::tr("the PDF cannot be drawn");
}
