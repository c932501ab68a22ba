#include "ControlView.h"

#include "app/QuellixDoc.h"
#include "common/BoldFont.h"
#include "common/Translate.h"
#include "dialogs/DialogUnits.h"
#include "dialogs/FeedbackDlg.h"
#include "dialogs/RoundButton.h"
#include "dialogs/TemplateControls.h"
#include "res/ResourceIds.h"
#include "trials/QuestionKinds.h"
#include "view/MoleculeView.h"

#include <QLabel>
#include <QScrollBar>

#include <algorithm>

namespace {

// The question form, in dialog units.
constexpr int kFormWidth = 174;
constexpr int kFormHeight = 271;
constexpr QRect kMoleculeName{7, 7, 160, 8};
// A longer question wraps onto the lines above the first button.
constexpr QRect kQuestion{7, 22, 160, 26};
constexpr int kButtonX = 58;
constexpr std::array<int, 4> kButtonY{52, 106, 160, 214};
constexpr int kButtonWidth = 58;
constexpr int kButtonHeight = 50;

// The pane must not take the focus from the molecule view when a button is clicked.
constexpr Qt::FocusPolicy kButtonFocus = Qt::NoFocus;

// The scroll position nearest to value at which the form's rows top to bottom - 1 lie within a
// viewport of that height; value itself when they do not fit in it.
int ScrollShowing(int value, int viewport, int top, int bottom) {
    if (bottom - top > viewport)
        return value;
    return std::clamp(value, bottom - viewport, top);
}

} // namespace

CControlView::CControlView(CQuellixDoc& doc, CMoleculeView& view, QWidget* parent)
    : QScrollArea(parent), m_showBlockFeedback(&ShowBlockFeedback), m_doc(doc), m_view(view) {
    setFont(DialogFont());
    const CDialogUnits units(font());
    m_pForm = new QWidget;
    m_pForm->setFixedSize(units.X(kFormWidth), units.Y(kFormHeight));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The keys belong to the molecule view wherever the focus is.
    setFocusPolicy(Qt::NoFocus);
    setWidget(m_pForm);

    m_staticMolecule =
        CreateStatic(m_pForm, units, kMoleculeName, {}, Qt::AlignHCenter, IDC_MOLECULE_NAME);
    m_staticQuestion =
        CreateStatic(m_pForm, units, kQuestion, {}, Qt::AlignHCenter, IDC_QUESTION, true);
    for (int i = 0; i < 4; ++i) {
        auto* button = new CRoundButton(m_pForm);
        button->setObjectName(ControlName(IDC_ANSWER1 + i));
        button->setGeometry(units.Rect(kButtonX, kButtonY[i], kButtonWidth, kButtonHeight));
        button->setFocusPolicy(kButtonFocus);
        button->PreSubclassWindow();
        connect(button, &QPushButton::clicked, this, [this, i] { OnAnswer(i); });
        m_buttons[i] = button;
    }
    m_btnAnswer1 = m_buttons[0];
    m_btnAnswer2 = m_buttons[1];
    m_btnAnswer3 = m_buttons[2];
    m_btnAnswer4 = m_buttons[3];

    // The name and the buttons are bold; the question keeps the pane's font.
    m_pBoldFont = CreateBoldFont(this);
    m_staticMolecule->setFont(m_pBoldFont);
    for (CRoundButton* button : m_buttons)
        button->setFont(m_pBoldFont);

    m_pauseTimer.setSingleShot(true);
    connect(&m_pauseTimer, &QTimer::timeout, this, &CControlView::OnTimer);
}

int CControlView::FormWidth() const {
    return m_pForm->width();
}

int CControlView::FormHeight() const {
    return m_pForm->height();
}

int CControlView::ColumnWidth(int paneHeight) const {
    const int scrollBar = paneHeight < FormHeight() ? verticalScrollBar()->sizeHint().width() : 0;
    return FormWidth() + scrollBar;
}

void CControlView::ShowAngleQuestion() {
    SetQuestion(kAngleQuestion);
}

void CControlView::ShowBondedAtomsQuestion() {
    SetQuestion(kBondedAtomsQuestion);
}

void CControlView::ShowHybridizationQuestion() {
    SetQuestion(kHybridizationQuestion);
}

void CControlView::ShowMoleculeName() {
    m_staticMolecule->setText(Translate("Molecules", m_view.m_molecule.m_strName));
}

void CControlView::SetQuestion(int kind) {
    ShowMoleculeName();
    if (m_nQuestionKind != kind) {
        m_nQuestionKind = kind;
        const SQuestionKind& question = QuestionKind(kind);
        m_staticQuestion->setText(Translate("Questions", question.question));
        for (int i = 0; i < 4; ++i)
            m_buttons[i]->setText(question.answers[i]);
    }
    // The response time includes building and drawing the molecule.
    m_clockQuestion = m_fnClockMs();
}

void CControlView::OnAnswer(int buttonIndex) {
    for (CRoundButton* button : m_buttons)
        button->setEnabled(false);
    m_clockAnswer = m_fnClockMs();
    m_view.StopAnimation();

    const CMolecule& scene = m_view.m_molecule;
    CRoundButton* correct = m_buttons.at(static_cast<std::size_t>(scene.m_nCorrectAnswer));
    CRoundButton* chosen = m_buttons.at(static_cast<std::size_t>(buttonIndex));
    SResponse response;
    response.m_strTrialName = scene.m_strTrialName;
    response.m_strCorrectAnswer = correct->text();
    response.m_strChosenAnswer = chosen->text();
    response.m_bCorrect = response.m_strChosenAnswer == response.m_strCorrectAnswer ? 1 : 0;
    response.m_dResponseTime = static_cast<double>(m_clockAnswer - m_clockQuestion) / 1000.0;
    m_doc.m_responses.push_back(response);
    emit answerRecorded(m_view.m_nTrial, buttonIndex, response.m_dResponseTime);

    correct->m_nMark = 1;
    correct->repaint();
    if (!response.m_bCorrect) {
        chosen->m_nMark = 2;
        chosen->repaint();
    }
    // In a short pane the green mark could be out of sight while the red one shows.
    const QRect marks = correct->geometry().united(chosen->geometry());
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(
        ScrollShowing(bar->value(), viewport()->height(), marks.top(), marks.bottom() + 1));
    m_pauseTimer.start(m_nPauseMs);
}

void CControlView::OnTimer() {
    for (CRoundButton* button : m_buttons) {
        if (button->m_nMark != 0) {
            button->m_nMark = 0;
            button->repaint();
        }
    }
    // The count is still the zero-based number of the answer just given, so feedback comes
    // after the 11th, 21st, ... answer and never counts the answer that triggered it.
    if (m_doc.m_nTrialCount % m_doc.m_nBlockLength == 0 && !m_showBlockFeedback(m_doc, window())) {
        window()->close();
        return;
    }
    ++m_doc.m_nTrialCount;
    m_view.NextTrial();
    m_view.m_bAnimate = true;
    m_view.update();
    for (CRoundButton* button : m_buttons)
        button->setEnabled(true);
}
