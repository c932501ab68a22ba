/*
 * Writes the class report as one HTML page, straight to a device through a text stream.
 * WriteHtmlPage puts out the head and the style sheet, then WriteBody calls the sections in
 * reading order, each adding its markup to the same stream. Charts go in as SVG markup and
 * pictures as Base64 data. Write errors stay in the stream's status: the students' loops look at
 * it to stop early, and the end of WriteHtmlPage turns it into the returned message.
 */
#include "ReportHtml.h"

#include "ReportChartData.h"
#include "ReportTexts.h"

#include <QBuffer>
#include <QIODevice>
#include <QLocale>
#include <QTextStream>

namespace {

using T = CReportTexts;

// The size shown on the page; the image itself may have more or fewer pixels.
constexpr int kPicturePixels = 240;

// Every picture and table keeps within the text's width, so that no window scrolls sideways.
const char kPageStyle[] = R"(
body { font-family: "Liberation Sans", Arial, sans-serif; font-size: 11pt; color: #000; margin: 2em; overflow-wrap: anywhere; }
h1 { font-size: 20pt; }
h2 { font-size: 15pt; border-bottom: 1px solid #888; margin-top: 1.5em; }
table { border-collapse: collapse; margin: 0.5em 0; }
th, td { border: 1px solid #aaa; padding: 3px 6px; text-align: left; vertical-align: top; }
th.num, td.num { text-align: right; white-space: nowrap; }
td ul { margin: 0; padding-left: 1.2em; }
table.trial td { border: none; }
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
    // Off by default, so a cell written as {text} is a plain left-aligned one.
    bool number = false;
};

// Marks finished text as a number and formats nothing. Headings use it too, so that they stand
// right-aligned over their columns.
SCell Number(const QString& text) {
    return {text, true};
}

// Quotes are escaped as well as angle brackets and ampersands, so the result also fits inside a
// quoted attribute such as alt.
QString Esc(const QString& text) {
    return text.toHtmlEscaped();
}

// A stream keeps its first error, so one look tells about all earlier writes that have reached the
// device. Text still in the stream's buffer is not covered until a flush.
bool Failed(const QTextStream& out) {
    return out.status() != QTextStream::Ok;
}

// The style sheet starts a printed page before the class "section"; "first" has no such rule and
// stays under the page's title.
void Section(QTextStream& out, const QString& title, bool newPage) {
    out << "<h2 class=\"" << (newPage ? "section" : "first") << "\">" << Esc(title) << "</h2>\n";
}

// Escapes the cells itself, so callers pass raw text; escaped text would show its entities. The
// tag is th for a heading row.
void Row(QTextStream& out, const QList<SCell>& cells, const char* tag = "td") {
    out << "<tr>";
    for (const SCell& cell : cells)
        out << '<' << tag << (cell.number ? " class=\"num\">" : ">") << Esc(cell.text) << "</"
            << tag << '>';
    out << "</tr>\n";
}

// Leaves the table open: the caller adds the rows and the closing tag.
void TableStart(QTextStream& out, const QList<SCell>& header) {
    out << "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" border=\"1\">\n";
    Row(out, header, "th");
}

// A page's text width in points: A4's and Letter's less the margins.
constexpr double kChartsWidth = 500.0;

void Overview(QTextStream& out, const SClassReport& report) {
    const SReportOverview& o = report.overview;
    const QLocale locale;
    Section(out, T::OverviewTitle(), false);
    TableStart(out, {{CReportTexts::tr("What")}, {CReportTexts::tr("Value")}});
    // This row is written by hand because Row would escape the list's tags and show them as text.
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

// A table with one row per student, then the progress charts of those who have blocks. The cells
// of a row must follow the order of the header: four fixed columns, one per kind, then the change
// between blocks.
void Students(QTextStream& out, const SClassReport& report) {
    Section(out, T::StudentsTitle(), true);
    QList<SCell> header{{CReportTexts::tr("Student")},
                        Number(CReportTexts::tr("Answers")),
                        Number(CReportTexts::tr("Accuracy")),
                        Number(CReportTexts::tr("Median time"))};
    for (const SNamedAccuracy& kind : report.kinds)
        header << Number(T::KindTitle(kind.name));
    header << Number(CReportTexts::tr("First to last block"));
    TableStart(out, header);
    const QLocale locale;
    for (const SStudentReport& student : report.students) {
        // Asked for each student, so that a large class is not worked through for a device that
        // has stopped taking data. The page is left unfinished, and WriteHtmlPage reports the
        // error.
        if (Failed(out))
            return;
        QList<SCell> row{{T::Student(student.name)},
                         Number(locale.toString(student.total.answers)),
                         Number(T::Percent(student.total.Percent())),
                         Number(T::Seconds(student.total.medianSeconds))};
        // Walks the report's kinds as the header does and looks each up by name, so a share lands
        // under its own heading.
        for (const SNamedAccuracy& kind : report.kinds)
            row << Number(T::KindPercent(student, kind.name));
        row << Number(T::BlockChange(student));
        Row(out, row);
    }
    out << "</table>\n<p>" << Esc(T::ProgressTitle()) << "</p>\n<p>";
    for (const SStudentReport& student : report.students) {
        if (Failed(out))
            return;
        if (student.blocks.isEmpty())
            continue;
        // The space between the charts gives the browser a place to break the line.
        out << ChartSvg(StudentBlocksChart(student), kChartsWidth) << ' ';
    }
    out << "</p>\n";
}

void KindsAndMolecules(QTextStream& out, const SClassReport& report) {
    Section(out, T::KindsTitle(), true);
    out << "<p>" << ChartSvg(KindAccuracyChart(report)) << ' ' << ChartSvg(KindTimeChart(report))
        << "</p>\n";
    // The entries are the chart functions themselves: accuracy first, then time. Each result is
    // split to the text's width, and each part gets a paragraph of its own.
    for (const auto& chart : {&MoleculeAccuracyChart, &MoleculeTimeChart}) {
        for (const SBarChart& part : SplitChart(chart(report), kChartsWidth))
            out << "<p>" << ChartSvg(part) << "</p>\n";
    }
}

// The PNG is made in memory. Base64 is plain ASCII, so reading it as Latin-1 loses nothing.
QString PngBase64(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

// A trial's molecule as a picture in the page; nothing where there is none.
QString PictureMarkup(const TrialPicture& picture, const STrialReport& trial) {
    // A negative trial number or a missing picture function gives a null image; both are tested
    // before the call.
    const QImage image = trial.trial < 0 || !picture ? QImage() : picture(trial.trial);
    if (image.isNull())
        return {};
    // One arg call fills all places at once, so the size serves both %2 and a percent sign in the
    // title is left alone.
    return QStringLiteral("<img src=\"data:image/png;base64,%1\" width=\"%2\" height=\"%2\" "
                          "alt=\"%3\">")
        .arg(PngBase64(image), QString::number(kPicturePixels), Esc(T::TrialTitle(trial)));
}

void Hardest(QTextStream& out, const SClassReport& report, const TrialPicture& picture) {
    Section(out, T::HardestTitle(), true);
    if (report.hardest.isEmpty())
        out << "<p>"
            << Esc(CReportTexts::tr("No trial has %1 answers or more with a wrong one among them.")
                       .arg(kHardestTrialMinAnswers))
            << "</p>\n";
    // Heading and table carry the elements the style sheet keeps from breaking across printed
    // pages. Without a picture the left cell stays empty.
    for (const STrialReport& trial : report.hardest) {
        out << "<h3>" << Esc(T::TrialTitle(trial)) << "</h3>\n";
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
    // The number is the report's own count, not the length of the list below.
    out << "<p>" << Esc(CReportTexts::tr("Rows left out: %1").arg(report.leftOutCount)) << "</p>\n";
    if (report.leftOut.isEmpty())
        return;
    out << "<ul>\n";
    for (const SLeftOutLine& line : report.leftOut)
        out << "<li>" << Esc(T::LeftOut(line)) << "</li>\n";
    out << "</ul>\n";
}

// The order of these calls is the order of the page. The overview comes first because it is the
// section without a page break.
void WriteBody(QTextStream& out, const SClassReport& report, const TrialPicture& picture) {
    out << "<h1>" << Esc(T::Title(report.overview)) << "</h1>\n";
    Overview(out, report);
    Students(out, report);
    KindsAndMolecules(out, report);
    Hardest(out, report, picture);
    LeftOut(out, report);
}

} // namespace

QString WriteHtmlPage(QIODevice& device, const SClassReport& report, const TrialPicture& picture,
                      const SReportLayout& layout) {
    QTextStream out(&device);
    // Has to agree with the charset named in the head.
    out.setEncoding(QStringConverter::Utf8);
    out << "<!DOCTYPE html>\n<html lang=\"" << QLocale().bcp47Name()
        << "\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>"
        << Esc(T::Title(report.overview)) << "</title>\n<style>" << kPageStyle
        << "</style>\n</head>\n<body>\n";
    WriteBody(out, report, picture);
    out << "</body>\n</html>\n";
    // The last text may still be in the stream's buffer; without the flush a failure to write it
    // would go unseen and the page would count as complete.
    out.flush();
    return Failed(out) ? device.errorString() : QString();
}
