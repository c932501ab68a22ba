/*
 * Turns the report's names and figures into the words the outputs show, so that the PDF and the
 * window say the same thing. The functions keep no state and build on one another: a trial's title
 * uses the kind's title, and the changes share one way to write points. Texts are translated when
 * asked for, from literals that are only marked in the tables. A name not found in a table is
 * shown as it came, and a figure that cannot be given becomes a dash.
 */
#include "ReportTexts.h"

#include "common/Translate.h"
#include "trials/QuestionKinds.h"
#include "trials/TrialTable.h"

#include <QLocale>

#include <cstdlib>

namespace {

struct SKindTitle {
    // The name as the report holds it, compared exactly.
    const char* kind;
    // Marked for translation only; KindTitle translates it at the call.
    const char* title;
};

// The tables are fixed before a translator can be installed, so they hold the English source. The
// context must stay the class's name, or tr would not find the entries.
constexpr SKindTitle kKindTitles[] = {
    {"angle", QT_TRANSLATE_NOOP("CReportTexts", "Bond angle")},
    {"bonded_atoms", QT_TRANSLATE_NOOP("CReportTexts", "Bonded atoms")},
    {"hybridization", QT_TRANSLATE_NOOP("CReportTexts", "Hybridization")},
};

// What a bar of a student's progress stands for, by unit.
constexpr const char* kProgressCaptions[] = {
    QT_TRANSLATE_NOOP("CReportTexts", "Each bar: a block of ten answers, %1"),
    QT_TRANSLATE_NOOP("CReportTexts", "Each bar: a lesson, %1"),
    QT_TRANSLATE_NOOP("CReportTexts", "Each bar: a week, %1"),
    QT_TRANSLATE_NOOP("CReportTexts", "Each bar: a month, %1"),
    QT_TRANSLATE_NOOP("CReportTexts", "Each bar: a year, %1"),
};

} // namespace

QString CReportTexts::KindTitle(const QString& kind) {
    for (const SKindTitle& title : kKindTitles) {
        if (kind == QLatin1String(title.kind))
            return tr(title.title);
    }
    // A kind without an entry still gets a readable title: its own name.
    return kind;
}

QString CReportTexts::Molecule(const QString& englishName) {
    return Translate("Molecules", englishName);
}

QString CReportTexts::Student(const QString& name) {
    return name.isEmpty() ? tr("(no name)") : name;
}

QString CReportTexts::TrialTitle(const STrialReport& trial) {
    return TrialTitle(trial.trialName, trial.trial, trial.question);
}

QString CReportTexts::TrialTitle(const SItemReport& item) {
    return TrialTitle(item.trialName, item.trial, item.question);
}

QString CReportTexts::TrialTitle(const QString& trialName, int trial, const QString& kind) {
    // A negative index means the trial is not in the table, so the name is all there is to show.
    if (trial < 0)
        return trialName;
    const STrial& entry = Trial(trial);
    // The letters that tell trials of one molecule apart: the model's, as in "Acetone A - Angle",
    // and the question's, as in "Ethanol - Atom B".
    const QString label = QString::fromUtf16(entry.label);
    const QString englishName = QString::fromUtf16(entry.model->name);
    // What stands after the molecule's name, its leading space included: "Acetone A - Angle" with
    // the name "Acetone" gives " A", and "Ethanol - Atom B" gives nothing. This needs the label to
    // start with the model's English name, as that many characters are cut off.
    const QString model = label.section(QStringLiteral(" - "), 0, 0).mid(englishName.size());
    // What follows the first word of the second part: "Atom B" gives "B" and "Angle" gives
    // nothing. So the first label, with the kind "angle", becomes "Acetone A – Bond angle" before
    // the molecule is translated.
    const QString letter = label.section(QStringLiteral(" - "), 1).section(u' ', 1);
    return Molecule(englishName) + model + QStringLiteral(" – ") + KindTitle(kind) +
           (letter.isEmpty() ? QString() : u' ' + letter);
}

QString CReportTexts::Title(const SReportOverview& overview) {
    return overview.student.isEmpty() ? Title() : tr("Report for %1").arg(overview.student);
}

QString CReportTexts::Question(const QString& kind) {
    const int index = FindQuestionKind(kind);
    // An unknown kind has no question text, so its name stands in.
    return index < 0 ? kind : Translate("Questions", QuestionKind(index).question);
}

QString CReportTexts::Percent(int percent) {
    return tr("%1 %").arg(percent);
}

QString CReportTexts::Seconds(double seconds) {
    return tr("%1 s").arg(QLocale().toString(seconds, 'f', 1));
}

QString CReportTexts::Change(double points) {
    // Rounded before the sign is chosen, so that the two agree: 0.4 reads "0 points" without a
    // plus, and -3.6 reads "−4 points".
    const int rounded = qRound(points);
    // A minus sign, not a hyphen: it reads as one and is as wide as the plus.
    const QString sign = rounded > 0   ? QStringLiteral("+")
                         : rounded < 0 ? QStringLiteral("\u2212")
                                       : QString();
    return tr("%1%2 points").arg(sign, QString::number(std::abs(rounded)));
}

QString CReportTexts::KindPercent(const SStudentReport& student, const QString& kind) {
    return KindPercent(student.kinds, kind);
}

QString CReportTexts::LessonsChange(const SStudentHelp& help) {
    // A fall is held as a positive number, so it is negated to read as a loss. No first lessons
    // means no comparison was made.
    return help.firstLessons.lessons == 0 ? QStringLiteral("–") : Change(-help.Fall());
}

QString CReportTexts::KindPercent(const QList<SNamedAccuracy>& kinds, const QString& kind) {
    for (const SNamedAccuracy& entry : kinds) {
        if (entry.name == kind)
            return Percent(entry.accuracy.Percent());
    }
    return QStringLiteral("–");
}

QString CReportTexts::BlockChange(const SStudentReport& student) {
    // With fewer than two blocks there is no first and last to compare.
    return student.blocks.size() < 2 ? QStringLiteral("–") : Change(student.BlockChange());
}

QString CReportTexts::Date(const QDate& date) {
    // The ISO form reads the same in every language, and such dates also sort properly as text.
    return date.toString(Qt::ISODate);
}

QString CReportTexts::DateRange(const SReportOverview& overview) {
    // A null first date stands for a report without any dates.
    if (overview.first.isNull())
        return tr("none");
    return Days(overview.first, overview.last);
}

QString CReportTexts::Days(const QDate& first, const QDate& last) {
    // A single day is written once and not as a range from itself to itself.
    return first == last ? Date(first) : tr("%1 to %2").arg(Date(first), Date(last));
}

QString CReportTexts::Share(const SAnswerShare& share) {
    // Both values go in with one call, so a percent sign and digit inside an answer's text are not
    // taken for a placeholder.
    const QString text = tr("%1 % chose %2").arg(QString::number(share.percent), share.answer);
    return share.correct ? tr("%1 (right)").arg(text) : text;
}

QString CReportTexts::LeftOut(const SLeftOutLine& line) {
    // At once: a file named week%1.csv keeps its name.
    return tr("%1, line %2: %3").arg(line.file, QString::number(line.line), line.reason);
}

QString CReportTexts::ProgressLabel(EProgressUnit unit, const SProgressBar& bar) {
    switch (unit) {
    case EProgressUnit::kWeek:
        return tr("W%1", "a calendar week's number").arg(bar.number);
    case EProgressUnit::kMonth:
        // The number is the month, 1 to 12; Qt gives an empty text for anything else.
        return QLocale().standaloneMonthName(bar.number, QLocale::ShortFormat);
    // Named one by one without a default, so that a compiler can warn when a unit is added and not
    // handled here.
    case EProgressUnit::kBlock:
    case EProgressUnit::kLesson:
    case EProgressUnit::kYear:
        break;
    }
    return QString::number(bar.number);
}

QString CReportTexts::ProgressCaption(EProgressUnit unit, const QDate& first, const QDate& last) {
    // The unit's value is the index, so the captions must stand in the order of the enum, and a
    // new unit needs a caption at its own place.
    return tr(kProgressCaptions[static_cast<int>(unit)]).arg(Days(first, last));
}

QString CReportTexts::NeedingHelpIntro(const SHelpOptions& options) {
    // Takes the limits from the options, so the sentence follows whatever the user set. Each arg
    // fills the lowest marker left, which makes the order of the two calls matter.
    return tr("Students whose accuracy is below %1 %, or fell by %2 points or more from their "
              "first lessons to their last (a third of their lessons each, six lessons at least), "
              "with the question kind they do worst in.")
        .arg(options.belowPercent)
        .arg(options.fallPoints);
}

// Both reasons can hold at once: with a limit of 60 and a fall of 12.4 the text is "Below 60 %;
// Fell 12 points". Neither flag gives an empty text.
QString CReportTexts::HelpReasons(const SStudentHelp& help, const SHelpOptions& options) {
    QStringList reasons;
    if (help.reasons.testFlag(kHelpLowAccuracy))
        reasons << tr("Below %1 %").arg(options.belowPercent);
    if (help.reasons.testFlag(kHelpFalling))
        reasons << tr("Fell %1 points").arg(qRound(help.Fall()));
    return reasons.join(QStringLiteral("; "));
}

QString CReportTexts::Weakest(const SNamedAccuracy& kind) {
    // An empty name means no weakest kind was found.
    if (kind.name.isEmpty())
        return QStringLiteral("–");
    return tr("%1 (%2)").arg(KindTitle(kind.name), Percent(kind.accuracy.Percent()));
}

QString CReportTexts::ItemsIntro() {
    // The thresholds are filled in from the constants, so the explanation changes along with them.
    return tr("Each trial the students answered, the lowest facility first. Facility: the share "
              "of answers right. Discrimination: how well the trial tells the strong students "
              "from the weak, the correlation between answering it right and a student's accuracy "
              "on their other answers, over the students who met it (%1 at least). Flagged: "
              "facility below %2 % (hard) or above %3 % (easy), discrimination below %4 (needs a "
              "look).")
        .arg(kDiscriminationMinStudents)
        .arg(kItemHardBelowPercent)
        .arg(kItemEasyAbovePercent)
        .arg(QLocale().toString(kItemDiscriminationBelow, 'f', 2));
}

QString CReportTexts::ItemFlags(EItemFlags flags) {
    struct SFlagText {
        EItemFlag flag;
        const char* text;
    };
    // The order here is the order in the text, whichever way the flags were set.
    static constexpr SFlagText kFlagTexts[] = {
        {kItemHard, QT_TRANSLATE_NOOP("CReportTexts", "hard")},
        {kItemEasy, QT_TRANSLATE_NOOP("CReportTexts", "easy")},
        {kItemWeakDiscrimination, QT_TRANSLATE_NOOP("CReportTexts", "needs a look")},
    };
    QStringList texts;
    for (const SFlagText& flag : kFlagTexts) {
        if (flags.testFlag(flag.flag))
            texts << tr(flag.text);
    }
    return texts.join(QStringLiteral(", "));
}

QString CReportTexts::Discrimination(const SItemReport& item) {
    // Tests whether there is a value, not what it is, so a discrimination of zero is shown as
    // 0.00.
    return item.discrimination ? QLocale().toString(*item.discrimination, 'f', 2)
                               : QStringLiteral("–");
}

QString CReportTexts::ItemAnswer(const SItemAnswer& answer) {
    const QString text =
        tr("%1: %2 (%3)")
            .arg(answer.label, QLocale().toString(answer.count), Percent(answer.percent));
    // A no-break space keeps the mark on its answer's line.
    return answer.correct ? text + QStringLiteral("\u00a0✓") : text;
}

QString CReportTexts::WhoChose(const SItemAnswer& answer, qsizetype limit) {
    // Cut to the limit first, so only the names that will be shown are gone through below.
    QStringList shown = answer.students.mid(0, limit);
    for (QString& name : shown)
        name = Student(name);
    const QString names = shown.join(QStringLiteral(", "));
    // Zero or negative when all names fit. With 15 names and a limit of 12, twelve are written and
    // the text ends in "and 3 more"; with 12 names nothing is added.
    const qsizetype more = answer.students.size() - limit;
    // The number in brackets is the answer's count, not the number of names listed. The rest is
    // passed to tr as its number, which lets a translation choose the right plural.
    return tr("%1 (%2): %3")
        .arg(answer.label, QLocale().toString(answer.count),
             more > 0 ? tr("%1 and %n more", nullptr, int(more)).arg(names) : names);
}

QString CReportTexts::LastLesson(const SStudentReport& student) {
    // Takes the end of the list as the latest, so the lessons must be held oldest first.
    return student.lessons.isEmpty() ? QStringLiteral("–") : Date(student.lessons.back().date);
}
