#include "ClassReport.h"

#include "TakenAnswers.h"

#include "trials/QuestionKinds.h"
#include "report/ReportTrials.h"

#include <QCollator>
#include <QDateTime>
#include <QHash>
#include <QMap>

#include <algorithm>
#include <map>

namespace {

quint64 Pair(int high, int low) {
    return (quint64(quint32(high)) << 32) | quint32(low);
}

QList<SStudentBlock> Blocks(const SMergedResults& merged, const std::vector<int>& sittings,
                            const std::map<quint64, QPair<int, int>>& blocks) {
    QList<SStudentBlock> list;
    int lesson = 0;
    for (const int sitting : sittings) {
        ++lesson;
        const QDate date = merged.sessions.at(merged.sittings.at(sitting).session).start.date();
        for (auto it = blocks.lower_bound(Pair(sitting, 0));
             it != blocks.end() && int(it->first >> 32) == sitting; ++it) {
            if (it->second.first == kReportBlockLength)
                list << SStudentBlock{it->second.second, lesson, date};
        }
    }
    return list;
}

// A student's lessons from the answers of each sitting.
QList<SStudentLesson> Lessons(const SMergedResults& merged, const std::vector<int>& sittings,
                              const std::vector<SAccuracy>& ofSitting) {
    QList<SStudentLesson> list;
    for (const int sitting : sittings) {
        const SAccuracy& answers = ofSitting[static_cast<std::size_t>(sitting)];
        list << SStudentLesson{merged.sessions.at(merged.sittings.at(sitting).session).start.date(),
                               answers.answers, answers.correct, answers.medianSeconds};
    }
    return list;
}

QList<SAnswerShare> AnswerShares(const QMap<QString, int>& chosen, int answers,
                                 const QString& correctAnswer) {
    QList<SAnswerShare> shares;
    for (auto it = chosen.cbegin(); it != chosen.cend(); ++it)
        shares << SAnswerShare{it.key(), it.value(), WholePercent(it.value(), answers),
                               it.key() == correctAnswer};
    std::stable_sort(
        shares.begin(), shares.end(),
        [](const SAnswerShare& a, const SAnswerShare& b) { return a.count > b.count; });
    const auto wrong = std::find_if(shares.begin(), shares.end(),
                                    [](const SAnswerShare& share) { return !share.correct; });
    std::rotate(shares.begin(), wrong, wrong == shares.end() ? wrong : wrong + 1);
    return shares;
}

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
    QList<SNamedAccuracy> list;
    for (int kind = 0; kind < kQuestionKindCount; ++kind) {
        if (first[kind].answers > 0)
            list << SNamedAccuracy{QuestionKind(kind).name, first[kind]};
    }
    return list;
}

// trials: the accuracy of the answers taken, by the trial name's index into the texts.
QList<STrialReport> Hardest(const SMergedResults& merged, const CTakenAnswers& taken,
                            const std::vector<SAccuracy>& trials, const ITrialCatalogue* deck) {
    std::vector<const SMergedAnswer*> first(trials.size(), nullptr);
    QHash<quint64, int> counts; // by trial and answer chosen, as texts' indexes
    const auto hard = [&](int trial) {
        const SAccuracy& accuracy = trials[static_cast<std::size_t>(trial)];
        return accuracy.answers >= kHardestTrialMinAnswers && accuracy.correct < accuracy.answers;
    };
    taken.ForEach([&](const SMergedAnswer& answer) {
        if (!hard(answer.trialName))
            return;
        const SMergedAnswer*& firstOfTrial = first[static_cast<std::size_t>(answer.trialName)];
        if (!firstOfTrial)
            firstOfTrial = &answer;
        ++counts[Pair(answer.trialName, answer.chosenAnswer)];
    });
    QHash<int, QMap<QString, int>> chosen;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        chosen[int(it.key() >> 32)][merged.texts.at(int(it.key() & 0xffffffffU))] = it.value();
    QList<STrialReport> list;
    for (auto it = chosen.cbegin(); it != chosen.cend(); ++it) {
        const SMergedAnswer& answer = *first[static_cast<std::size_t>(it.key())];
        const QString& name = merged.texts.at(it.key());
        const QString& correctAnswer = merged.texts.at(answer.correctAnswer);
        const SAccuracy& accuracy = trials[static_cast<std::size_t>(it.key())];
        list << STrialReport{name,
                             BuiltInTrialOf(name, deck),
                             QuestionKind(answer.kind).name,
                             correctAnswer,
                             accuracy,
                             AnswerShares(it.value(), accuracy.answers, correctAnswer)};
    }
    std::sort(list.begin(), list.end(), [](const STrialReport& a, const STrialReport& b) {
        if (a.accuracy.WorseThan(b.accuracy) || b.accuracy.WorseThan(a.accuracy))
            return a.accuracy.WorseThan(b.accuracy);
        if (a.accuracy.answers != b.accuracy.answers)
            return a.accuracy.answers > b.accuracy.answers;
        return a.trialName < b.trialName;
    });
    return list.mid(0, kHardestTrialCount);
}

// The molecules of the trials answered, as names and each answer's molecule by its trial name.
struct SMolecules {
    QStringList names;
    std::vector<int> ofText;
};

SMolecules Molecules(const SMergedResults& merged, const CTakenAnswers& taken,
                     const ITrialCatalogue* deck) {
    SMolecules molecules{{}, std::vector<int>(static_cast<std::size_t>(merged.texts.size()), -1)};
    QHash<QString, int> index;
    taken.ForEach([&](const SMergedAnswer& answer) {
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

} // namespace

double SStudentReport::BlockChange() const {
    return blocks.isEmpty()
               ? 0.0
               : (blocks.back().correct - blocks.front().correct) * 100.0 / kReportBlockLength;
}

SClassReport BuildClassReport(const SMergedResults& merged, const SReportFilter& filter,
                              const SHelpOptions& help, const ITrialCatalogue* deck) {
    const CTakenAnswers taken(merged, filter);
    const auto nStudents = static_cast<std::size_t>(merged.students.size());
    const auto studentOf = [&](const SMergedAnswer& answer) {
        return merged.sittings.at(answer.sitting).student;
    };

    SClassReport report;
    report.overview.student = filter.student;
    report.overview.files = merged.files;
    report.overview.accuracy = taken.By(1, [](const SMergedAnswer&) { return 0; }).front();
    report.kinds =
        ByKind(taken.By(kQuestionKindCount, [](const SMergedAnswer& a) { return a.kind; }).data());
    const SMolecules molecules = Molecules(merged, taken, deck);
    report.molecules = ByName(
        molecules.names,
        taken.By(static_cast<std::size_t>(molecules.names.size()), [&](const SMergedAnswer& a) {
            return molecules.ofText[static_cast<std::size_t>(a.trialName)];
        }));
    const std::vector<SAccuracy> trials =
        taken.By(static_cast<std::size_t>(merged.texts.size()),
                 [](const SMergedAnswer& answer) { return answer.trialName; });
    report.hardest = Hardest(merged, taken, trials, deck);
    report.items = ItemAnalysis(merged, taken, trials, deck);

    // Sessions and blocks: each student's sittings in the order they started.
    const std::vector<SAccuracy> sittingLessons =
        taken.By(static_cast<std::size_t>(merged.sittings.size()),
                 [](const SMergedAnswer& answer) { return answer.sitting; });
    std::map<quint64, QPair<int, int>> blocks; // sitting and block: answers, right
    auto block = blocks.end();
    taken.ForEach([&](const SMergedAnswer& answer) {
        const quint64 key = Pair(answer.sitting, (answer.answer - 1) / kReportBlockLength);
        // The answers of a block mostly follow each other.
        if (block == blocks.end() || block->first != key)
            block = blocks.try_emplace(key).first;
        ++block->second.first;
        block->second.second += answer.correct;
    });
    std::vector<int> sittings;
    for (int sitting = 0; sitting < merged.sittings.size(); ++sitting) {
        if (sittingLessons[static_cast<std::size_t>(sitting)].answers == 0)
            continue;
        sittings.push_back(sitting);
        const QDate date = merged.sessions.at(merged.sittings.at(sitting).session).start.date();
        if (report.overview.first.isNull() || date < report.overview.first)
            report.overview.first = date;
        if (report.overview.last.isNull() || date > report.overview.last)
            report.overview.last = date;
    }
    report.overview.sessions = static_cast<int>(sittings.size());
    std::sort(sittings.begin(), sittings.end(), [&](int a, int b) {
        const SSitting& first = merged.sittings.at(a);
        const SSitting& second = merged.sittings.at(b);
        if (first.student != second.student)
            return first.student < second.student;
        const SMergedSession& one = merged.sessions.at(first.session);
        const SMergedSession& other = merged.sessions.at(second.session);
        return std::tie(one.start, one.text) < std::tie(other.start, other.text);
    });

    const std::vector<SAccuracy> students = taken.By(nStudents, studentOf);
    const std::vector<SAccuracy> studentKinds =
        taken.By(nStudents * kQuestionKindCount, [&](const SMergedAnswer& a) {
            return studentOf(a) * kQuestionKindCount + a.kind;
        });
    auto sitting = sittings.cbegin();
    for (std::size_t student = 0; student < nStudents; ++student) {
        std::vector<int> own;
        for (; sitting != sittings.cend() &&
               merged.sittings.at(*sitting).student == static_cast<int>(student);
             ++sitting)
            own.push_back(*sitting);
        if (students[student].answers == 0)
            continue;
        report.students << SStudentReport{
            merged.students.at(static_cast<qsizetype>(student)), students[student],
            ByKind(studentKinds.data() + student * kQuestionKindCount), Blocks(merged, own, blocks),
            Lessons(merged, own, sittingLessons)};
    }
    report.overview.students = static_cast<int>(report.students.size());
    QCollator collator;
    std::sort(report.students.begin(), report.students.end(),
              [&](const SStudentReport& a, const SStudentReport& b) {
                  return collator.compare(a.name, b.name) < 0;
              });
    report.needingHelp = StudentsNeedingHelp(report.students, help);
    report.leftOutCount = static_cast<int>(merged.leftOut.size());
    report.leftOut = merged.leftOut.mid(0, kLeftOutListed);
    return report;
}
