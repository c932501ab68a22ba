#include "ControlView.h"

#include "common/Translate.h"
#include "drill/DrillSession.h"
#include "res/ResourceIds.h"
#include "trials/QuestionKinds.h"
#include "trials/TrialCatalogue.h"
#include "widgets/BoldFont.h"
#include "widgets/DialogUnits.h"
#include "widgets/RoundButton.h"
#include "widgets/TemplateControls.h"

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

// The pane must not take the focus from the molecule view when a button is clicked; Tab still
// reaches the buttons, so that a screen reader can read them one by one.
constexpr Qt::FocusPolicy kButtonFocus = Qt::TabFocus;

// The scroll position nearest to value at which the form's rows top to bottom - 1 lie within a
// viewport of that height; value itself when they do not fit in it.
int ScrollShowing(int value, int viewport, int top, int bottom) {
    if (bottom - top > viewport)
        return value;
    return std::clamp(value, bottom - viewport, top);
}

// What a screen reader says of a button besides its label: its key, and after an answer its mark.
// Indexed by [is the correct answer][is the student's answer].
constexpr const char* kButtonDescriptions[2][2] = {
    {QT_TRANSLATE_NOOP("CControlView", "Key %1"),
     QT_TRANSLATE_NOOP("CControlView", "Key %1, your answer, wrong")},
    {QT_TRANSLATE_NOOP("CControlView", "Key %1, correct"),
     QT_TRANSLATE_NOOP("CControlView", "Key %1, your answer, correct")},
};

} // namespace

CControlView::CControlView(CDrillSession& session, QWidget* parent)
    : QScrollArea(parent), m_session(session) {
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
        button->setToolTip(tr("Press %1 to give this answer").arg(i + 1));
        connect(button, &QPushButton::clicked, this, [this, i] { OnAnswer(i); });
        m_buttons[i] = button;
    }
    DescribeButtons(-1, -1);

    // The name and the buttons are bold; the question keeps the pane's font.
    m_boldFont = CreateBoldFont(this);
    m_staticMolecule->setFont(m_boldFont);
    for (CRoundButton* button : m_buttons)
        button->setFont(m_boldFont);

    connect(&m_session, &CDrillSession::marksShown, this, &CControlView::ShowMarks);
    connect(&m_session, &CDrillSession::marksCleared, this, &CControlView::ClearMarks);
    connect(&m_session, &CDrillSession::trialAsked, this, [this](int trial) {
        ShowTrial(trial);
        EnableButtons(m_session.Phase() == CDrillSession::EPhase::kAsking);
    });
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

void CControlView::ShowTrial(int trial) {
    m_staticMolecule->setText(Translate("Molecules", m_session.Trials().MoleculeName(trial)));
    const int kind = m_session.Trials().Kind(trial);
    if (m_nQuestionKind != kind) {
        m_nQuestionKind = kind;
        const SQuestionKind& question = QuestionKind(kind);
        m_staticQuestion->setText(Translate("Questions", question.question));
        for (int i = 0; i < 4; ++i)
            m_buttons[i]->setText(question.answers[i]);
    }
}

void CControlView::SetMarkSymbols(bool symbols) {
    for (CRoundButton* button : m_buttons) {
        button->m_bMarkSymbols = symbols;
        button->update();
    }
}

void CControlView::OnAnswer(int buttonIndex) {
    m_session.Answer(buttonIndex);
}

void CControlView::DescribeButtons(int correct, int chosen) {
    for (int i = 0; i < 4; ++i) {
        const QString text = tr(kButtonDescriptions[i == correct][i == chosen]).arg(i + 1);
        // Each change is announced: only the marked buttons' texts change.
        if (m_buttons[i]->accessibleDescription() != text)
            m_buttons[i]->setAccessibleDescription(text);
    }
}

void CControlView::ShowMarks(int correct, int chosen) {
    EnableButtons(false);
    DescribeButtons(correct, chosen);
    CRoundButton* right = m_buttons.at(static_cast<std::size_t>(correct));
    CRoundButton* picked = m_buttons.at(static_cast<std::size_t>(chosen));
    // At once: the pause is the student's only look at the marks.
    right->m_nMark = kMarkedCorrect;
    right->repaint();
    if (picked != right) {
        picked->m_nMark = kMarkedWrong;
        picked->repaint();
    }
    // In a short pane the green mark could be out of sight while the red one shows.
    const QRect marks = right->geometry().united(picked->geometry());
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(
        ScrollShowing(bar->value(), viewport()->height(), marks.top(), marks.bottom() + 1));
}

void CControlView::ClearMarks() {
    DescribeButtons(-1, -1);
    for (CRoundButton* button : m_buttons) {
        if (button->m_nMark != kUnmarked) {
            button->m_nMark = kUnmarked;
            button->repaint();
        }
    }
}

void CControlView::EnableButtons(bool enable) {
    for (CRoundButton* button : m_buttons)
        button->setEnabled(enable);
}
