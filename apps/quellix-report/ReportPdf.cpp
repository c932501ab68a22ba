/*
 * Draws a class report as a PDF, one section after another, onto one CPdfPages that the section
 * functions share. The order of calls in WriteReportPdf is therefore the order on paper, and a
 * section starts where the last one ended unless it asks for a new page. Where a heading must not
 * part from what follows, the table or chart is laid out first, its height goes to the heading,
 * and only then is it drawn. The layout decides whether the students come as one list or class by
 * class.
 */
#include "ReportPdf.h"

#include "PdfPages.h"
#include "PdfTable.h"
#include "PdfText.h"
#include "ReportChartData.h"
#include "ReportLayout.h"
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
// The box height for the kind and molecule charts, three times that of a student's chart.
constexpr double kChartBox = 60.0;
constexpr double kChartGap = 12.0;
// The side of the square a trial's picture is drawn into. The painter scales the image to that
// square whatever its own proportions, and the square is also the least height of a trial that has
// a picture.
constexpr double kPictureSize = 150.0;
constexpr double kPictureGap = 10.0;
constexpr double kSpace = 8.0;
constexpr double kMarginMillimetres = 15.0;

// For sections that start a page of their own. The new page has to come before the heading, and
// keep is the height of what should stay with the heading.
void Section(CPdfPages& pages, const QString& title, double keep) {
    pages.NewPage();
    DrawHeading(pages, title, 2, keep);
}

// Follows the report's title on the first page, so it draws its heading directly instead of going
// through Section.
void Overview(CPdfPages& pages, const SClassReport& report) {
    const SReportOverview& o = report.overview;
    const QLocale locale;
    SPdfTable table{{{CReportTexts::tr("What")}, {CReportTexts::tr("Value")}}, {}};
    // One file a row: a class's folder of files is a list to read down.
    const QStringList files = o.files.isEmpty() ? QStringList{QString()} : o.files;
    // Only the first file's row carries the label: three files give "Files read" once and two rows
    // with an empty first cell. With no files, the single empty text put in above still gives the
    // label its row.
    for (qsizetype i = 0; i < files.size(); ++i)
        table.rows << QStringList{i == 0 ? CReportTexts::tr("Files read") : QString(), files.at(i)};
    table.rows << QStringList{CReportTexts::tr("Sessions"), locale.toString(o.sessions)}
               << QStringList{CReportTexts::tr("Students"), locale.toString(o.students)}
               << QStringList{CReportTexts::tr("Answers"), locale.toString(o.accuracy.answers)}
               << QStringList{CReportTexts::tr("Dates"), T::DateRange(o)}
               << QStringList{CReportTexts::tr("Class accuracy"), T::Percent(o.accuracy.Percent())}
               << QStringList{CReportTexts::tr("Median response time"),
                              T::Seconds(o.accuracy.medianSeconds)};
    // Laid out before the heading is drawn, because the heading needs the height of the table's
    // first part.
    const CPdfTable laidOut(table, pages.Width(), kTablePoints);
    DrawHeading(pages, T::OverviewTitle(), 2, laidOut.LeadHeight());
    laidOut.Draw(pages);
}

// One row a student. The kind columns and the kind cells both run over report.kinds, and the two
// loops must stay in step: with three kinds, a row has four cells, then three, then the block
// change, eight in all.
SPdfTable StudentsTable(const SClassReport& report, EStudentOrder order) {
    SPdfTable table;
    table.columns = {{CReportTexts::tr("Student"), false, true},
                     {CReportTexts::tr("Answers"), true},
                     {CReportTexts::tr("Accuracy"), true},
                     {CReportTexts::tr("Median time"), true}};
    for (const SNamedAccuracy& kind : report.kinds)
        table.columns << SPdfColumn{T::KindTitle(kind.name), true};
    // No column for the last lesson: on paper it would squeeze the names onto two lines, and
    // each student's chart gives the dates of their first and last lesson.
    table.columns << SPdfColumn{CReportTexts::tr("First to last block"), true};
    table.rows.reserve(report.students.size());
    for (const SStudentReport* student : StudentsInOrder(report.students, order)) {
        QStringList row{T::Student(student->name), QLocale().toString(student->total.answers),
                        T::Percent(student->total.Percent()),
                        T::Seconds(student->total.medianSeconds)};
        // A kind the student never answered gives a dash, not a missing cell, so the cells after
        // it stay under their own columns.
        for (const SNamedAccuracy& kind : report.kinds)
            row << T::KindPercent(*student, kind.name);
        row << T::BlockChange(*student);
        table.rows << row;
    }
    return table;
}

// A chart under the last block, the text's width.
void DrawChart(CPdfPages& pages, const SBarChart& chart, double boxHeight) {
    // The height depends on the width, so the chart is measured first. Place then sets that much
    // aside and gives the top edge to draw from.
    const double height = chart.Height(pages.Width(), boxHeight);
    DrawBarChart(pages.Painter(), QRectF(0.0, pages.Place(height), pages.Width(), height), chart);
}

// The students' table and their progress charts: a section, or a class's part of one.
void StudentsAndCharts(CPdfPages& pages, const SClassReport& report, EStudentOrder order,
                       const QString& title, int level) {
    // Level 2 makes this a section on a new page. Any other level lets it run on under what is
    // already there, which is how several small classes can share a page.
    const CPdfTable table(StudentsTable(report, order), pages.Width(), kTablePoints);
    if (level == 2)
        Section(pages, title, table.LeadHeight());
    else
        DrawHeading(pages, title, level, table.LeadHeight());
    table.Draw(pages);
    // The same order as in the table above, so that a reader finds the charts in the sequence of
    // the rows.
    const QList<const SStudentReport*> students = StudentsInOrder(report.students, order);
    // The first student with a block tells two things: whether there is a chart to draw at all,
    // and how tall the first one is. With none, the progress title is left out too.
    const auto first = std::find_if(students.cbegin(), students.cend(),
                                    [](const auto* student) { return !student->blocks.isEmpty(); });
    if (first == students.cend())
        return;
    pages.Skip(kSpace);
    // The title keeps the height of the first chart with it. The width and box height here must be
    // those DrawChart is given below, or the room kept would not be the room used.
    DrawParagraph(pages, T::ProgressTitle(), PdfFont(kBodyPoints), 0.0,
                  StudentBlocksChart(**first).Height(pages.Width(), kStudentChartBox));
    for (const SStudentReport* student : students) {
        if (!student->blocks.isEmpty())
            DrawChart(pages, StudentBlocksChart(*student), kStudentChartBox);
    }
}

// Who needs help, straight under the overview: what a teacher acts on first.
void NeedingHelp(CPdfPages& pages, const SClassReport& report, const SReportLayout& layout) {
    const QFont font = PdfFont(kBodyPoints);
    pages.Skip(kSpace);
    // Room for about three lines of the introduction, so that the heading does not stand alone at
    // the foot of a page.
    DrawHeading(pages, T::NeedingHelpTitle(), 2, 3 * QFontMetricsF(font).lineSpacing());
    DrawParagraph(pages, T::NeedingHelpIntro(layout.help), font);
    pages.Skip(kSpace / 2);
    // The introduction is printed even when the list is empty, so the reader learns which limits
    // nobody crossed.
    if (report.needingHelp.isEmpty()) {
        DrawParagraph(pages, T::NoOneNeedsHelp(), font);
        return;
    }
    // From the student's name to the classes they answered in. A student found in two classes, say
    // 7a and 7b, gets "7a, 7b" in one cell.
    const QHash<QString, QStringList> classes = StudentClasses(layout.classes);
    SPdfTable table;
    table.columns << SPdfColumn{CReportTexts::tr("Student"), false, true};
    // The class column is there only when the report is grouped. The row loop below tests the same
    // condition, and the two must change together, or the cells would shift against their titles.
    if (!layout.classes.isEmpty())
        table.columns << SPdfColumn{CReportTexts::tr("Class")};
    table.columns << SPdfColumn{CReportTexts::tr("Accuracy"), true}
                  << SPdfColumn{CReportTexts::tr("First to last lessons"), true}
                  << SPdfColumn{CReportTexts::tr("Weakest kind")}
                  << SPdfColumn{CReportTexts::tr("Why")};
    for (const SStudentHelp& help : report.needingHelp) {
        QStringList row{T::Student(help.name)};
        if (!layout.classes.isEmpty())
            row << classes.value(help.name).join(QStringLiteral(", "));
        row << T::Percent(help.total.Percent()) << T::LessonsChange(help)
            << T::Weakest(help.weakestKind) << T::HelpReasons(help, layout.help);
        table.rows << row;
    }
    CPdfTable(table, pages.Width(), kTablePoints).Draw(pages);
}

// The classes side by side, then each class's students.
void Classes(CPdfPages& pages, const SReportLayout& layout) {
    SPdfTable table;
    table.columns = {{CReportTexts::tr("Class"), false, true},
                     {CReportTexts::tr("Students"), true},
                     {CReportTexts::tr("Answers"), true},
                     {CReportTexts::tr("Accuracy"), true},
                     {CReportTexts::tr("Median time"), true}};
    // The kinds are gathered over all the classes, so the table has one set of columns. A class
    // that did not answer one of them shows a dash there.
    const QStringList kinds = KindsAnswered(layout.classes);
    for (const QString& kind : kinds)
        table.columns << SPdfColumn{T::KindTitle(kind), true};
    table.columns << SPdfColumn{CReportTexts::tr("Need help"), true};
    for (const SClassGroup& group : layout.classes) {
        const SReportOverview& o = group.report.overview;
        QStringList row{group.name, QLocale().toString(o.students),
                        QLocale().toString(o.accuracy.answers), T::Percent(o.accuracy.Percent()),
                        T::Seconds(o.accuracy.medianSeconds)};
        for (const QString& kind : kinds)
            row << T::KindPercent(group.report.kinds, kind);
        row << QLocale().toString(group.report.needingHelp.size());
        table.rows << row;
    }
    const CPdfTable laidOut(table, pages.Width(), kTablePoints);
    // Only the comparison table opens a new page; the classes after it follow on at heading level
    // 3.
    Section(pages, T::ClassesTitle(), laidOut.LeadHeight());
    laidOut.Draw(pages);
    for (const SClassGroup& group : layout.classes) {
        pages.Skip(2 * kSpace);
        StudentsAndCharts(pages, group.report, layout.order,
                          T::ClassTitle(group.name) + QStringLiteral(" · ") +
                              T::DateRange(group.report.overview),
                          3);
    }
}

// A one-student report lists their every lesson; a class's would run to hundreds of pages, and
// its progress charts show the lessons instead.
void Lessons(CPdfPages& pages, const SClassReport& report) {
    // Both must hold: the report was made for one named student, and that student has answers in
    // it. Otherwise nothing is drawn, not even the heading.
    if (report.overview.student.isEmpty() || report.students.isEmpty())
        return;
    SPdfTable table{{{CReportTexts::tr("Date")},
                     {CReportTexts::tr("Answers"), true},
                     {CReportTexts::tr("Accuracy"), true},
                     {CReportTexts::tr("Median time"), true}},
                    {}};
    // Reads the first student alone, relying on a one-student report to hold no one else.
    for (const SStudentLesson& lesson : report.students.front().lessons)
        table.rows << QStringList{T::Date(lesson.date), QLocale().toString(lesson.answers),
                                  T::Percent(WholePercent(lesson.correct, lesson.answers)),
                                  T::Seconds(lesson.medianSeconds)};
    const CPdfTable laidOut(table, pages.Width(), kTablePoints);
    pages.Skip(kSpace);
    DrawHeading(pages, T::LessonsTitle(), 2, laidOut.LeadHeight());
    laidOut.Draw(pages);
}

void KindsAndMolecules(CPdfPages& pages, const SClassReport& report) {
    const SBarChart kindCharts[] = {KindAccuracyChart(report), KindTimeChart(report)};
    // Two charts and the gap fill the width. On a page 500 wide each chart gets (500 - 12) / 2 =
    // 244, and the second starts at 244 + 12 = 256.
    const double half = (pages.Width() - kChartGap) / 2;
    double height = 0.0;
    for (const SBarChart& chart : kindCharts)
        height = std::max(height, chart.Height(half, kChartBox));
    // The taller chart's height serves both, so one Place call covers the pair and neither runs
    // into what follows. Section comes first because it changes the page the place is taken on.
    Section(pages, T::KindsTitle(), height);
    const double top = pages.Place(height);
    for (int i = 0; i < 2; ++i)
        DrawBarChart(pages.Painter(), QRectF(i * (half + kChartGap), top, half, height),
                     kindCharts[i]);
    // The list holds pointers to the two chart functions, so accuracy is drawn in full before
    // time. A chart with more molecules than the width can take comes back in parts, drawn one
    // under the other.
    for (const auto& chart : {&MoleculeAccuracyChart, &MoleculeTimeChart}) {
        for (const SBarChart& part : SplitChart(chart(report), pages.Width())) {
            pages.Skip(kSpace);
            DrawChart(pages, part, kChartBox);
        }
    }
}

// Every trial as a row, the lowest facility first, then who chose each wrong answer.
void Items(CPdfPages& pages, const SClassReport& report) {
    const QFont font = PdfFont(kBodyPoints);
    Section(pages, T::ItemsTitle(), 3 * QFontMetricsF(font).lineSpacing());
    DrawParagraph(pages, T::ItemsIntro(), font);
    pages.Skip(kSpace / 2);
    SPdfTable table{{{CReportTexts::tr("Trial")},
                     {CReportTexts::tr("Answers"), true},
                     {CReportTexts::tr("Facility"), true},
                     {CReportTexts::tr("Median time"), true},
                     {CReportTexts::tr("Discrimination"), true},
                     {CReportTexts::tr("Answers chosen")},
                     {CReportTexts::tr("Flags")}},
                    {}};
    for (const SItemReport& item : report.items) {
        // Two answers a line, each pair kept whole: two lines a trial, not four.
        QStringList chosen;
        // Takes the answers two at a time and reads i + 1 without a test, so the number of answers
        // to a trial must stay even.
        for (std::size_t i = 0; i < item.answers.size(); i += 2) {
            QString pair = T::ItemAnswer(item.answers[i]) + QStringLiteral(" · ") +
                           T::ItemAnswer(item.answers[i + 1]);
            // Ordinary spaces become no-break ones, which leaves the line feed between pairs as
            // the place to break. With four answers the cell reads as two lines of two.
            chosen << pair.replace(u' ', QChar::Nbsp);
        }
        table.rows << QStringList{T::TrialTitle(item),
                                  QLocale().toString(item.facility.answers),
                                  T::Percent(item.facility.Percent()),
                                  T::Seconds(item.facility.medianSeconds),
                                  T::Discrimination(item),
                                  chosen.join(u'\n'),
                                  T::ItemFlags(item.flags)};
    }
    CPdfTable(table, pages.Width(), kTablePoints).Draw(pages);
    pages.Skip(kSpace);
    DrawHeading(pages, T::WhoChoseTitle(), 2, 2 * QFontMetricsF(font).lineSpacing());
    for (const SItemReport& item : report.items) {
        // Everyone who met the trial was right, so there is no wrong answer to list and the trial
        // gets no heading. A trial with no answers, 0 of 0, is passed over as well.
        if (item.facility.correct == item.facility.answers)
            continue;
        DrawHeading(pages, T::TrialTitle(item), 3, QFontMetricsF(font).lineSpacing());
        for (const SItemAnswer& answer : item.answers) {
            // A wrong answer nobody chose is left out.
            if (!answer.correct && answer.count > 0)
                DrawBulleted(pages, T::WhoChose(answer, kWhoChoseNames), font);
        }
    }
}

// A trial's texts beside its picture: the question, the right answer, how it went, and each
// answer's share as a list.
struct STrialText {
    // Already wrapped to the width, one entry for each printed line, so their number gives the
    // height.
    QStringList lines;
    // Where in lines the answers' shares start. Everything before it comes from the wrapped
    // paragraphs.
    int firstBullet = 0;
};

STrialText TrialText(const STrialReport& trial, const QFont& font, double width) {
    STrialText text;
    const QString paragraphs[] = {
        T::Question(trial.question), CReportTexts::tr("Right answer: %1").arg(trial.correctAnswer),
        CReportTexts::tr("%1 right of %2 answers, median %3")
            .arg(T::Percent(trial.accuracy.Percent()), QString::number(trial.accuracy.answers),
                 T::Seconds(trial.accuracy.medianSeconds))};
    // A long question can take several lines, which is why firstBullet is read from the list
    // afterwards and not fixed at three.
    for (const QString& paragraph : paragraphs)
        text.lines << WrapLines(paragraph, font, width);
    text.firstBullet = int(text.lines.size());
    for (const SAnswerShare& share : trial.shares)
        text.lines << QStringLiteral("• ") + T::Share(share);
    return text;
}

// A trial is one block that is not split: its full height is worked out first, then placed at
// once. Picture and text start at the same top edge.
void Trial(CPdfPages& pages, const STrialReport& trial, const TrialPicture& picture) {
    // The picture function may be unset, and it may return a null image. Either way the text
    // starts at the left edge and has the full width.
    const QImage image = picture ? picture(trial.trialName) : QImage();
    const double textLeft = image.isNull() ? 0.0 : kPictureSize + kPictureGap;
    const QFont font = PdfFont(kBodyPoints);
    const QFontMetricsF metrics(font);
    const STrialText text = TrialText(trial, font, pages.Width() - textLeft);
    // The taller of picture and text, with kSpace added to the text because the list is drawn half
    // a line lower. Eight lines of 14 make 112 + 8 = 120, so a picture's 150 decides; twelve make
    // 176, and the text does.
    const double height = std::max(image.isNull() ? 0.0 : kPictureSize,
                                   text.lines.size() * metrics.lineSpacing() + kSpace);
    DrawHeading(pages, T::TrialTitle(trial), 3, height);
    const double top = pages.Place(height);
    QPainter& painter = pages.Painter();
    if (!image.isNull())
        painter.drawImage(QRectF(0.0, top, kPictureSize, kPictureSize), image);
    // The headings are drawn with the same painter, so the font and pen are set here and not taken
    // as they were left.
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (qsizetype i = 0; i < text.lines.size(); ++i) {
        const double y = top + (i + (i >= text.firstBullet ? 0.5 : 0.0)) * metrics.lineSpacing();
        painter.drawText(QPointF(textLeft, y + metrics.ascent()), text.lines.at(i));
    }
}

void Hardest(CPdfPages& pages, const SClassReport& report, const TrialPicture& picture) {
    const QFont font = PdfFont(kBodyPoints);
    Section(pages, T::HardestTitle(), QFontMetricsF(font).lineSpacing());
    // The section keeps its place even without a trial to show and says what a trial would have
    // needed to be listed.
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
    // The total comes from leftOutCount, not from the length of the list printed under it. The
    // section appears even when the count is zero.
    DrawParagraph(pages, CReportTexts::tr("Rows left out: %1").arg(report.leftOutCount), font);
    pages.Skip(kSpace / 2);
    for (const SLeftOutLine& line : report.leftOut)
        DrawBulleted(pages, T::LeftOut(line), font);
}

} // namespace

QString WriteReportPdf(QIODevice& device, const SClassReport& report, const TrialPicture& picture,
                       const QPageSize& pageSize, const SReportLayout& layout) {
    QPdfWriter writer(&device);
    writer.setPageSize(pageSize);
    // Page size and margins are set before CPdfPages takes the writer, since Qt applies a later
    // change only from the next new page on.
    writer.setPageMargins(
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter);
    writer.setTitle(T::Title(report.overview));
    writer.setCreator(QStringLiteral("quellix-report"));
    CPdfPages pages(writer);
    // Checked before anything is drawn, so a device that cannot be written to ends here with a
    // text for the user.
    if (!pages.IsActive())
        return CReportWriters::tr("the PDF cannot be drawn");
    DrawHeading(pages, T::Title(report.overview), 1, 0.0);
    Overview(pages, report);
    NeedingHelp(pages, report, layout);
    // Either all students together or class by class, never both. A layout left at its default has
    // no classes and takes the first way.
    if (layout.classes.isEmpty())
        StudentsAndCharts(pages, report, layout.order, T::StudentsTitle(), 2);
    else
        Classes(pages, layout);
    Lessons(pages, report);
    KindsAndMolecules(pages, report);
    Items(pages, report);
    Hardest(pages, report, picture);
    LeftOut(pages, report);
    // An error while the last pages are written shows only on finishing, so this result decides
    // between success, an empty text, and failure.
    return pages.Finish() ? QString() : CReportWriters::tr("the PDF cannot be drawn");
}
