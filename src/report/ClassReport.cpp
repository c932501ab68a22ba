/*
 * Builds the whole report as plain data from the merged results and a filter. BuildClassReport
 * makes one CTakenAnswers and hands it to the helpers, which either walk it with ForEach or group
 * it with By, where a lambda gives the number of the group an answer belongs to. The summaries so
 * made are vectors indexed as the merge numbers its texts, sittings and students, and names are
 * looked up only when a report entry is written. The accuracy by sitting has to come before the
 * ordered list of sittings, and that list before the students' reports, which rely on its order.
 */
#include "ClassReport.h"

#include "TakenAnswers.h"

#include "report/ReportTrials.h"
#include "trials/QuestionKinds.h"

#include <QCollator>
#include <QDateTime>
#include <QHash>
#include <QMap>

#include <algorithm>
#include <map>

namespace {

// The day a sitting's session started.
QDate SittingDate(const SMergedResults& merged, int sitting) {
    // The day is that of the session's start, so a session that runs past midnight counts for the
    // day it began.
    return merged.sessions.at(merged.sittings.at(sitting).session).start.date();
}

// The answers of a block of ten and how many were right.
struct SBlockCount {
    int answers = 0;
    int correct = 0;
};

// Each sitting's blocks, by their number within it.
using CSittingBlocks = std::vector<std::map<int, SBlockCount>>;

// Counts the taken answers into blocks by their position in the sitting, not by how many were
// taken before them. A block from which some answers are not taken therefore stays short, and
// Blocks leaves it out.
CSittingBlocks BlockCounts(const SMergedResults& merged, const CTakenAnswers& taken) {
    CSittingBlocks blocks(static_cast<std::size_t>(merged.sittings.size()));
    SBlockCount* block = nullptr;
    int blockSitting = -1;
    int blockNumber = -1;
    taken.ForEach([&](const SMergedAnswer& answer) {
        // Answers number from 1 within the sitting: 1 to 10 give block 0, and 11 gives block 1.
        const int number = (answer.answer - 1) / kReportBlockLength;
        // The answers of a block mostly follow each other.
        if (!block || answer.sitting != blockSitting || number != blockNumber) {
            // The pointer stays valid while other blocks are added, since a std::map does not move
            // its elements and the outer vector keeps its size.
            block = &blocks[static_cast<std::size_t>(answer.sitting)][number];
            blockSitting = answer.sitting;
            blockNumber = number;
        }
        ++block->answers;
        block->correct += answer.correct;
    });
    return blocks;
}

// A student's whole blocks, lesson by lesson.
QList<SStudentBlock> Blocks(const SMergedResults& merged, const std::vector<int>& sittings,
                            const CSittingBlocks& blocks) {
    QList<SStudentBlock> list;
    int lesson = 0;
    for (const int sitting : sittings) {
        // Counted before the blocks are looked at, so a sitting without a whole block still uses
        // up a lesson number. If only the first and third sittings have whole blocks, their
        // lessons are 1 and 3.
        ++lesson;
        const QDate date = SittingDate(merged, sitting);
        // The map runs by block number, so the blocks come out in the order they were answered.
        for (const auto& [number, block] : blocks[static_cast<std::size_t>(sitting)]) {
            if (block.answers == kReportBlockLength)
                list << SStudentBlock{block.correct, lesson, date};
        }
    }
    return list;
}

// A student's lessons from the answers of each sitting.
QList<SStudentLesson> Lessons(const SMergedResults& merged, const std::vector<int>& sittings,
                              const std::vector<SAccuracy>& ofSitting) {
    QList<SStudentLesson> list;
    for (const int sitting : sittings) {
        // ofSitting is indexed by the merge's sitting number, not by the position in this
        // student's list.
        const SAccuracy& answers = ofSitting[static_cast<std::size_t>(sitting)];
        list << SStudentLesson{SittingDate(merged, sitting), answers.answers, answers.correct,
                               answers.medianSeconds};
    }
    return list;
}

// Lists the chosen answers by falling count, then moves the commonest wrong one to the front. The
// percentages are of answers, which has to be the trial's full count.
QList<SAnswerShare> AnswerShares(const QMap<QString, int>& chosen, int answers,
                                 const QString& correctAnswer) {
    QList<SAnswerShare> shares;
    for (auto it = chosen.cbegin(); it != chosen.cend(); ++it)
        shares << SAnswerShare{it.key(), it.value(), WholePercent(it.value(), answers),
                               it.key() == correctAnswer};
    // The map hands the answers over sorted by text, and the stable sort keeps that order among
    // equal counts, so ties come out the same way in each run.
    std::stable_sort(
        shares.begin(), shares.end(),
        [](const SAnswerShare& a, const SAnswerShare& b) { return a.count > b.count; });
    const auto wrong = std::find_if(shares.begin(), shares.end(),
                                    [](const SAnswerShare& share) { return !share.correct; });
    // Moves the wrong answer found to the front and shifts those before it back by one. Counts of
    // right 6, wrong 3, wrong 1 become wrong 3, right 6, wrong 1. When no answer is wrong, the
    // middle is the end and nothing moves.
    std::rotate(shares.begin(), wrong, wrong == shares.end() ? wrong : wrong + 1);
    return shares;
}

// Pairs names and summaries by position, so both have to use the same numbering. Sorting comes
// after the pairing, as it would otherwise part a name from its accuracy.
QList<SNamedAccuracy> ByName(const QStringList& names, const std::vector<SAccuracy>& summaries) {
    QList<SNamedAccuracy> list;
    for (qsizetype i = 0; i < names.size(); ++i)
        list << SNamedAccuracy{names.at(i), summaries.at(static_cast<std::size_t>(i))};
    QCollator collator;
    std::sort(list.begin(), list.end(), [&](const SNamedAccuracy& a, const SNamedAccuracy& b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return list;
}

// The kinds with answers, from the summaries of all kinds starting at first.
QList<SNamedAccuracy> ByKind(const SAccuracy* first) {
    // first has to point at kQuestionKindCount summaries in a row, as the loop reads that many
    // without a check. Kinds without answers are dropped, so a position in the list is not a
    // kind's number.
    QList<SNamedAccuracy> list;
    for (int kind = 0; kind < kQuestionKindCount; ++kind) {
        if (first[kind].answers > 0)
            list << SNamedAccuracy{QuestionKind(kind).name, first[kind]};
    }
    return list;
}

// The answers to a trial: the first met, and how often each answer was chosen.
struct STrialAnswers {
    // Points at the merge's own answer and is read after the walk has ended; null marks a trial
    // that was not collected.
    const SMergedAnswer* first = nullptr;
    QHash<int, int> chosen; // by the answer's index into the texts
};

// trials: the accuracy of the answers taken, by the trial name's index into the texts.
QList<STrialReport> Hardest(const SMergedResults& merged, const CTakenAnswers& taken,
                            const std::vector<SAccuracy>& trials, const ITrialCatalogue* deck) {
    // A trial needs enough answers and at least one wrong one. Five answers with four right
    // qualify, but five right do not, and neither do four answers all wrong.
    const auto hard = [&](int trial) {
        const SAccuracy& accuracy = trials[static_cast<std::size_t>(trial)];
        return accuracy.answers >= kHardestTrialMinAnswers && accuracy.correct < accuracy.answers;
    };
    std::vector<STrialAnswers> answers(trials.size());
    taken.ForEach([&](const SMergedAnswer& answer) {
        if (!hard(answer.trialName))
            return;
        // The vector has a slot for each text, most of use only as an index: texts that name no
        // hard trial keep a null first and are skipped below.
        STrialAnswers& ofTrial = answers[static_cast<std::size_t>(answer.trialName)];
        if (!ofTrial.first)
            ofTrial.first = &answer;
        ++ofTrial.chosen[answer.chosenAnswer];
    });
    QList<STrialReport> list;
    for (std::size_t trial = 0; trial < answers.size(); ++trial) {
        const SMergedAnswer* first = answers[trial].first;
        if (!first)
            continue;
        // Keyed by the text instead of its index, which gives AnswerShares its alphabetical order
        // for ties.
        QMap<QString, int> chosen;
        for (auto it = answers[trial].chosen.cbegin(); it != answers[trial].chosen.cend(); ++it)
            chosen[merged.texts.at(it.key())] = it.value();
        const QString& name = merged.texts.at(first->trialName);
        const QString& correctAnswer = merged.texts.at(first->correctAnswer);
        const SAccuracy& accuracy = trials[trial];
        list << STrialReport{name,
                             BuiltInTrialOf(name, deck),
                             QuestionKind(first->kind).name,
                             correctAnswer,
                             accuracy,
                             AnswerShares(chosen, accuracy.answers, correctAnswer)};
    }
    // WorseThan is asked both ways: if neither accuracy is worse, the trial with more answers goes
    // first, and the name settles the rest, which keeps the choice of the top few stable.
    std::sort(list.begin(), list.end(), [](const STrialReport& a, const STrialReport& b) {
        if (a.accuracy.WorseThan(b.accuracy) || b.accuracy.WorseThan(a.accuracy))
            return a.accuracy.WorseThan(b.accuracy);
        if (a.accuracy.answers != b.accuracy.answers)
            return a.accuracy.answers > b.accuracy.answers;
        return a.trialName < b.trialName;
    });
    // Cut only after sorting; with fewer trials than the limit the list comes back whole.
    return list.mid(0, kHardestTrialCount);
}

// The molecules of the trials answered, as names and each answer's molecule by its trial name.
struct SMolecules {
    QStringList names;
    std::vector<int> ofText;
};

// Numbers the molecules in the order first met. Trials of the same molecule share one number, and
// TrialMolecule is asked just once for each trial name.
SMolecules Molecules(const SMergedResults& merged, const CTakenAnswers& taken,
                     const ITrialCatalogue* deck) {
    SMolecules molecules{{}, std::vector<int>(static_cast<std::size_t>(merged.texts.size()), -1)};
    QHash<QString, int> index;
    taken.ForEach([&](const SMergedAnswer& answer) {
        // A reference into the table, so the assignment at the end is what marks this trial name
        // as done. Texts that name no taken trial stay at -1.
        int& molecule = molecules.ofText[static_cast<std::size_t>(answer.trialName)];
        if (molecule >= 0)
            return;
        const QString name = TrialMolecule(merged.texts.at(answer.trialName), deck);
        auto found = index.constFind(name);
        if (found == index.cend()) {
            molecules.names << name;
            found = index.insert(name, static_cast<int>(molecules.names.size() - 1));
        }
        molecule = *found;
    });
    return molecules;
}

// The molecules answered, each with the accuracy of the answers to its trials.
QList<SNamedAccuracy> MoleculeSummaries(const SMergedResults& merged, const CTakenAnswers& taken,
                                        const ITrialCatalogue* deck) {
    const SMolecules molecules = Molecules(merged, taken, deck);
    // The numbering comes from the same taken answers that By groups here, so none of them meets a
    // -1.
    return ByName(
        molecules.names,
        taken.By(static_cast<std::size_t>(molecules.names.size()), [&](const SMergedAnswer& a) {
            return molecules.ofText[static_cast<std::size_t>(a.trialName)];
        }));
}

// The sittings with answers, each student's together in the order they started.
std::vector<int> SittingsInOrder(const SMergedResults& merged,
                                 const std::vector<SAccuracy>& ofSitting) {
    std::vector<int> sittings;
    for (int sitting = 0; sitting < merged.sittings.size(); ++sitting) {
        if (ofSitting[static_cast<std::size_t>(sitting)].answers > 0)
            sittings.push_back(sitting);
    }
    // Sorts by the student's index first, which StudentReports needs to take each student's
    // sittings as one run. Sessions that started at the same moment are ordered by their text.
    std::sort(sittings.begin(), sittings.end(), [&](int a, int b) {
        const SSitting& first = merged.sittings.at(a);
        const SSitting& second = merged.sittings.at(b);
        if (first.student != second.student)
            return first.student < second.student;
        const SMergedSession& one = merged.sessions.at(first.session);
        const SMergedSession& other = merged.sessions.at(second.session);
        return std::tie(one.start, one.text) < std::tie(other.start, other.text);
    });
    return sittings;
}

// The number of sessions, and the days the first and the last of them started.
void AddSessions(SReportOverview& overview, const SMergedResults& merged,
                 const std::vector<int>& sittings) {
    overview.sessions = static_cast<int>(sittings.size());
    // The list goes student by student, so its dates jump back and forth and the first and last
    // days need a look at every sitting.
    for (const int sitting : sittings) {
        const QDate date = SittingDate(merged, sitting);
        if (overview.first.isNull() || date < overview.first)
            overview.first = date;
        if (overview.last.isNull() || date > overview.last)
            overview.last = date;
    }
}

// The students with answers, by name as the language sorts. sittings: as SittingsInOrder lists
// them; ofSitting: the accuracy of each sitting's answers.
QList<SStudentReport> StudentReports(const SMergedResults& merged, const CTakenAnswers& taken,
                                     const std::vector<int>& sittings,
                                     const std::vector<SAccuracy>& ofSitting) {
    const auto nStudents = static_cast<std::size_t>(merged.students.size());
    const auto studentOf = [&](const SMergedAnswer& answer) {
        return merged.sittings.at(answer.sitting).student;
    };
    const std::vector<SAccuracy> students = taken.By(nStudents, studentOf);
    // One flat table of students times kinds: a student's kinds lie side by side, so ByKind can
    // read them as a row. If there were 5 kinds, student 2's kind 3 would be slot 13.
    const std::vector<SAccuracy> studentKinds =
        taken.By(nStudents * kQuestionKindCount, [&](const SMergedAnswer& a) {
            return studentOf(a) * kQuestionKindCount + a.kind;
        });
    const CSittingBlocks blocks = BlockCounts(merged, taken);
    QList<SStudentReport> list;
    auto sitting = sittings.cbegin();
    for (std::size_t student = 0; student < nStudents; ++student) {
        std::vector<int> own;
        // The cursor moves on through the sittings and never back. This works because both the
        // sittings and this loop go by rising student index; in any other order sittings would be
        // left behind.
        for (; sitting != sittings.cend() &&
               merged.sittings.at(*sitting).student == static_cast<int>(student);
             ++sitting)
            own.push_back(*sitting);
        if (students[student].answers == 0)
            continue;
        list << SStudentReport{merged.students.at(static_cast<qsizetype>(student)),
                               students[student],
                               ByKind(studentKinds.data() + student * kQuestionKindCount),
                               Blocks(merged, own, blocks), Lessons(merged, own, ofSitting)};
    }
    QCollator collator;
    // Sorted last, because the loop above needs the students in the merge's order to match their
    // sittings and table rows.
    std::sort(list.begin(), list.end(), [&](const SStudentReport& a, const SStudentReport& b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return list;
}

} // namespace

// The change is in percentage points: 6 right in the first block and 8 in the last give 20.0, and
// a fall is negative. With a single block, front and back are the same one.
double SStudentReport::BlockChange() const {
    return blocks.isEmpty()
               ? 0.0
               : (blocks.back().correct - blocks.front().correct) * 100.0 / kReportBlockLength;
}

// Runs the helpers in the order of their needs; all of them share one selection of answers, so the
// parts of the report agree with each other.
SClassReport BuildClassReport(const SMergedResults& merged, const SReportFilter& filter,
                              const SHelpOptions& help, const ITrialCatalogue* deck) {
    const CTakenAnswers taken(merged, filter);
    SClassReport report;
    report.overview.student = filter.student;
    report.overview.files = merged.files;
    // Puts all answers into the single group 0, which makes its accuracy that of the whole report.
    report.overview.accuracy = taken.By(1, [](const SMergedAnswer&) { return 0; }).front();
    // The pointer is used within this one statement, while the grouped vector still exists; ByKind
    // copies what it keeps.
    report.kinds =
        ByKind(taken.By(kQuestionKindCount, [](const SMergedAnswer& a) { return a.kind; }).data());
    report.molecules = MoleculeSummaries(merged, taken, deck);
    // Indexed by text rather than by trial, with one entry for each text. Hardest and ItemAnalysis
    // both read it by an answer's trialName.
    const std::vector<SAccuracy> trials =
        taken.By(static_cast<std::size_t>(merged.texts.size()),
                 [](const SMergedAnswer& answer) { return answer.trialName; });
    report.hardest = Hardest(merged, taken, trials, deck);
    report.items = ItemAnalysis(merged, taken, trials, deck);

    const std::vector<SAccuracy> ofSitting =
        taken.By(static_cast<std::size_t>(merged.sittings.size()),
                 [](const SMergedAnswer& answer) { return answer.sitting; });
    const std::vector<int> sittings = SittingsInOrder(merged, ofSitting);
    AddSessions(report.overview, merged, sittings);
    report.students = StudentReports(merged, taken, sittings, ofSitting);
    report.overview.students = static_cast<int>(report.students.size());
    // Works from the finished student reports, so it has to follow them.
    report.needingHelp = StudentsNeedingHelp(report.students, help);
    // The count covers all left-out lines, while the list below stops at kLeftOutListed: of 25
    // lines, 10 are listed and the count says 25.
    report.leftOutCount = static_cast<int>(merged.leftOut.size());
    report.leftOut = merged.leftOut.mid(0, kLeftOutListed);
    return report;
}
