#pragma once

#include "ConfirmExit.h"
#include "TemplateDialog.h"

#include <QString>

class CInstructionsPicture;
class QLabel;
class QPushButton;

// One instruction page: a bold title, a text and a picture, with Back, Next and Exit. Ends with
// 4161 (Next), 4100 (Back), 4148 (Exit, confirmed) or IDCANCEL (Esc, close box).
class CInstructionsDlg : public CTemplateDialog {
    Q_OBJECT

public:
    explicit CInstructionsDlg(QWidget* parent = nullptr);

    QString m_strTitle;
    QString m_strText;
    QString m_strPicturePath;
    QString m_strPictureText; // the picture's name for a screen reader
    bool m_bShowBack = true;
    bool m_bShowNext = true;

    ExitConfirmation m_fnConfirmExit = ConfirmExit;

private:
    void OnInitDialog() override;
    void CentreOnScreen();
    void OnBnClickedExit();

    CInstructionsPicture* m_pPicture;
    QLabel* m_pTitle;
    QLabel* m_pText;
    QPushButton* m_pBack;
    QPushButton* m_pNext;
    QPushButton* m_pExit;
};
