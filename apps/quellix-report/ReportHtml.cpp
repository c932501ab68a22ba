/*
 * Writes a class report to a device as one HTML page, section by section, through a single text
 * stream. WriteHtmlPage sets up the stream and the page's head, WriteBody fixes the order of the
 * sections, and small helpers write headings, rows and cells. Report text is escaped where it
 * enters the markup, while charts and pictures come in as ready markup. Longer loops stop once the
 * stream has failed, leaving their markup unfinished, and WriteHtmlPage turns that state into the
 * returned reason after a last flush.
 */
#include "ReportHtml.h"

#include "ReportChartData.h"
#include "ReportLayout.h"
#include "ReportTexts.h"

#include <QBuffer>
#include <QIODevice>
#include <QLocale>
#include <QTextStream>

#include <algorithm>

namespace {

using T = CReportTexts;

// Both the width and the height a picture is shown at, whatever the pixel size of the image
// itself.
constexpr int kPicturePixels = 240;

// Every picture and table keeps within the text's width, so that no window scrolls sideways: the
// headings of number columns wrap, so that a row of kinds and dates fits a narrow window.
const char kPageStyle[] = R"(
body { font-family: "Liberation Sans", Arial, sans-serif; font-size: 11pt; color: #000; margin: 2em; overflow-wrap: anywhere; }
h1 { font-size: 20pt; }
h2 { font-size: 15pt; border-bottom: 1px solid #888; margin-top: 1.5em; }
table { border-collapse: collapse; margin: 0.5em 0; }
th, td { border: 1px solid #aaa; padding: 3px 6px; text-align: left; vertical-align: top; }
th.num, td.num { text-align: right; }
td.num { white-space: nowrap; }
td ul { margin: 0; padding-left: 1.2em; }
table.trial td { border: none; }
table.lessons th, table.lessons td { text-align: right; white-space: nowrap; }
summary { cursor: pointer; }
svg, img { vertical-align: top; margin: 2px; max-width: calc(100% - 4px); height: auto; }
@media print {
  body { margin: 0; }
  h2.section { break-before: page; page-break-before: always; }
  h3, table.trial { break-inside: avoid; page-break-inside: avoid; }
}
)";

// A cell's text, and whether it is a number, which stands right-aligned.
struct SCell {
    QString text;
    bool number = false;
};

// Serves headings as well as values, so that a heading stands right-aligned over its numbers.
SCell Number(const QString& text) {
    return {text, true};
}

// Escapes the double quote too, so the result also fits inside a double-quoted attribute, such as
// a picture's alt text.
QString Esc(const QString& text) {
    return text.toHtmlEscaped();
}

// The stream keeps its first error, so one test covers all writes before it. As the stream
// buffers, a refused write shows only once the buffer has gone to the device, perhaps many rows
// later.
bool Failed(const QTextStream& out) {
    return out.status() != QTextStream::Ok;
}

// The class decides the printed page: "section" starts a new one by the style above, while "first"
// has no rule there and follows on.
void Section(QTextStream& out, const QString& title, bool newPage) {
    out << "<h2 class=\"" << (newPage ? "section" : "first") << "\">" << Esc(title) << "</h2>\n";
}

// Cell texts are escaped here, so callers pass them plain; markup put in a cell would show as
// text. The tag is written as it is.
void Cells(QTextStream& out, const QList<SCell>& cells, const char* tag = "td") {
    for (const SCell& cell : cells)
        out << '<' << tag << (cell.number ? " class=\"num\">" : ">") << Esc(cell.text) << "</"
            << tag << '>';
}

void Row(QTextStream& out, const QList<SCell>& cells, const char* tag = "td") {
    out << "<tr>";
    Cells(out, cells, tag);
    out << "</tr>\n";
}

// Leaves the table open: the caller adds the rows and writes the end tag.
void TableStart(QTextStream& out, const QList<SCell>& header) {
    out << "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" border=\"1\">\n";
    Row(out, header, "th");
}

// A page's text width in points: A4's and Letter's less the margins.
constexpr double kChartsWidth = 500.0;

// A share right in one of the kinds; "–" where there is none.
QString KindPercent(const QList<SNamedAccuracy>& kinds, const QString& kind) {
    for (const SNamedAccuracy& entry : kinds) {
        if (entry.name == kind)
            return T::Percent(entry.accuracy.Percent());
    }
    return QStringLiteral("–");
}

// Used for the whole report and again for each class, so it reads nothing but the overview it is
// given.
void OverviewTable(QTextStream& out, const SReportOverview& o) {
    const QLocale locale;
    TableStart(out, {{CReportTexts::tr("What")}, {CReportTexts::tr("Value")}});
    // Written by hand because the cell holds a list, and Cells would escape the list's tags.
    out << "<tr><td>" << Esc(CReportTexts::tr("Files read")) << "</td><td><ul>\n";
    for (const QString& file : o.files)
        out << "<li>" << Esc(file) << "</li>\n";
    out << "</ul></td></tr>\n";
    const QList<QList<SCell>> rows{
        {{CReportTexts::tr("Sessions")}, Number(locale.toString(o.sessions))},
        {{CReportTexts::tr("Students")}, Number(locale.toString(o.students))},
        {{CReportTexts::tr("Answers")}, Number(locale.toString(o.accuracy.answers))},
        {{CReportTexts::tr("Dates")}, {T::DateRange(o)}},
        {{CReportTexts::tr("Class accuracy")}, Number(T::Percent(o.accuracy.Percent()))},
        {{CReportTexts::tr("Median response time")}, Number(T::Seconds(o.accuracy.medianSeconds))}};
    for (const QList<SCell>& row : rows)
        Row(out, row);
    out << "</table>\n";
}

void Overview(QTextStream& out, const SClassReport& report) {
    Section(out, T::OverviewTitle(), false);
    OverviewTable(out, report.overview);
}

void NeedingHelp(QTextStream& out, const SClassReport& report, const SReportLayout& layout) {
    Section(out, T::NeedingHelpTitle(), false);
    out << "<p>" << Esc(T::NeedingHelpIntro(layout.help)) << "</p>\n";
    // Without students the section ends here with a sentence, so no table with a heading alone
    // appears.
    if (report.needingHelp.isEmpty()) {
        out << "<p>" << Esc(T::NoOneNeedsHelp()) << "</p>\n";
        return;
    }
    const bool grouped = !layout.classes.isEmpty();
    // Looked up by the student's name. A student found in two classes, A and B, gets "A, B" in the
    // class cell; a name not found gives an empty cell.
    const QHash<QString, QStringList> classes = StudentClasses(layout.classes);
    QList<SCell> header{{CReportTexts::tr("Student")}};
    // The class column hangs on the same flag here and in the rows below; changing one without the
    // other would shift the cells.
    if (grouped)
        header << SCell{CReportTexts::tr("Class")};
    header << Number(CReportTexts::tr("Accuracy"))
           << Number(CReportTexts::tr("First to last lessons"))
           << SCell{CReportTexts::tr("Weakest kind")} << SCell{CReportTexts::tr("Why")};
    TableStart(out, header);
    for (const SStudentHelp& help : report.needingHelp) {
        // Returning leaves the table open, which does no further harm: the page is already cut
        // short, and WriteHtmlPage reports the failure.
        if (Failed(out))
            return;
        QList<SCell> row{{T::Student(help.name)}};
        if (grouped)
            row << SCell{classes.value(help.name).join(QStringLiteral(", "))};
        row << Number(T::Percent(help.total.Percent()))
            << Number(help.firstLessons.lessons > 0 ? T::Change(-help.Fall()) : QStringLiteral("–"))
            << SCell{T::Weakest(help.weakestKind)} << SCell{T::HelpReasons(help, layout.help)};
        Row(out, row);
    }
    out << "</table>\n";
}

// The students' table in the order asked, and their progress charts in the same order.
void StudentsTable(QTextStream& out, const SClassReport& report, EStudentOrder order) {
    // The list points into report.students, so the report has to stay alive and unchanged while
    // the table and charts are written.
    const QList<const SStudentReport*> students = StudentsInOrder(report.students, order);
    QList<SCell> header{{CReportTexts::tr("Student")},
                        Number(CReportTexts::tr("Answers")),
                        Number(CReportTexts::tr("Accuracy")),
                        Number(CReportTexts::tr("Median time"))};
    // Headings and rows both follow report.kinds, not the student's own kinds, so that a student
    // who lacks a kind still has a cell in its column.
    for (const SNamedAccuracy& kind : report.kinds)
        header << Number(T::KindTitle(kind.name));
    header << Number(CReportTexts::tr("First to last block"))
           << Number(CReportTexts::tr("Last lesson"));
    TableStart(out, header);
    const QLocale locale;
    for (const SStudentReport* student : students) {
        if (Failed(out))
            return;
        QList<SCell> row{{T::Student(student->name)},
                         Number(locale.toString(student->total.answers)),
                         Number(T::Percent(student->total.Percent())),
                         Number(T::Seconds(student->total.medianSeconds))};
        for (const SNamedAccuracy& kind : report.kinds)
            row << Number(T::KindPercent(*student, kind.name));
        row << Number(T::BlockChange(*student)) << Number(T::LastLesson(*student));
        Row(out, row);
    }
    // Ends the table and opens one paragraph for the charts of all students; they are inline, so
    // they flow side by side and wrap.
    out << "</table>\n<p>" << Esc(T::ProgressTitle()) << "</p>\n<p>";
    for (const SStudentReport* student : students) {
        if (Failed(out))
            return;
        // No blocks, nothing to plot: the student stays in the table but gets no chart.
        if (student->blocks.isEmpty())
            continue;
        out << ChartSvg(StudentBlocksChart(*student), kChartsWidth) << ' ';
    }
    out << "</p>\n";
}

void Students(QTextStream& out, const SClassReport& report, EStudentOrder order) {
    Section(out, T::StudentsTitle(), true);
    StudentsTable(out, report, order);
}

// The classes side by side, then each class with its students: these stand for the students'
// section of an ungrouped report.
void Classes(QTextStream& out, const SClassReport& report, const SReportLayout& layout) {
    Section(out, T::ClassesTitle(), true);
    QList<SCell> header{{CReportTexts::tr("Class")},
                        Number(CReportTexts::tr("Students")),
                        Number(CReportTexts::tr("Answers")),
                        Number(CReportTexts::tr("Accuracy")),
                        Number(CReportTexts::tr("Median time"))};
    // The kinds of the whole report make the columns, so that the classes can be compared; a class
    // without one of them gets a dash from KindPercent.
    for (const SNamedAccuracy& kind : report.kinds)
        header << Number(T::KindTitle(kind.name));
    header << Number(CReportTexts::tr("Need help"));
    TableStart(out, header);
    const QLocale locale;
    for (const SClassGroup& group : layout.classes) {
        const SReportOverview& o = group.report.overview;
        QList<SCell> row{{group.name},
                         Number(locale.toString(o.students)),
                         Number(locale.toString(o.accuracy.answers)),
                         Number(T::Percent(o.accuracy.Percent())),
                         Number(T::Seconds(o.accuracy.medianSeconds))};
        for (const SNamedAccuracy& kind : report.kinds)
            row << Number(KindPercent(group.report.kinds, kind.name));
        row << Number(locale.toString(group.report.needingHelp.size()));
        Row(out, row);
    }
    out << "</table>\n";
    // A second pass, since the comparing table has to be closed before the classes' own tables
    // start.
    for (const SClassGroup& group : layout.classes) {
        if (Failed(out))
            return;
        out << "<h3>" << Esc(T::ClassTitle(group.name)) << "</h3>\n";
        OverviewTable(out, group.report.overview);
        // Given the group's report, not the whole one: the rows and the kind columns are this
        // class's own.
        StudentsTable(out, group.report, layout.order);
    }
}

QString LessonsSummary(const SStudentReport& student) {
    const QString name = T::Student(student.name);
    const QString last = T::LastLesson(student);
    // One lesson has a text of its own, as the other wording speaks of several and of the last.
    // Lessons skips students without lessons, so a count of 0 does not come here.
    if (student.lessons.size() == 1)
        return CReportTexts::tr("%1 — 1 lesson, %2").arg(name, last);
    // One arg call fills in all three, so a name that holds "%2" is kept as it is and not replaced
    // by the count.
    return CReportTexts::tr("%1 — %2 lessons, last %3")
        .arg(name, QLocale().toString(student.lessons.size()), last);
}

// Each student's lessons folded under one line: a school's year holds tens of thousands, so their
// cells go without a class each, the table's style aligning them, and without the end tags HTML
// lets a cell and a row leave out; a line break would be the last cell's text.
void Lessons(QTextStream& out, const SClassReport& report, EStudentOrder order) {
    Section(out, T::LessonsTitle(), true);
    // Built once, as the headings are the same for each student, and then written into each table.
    const QString header =
        QStringLiteral(
            "<table class=\"lessons\"><tr><th>%1</th><th>%2</th><th>%3</th><th>%4</th></tr>\n")
            .arg(Esc(CReportTexts::tr("Date")), Esc(CReportTexts::tr("Answers")),
                 Esc(CReportTexts::tr("Accuracy")), Esc(CReportTexts::tr("Median time")));
    const QLocale locale;
    for (const SStudentReport* student : StudentsInOrder(report.students, order)) {
        if (Failed(out))
            return;
        // A student without lessons would leave a fold with nothing but headings in it.
        if (student->lessons.isEmpty())
            continue;
        out << "<details><summary>" << Esc(LessonsSummary(*student)) << "</summary>\n" << header;
        // A new td or tr start tag ends the cell or row before it, and the table's end tag closes
        // the last one. Each value is escaped by hand here, as Cells is not used.
        for (const SStudentLesson& lesson : student->lessons)
            out << "<tr><td>" << Esc(T::Date(lesson.date)) << "<td>"
                << Esc(locale.toString(lesson.answers)) << "<td>"
                << Esc(T::Percent(WholePercent(lesson.correct, lesson.answers))) << "<td>"
                << Esc(T::Seconds(lesson.medianSeconds));
        out << "</table></details>\n";
    }
}

void KindsAndMolecules(QTextStream& out, const SClassReport& report) {
    Section(out, T::KindsTitle(), true);
    out << "<p>" << ChartSvg(KindAccuracyChart(report)) << ' ' << ChartSvg(KindTimeChart(report))
        << "</p>\n";
    // Both functions take the report and return a chart, so one loop serves them. SplitChart gets
    // the text's width to divide by, and each part stands in its own paragraph.
    for (const auto& chart : {&MoleculeAccuracyChart, &MoleculeTimeChart}) {
        for (const SBarChart& part : SplitChart(chart(report), kChartsWidth))
            out << "<p>" << ChartSvg(part) << "</p>\n";
    }
}

QString PngBase64(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    // The buffer has to be open before the image is saved into it; the bytes land in png.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Base64 is plain ASCII, so reading it as Latin-1 loses nothing.
    return QString::fromLatin1(png.toBase64());
}

// A trial's molecule as a picture in the page; nothing where there is none.
QString PictureMarkup(const TrialPicture& picture, const STrialReport& trial) {
    // The caller may pass no picture function, and calling an empty one would fail; a null image
    // then stands for both cases.
    const QImage image = picture ? picture(trial.trialName) : QImage();
    if (image.isNull())
        return {};
    // The second placeholder appears twice, so the one number, 240, fills both width and height.
    return QStringLiteral("<img src=\"data:image/png;base64,%1\" width=\"%2\" height=\"%2\" "
                          "alt=\"%3\">")
        .arg(PngBase64(image), QString::number(kPicturePixels), Esc(T::TrialTitle(trial)));
}

void Hardest(QTextStream& out, const SClassReport& report, const TrialPicture& picture) {
    Section(out, T::HardestTitle(), true);
    // The sentence stands in for the list; the loop below then has nothing to go through.
    if (report.hardest.isEmpty())
        out << "<p>"
            << Esc(CReportTexts::tr("No trial has %1 answers or more with a wrong one among them.")
                       .arg(kHardestTrialMinAnswers))
            << "</p>\n";
    for (const STrialReport& trial : report.hardest) {
        out << "<h3>" << Esc(T::TrialTitle(trial)) << "</h3>\n";
        // Picture and text share a row of a borderless table. Where there is no picture, the left
        // cell stays empty and the text keeps its place.
        out << "<table class=\"trial\" cellpadding=\"4\"><tr><td>" << PictureMarkup(picture, trial)
            << "</td><td>";
        out << "<p>" << Esc(T::Question(trial.question)) << "<br>"
            << Esc(CReportTexts::tr("Right answer: %1").arg(trial.correctAnswer)) << "<br>"
            << Esc(CReportTexts::tr("%1 right of %2 answers, median %3")
                       .arg(T::Percent(trial.accuracy.Percent()),
                            QString::number(trial.accuracy.answers),
                            T::Seconds(trial.accuracy.medianSeconds)))
            << "</p>\n<ul>\n";
        for (const SAnswerShare& share : trial.shares)
            out << "<li>" << Esc(T::Share(share)) << "</li>\n";
        out << "</ul></td></tr></table>\n";
    }
}

void LeftOut(QTextStream& out, const SClassReport& report) {
    Section(out, T::LeftOutTitle(), true);
    // The count is a field of its own, not the length of the list, so it is written even when
    // there are no lines to show.
    out << "<p>" << Esc(CReportTexts::tr("Rows left out: %1").arg(report.leftOutCount)) << "</p>\n";
    if (report.leftOut.isEmpty())
        return;
    out << "<ul>\n";
    for (const SLeftOutLine& line : report.leftOut)
        out << "<li>" << Esc(T::LeftOut(line)) << "</li>\n";
    out << "</ul>\n";
}

void Items(QTextStream& out, const SClassReport& report) {
    Section(out, T::ItemsTitle(), true);
    out << "<p>" << Esc(T::ItemsIntro()) << "</p>\n";
    TableStart(out, {{CReportTexts::tr("Trial")},
                     Number(CReportTexts::tr("Answers")),
                     Number(CReportTexts::tr("Facility")),
                     Number(CReportTexts::tr("Median time")),
                     Number(CReportTexts::tr("Discrimination")),
                     {CReportTexts::tr("Answers chosen")},
                     {CReportTexts::tr("Flags")}});
    const QLocale locale;
    for (const SItemReport& item : report.items) {
        if (Failed(out))
            return;
        out << "<tr>";
        // The row is written in three pieces: Cells for the plain ones, the answers by hand as
        // they need line breaks between them, then Cells again for the flags.
        Cells(out, {{T::TrialTitle(item)},
                    Number(locale.toString(item.facility.answers)),
                    Number(T::Percent(item.facility.Percent())),
                    Number(T::Seconds(item.facility.medianSeconds)),
                    Number(T::Discrimination(item))});
        out << "<td>";
        // Empty before the first answer and a break from then on, so three answers get two breaks
        // and none at the end.
        const char* separator = "";
        for (const SItemAnswer& answer : item.answers) {
            out << separator << Esc(T::ItemAnswer(answer));
            separator = "<br>";
        }
        out << "</td>";
        Cells(out, {{T::ItemFlags(item.flags)}});
        out << "</tr>\n";
    }
    out << "</table>\n";
}

// A wrong answer that nobody chose does not count.
bool WrongChosen(const SItemAnswer& answer) {
    return !answer.correct && answer.count > 0;
}

void WhoChose(QTextStream& out, const SClassReport& report) {
    Section(out, T::WhoChoseTitle(), false);
    for (const SItemReport& item : report.items) {
        if (Failed(out))
            return;
        // Passes over items whose wrong answers were not chosen, which would otherwise give a
        // heading over an empty list.
        if (std::none_of(item.answers.cbegin(), item.answers.cend(), &WrongChosen))
            continue;
        out << "<h3>" << Esc(T::TrialTitle(item)) << "</h3>\n<ul>\n";
        for (const SItemAnswer& answer : item.answers) {
            // The same test as above, so an item that got this far has at least one line.
            if (WrongChosen(answer))
                out << "<li>" << Esc(T::WhoChose(answer, kWhoChoseNames)) << "</li>\n";
        }
        out << "</ul>\n";
    }
}

void WriteBody(QTextStream& out, const SClassReport& report, const TrialPicture& picture,
               const SReportLayout& layout) {
    out << "<h1>" << Esc(T::Title(report.overview)) << "</h1>\n";
    Overview(out, report);
    NeedingHelp(out, report, layout);
    // An empty list of classes means an ungrouped report. Only this part and the table of those
    // needing help change with the grouping; the other sections cover the whole report either way.
    if (layout.classes.isEmpty())
        Students(out, report, layout.order);
    else
        Classes(out, report, layout);
    Lessons(out, report, layout.order);
    KindsAndMolecules(out, report);
    Items(out, report);
    WhoChose(out, report);
    Hardest(out, report, picture);
    LeftOut(out, report);
}

} // namespace

QString WriteHtmlPage(QIODevice& device, const SClassReport& report, const TrialPicture& picture,
                      const SReportLayout& layout) {
    QTextStream out(&device);
    // Set before the first write, to agree with the charset named in the page's head.
    out.setEncoding(QStringConverter::Utf8);
    // The language comes from the default locale, the same one that formats the numbers. The style
    // goes in unescaped, since entities are not decoded inside a style element and its quotes
    // would break.
    out << "<!DOCTYPE html>\n<html lang=\"" << QLocale().bcp47Name()
        << "\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>"
        << Esc(T::Title(report.overview)) << "</title>\n<style>" << kPageStyle
        << "</style>\n</head>\n<body>\n";
    WriteBody(out, report, picture, layout);
    out << "</body>\n</html>\n";
    // Sends what is still buffered, so that a failure in the last stretch is known before the
    // status is tested; without it a full disk could pass for success.
    out.flush();
    return Failed(out) ? device.errorString() : QString();
}
