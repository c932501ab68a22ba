/*
 * Builds the whole record of one answer from the trial's catalogue entry and its question kind's
 * labels.
 */
#include "Scoring.h"

#include "trials/QuestionKinds.h"
#include "trials/TrialCatalogue.h"

SResponse ScoreAnswer(const ITrialCatalogue& trials, int trial, int button, double seconds) {
    const int correct = trials.CorrectAnswer(trial);
    const SQuestionKind& kind = QuestionKind(trials.Kind(trial));
    SResponse response;
    response.m_strTrialName = trials.TrialName(trial);
    response.m_strCorrectAnswer = kind.answers.at(static_cast<std::size_t>(correct));
    response.m_strChosenAnswer = kind.answers.at(static_cast<std::size_t>(button));
    // Compared by index, not by label, so two buttons with the same label would still be different
    // answers.
    response.m_bCorrect = button == correct;
    response.m_dResponseTime = seconds;
    response.m_nTrial = trial;
    response.m_strQuestion = kind.name;
    return response;
}
