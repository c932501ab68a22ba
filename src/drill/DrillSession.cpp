#include "DrillSession.h"

#include "trials/QuestionKinds.h"
#include "trials/TrialTable.h"

CDrillSession::CDrillSession(QObject* parent) : QObject(parent), m_pauseTimer(this) {
    m_pauseTimer.setSingleShot(true);
    connect(&m_pauseTimer, &QTimer::timeout, this, &CDrillSession::OnPauseEnd);
}

void CDrillSession::NextTrial() {
    Ask(m_deck.Draw(m_nTrial));
}

void CDrillSession::AskTrial(int index) {
    if (index >= 0 && index < kTrialCount)
        Ask(index);
}

void CDrillSession::Ask(int index) {
    m_nTrial = index;
    if (m_ePhase == EPhase::kWaiting)
        m_ePhase = EPhase::kAsking;
    emit trialAsked(index, m_deck.StartAngles());
    m_clockQuestion = m_fnClockMs();
}

void CDrillSession::Answer(int button) {
    if (m_ePhase != EPhase::kAsking || button < 0 || button > 3)
        return;
    const qint64 answeredAt = m_fnClockMs();
    m_ePhase = EPhase::kMarking;

    const STrial& trial = Trial(m_nTrial);
    const SQuestionKind& kind = QuestionKind(trial.kind);
    SResponse response;
    response.m_strTrialName = QString::fromUtf16(trial.trialName);
    response.m_strCorrectAnswer = kind.answers.at(static_cast<std::size_t>(trial.correctAnswer));
    response.m_strChosenAnswer = kind.answers.at(static_cast<std::size_t>(button));
    response.m_bCorrect = button == trial.correctAnswer ? 1 : 0;
    response.m_dResponseTime = static_cast<double>(answeredAt - m_clockQuestion) / 1000.0;
    m_doc.m_responses.push_back(response);
    emit answerRecorded(m_nTrial, button, response.m_dResponseTime);

    emit marksShown(trial.correctAnswer, button);
    m_pauseTimer.start(m_nPauseMs);
}

bool CDrillSession::FeedbackDue() const {
    return m_doc.m_nTrialCount % m_doc.m_nBlockLength == 0;
}

bool CDrillSession::SessionComplete() const {
    return m_nBlocks > 0 && m_doc.m_nTrialCount + 1 >= m_nBlocks * m_doc.m_nBlockLength;
}

void CDrillSession::End() {
    m_ePhase = EPhase::kEnded;
    emit ended();
}

void CDrillSession::OnPauseEnd() {
    emit marksCleared();
    if (SessionComplete()) {
        if (m_fnSessionComplete)
            m_fnSessionComplete(m_doc);
        End();
        return;
    }
    if (FeedbackDue() && m_fnBlockFeedback && !m_fnBlockFeedback(m_doc)) {
        End();
        return;
    }
    ++m_doc.m_nTrialCount;
    m_ePhase = EPhase::kAsking;
    NextTrial();
}
