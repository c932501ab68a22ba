/*
 * Works out for each trial answered how hard it is, which answers were chosen by whom, and how
 * well it separates strong students from weak ones. TrialsMet gives the trials their own dense
 * numbers, AnswersMet uses these to count in one pass over the taken answers, and ItemAnalysis
 * then builds one item from each trial's counts. The order matters: the flags read the facility
 * and the discrimination, so they are set last.
 */
#include "ItemAnalysis.h"

#include "TakenAnswers.h"
#include "trials/QuestionKinds.h"
#include "report/ReportTrials.h"

#include <QCollator>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// Has to equal the size of the answers array in SItemReport, and is also the number of bits used
// in SStudentAnswers::chosen.
constexpr int kLabelCount = 4;

// The trials answered, numbered in the order first met.
struct STrialsMet {
    std::vector<int> ofText;                 // each text's trial number; -1 for no trial's name
    std::vector<const SMergedAnswer*> first; // each trial's first answer: its kind and right answer
};

// The first answer met stands for the trial: its kind and right answer are used for all the
// trial's answers.
STrialsMet TrialsMet(const SMergedResults& merged, const CTakenAnswers& taken) {
    STrialsMet met{std::vector<int>(static_cast<std::size_t>(merged.texts.size()), -1), {}};
    taken.ForEach([&](const SMergedAnswer& answer) {
        int& trial = met.ofText[static_cast<std::size_t>(answer.trialName)];
        if (trial >= 0)
            return;
        trial = static_cast<int>(met.first.size());
        met.first.push_back(&answer);
    });
    return met;
}

struct SCount {
    int answers = 0;
    int correct = 0;

    // Needs at least one answer, as it would otherwise divide zero by zero.
    double Share() const { return double(correct) / answers; }
};

// One student's answers to one trial.
struct SStudentTrial {
    int student = 0;
    int trial = 0;
};

// QHash needs this and qHash for its keys, and both have to use the same two fields: equal keys
// must hash alike.
bool operator==(const SStudentTrial& a, const SStudentTrial& b) {
    return a.student == b.student && a.trial == b.trial;
}

size_t qHash(const SStudentTrial& key, size_t seed = 0) {
    return qHashMulti(seed, key.student, key.trial);
}

struct SStudentAnswers {
    SCount count;
    unsigned chosen = 0; // a bit for each answer label chosen at least once
};

// Who answered what: only the pairs of student and trial met, so that many students and many
// trial names need no table of every pair.
struct SAnswersMet {
    std::vector<std::vector<std::pair<int, SStudentAnswers>>> students; // by trial: who met it
    std::vector<std::array<int, kLabelCount>> chosen;                   // by trial and label
    std::vector<SCount> totals;                                         // by student
};

// Each question kind's answer labels as indexes into the merge's texts; -1 for one not there.
std::array<std::array<int, kLabelCount>, kQuestionKindCount> LabelTexts(const QStringList& texts) {
    // Looking the labels up once lets AnswersMet compare indexes instead of strings for each
    // answer.
    std::array<std::array<int, kLabelCount>, kQuestionKindCount> labels{};
    for (int kind = 0; kind < kQuestionKindCount; ++kind) {
        for (int label = 0; label < kLabelCount; ++label)
            labels[kind][label] = static_cast<int>(
                texts.indexOf(QuestionKind(kind).answers[static_cast<std::size_t>(label)]));
    }
    return labels;
}

// Collects the counts by pair of student and trial in a hash, then regroups them by trial. A
// student thus appears once at most in a trial's list, in no set order.
SAnswersMet AnswersMet(const SMergedResults& merged, const CTakenAnswers& taken,
                       const STrialsMet& trials) {
    const auto labelTexts = LabelTexts(merged.texts);
    SAnswersMet met{{},
                    std::vector<std::array<int, kLabelCount>>(trials.first.size()),
                    std::vector<SCount>(static_cast<std::size_t>(merged.students.size()))};
    QHash<SStudentTrial, SStudentAnswers> pairs;
    taken.ForEach([&](const SMergedAnswer& answer) {
        const int trial = trials.ofText[static_cast<std::size_t>(answer.trialName)];
        const int student = merged.sittings.at(answer.sitting).student;
        SStudentAnswers& pair = pairs[SStudentTrial{student, trial}];
        ++pair.count.answers;
        pair.count.correct += answer.correct;
        SCount& total = met.totals[static_cast<std::size_t>(student)];
        ++total.answers;
        total.correct += answer.correct;
        // The labels of the trial's kind, as its first answer gives it.
        const auto& labels = labelTexts[trials.first[static_cast<std::size_t>(trial)]->kind];
        const auto label = std::find(labels.cbegin(), labels.cend(), answer.chosenAnswer);
        // An answer that is none of the kind's labels is already in the totals above, but belongs
        // to no label. The percentages of the four labels can then add up to less than 100.
        if (label == labels.cend())
            return;
        const auto index = static_cast<std::size_t>(label - labels.cbegin());
        ++met.chosen[static_cast<std::size_t>(trial)][index];
        // Label 2 sets the bit of value 4; choosing it again changes nothing.
        pair.chosen |= 1U << index;
    });
    met.students.resize(trials.first.size());
    for (auto it = pairs.cbegin(); it != pairs.cend(); ++it)
        met.students[static_cast<std::size_t>(it.key().trial)].emplace_back(it.key().student,
                                                                            it.value());
    return met;
}

// An empty list counts as all the same, and front is not read then.
bool AllSame(const std::vector<double>& values) {
    return std::all_of(values.cbegin(), values.cend(),
                       [&](double value) { return value == values.front(); });
}

// Pearson's correlation of x and y, paired by position.
double Correlation(const std::vector<double>& x, const std::vector<double>& y) {
    const auto n = static_cast<double>(x.size());
    double meanX = 0.0;
    double meanY = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        meanX += x[i] / n;
        meanY += y[i] / n;
    }
    double xy = 0.0;
    double xx = 0.0;
    double yy = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        xy += (x[i] - meanX) * (y[i] - meanY);
        xx += (x[i] - meanX) * (x[i] - meanX);
        yy += (y[i] - meanY) * (y[i] - meanY);
    }
    return xy / std::sqrt(xx * yy);
}

// Each student's share right on the trial against their share right on all their other answers;
// a student who answered nothing else has nothing to compare and is left out.
void SetDiscrimination(SItemReport& item, const std::vector<std::pair<int, SStudentAnswers>>& met,
                       const std::vector<SCount>& totals) {
    std::vector<double> onTrial;
    std::vector<double> onOthers;
    for (const auto& [student, answers] : met) {
        const SCount& total = totals[static_cast<std::size_t>(student)];
        // The trial's own answers are taken out so that it is not compared with itself. A student
        // with 15 of 20 right overall and 1 of 2 on this trial has 14 of 18 on the others.
        const SCount others{total.answers - answers.count.answers,
                            total.correct - answers.count.correct};
        if (others.answers == 0)
            continue;
        onTrial.push_back(answers.count.Share());
        onOthers.push_back(others.Share());
    }
    // Set even when no correlation follows, so a report can tell how many students could be
    // compared.
    item.discriminationStudents = static_cast<int>(onTrial.size());
    // Shares that are equal fractions divide to the same double, so AllSame is exact.
    if (item.discriminationStudents >= kDiscriminationMinStudents && !AllSame(onTrial) &&
        !AllSame(onOthers))
        item.discrimination = Correlation(onTrial, onOthers);
}

std::array<SItemAnswer, kLabelCount>
ItemAnswers(const SMergedResults& merged, const SMergedAnswer& first,
            const std::array<int, kLabelCount>& chosen,
            const std::vector<std::pair<int, SStudentAnswers>>& met, int answers) {
    const QCollator collator;
    std::array<SItemAnswer, kLabelCount> list;
    for (std::size_t label = 0; label < list.size(); ++label) {
        SItemAnswer& answer = list[label];
        answer.label = QuestionKind(first.kind).answers[label];
        answer.count = chosen[label];
        // The share is of all the trial's answers, not of those that match a label.
        answer.percent = WholePercent(answer.count, answers);
        answer.correct = answer.label == merged.texts.at(first.correctAnswer);
        // The right answer keeps its count and percent, but its students are not listed.
        if (answer.correct)
            continue;
        for (const auto& [student, studentAnswers] : met) {
            if (studentAnswers.chosen & (1U << label))
                answer.students << merged.students.at(student);
        }
        std::sort(answer.students.begin(), answer.students.end(),
                  [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    }
    return list;
}

} // namespace

EItemFlags ItemFlags(const SAccuracy& facility, std::optional<double> discrimination) {
    EItemFlags flags;
    // Compares whole numbers to avoid rounding at the limits. With 20 answers, 7 right give 700
    // against 700 and are not hard, while 6 are; 19 right give 1900 against 1900 and are not easy.
    // With no answers neither flag is set.
    const long long right = 100LL * facility.correct;
    flags.setFlag(kItemHard, right < 1LL * kItemHardBelowPercent * facility.answers);
    flags.setFlag(kItemEasy, right > 1LL * kItemEasyAbovePercent * facility.answers);
    // An unknown discrimination does not count as a weak one.
    flags.setFlag(kItemWeakDiscrimination,
                  discrimination && *discrimination < kItemDiscriminationBelow);
    return flags;
}

QList<SItemReport> ItemAnalysis(const SMergedResults& merged, const CTakenAnswers& taken,
                                const std::vector<SAccuracy>& trials,
                                const ITrialCatalogue* deck) {
    const STrialsMet met = TrialsMet(merged, taken);
    const SAnswersMet answers = AnswersMet(merged, taken, met);
    QList<SItemReport> items;
    // Two numberings meet here: met and answers go by trial number, but trials goes by the index
    // of the trial's name in the texts.
    for (std::size_t trial = 0; trial < met.first.size(); ++trial) {
        const SMergedAnswer& first = *met.first[trial];
        SItemReport item;
        item.trialName = merged.texts.at(first.trialName);
        item.trial = BuiltInTrialOf(item.trialName, deck);
        item.question = QuestionKind(first.kind).name;
        item.correctAnswer = merged.texts.at(first.correctAnswer);
        item.facility = trials.at(static_cast<std::size_t>(first.trialName));
        item.answers = ItemAnswers(merged, first, answers.chosen[trial], answers.students[trial],
                                   item.facility.answers);
        SetDiscrimination(item, answers.students[trial], answers.totals);
        item.flags = ItemFlags(item.facility, item.discrimination);
        items << item;
    }
    // Trials of which neither is worse are ordered by name, so the list does not depend on the
    // order the answers were met.
    std::sort(items.begin(), items.end(), [](const SItemReport& a, const SItemReport& b) {
        if (a.facility.WorseThan(b.facility) || b.facility.WorseThan(a.facility))
            return a.facility.WorseThan(b.facility);
        return a.trialName < b.trialName;
    });
    return items;
}
