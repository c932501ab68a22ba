/*
 * Turns a class report into comma-separated text, one row for a named student. WriteGradebook
 * gathers the header and each row as plain string lists, and WriteRow quotes, joins, encodes and
 * writes them. The header and the rows walk the same question kinds in the same order, which keeps
 * grades under their headings. After a failed write no further row is tried, and the failure
 * becomes the returned text.
 */
#include "ReportGradebook.h"

#include "ReportTexts.h"
#include "ReportWriters.h"

#include "report/StudentsNeedingHelp.h"
#include "trials/QuestionKinds.h"

#include <QIODevice>

namespace {

// A field quoted when it holds a comma, a quote or a line break, as RFC 4180 has it.
QString Field(const QString& text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer pair is added: say "hi" becomes "say ""hi""".
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString KindGrade(const SStudentReport& student, const QString& kind) {
    for (const SNamedAccuracy& entry : student.kinds) {
        if (entry.name == kind)
            return QString::number(entry.accuracy.Percent());
    }
    // A kind without an entry leaves its cell empty; a 0 would read as a grade.
    return {};
}

QString Feedback(const SStudentReport& student) {
    const SNamedAccuracy weakest = WeakestKind(student.kinds);
    const QString done = CReportTexts::tr("%1 right of %2 answers.")
                             .arg(CReportTexts::Percent(student.total.Percent()))
                             .arg(student.total.answers);
    // Advice needs at least two kinds to compare and a wrong answer in the weakest one.
    if (student.kinds.size() < 2 || weakest.accuracy.correct == weakest.accuracy.answers)
        return done;
    // All texts go into one arg call, so a percent sign inside an inserted text is not taken for a
    // placeholder.
    return CReportTexts::tr("%1 Practise %2 most (%3).")
        .arg(done, CReportTexts::KindTitle(weakest.name),
             CReportTexts::Percent(weakest.accuracy.Percent()));
}

bool WriteRow(QIODevice& out, const QStringList& fields) {
    QStringList quoted;
    for (const QString& field : fields)
        quoted << Field(field);
    const QByteArray line = (quoted.join(u',') + QStringLiteral("\r\n")).toUtf8();
    // Compared in UTF-8 bytes, not characters; a short write counts as failed too.
    return out.write(line) == line.size();
}

} // namespace

QString WriteGradebook(QIODevice& out, const SClassReport& report) {
    QStringList header{CReportTexts::tr("Username"), CReportTexts::tr("Answers"),
                       CReportTexts::tr("Accuracy")};
    for (int kind = 0; kind < kQuestionKindCount; ++kind)
        header << CReportTexts::KindTitle(QuestionKind(kind).name);
    header << CReportTexts::tr("Last lesson") << CReportTexts::tr("Feedback");
    bool written = WriteRow(out, header);
    for (const SStudentReport& student : report.students) {
        // A platform matches a row by its name: answers given without one have no row.
        if (student.name.isEmpty() || !written)
            continue;
        QStringList row{student.name, QString::number(student.total.answers),
                        QString::number(student.total.Percent())};
        for (int kind = 0; kind < kQuestionKindCount; ++kind)
            row << KindGrade(student, QuestionKind(kind).name);
        // back() needs a non-empty list, so a student without lessons gets an empty date.
        row << (student.lessons.isEmpty() ? QString()
                                          : student.lessons.back().date.toString(Qt::ISODate))
            << Feedback(student);
        written = WriteRow(out, row);
    }
    return written ? QString() : CReportWriters::tr("the file cannot be written");
}
