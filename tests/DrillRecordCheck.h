#pragma once

#include "drill/QuellixDoc.h"
#include "trials/QuestionKinds.h"
#include "trials/TrialTable.h"

#include <QMultiHash>
#include <QString>

#include <algorithm>
#include <vector>

// Watches the drill record while a test drives the program. Check() returns what is wrong, or
// nothing: one response per finished answer and one more during the pause; every response names
// a trial of the table, carries labels of that trial's question with its right answer as the
// correct one, and a flag that agrees with the labels; and no response once seen ever changes or
// goes away.
class CDrillRecordCheck {
public:
    explicit CDrillRecordCheck(const CQuellixDoc& doc) : m_doc(doc) {
        for (int i = 0; i < kTrialCount; ++i)
            m_trials.insert(QString::fromUtf16(Trial(i).trialName), i);
    }

    QString Check(bool paused) {
        const int count = m_doc.m_nTrialCount;
        const int size = static_cast<int>(m_doc.m_responses.size());
        if (size != count + (paused ? 1 : 0))
            return QStringLiteral("%1 responses for a count of %2 %3 the pause")
                .arg(size)
                .arg(count)
                .arg(paused ? "in" : "outside");
        if (size < static_cast<int>(m_seen.size()))
            return QStringLiteral("%1 responses, %2 seen before").arg(size).arg(m_seen.size());
        for (std::size_t i = 0; i < m_seen.size(); ++i) {
            if (!Same(m_seen[i], m_doc.m_responses[i]))
                return QStringLiteral("response %1 changed").arg(i + 1);
        }
        for (std::size_t i = m_seen.size(); i < m_doc.m_responses.size(); ++i) {
            const QString fault = Fault(m_doc.m_responses[i]);
            if (!fault.isEmpty())
                return QStringLiteral("response %1: %2").arg(i + 1).arg(fault);
            m_seen.push_back(m_doc.m_responses[i]);
        }
        return {};
    }

private:
    static bool Same(const SResponse& a, const SResponse& b) {
        return a.m_strTrialName == b.m_strTrialName &&
               a.m_strCorrectAnswer == b.m_strCorrectAnswer &&
               a.m_strChosenAnswer == b.m_strChosenAnswer && a.m_bCorrect == b.m_bCorrect &&
               a.m_dResponseTime == b.m_dResponseTime;
    }

    QString Fault(const SResponse& r) const {
        if (r.m_bCorrect != (r.m_strChosenAnswer == r.m_strCorrectAnswer))
            return QStringLiteral("flag %1 for \"%2\" chosen, \"%3\" correct")
                .arg(int(r.m_bCorrect))
                .arg(r.m_strChosenAnswer, r.m_strCorrectAnswer);
        if (!(r.m_dResponseTime >= 0.0))
            return QStringLiteral("response time %1").arg(r.m_dResponseTime);
        const QList<int> trials = m_trials.values(r.m_strTrialName);
        if (trials.isEmpty())
            return QStringLiteral("no trial is named \"%1\"").arg(r.m_strTrialName);
        const bool fits = std::any_of(trials.begin(), trials.end(), [&r](int index) {
            const STrial& trial = Trial(index);
            const auto& answers = QuestionKind(trial.kind).answers;
            return answers[trial.correctAnswer] == r.m_strCorrectAnswer &&
                   std::find(answers.begin(), answers.end(), r.m_strChosenAnswer) != answers.end();
        });
        if (!fits)
            return QStringLiteral("\"%1\" chosen, \"%2\" correct do not fit trial \"%3\"")
                .arg(r.m_strChosenAnswer, r.m_strCorrectAnswer, r.m_strTrialName);
        return {};
    }

    const CQuellixDoc& m_doc;
    QMultiHash<QString, int> m_trials; // trial name -> indexes in the table
    std::vector<SResponse> m_seen;
};
