/*
 * Fills the item models behind the report window's tables, one function for each kind of table,
 * from a finished class report. Each fill empties its model, sets the headers and appends rows. A
 * cell carries two values: the text shown and, under Qt::UserRole, the value it sorts by. The
 * first cell of a row also carries a key under kRowKeyRole, by which the window finds the current
 * row again after a refill.
 */
#include "ReportTables.h"

#include "ReportTexts.h"

#include <QLocale>

namespace {

using T = CReportTexts;

// Without a valid sort key the text itself is the key, so a plain cell sorts by what it shows.
QStandardItem* Cell(const QString& text, const QVariant& sortKey = {}) {
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    item->setData(sortKey.isValid() ? sortKey : QVariant(text), Qt::UserRole);
    return item;
}

QStandardItem* Number(const QString& text, const QVariant& sortKey) {
    QStandardItem* item = Cell(text, sortKey);
    item->setData(QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
    return item;
}

// The shown text follows the locale, but the key stays an int, so 9 sorts before 10 where text
// would not.
QStandardItem* Count(int count) {
    return Number(QLocale().toString(count), count);
}

// By the share itself, so that two trials at one rounded percent sort as the report ranks them.
QStandardItem* Percent(const SAccuracy& accuracy) {
    // With no answers the key is 0.0, which avoids a division by zero; 2 right of 4 gives 0.5.
    return Number(T::Percent(accuracy.Percent()),
                  accuracy.answers > 0 ? double(accuracy.correct) / accuracy.answers : 0.0);
}

QStandardItem* Seconds(double seconds) {
    return Number(T::Seconds(seconds), seconds);
}

// The list is a copy but its items are not: the key lands on the caller's first item. The row must
// hold at least one cell.
QList<QStandardItem*> Keyed(const QString& key, QList<QStandardItem*> row) {
    row.front()->setData(key, CReportTables::kRowKeyRole);
    return row;
}

// clear() drops the header labels with the rows, so they are set again each time.
void Reset(QStandardItemModel& model, const QStringList& header) {
    model.clear();
    model.setHorizontalHeaderLabels(header);
}

} // namespace

void CReportTables::FillOverview(QStandardItemModel& model, const SClassReport& report) {
    const SReportOverview& o = report.overview;
    Reset(model, {CReportTexts::tr("What"), CReportTexts::tr("Value")});
    // A file a row, so that a year's files read as a list.
    for (qsizetype i = 0; i < o.files.size(); ++i) {
        // Only the first file's row has a label, so these rows take the file itself as their key.
        const QString what = i == 0 ? CReportTexts::tr("Files read") : QString();
        model.appendRow(Keyed(o.files.at(i), {Cell(what), Cell(o.files.at(i))}));
    }
    const QList<QPair<QString, QStandardItem*>> rows{
        {CReportTexts::tr("Sessions"), Count(o.sessions)},
        {CReportTexts::tr("Students"), Count(o.students)},
        {CReportTexts::tr("Answers"), Count(o.accuracy.answers)},
        {CReportTexts::tr("Dates"), Cell(T::DateRange(o))},
        {CReportTexts::tr("Class accuracy"), Percent(o.accuracy)},
        {CReportTexts::tr("Median response time"), Seconds(o.accuracy.medianSeconds)}};
    for (const auto& [what, value] : rows)
        model.appendRow(Keyed(what, {Cell(what), value}));
}

void CReportTables::FillStudents(QStandardItemModel& model, const SClassReport& report) {
    QStringList header{CReportTexts::tr("Student"), CReportTexts::tr("Answers"),
                       CReportTexts::tr("Accuracy"), CReportTexts::tr("Median time")};
    // One column for each kind in the report; the rows below must add their cells in this same
    // order.
    for (const SNamedAccuracy& kind : report.kinds)
        header << T::KindTitle(kind.name);
    header << CReportTexts::tr("First to last block");
    Reset(model, header);
    for (const SStudentReport& student : report.students) {
        QList<QStandardItem*> row{Cell(T::Student(student.name)), Count(student.total.answers),
                                  Percent(student.total), Seconds(student.total.medianSeconds)};
        // Goes through the report's kinds, not the student's own, to keep the columns aligned:
        // with kinds A, B and C, a student who met only A and C still gets a cell under B.
        for (const SNamedAccuracy& kind : report.kinds) {
            const auto own = std::find_if(
                student.kinds.cbegin(), student.kinds.cend(),
                [&kind](const SNamedAccuracy& entry) { return entry.name == kind.name; });
            // The dash sorts below a real 0 percent, as -1 is less than 0.0.
            row << (own == student.kinds.cend() ? Number(QStringLiteral("–"), -1)
                                                : Percent(own->accuracy));
        }
        // A change needs two blocks. The dash's key lies far down because -1 would sort above a
        // change of -5.
        row << (student.blocks.size() < 2
                    ? Number(QStringLiteral("–"), -1000.0)
                    : Number(T::Change(student.BlockChange()), student.BlockChange()));
        model.appendRow(Keyed(student.name, row));
    }
}

// The name function makes only the shown text; the key stays the raw group name.
void CReportTables::FillGroups(QStandardItemModel& model, const QList<SNamedAccuracy>& groups,
                               const QString& groupTitle, QString (*name)(const QString&)) {
    Reset(model, {groupTitle, CReportTexts::tr("Answers"), CReportTexts::tr("Accuracy"),
                  CReportTexts::tr("Median time")});
    for (const SNamedAccuracy& group : groups)
        model.appendRow(
            Keyed(group.name, {Cell(name(group.name)), Count(group.accuracy.answers),
                               Percent(group.accuracy), Seconds(group.accuracy.medianSeconds)}));
}

void CReportTables::FillHardest(QStandardItemModel& model, const SClassReport& report) {
    Reset(model, {tr("Trial"), CReportTexts::tr("Answers"), CReportTexts::tr("Accuracy"),
                  tr("Right answer"), tr("Answers chosen")});
    for (const STrialReport& trial : report.hardest) {
        // All the shares of a trial go into one cell, parted by semicolons.
        QStringList shares;
        for (const SAnswerShare& share : trial.shares)
            shares << T::Share(share);
        model.appendRow(
            Keyed(trial.trialName, {Cell(T::TrialTitle(trial)), Count(trial.accuracy.answers),
                                    Percent(trial.accuracy), Cell(trial.correctAnswer),
                                    Cell(shares.join(QStringLiteral("; ")))}));
    }
}

void CReportTables::FillLeftOut(QStandardItemModel& model, const SClassReport& report) {
    Reset(model, {tr("File"), tr("Line"), tr("Reason")});
    for (const SLeftOutLine& line : report.leftOut)
        model.appendRow(Keyed(line.file + u':' + QString::number(line.line),
                              {Cell(line.file), Count(line.line), Cell(line.reason)}));
}
