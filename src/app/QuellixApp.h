#pragma once

#include "deck/DeckTrials.h"
#include "drill/CommandLine.h"

#include <QCoreApplication>

#include <functional>
#include <memory>

class CMainFrame;
class CResultsWriter;
class CTerminationSignals;
class QWidget;

// Start-up of the drill: the main window, the instruction pages, then the first trial.
class CQuellixApp {
    Q_DECLARE_TR_FUNCTIONS(CQuellixApp)

public:
    // Asks the trials of deck when it holds any, else the built-in ones.
    explicit CQuellixApp(const SCommandLine& commandLine = {}, SDeckTrials deck = {});
    ~CQuellixApp();

    // False when the program ends at once: the results file cannot be written, or the student
    // left during the instruction pages, or a signal ended the program.
    bool InitInstance();
    // Writes the answers the results file still lacks; returns the program's exit status.
    int ExitInstance();

    CMainFrame* MainFrame() const { return m_pMainWnd.get(); }
    CResultsWriter* Results() const { return m_pResults.get(); }

    // Shows the program's message; tests replace it.
    std::function<void(QWidget*, const QString&)> m_fnMessage;

private:
    bool OpenResults();
    void OnResultsTrouble(const QString& reason);
    // SIGTERM, SIGHUP or SIGINT: the program ends as a close would, from wherever it is.
    void OnTerminationSignal();
    // Says text on the standard error output and, unless a signal ended the program (no one
    // may be there to answer it), in the program's message box.
    void Tell(QWidget* parent, const QString& text);

    void ShapeDrill();

    const SCommandLine m_commandLine;
    const SDeckTrials m_deck;
    std::unique_ptr<CTerminationSignals> m_pSignals;
    std::unique_ptr<CResultsWriter> m_pResults;
    std::unique_ptr<CMainFrame> m_pMainWnd;
    bool m_bEndedBySignal = false;
    int m_nExitCode = 0;
};
