#include "QuellixApp.h"

#include "InstructionPages.h"
#include "MainFrame.h"
#include "common/DataFiles.h"
#include "res/Resources.h"
#include "view/MoleculeView.h"

#include <QApplication>
#include <QIcon>

CQuellixApp::CQuellixApp() {
    InitQuellixResources();
    QCoreApplication::setOrganizationName(QStringLiteral("Brackwater"));
    QCoreApplication::setApplicationName(QStringLiteral("Quellix"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.brackwater.Quellix"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quellix.svg")));
}

CQuellixApp::~CQuellixApp() = default;

bool CQuellixApp::InitInstance() {
    m_pMainWnd = std::make_unique<CMainFrame>();
    m_pMainWnd->RestoreWindowState();

    if (!RunInstructionSequence(m_pMainWnd.get(), DataDirectory()))
        return false;

    m_pMainWnd->show();
    CMoleculeView& view = m_pMainWnd->MoleculeView();
    view.NextTrial();
    view.m_bAnimate = true;
    view.update();
    return true;
}
