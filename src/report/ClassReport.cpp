#include "ClassReport.h"

#include "trials/QuestionKinds.h"
#include "trials/TrialTable.h"

#include <QCollator>
#include <QDateTime>
#include <QHash>
#include <QMap>

#include <algorithm>
#include <map>

namespace {

struct SStudentAnswers {
    CAnswerTally total;
    std::array<CAnswerTally, kQuestionKindCount> kinds;
    // Per session: answer number and whether it was right.
    QHash<QString, QList<QPair<int, bool>>> sessions;
};

struct STrialAnswers {
    CAnswerTally tally;
    QString question;
    QString correctAnswer;
    QMap<QString, int> chosen;
};

QList<double> BlockPercents(const QHash<QString, QList<QPair<int, bool>>>& sessions) {
    QList<QPair<QDateTime, QString>> order;
    for (auto it = sessions.cbegin(); it != sessions.cend(); ++it)
        order << qMakePair(QDateTime::fromString(it.key(), Qt::ISODateWithMs), it.key());
    std::sort(order.begin(), order.end());
    QList<double> percents;
    for (const auto& [start, session] : order) {
        std::map<int, QPair<int, int>> blocks; // block: answers, right
        for (const auto& [answer, correct] : sessions.value(session)) {
            QPair<int, int>& block = blocks[(answer - 1) / kReportBlockLength];
            ++block.first;
            block.second += correct;
        }
        for (const auto& [index, block] : blocks) {
            if (block.first == kReportBlockLength)
                percents << block.second * 100.0 / kReportBlockLength;
        }
    }
    return percents;
}

QList<SAnswerShare> AnswerShares(const STrialAnswers& trial) {
    QList<SAnswerShare> shares;
    for (auto it = trial.chosen.cbegin(); it != trial.chosen.cend(); ++it)
        shares << SAnswerShare{it.key(), it.value(),
                               WholePercent(it.value(), trial.tally.Answers()),
                               it.key() == trial.correctAnswer};
    std::stable_sort(
        shares.begin(), shares.end(),
        [](const SAnswerShare& a, const SAnswerShare& b) { return a.count > b.count; });
    const auto wrong = std::find_if(shares.begin(), shares.end(),
                                    [](const SAnswerShare& share) { return !share.correct; });
    std::rotate(shares.begin(), wrong, wrong == shares.end() ? wrong : wrong + 1);
    return shares;
}

QList<SNamedAccuracy> ByName(const QHash<QString, CAnswerTally>& tallies) {
    QList<SNamedAccuracy> list;
    for (auto it = tallies.cbegin(); it != tallies.cend(); ++it)
        list << SNamedAccuracy{it.key(), it.value().Summary()};
    QCollator collator;
    std::sort(list.begin(), list.end(), [&](const SNamedAccuracy& a, const SNamedAccuracy& b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return list;
}

QList<SNamedAccuracy> ByKind(const std::array<CAnswerTally, kQuestionKindCount>& tallies) {
    QList<SNamedAccuracy> list;
    for (int kind = 0; kind < kQuestionKindCount; ++kind) {
        const CAnswerTally& tally = tallies.at(static_cast<std::size_t>(kind));
        if (tally.Answers() > 0)
            list << SNamedAccuracy{QuestionKind(kind).name, tally.Summary()};
    }
    return list;
}

QList<STrialReport> Hardest(const QHash<QString, STrialAnswers>& trials) {
    QList<STrialReport> list;
    for (auto it = trials.cbegin(); it != trials.cend(); ++it) {
        const STrialAnswers& answers = it.value();
        const SAccuracy accuracy = answers.tally.Summary();
        if (accuracy.answers < kHardestTrialMinAnswers || accuracy.correct == accuracy.answers)
            continue;
        list << STrialReport{it.key(),         FindTrial(it.key()),
                             answers.question, answers.correctAnswer,
                             accuracy,         AnswerShares(answers)};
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

} // namespace

double SStudentReport::BlockChange() const {
    return blockPercents.isEmpty() ? 0.0 : blockPercents.back() - blockPercents.front();
}

QString TrialMolecule(const QString& trialName) {
    const int trial = FindTrial(trialName);
    return trial < 0 ? trialName : QString::fromUtf16(Trial(trial).model->name);
}

SClassReport BuildClassReport(const SMergedResults& merged, const SReportFilter& filter) {
    SClassReport report;
    CAnswerTally total;
    std::array<CAnswerTally, kQuestionKindCount> kinds;
    QHash<QString, SStudentAnswers> students;
    QHash<QString, CAnswerTally> molecules;
    QHash<QString, QString> moleculeOfTrial;
    QHash<QString, STrialAnswers> trials;
    QSet<QString> sessions;
    for (const SResultsRow& row : merged.rows) {
        if (!filter.Accepts(row))
            continue;
        const int kind = FindQuestionKind(row.question);
        if (kind < 0)
            continue;
        const auto k = static_cast<std::size_t>(kind);
        total.Add(row.correct, row.responseSeconds);
        kinds[k].Add(row.correct, row.responseSeconds);
        SStudentAnswers& student = students[row.student];
        student.total.Add(row.correct, row.responseSeconds);
        student.kinds[k].Add(row.correct, row.responseSeconds);
        student.sessions[row.session] << qMakePair(row.answer, row.correct);
        auto molecule = moleculeOfTrial.find(row.trialName);
        if (molecule == moleculeOfTrial.end())
            molecule = moleculeOfTrial.insert(row.trialName, TrialMolecule(row.trialName));
        molecules[*molecule].Add(row.correct, row.responseSeconds);
        STrialAnswers& trial = trials[row.trialName];
        if (trial.tally.Answers() == 0) {
            trial.question = row.question;
            trial.correctAnswer = row.correctAnswer;
        }
        trial.tally.Add(row.correct, row.responseSeconds);
        ++trial.chosen[row.chosenAnswer];
        if (!sessions.contains(row.session + u'\x1f' + row.student)) {
            sessions.insert(row.session + u'\x1f' + row.student);
            const QDate date = SessionDate(row.session);
            if (report.overview.first.isNull() || date < report.overview.first)
                report.overview.first = date;
            if (report.overview.last.isNull() || date > report.overview.last)
                report.overview.last = date;
        }
    }

    report.overview.files = merged.files;
    report.overview.sessions = static_cast<int>(sessions.size());
    report.overview.students = static_cast<int>(students.size());
    report.overview.accuracy = total.Summary();

    for (auto it = students.cbegin(); it != students.cend(); ++it) {
        report.students << SStudentReport{it.key(), it->total.Summary(), ByKind(it->kinds),
                                          BlockPercents(it->sessions)};
    }
    QCollator collator;
    std::sort(report.students.begin(), report.students.end(),
              [&](const SStudentReport& a, const SStudentReport& b) {
                  return collator.compare(a.name, b.name) < 0;
              });
    report.kinds = ByKind(kinds);
    report.molecules = ByName(molecules);
    report.hardest = Hardest(trials);
    report.leftOutCount = static_cast<int>(merged.leftOut.size());
    report.leftOut = merged.leftOut.mid(0, kLeftOutListed);
    return report;
}
