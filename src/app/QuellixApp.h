#pragma once

#include "drill/CommandLine.h"

#include <QCoreApplication>

#include <functional>
#include <memory>

class CMainFrame;
class CResultsFile;
class QWidget;

// Start-up of the drill: the main window, the instruction pages, then the first trial.
class CQuellixApp {
    Q_DECLARE_TR_FUNCTIONS(CQuellixApp)

public:
    explicit CQuellixApp(const SCommandLine& commandLine = {});
    ~CQuellixApp();

    // False when the program ends at once: the results file cannot be written, or the student
    // left during the instruction pages.
    bool InitInstance();
    // Writes the answers the results file still lacks; returns the program's exit status.
    int ExitInstance();

    CMainFrame* MainFrame() const { return m_pMainWnd.get(); }
    CResultsFile* Results() const { return m_pResults.get(); }

    // Shows the program's message; tests replace it.
    std::function<void(QWidget*, const QString&)> m_fnMessage;

private:
    bool OpenResults();
    void OnAnswerRecorded(int trial, int chosen, double responseSeconds);

    void ShapeDrill();

    const SCommandLine m_commandLine;
    std::unique_ptr<CResultsFile> m_pResults;
    std::unique_ptr<CMainFrame> m_pMainWnd;
    bool m_bWriteFailureShown = false;
    int m_nExitCode = 0;
};
