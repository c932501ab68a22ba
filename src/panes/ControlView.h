#pragma once

#include "trials/QuestionPane.h"
#include "common/FrameClock.h"

#include <QFont>
#include <QScrollArea>
#include <QTimer>

#include <array>
#include <functional>

class CMoleculeView;
class CQuellixDoc;
class CRoundButton;
class QLabel;

// The right pane: the molecule's name, the question and four round answer buttons. It runs
// the drill loop: time, score and record an answer, mark it, pause, then ask for the next trial.
// Like a form view, it scrolls the form vertically when the pane is shorter than the form.
class CControlView : public QScrollArea, public IQuestionPane {
    Q_OBJECT

public:
    CControlView(CQuellixDoc& doc, CMoleculeView& view, QWidget* parent = nullptr);

    void ShowAngleQuestion() override;
    void ShowBondedAtomsQuestion() override;
    void ShowHybridizationQuestion() override;
    void ShowMoleculeName();

    // Size of the question form in pixels.
    int FormWidth() const;
    int FormHeight() const;
    // The width the pane needs at a height: the form's, and the vertical scroll bar's when the
    // form does not fit. The frame keeps the pane at exactly this width.
    int ColumnWidth(int paneHeight) const;

    CRoundButton* AnswerButton(int index) const { return m_buttons[index]; }

    QLabel* m_staticMolecule = nullptr;
    QLabel* m_staticQuestion = nullptr;
    CRoundButton* m_btnAnswer1 = nullptr;
    CRoundButton* m_btnAnswer2 = nullptr;
    CRoundButton* m_btnAnswer3 = nullptr;
    CRoundButton* m_btnAnswer4 = nullptr;
    QFont m_pBoldFont;
    int m_nQuestionKind = -1;
    qint64 m_clockQuestion = 0; // ms on the drill clock when the question was set
    qint64 m_clockAnswer = 0;   // ms on the drill clock when the last answer was clicked
    int m_nPauseMs = 2000;

    // The drill clock in milliseconds; tests replace it.
    FrameClock m_fnClockMs = SteadyMilliseconds;
    // Shows the block feedback when one is due; false when the student chose to exit. Tests
    // replace it.
    std::function<bool(const CQuellixDoc&, QWidget*)> m_showBlockFeedback;

signals:
    // An answer was just added to the drill record; the marks are not shown yet.
    void answerRecorded(int trial, int chosen, double responseSeconds);

public slots:
    void OnAnswer(int buttonIndex);

private slots:
    void OnTimer();

private:
    void SetQuestion(int kind);

    CQuellixDoc& m_doc;
    CMoleculeView& m_view;
    std::array<CRoundButton*, 4> m_buttons{};
    QTimer m_pauseTimer;
    QWidget* m_pForm = nullptr;
};
