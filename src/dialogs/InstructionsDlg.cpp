/*
 * Shows one page of instructions, with a picture beside a title and text, and reports through its
 * result code which button ended it: Next, Back or a confirmed Exit. The constructor creates the
 * controls empty; OnInitDialog fills them from the members, so the page's contents and the flags
 * for Back and Next must be set before it opens.
 */
#include "InstructionsDlg.h"

#include "InstructionsPicture.h"
#include "res/ResourceIds.h"
#include "widgets/BoldFont.h"
#include "widgets/DialogUnits.h"
#include "widgets/TemplateControls.h"
#include "widgets/WhenFramed.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

CInstructionsDlg::CInstructionsDlg(QWidget* parent) : CTemplateDialog(parent) {
    const CDialogUnits units = SetUpTemplateDialog(this, tr("Instructions"), 435, 277);
    // Next comes first in the tab order and has the focus when the page opens.
    m_pNext = CreatePushButton(this, units, {378, 256, 50, 14}, tr("&Next >"),
                               IDC_INSTRUCTIONS_NEXT, true);
    m_pExit = CreatePushButton(this, units, {7, 256, 50, 14}, tr("E&xit"), IDC_INSTRUCTIONS_EXIT);
    m_pBack =
        CreatePushButton(this, units, {324, 256, 50, 14}, tr("< &Back"), IDC_INSTRUCTIONS_BACK);

    m_pPicture = new CInstructionsPicture(this);
    m_pPicture->setGeometry(units.Rect(7, 9, 254, 232));
    m_pPicture->setObjectName(ControlName(IDC_INSTRUCTIONS_PICTURE));
    m_pTitle = CreateStatic(this, units, {268, 9, 160, 8}, QString(), Qt::AlignLeft,
                            IDC_INSTRUCTIONS_TITLE);
    m_pTitle->setTextFormat(Qt::PlainText);
    m_pText = CreateStatic(this, units, {268, 24, 160, 217}, QString(), Qt::AlignLeft,
                           IDC_INSTRUCTIONS_TEXT, true);
    // Plain text keeps Qt from taking angle brackets in the page's text for markup.
    m_pText->setTextFormat(Qt::PlainText);
    CreateHorizontalLine(this, units, {7, 248, 421, 1});

    connect(m_pNext, &QPushButton::clicked, this, [this] { done(IDC_INSTRUCTIONS_NEXT); });
    connect(m_pBack, &QPushButton::clicked, this, [this] { done(IDC_INSTRUCTIONS_BACK); });
    connect(m_pExit, &QPushButton::clicked, this, &CInstructionsDlg::OnBnClickedExit);
}

void CInstructionsDlg::OnInitDialog() {
    m_pTitle->setText(m_strTitle);
    m_pText->setText(m_strText);
    m_pTitle->setFont(CreateBoldFont(this));
    for (auto [button, shown] :
         {std::pair{m_pBack, m_bShowBack}, std::pair{m_pNext, m_bShowNext}}) {
        button->setVisible(shown);
        button->setEnabled(shown);
    }
    m_pPicture->Load(m_strPicturePath);
    m_pPicture->setAccessibleName(m_strPictureText);
    (m_bShowNext ? m_pNext : m_pExit)->setFocus();

    CentreOnScreen();
    // The first centring may not know the frame's real margins yet; this one corrects the position
    // once they are known.
    WhenFramed(this, [this] { CentreOnScreen(); });
}

// Centred on the screen by the whole window, title bar and borders included, whoever the owner
// is; again once the window manager has framed it.
void CInstructionsDlg::CentreOnScreen() {
    // The owner's screen is preferred, so that with several monitors the page opens on the one in
    // use.
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    const QRect area = screen->availableGeometry();
    const QSize frame = size().grownBy(FrameMargins(this));
    // Half the space left over on each side: a frame of 800 x 600 in an area of 1920 x 1040 is
    // offset by (560, 220) from the area's corner.
    const QPoint topLeft =
        area.topLeft() + QPoint(area.width() - frame.width(), area.height() - frame.height()) / 2;
    // Without a native window there is no handle to position, so the widget itself is moved.
    if (windowHandle())
        windowHandle()->setFramePosition(topLeft);
    else
        move(topLeft);
}

void CInstructionsDlg::OnBnClickedExit() {
    // On No nothing is called, and the page stays open as it was.
    if (m_fnConfirmExit(this))
        done(IDC_INSTRUCTIONS_EXIT);
}
