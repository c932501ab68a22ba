#pragma once

#include <memory>

class CMainFrame;

// Start-up of the drill: the main window, the instruction pages, then the first trial.
class CQuellixApp {
public:
    CQuellixApp();
    ~CQuellixApp();

    // False when the student left during the instruction pages: the program ends.
    bool InitInstance();

    CMainFrame* MainFrame() const { return m_pMainWnd.get(); }

private:
    std::unique_ptr<CMainFrame> m_pMainWnd;
};
