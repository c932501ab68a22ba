#pragma once

#include "QuellixDoc.h"
#include "TrialDeck.h"
#include "common/FrameClock.h"

class ITrialCatalogue;

#include <QObject>
#include <QTimer>

#include <functional>

// One run of the drill, without a window: it draws the trials, times and scores each answer by
// its index, keeps the record, holds the marking pause and says when feedback is due. Views
// follow its signals: the molecule view shows the trial asked, the question pane the marks.
class CDrillSession : public QObject {
    Q_OBJECT

public:
    enum class EPhase {
        kWaiting, // no trial asked yet
        kAsking,  // a trial waits for its answer
        kMarking, // the answer is marked; the pause runs
        kEnded,   // the student left at a feedback, or the last block is done
    };

    static constexpr int kPauseMs = 2000;

    // Asks the built-in trials.
    explicit CDrillSession(QObject* parent = nullptr);

    const ITrialCatalogue& Trials() const { return *m_pTrials; }
    // Asks trials of this catalogue from now on, which must outlive the session, and draws from
    // those it draws without options; set before the first trial, and before the deck's pool.
    void SetTrials(const ITrialCatalogue& trials);

    CQuellixDoc& Record() { return m_doc; }
    const CQuellixDoc& Record() const { return m_doc; }
    CTrialDeck& Deck() { return m_deck; }
    EPhase Phase() const { return m_ePhase; }
    // The trial asked now; -1 before the first.
    int CurrentTrial() const { return m_nTrial; }

    // Draws a trial from the deck and asks it with a random start.
    void NextTrial();
    // Asks this trial with a random start: the trial picker's choice. During a pause it only
    // replaces what is shown; the pause still ends with a drawn trial.
    void AskTrial(int index);
    // The student chose answer button 0 to 3. Ignored unless a trial waits for its answer.
    void Answer(int button);

    // Whether the pause ending now ends the last block of m_nBlocks.
    bool SessionComplete() const;
    // Whether the pause ending now is followed by the block feedback. The count is still the
    // zero-based number of the answer just given, so feedback comes after the 1st, 11th, 21st,
    // ... answer and never counts the answer that triggered it.
    bool FeedbackDue() const;

    int m_nPauseMs = kPauseMs;
    // The drill clock in milliseconds; tests replace it.
    FrameClock m_fnClockMs = SteadyMilliseconds;
    // Shows the block feedback when one is due; false when the student chose to exit. Without
    // one, the drill goes on.
    std::function<bool(const CQuellixDoc&)> m_fnBlockFeedback;
    // Blocks of the run; 0: the drill goes on until the student leaves. After the pause of the
    // last block's last answer, m_fnSessionComplete shows the last feedback and the drill ends.
    int m_nBlocks = 0;
    std::function<void(const CQuellixDoc&)> m_fnSessionComplete;

signals:
    // A trial is asked: build it, pose it at these angles, and let it spin. The response time
    // runs from here, so it includes building and drawing the molecule.
    void trialAsked(int trial, SStartAngles start);
    // An answer was just scored and added to the record; the marks are not shown yet.
    void answerRecorded(const SResponse& response);
    // The correct button and the chosen one are marked until marksCleared.
    void marksShown(int correct, int chosen);
    void marksCleared();
    // The student left at a feedback, or finished the last block: the drill is over.
    void ended();

private slots:
    void OnPauseEnd();

private:
    void Ask(int index);
    void End();

    const ITrialCatalogue* m_pTrials;
    CQuellixDoc m_doc;
    CTrialDeck m_deck;
    QTimer m_pauseTimer;
    EPhase m_ePhase = EPhase::kWaiting;
    int m_nTrial = -1;
    qint64 m_clockQuestion = 0; // ms on the drill clock when the trial was asked
};
