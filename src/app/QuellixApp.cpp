/*
 * Starts the drill, feeds its answers to an optional results writer and turns the outcome into an
 * exit status. The constructor sets the application's names and creates the writer; InitInstance
 * opens the results file, builds and shapes the main window, runs the instruction pages and asks
 * the first trial. The session's signal carries recorded answers to the writer, whose trouble
 * comes back as a message. ExitInstance runs last and settles the rows still unwritten.
 */
#include "QuellixApp.h"

#include "AccessibleRoles.h"
#include "InstructionPages.h"
#include "MainFrame.h"
#include "TerminationSignals.h"
#include "common/DataFiles.h"
#include "res/Resources.h"
#include "results/ResultsWriter.h"
#include "widgets/QuellixMessage.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

#include <cstdio>

namespace {

// Exit statuses beyond the normal 0.
constexpr int kExitResultsUnwritten = 1;
constexpr int kExitResultsUnusable = 2;

QString ShownPath(const CResultsWriter& results) {
    return QDir::toNativeSeparators(results.Path());
}

} // namespace

CQuellixApp::CQuellixApp(const SCommandLine& commandLine, SDeckTrials deck)
    : m_fnMessage(&ShowQuellixMessage), m_commandLine(commandLine), m_deck(std::move(deck)) {
    InitQuellixResources();
    InstallAccessibleRoles();
    // CMainFrame reads QSettings in its constructor, and Qt finds them by these two names, so both
    // must be set before the window is built.
    QCoreApplication::setOrganizationName(QStringLiteral("Brackwater"));
    QCoreApplication::setApplicationName(QStringLiteral("Quellix"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.brackwater.Quellix"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quellix.svg")));
    if (!commandLine.m_strResults.isEmpty())
        m_pResults = std::make_unique<CResultsWriter>(std::make_unique<CResultsFile>(
            commandLine.m_strResults, commandLine.m_strStudent, QDateTime::currentDateTime()));
}

CQuellixApp::~CQuellixApp() = default;

bool CQuellixApp::InitInstance() {
    // Set up before OpenResults can show a message, so a signal may come while there is no main
    // window yet; OnTerminationSignal checks for that.
    m_pSignals = std::make_unique<CTerminationSignals>([this](int) { OnTerminationSignal(); });
    // A class would rather know at once than find an empty file after the lesson.
    if (m_pResults && !OpenResults()) {
        m_nExitCode = kExitResultsUnusable;
        return false;
    }

    m_pMainWnd = std::make_unique<CMainFrame>();
    m_pMainWnd->RestoreWindowState();
    ShapeDrill();
    if (m_pResults) {
        m_pResults->m_fnTrouble = [this](const QString& reason) { OnResultsTrouble(reason); };
        // The window is the later member and so is destroyed before the writer: the lambda cannot
        // reach a writer that is gone.
        QObject::connect(&m_pMainWnd->Session(), &CDrillSession::answerRecorded, m_pMainWnd.get(),
                         [this](const SResponse& response) { m_pResults->Record(response); });
    }

    // The flag is tested too, because the sequence's result tells only whether Exit was confirmed.
    // Leaving here keeps the exit status at 0.
    if (!RunInstructionSequence(m_pMainWnd.get(), DataDirectory()) || m_bEndedBySignal)
        return false;

    m_pMainWnd->show();
    m_pMainWnd->Session().NextTrial();
    return true;
}

void CQuellixApp::ShapeDrill() {
    CDrillSession& session = m_pMainWnd->Session();
    if (m_deck.trials) {
        m_pMainWnd->SetTrials(*m_deck.trials);
        session.Deck().SetPool(m_deck.pool);
    }
    // Set after the deck's pool, so one from the command line wins; an empty one changes nothing.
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
    Tell(nullptr, tr("The results file %1 cannot be opened for appending: %2.\n\n"
                     "Quellix ends now.")
                      .arg(ShownPath(*m_pResults), reason));
    return false;
}

void CQuellixApp::OnResultsTrouble(const QString& reason) {
    // Said once, when rows start to be kept; not again until all have been written.
    if (reason.isEmpty())
        return;
    Tell(m_pMainWnd.get(),
         tr("An answer could not be written to the results file %1: %2.\n\n"
            "The drill goes on. Quellix keeps the answers and writes them as soon as "
            "the file can be written again.")
             .arg(ShownPath(*m_pResults), reason));
}

void CQuellixApp::OnTerminationSignal() {
    // Set before the close, so that Tell from here on opens no box that would wait for an answer.
    m_bEndedBySignal = true;
    // The window keeps its place and bars for next time, as after a close.
    if (m_pMainWnd && m_pMainWnd->isVisible())
        m_pMainWnd->close();
    // Ends every event loop, those of open dialogs too; no new one starts.
    QCoreApplication::exit(0);
}

void CQuellixApp::Tell(QWidget* parent, const QString& text) {
    std::fputs(qPrintable(text + u'\n'), stderr);
    if (!m_bEndedBySignal)
        m_fnMessage(parent, text);
}

int CQuellixApp::ExitInstance() {
    QString reason;
    // Without a writer the count is 0. At 0 a status set earlier stands; with 3 answers left over,
    // say, it becomes 1 whatever it was.
    const int unwritten = m_pResults ? m_pResults->Finish(reason) : 0;
    if (unwritten > 0) {
        Tell(nullptr, tr("Not all answers could be written to the results file %1: %2.\n\n"
                         "Answers not written: %3.")
                          .arg(ShownPath(*m_pResults), reason, QString::number(unwritten)));
        m_nExitCode = kExitResultsUnwritten;
    }
    return m_nExitCode;
}
