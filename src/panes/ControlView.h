#pragma once

#include <QFont>
#include <QScrollArea>

#include <array>

class CDrillSession;
class CRoundButton;
class QLabel;

// The right pane: the molecule's name, the question and four round answer buttons, a view of the
// drill session. It forwards the clicks to the session and shows its marks; the buttons are
// enabled while a trial waits for its answer. Like a form view, it scrolls the form vertically
// when the pane is shorter than the form.
class CControlView : public QScrollArea {
    Q_OBJECT

public:
    explicit CControlView(CDrillSession& session, QWidget* parent = nullptr);

    // Size of the question form in pixels.
    int FormWidth() const;
    int FormHeight() const;
    // The width the pane needs at a height: the form's, and the vertical scroll bar's when the
    // form does not fit. The frame keeps the pane at exactly this width.
    int ColumnWidth(int paneHeight) const;

    CRoundButton* AnswerButton(int index) const { return m_buttons[index]; }

    // Whether the marks show a check mark and a cross besides their colours.
    void SetMarkSymbols(bool symbols);

    QLabel* m_staticMolecule = nullptr;
    QLabel* m_staticQuestion = nullptr;
    QFont m_boldFont;
    int m_nQuestionKind = -1;

public slots:
    void OnAnswer(int buttonIndex);

private:
    // The asked trial's molecule and question, with its kind's answers on the buttons.
    void ShowTrial(int trial);
    void ShowMarks(int correct, int chosen);
    void ClearMarks();
    // -1 for none.
    void DescribeButtons(int correct, int chosen);
    void EnableButtons(bool enable);

    CDrillSession& m_session;
    std::array<CRoundButton*, 4> m_buttons{};
    QWidget* m_pForm = nullptr;
};
