#include "QuellixApp.h"

#include "InstructionPages.h"
#include "MainFrame.h"
#include "results/ResultsFile.h"
#include "common/DataFiles.h"
#include "widgets/QuellixMessage.h"
#include "res/Resources.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

namespace {

// Exit statuses beyond the normal 0.
constexpr int kExitResultsUnwritten = 1;
constexpr int kExitResultsUnusable = 2;

QString ShownPath(const CResultsFile& results) {
    return QDir::toNativeSeparators(results.Path());
}

} // namespace

CQuellixApp::CQuellixApp(const SCommandLine& commandLine)
    : m_fnMessage(&ShowQuellixMessage), m_commandLine(commandLine) {
    InitQuellixResources();
    QCoreApplication::setOrganizationName(QStringLiteral("Brackwater"));
    QCoreApplication::setApplicationName(QStringLiteral("Quellix"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.brackwater.Quellix"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quellix.svg")));
    if (!commandLine.m_strResults.isEmpty())
        m_pResults = std::make_unique<CResultsFile>(
            commandLine.m_strResults, commandLine.m_strStudent, QDateTime::currentDateTime());
}

CQuellixApp::~CQuellixApp() = default;

bool CQuellixApp::InitInstance() {
    // A class would rather know at once than find an empty file after the lesson.
    if (m_pResults && !OpenResults()) {
        m_nExitCode = kExitResultsUnusable;
        return false;
    }

    m_pMainWnd = std::make_unique<CMainFrame>();
    m_pMainWnd->RestoreWindowState();
    ShapeDrill();
    if (m_pResults)
        QObject::connect(&m_pMainWnd->Session(), &CDrillSession::answerRecorded,
                         m_pMainWnd.get(), [this](int trial, int chosen, double seconds) {
                             OnAnswerRecorded(trial, chosen, seconds);
                         });

    if (!RunInstructionSequence(m_pMainWnd.get(), DataDirectory()))
        return false;

    m_pMainWnd->show();
    m_pMainWnd->Session().NextTrial();
    return true;
}

void CQuellixApp::ShapeDrill() {
    CDrillSession& session = m_pMainWnd->Session();
    if (!m_commandLine.m_trialPool.empty())
        session.Deck().SetPool(m_commandLine.m_trialPool);
    if (m_commandLine.m_seed)
        session.Deck().Seed(*m_commandLine.m_seed);
    session.m_nBlocks = m_commandLine.m_nBlocks;
}

bool CQuellixApp::OpenResults() {
    QString reason;
    if (m_pResults->Open(reason))
        return true;
    m_fnMessage(nullptr, tr("The results file %1 cannot be opened for appending: %2.\n\n"
                            "Quellix ends now.")
                             .arg(ShownPath(*m_pResults), reason));
    return false;
}

void CQuellixApp::OnAnswerRecorded(int trial, int chosen, double responseSeconds) {
    QString reason;
    if (m_pResults->Record(trial, chosen, responseSeconds, reason)) {
        m_bWriteFailureShown = false;
        return;
    }
    if (m_bWriteFailureShown)
        return;
    m_bWriteFailureShown = true;
    m_fnMessage(m_pMainWnd.get(),
                tr("An answer could not be written to the results file %1: %2.\n\n"
                   "The drill goes on. Quellix keeps the answers and writes them as soon as "
                   "the file can be written again.")
                    .arg(ShownPath(*m_pResults), reason));
}

int CQuellixApp::ExitInstance() {
    QString reason;
    if (m_pResults && !m_pResults->Flush(reason)) {
        m_fnMessage(nullptr, tr("Not all answers could be written to the results file %1: %2.\n\n"
                                "Answers not written: %3.")
                                 .arg(ShownPath(*m_pResults), reason,
                                      QString::number(m_pResults->UnwrittenRows())));
        m_nExitCode = kExitResultsUnwritten;
    }
    return m_nExitCode;
}
