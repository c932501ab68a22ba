/*
 * Drives the drill as a cycle: a trial is asked, its answer is scored and marked, and a
 * single-shot timer holds the marks until OnPauseEnd clears them and draws the next trial or ends
 * the drill. m_ePhase guards the cycle: Answer acts only in kAsking, so a second click during the
 * pause is ignored.
 */
#include "DrillSession.h"

#include "Scoring.h"

#include "trials/TableCatalogue.h"

#include <numeric>

CDrillSession::CDrillSession(QObject* parent)
    : QObject(parent), m_pTrials(&BuiltInTrials()), m_pauseTimer(this) {
    m_pauseTimer.setSingleShot(true);
    connect(&m_pauseTimer, &QTimer::timeout, this, &CDrillSession::OnPauseEnd);
}

void CDrillSession::SetTrials(const ITrialCatalogue& trials) {
    m_pTrials = &trials;
    std::vector<int> pool(static_cast<std::size_t>(trials.DrawnCount()));
    std::iota(pool.begin(), pool.end(), 0);
    m_deck.SetPool(std::move(pool));
}

void CDrillSession::NextTrial() {
    Ask(m_deck.Draw(m_nTrial));
}

void CDrillSession::AskTrial(int index) {
    if (m_pTrials->Contains(index))
        Ask(index);
}

// A trial picked during the pause leaves the phase at kMarking, so no answer counts until
// OnPauseEnd moves on.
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

    const SResponse& response = m_doc.m_responses.emplace_back(ScoreAnswer(
        *m_pTrials, m_nTrial, button, static_cast<double>(answeredAt - m_clockQuestion) / 1000.0));
    emit answerRecorded(response);

    emit marksShown(m_pTrials->CorrectAnswer(m_nTrial), button);
    m_pauseTimer.start(m_nPauseMs);
}

bool CDrillSession::FeedbackDue() const {
    return m_doc.m_nTrialCount % m_doc.m_nBlockLength == 0;
}

bool CDrillSession::SessionComplete() const {
    // With m_nBlocks 2 and blocks of ten, the answer numbered 19 gives 20 >= 20 and completes the
    // run.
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
    // Raised only after both checks above, which read it as the number of the answer just given.
    ++m_doc.m_nTrialCount;
    m_ePhase = EPhase::kAsking;
    NextTrial();
}
