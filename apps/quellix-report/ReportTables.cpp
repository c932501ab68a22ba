/*
 * Fills item models with the report's sections, a row for each entry. Each fill empties the model
 * and sets its header, then builds rows from a few small cell makers that pair the shown text with
 * a sort key. The keys sit under Qt::UserRole, so they take effect only where sorting is set to
 * that role. Cells with nothing to tell get a dash and a key below the column's real values. Most
 * rows also carry an identity on their first cell, taken from the report's data where there is a
 * name to take.
 */
#include "ReportTables.h"

#include "ReportTexts.h"

#include <QDate>
#include <QLocale>

#include <tuple>

namespace {

using T = CReportTexts;

// The base of all cells. The item is created here without an owner and belongs to the model once
// its row is appended, so a cell that is made must end up in a row.
QStandardItem* Cell(const QString& text, const QVariant& sortKey = {}) {
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    // Without a key the text sorts by itself. Only an invalid variant counts as no key: a null
    // QDate is still a valid one, so a student without lessons keeps a date as key and not the
    // dash.
    item->setData(sortKey.isValid() ? sortKey : QVariant(text), Qt::UserRole);
    return item;
}

QStandardItem* Number(const QString& text, const QVariant& sortKey) {
    QStandardItem* item = Cell(text, sortKey);
    // Wrapped with fromValue so that the role holds Qt's alignment type itself.
    item->setData(QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
    return item;
}

// The text has the locale's digit grouping while the key is the plain number, so 1,200 sorts after
// 900.
QStandardItem* Count(int count) {
    return Number(QLocale().toString(count), count);
}

// By the share itself, so that two trials at one rounded percent sort as the report ranks them.
QStandardItem* Percent(const SAccuracy& accuracy) {
    // The keys are unrounded: 2 of 3 gives 0.667 and 67 of 100 gives 0.67, so the first sorts
    // lower however close the texts are. No answers gives 0.0 and avoids dividing by zero.
    return Number(T::Percent(accuracy.Percent()),
                  accuracy.answers > 0 ? double(accuracy.correct) / accuracy.answers : 0.0);
}

// The text is cut to one decimal, the key is not: 3.96 and 4.04 both read 4.0 and still sort
// apart.
QStandardItem* Seconds(double seconds) {
    return Number(T::Seconds(seconds), seconds);
}

// A cell that tells nothing, sorting below every value of its column.
QStandardItem* None(const QVariant& sortKey) {
    // The caller chooses the key, because what counts as below everything differs by column.
    return Number(QStringLiteral("–"), sortKey);
}

// The row needs at least one cell. The list is a copy but its pointers are not, so the key lands
// on the very item the model receives.
QList<QStandardItem*> Keyed(const QString& key, QList<QStandardItem*> row) {
    row.front()->setData(key, CReportTables::kRowKeyRole);
    return row;
}

// Clearing also deletes the items and drops the old header, so the labels are set afterwards, and
// item pointers kept from an earlier fill are no longer valid.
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
        const QString what = i == 0 ? CReportTexts::tr("Files read") : QString();
        // The file itself is the key, since the label is empty from the second file on and could
        // not tell the rows apart.
        model.appendRow(Keyed(o.files.at(i), {Cell(what), Cell(o.files.at(i))}));
    }
    const QList<QPair<QString, QStandardItem*>> rows{
        {CReportTexts::tr("Sessions"), Count(o.sessions)},
        {CReportTexts::tr("Students"), Count(o.students)},
        {CReportTexts::tr("Answers"), Count(o.accuracy.answers)},
        {CReportTexts::tr("Dates"), Cell(T::DateRange(o))},
        {CReportTexts::tr("Class accuracy"), Percent(o.accuracy)},
        {CReportTexts::tr("Median response time"), Seconds(o.accuracy.medianSeconds)}};
    // Each value item was made once in the list above and is handed to the model here.
    for (const auto& [what, value] : rows)
        model.appendRow(Keyed(what, {Cell(what), value}));
}

void CReportTables::FillStudents(QStandardItemModel& model, const SClassReport& report) {
    QStringList header{CReportTexts::tr("Student"), CReportTexts::tr("Answers"),
                       CReportTexts::tr("Accuracy"), CReportTexts::tr("Median time")};
    for (const SNamedAccuracy& kind : report.kinds)
        header << T::KindTitle(kind.name);
    header << CReportTexts::tr("First to last block") << CReportTexts::tr("Last lesson");
    Reset(model, header);
    for (const SStudentReport& student : report.students) {
        QList<QStandardItem*> row{Cell(T::Student(student.name)), Count(student.total.answers),
                                  Percent(student.total), Seconds(student.total.medianSeconds)};
        // Goes by the report's kinds, as the header does, and looks each one up in the student's
        // own list, which may lack some. A missing kind sorts at -1, under a true 0 %.
        for (const SNamedAccuracy& kind : report.kinds) {
            const auto own = std::find_if(
                student.kinds.cbegin(), student.kinds.cend(),
                [&kind](const SNamedAccuracy& entry) { return entry.name == kind.name; });
            row << (own == student.kinds.cend() ? None(-1) : Percent(own->accuracy));
        }
        // A change needs two blocks to compare. Without them the key is -1000, far under the
        // largest possible fall of 100 points.
        row << (student.blocks.size() < 2
                    ? None(-1000.0)
                    : Number(T::Change(student.BlockChange()), student.BlockChange()));
        // By the date itself: the text of "none" would sort among the dates.
        row << Cell(T::LastLesson(student),
                    student.lessons.isEmpty() ? QDate() : student.lessons.back().date);
        model.appendRow(Keyed(student.name, row));
    }
}

void CReportTables::FillNeedingHelp(QStandardItemModel& model, const SClassReport& report,
                                    const SHelpOptions& options) {
    Reset(model, {CReportTexts::tr("Student"), CReportTexts::tr("Accuracy"),
                  CReportTexts::tr("First to last lessons"), CReportTexts::tr("Weakest kind"),
                  CReportTexts::tr("Why")});
    for (const SStudentHelp& help : report.needingHelp) {
        // No first lessons means there was too little to compare, and the text is then a dash as
        // well.
        const bool compared = help.firstLessons.lessons > 0;
        // The fall is turned round for the key to match the text: a fall of 12 points sorts as
        // -12. In rising order the students without a comparison come first, then the steepest
        // falls.
        model.appendRow(Keyed(
            help.name, {Cell(T::Student(help.name)), Percent(help.total),
                        Number(T::LessonsChange(help), compared ? -help.Fall() : -1000.0),
                        Cell(T::Weakest(help.weakestKind)), Cell(T::HelpReasons(help, options))}));
    }
}

void CReportTables::FillLessons(QStandardItemModel& model, const SStudentReport& student) {
    Reset(model, {CReportTexts::tr("Date"), CReportTexts::tr("Answers"),
                  CReportTexts::tr("Accuracy"), CReportTexts::tr("Median time")});
    for (const SStudentLesson& lesson : student.lessons) {
        // Puts the lesson's figures into the type the Percent cell takes. The values go in by
        // position: answers, right ones, median.
        const SAccuracy accuracy{lesson.answers, lesson.correct, lesson.medianSeconds};
        // The date is its own key. These rows carry no row key, unlike those of the other tables.
        model.appendRow({Cell(T::Date(lesson.date), lesson.date), Count(lesson.answers),
                         Percent(accuracy), Seconds(lesson.medianSeconds)});
    }
}

// Serves any list of named accuracies. The function passed as name turns a group's name into its
// shown text and is called for every row, so it must not be null. The row key stays the
// untranslated name.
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
        QStringList shares;
        // All shares go into one cell, parted by semicolons, as their number may differ between
        // trials.
        for (const SAnswerShare& share : trial.shares)
            shares << T::Share(share);
        model.appendRow(
            Keyed(trial.trialName, {Cell(T::TrialTitle(trial)), Count(trial.accuracy.answers),
                                    Percent(trial.accuracy), Cell(trial.correctAnswer),
                                    Cell(shares.join(QStringLiteral("; ")))}));
    }
}

void CReportTables::FillItems(QStandardItemModel& model, const SClassReport& report) {
    QStringList header{CReportTexts::tr("Trial"), CReportTexts::tr("Answers"),
                       CReportTexts::tr("Facility"), CReportTexts::tr("Median time"),
                       CReportTexts::tr("Discrimination")};
    // The buttons' answers differ from one question kind to the next: the columns are the buttons.
    for (int button = 1; button <= int(std::tuple_size_v<decltype(SItemReport::answers)>); ++button)
        header << tr("Answer %1").arg(button);
    header << CReportTexts::tr("Flags");
    Reset(model, header);
    // A row's answer cells come from the same array whose size set the header, so both have one
    // column for each button.
    for (const SItemReport& item : report.items) {
        QList<QStandardItem*> row{Cell(T::TrialTitle(item)), Count(item.facility.answers),
                                  Percent(item.facility), Seconds(item.facility.medianSeconds),
                                  item.discrimination
                                      ? Number(T::Discrimination(item), *item.discrimination)
                                      : None(-2.0)};
        for (const SItemAnswer& answer : item.answers) {
            QStandardItem* cell = Cell(T::ItemAnswer(answer));
            // The limit is the number of names itself, so the tooltip spells out everyone and
            // counts no rest.
            if (!answer.students.isEmpty())
                cell->setToolTip(T::WhoChose(answer, answer.students.size()));
            row << cell;
        }
        row << Cell(T::ItemFlags(item.flags));
        model.appendRow(Keyed(item.trialName, row));
    }
}

// Goes by whether names are held for an answer, not by its count or by whether it is right. Every
// name is written out, as in the tooltips.
QString CReportTables::WhoChose(const SItemReport& item) {
    QStringList lines;
    for (const SItemAnswer& answer : item.answers) {
        if (!answer.students.isEmpty())
            lines << T::WhoChose(answer, answer.students.size());
    }
    return lines.join(u'\n');
}

void CReportTables::FillLeftOut(QStandardItemModel& model, const SClassReport& report) {
    Reset(model, {tr("File"), tr("Line"), tr("Reason")});
    // File and line together make the key, such as "week3.csv:14", since one file can have many
    // lines left out.
    for (const SLeftOutLine& line : report.leftOut)
        model.appendRow(Keyed(line.file + u':' + QString::number(line.line),
                              {Cell(line.file), Count(line.line), Cell(line.reason)}));
}
