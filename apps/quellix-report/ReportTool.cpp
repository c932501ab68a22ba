/*
 * Makes the report from the command line, with no window. One function answers the commands that
 * need no results files; the other checks the output paths, reads and merges the files, builds the
 * report and writes each output asked for. The checks and the reading come before the first writer
 * runs, so a mistake of usage leaves no output half made. Messages go to the streams passed in,
 * and the return value is the exit status.
 */
#include "ReportTool.h"
#include "TrialPictures.h"

#include "common/BuildInfo.h"
#include "report/FileNames.h"
#include "report/StudentNames.h"

int ReportCommandAnswer(const SReportCommand& command, QTextStream& out, QTextStream& err) {
    switch (command.action) {
    case SReportCommand::EAction::kHelp:
        out << CReportCommandLine::Usage();
        return kReportOk;
    case SReportCommand::EAction::kVersion:
        out << "quellix-report " QUELLIX_VERSION "\n";
        return kReportOk;
    case SReportCommand::EAction::kError:
        err << "quellix-report: " << command.error << "\n\n" << CReportCommandLine::Usage();
        return kReportUsageError;
    // Prints nothing and gives the same status as help and version, so a caller must look at the
    // action itself to know that there is a report to write.
    case SReportCommand::EAction::kRun:
        break;
    }
    return kReportOk;
}

QString UnknownStudent(const QString& student, const QStringList& students) {
    if (student.isEmpty() || students.contains(student))
        return {};
    const QString error =
        QCoreApplication::translate("CReportCommandLine", "No student is named '%1' in the files.")
            .arg(student);
    const QStringList closest = ClosestNames(student, students);
    if (closest.isEmpty())
        return error;
    // Both texts are put in by one arg call: a second call would also replace a "%2" that came in
    // with the student's name.
    return QCoreApplication::translate("CReportCommandLine", "%1 Did you mean: %2?")
        .arg(error, closest.join(QStringLiteral(", ")));
}

namespace {

// Reads the files into report, and each class's part when the report is grouped by file; what is
// wrong with the command, or an empty text. The merge holds every answer: it is gone before the
// report is drawn.
QString ReadReport(const SReportCommand& command, const ITrialCatalogue* deck, SClassReport& report,
                   SReportLayout& layout) {
    CResultsMerge merge;
    const QStringList names = ShortestDistinctNames(command.files);
    for (qsizetype i = 0; i < command.files.size(); ++i)
        merge.AddFile(command.files.at(i), names.at(i));
    if (!merge.Result().error.isEmpty())
        return merge.Result().error;
    // Checked only after the last file is merged, since the student may appear in just one of
    // them.
    if (QString error = UnknownStudent(command.filter.student, merge.Result().students);
        !error.isEmpty())
        return error;
    report = BuildClassReport(merge.Result(), command.filter, command.help, deck);
    layout.order = command.order;
    layout.help = command.help;
    if (command.byFile)
        layout.classes = BuildClassGroups(merge.Result(), command.filter, command.help, deck);
    return {};
}

} // namespace

int WriteReports(const SReportCommand& command, const ITrialCatalogue* deck, QTextStream& err) {
    // Must come before any writing: an output with the path of a results file would replace the
    // answers in it.
    if (const QString error = CReportWriters::OutputReadAlso(
            {command.pdf, command.html, command.gradebook}, command.files);
        !error.isEmpty()) {
        err << "quellix-report: " << error << "\n";
        return kReportUsageError;
    }
    SClassReport report;
    SReportLayout layout;
    if (const QString error = ReadReport(command, deck, report, layout); !error.isEmpty()) {
        err << "quellix-report: " << error << "\n";
        return kReportUsageError;
    }
    const TrialPicture picture = ReportTrialPictures(deck);
    // One failed output does not stop the next, so a single run can report several errors.
    QStringList errors;
    if (!command.pdf.isEmpty())
        errors << CReportWriters::WritePdf(command.pdf, report, picture, command.paper, layout);
    if (!command.html.isEmpty())
        errors << CReportWriters::WriteHtml(command.html, report, picture, layout);
    if (!command.gradebook.isEmpty())
        errors << CReportWriters::WriteGradebook(command.gradebook, report);
    // A writer that succeeds adds an empty text. If the PDF fails and the page succeeds, two
    // entries become one here and the status is kReportFailed.
    errors.removeAll(QString());
    for (const QString& error : errors)
        err << "quellix-report: " << error << "\n";
    return errors.isEmpty() ? kReportOk : kReportFailed;
}
