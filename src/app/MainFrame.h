#pragma once

#include "drill/DrillSession.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>

class CControlView;
class CFixedSplitterWnd;
class CFixedToolBar;
class CMoleculeView;
class QAction;
class QUrl;

// The program's only top-level window: menus, toolbar, status bar, and the fixed split of the
// molecule view (left) and the question pane (right).
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    CMoleculeView& MoleculeView() const { return *m_pMoleculeView; }
    CControlView& ControlView() const { return *m_pControlView; }
    CDrillSession& Session() { return m_session; }
    // Asks the trials of this catalogue, which outlives the frame, in the session, the view
    // and the trial picker; before the first trial.
    void SetTrials(const ITrialCatalogue& trials);
    CQuellixDoc& Document() { return m_session.Record(); }
    QAction* Action(int commandId) const;

    // Puts the window where it was last time, or centred at two thirds of the screen's width and
    // as tall as the whole form needs, where the screen allows.
    void RestoreWindowState();
    void SaveWindowState() const;

    CFixedSplitterWnd* m_wndSplitter = nullptr;
    CFixedToolBar* m_wndToolBar = nullptr;

    // Command handlers, named by the command table.
    void OnAppExit();
    void OnLabels();
    void OnMarkSymbols();
    void OnViewToolbar();
    void OnViewStatusBar();
    void OnHelpFinder();
    void OnAppAbout();
    void OnSelectTrial();
    void OnUpdateLabels();

    // Shows the program's message; tests replace it.
    std::function<void(QWidget*, const QString&)> m_fnMessage;
    // Opens the help page; tests replace it.
    std::function<bool(const QUrl&)> m_fnOpenUrl;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateCommands();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void OnCreateClient();
    void OnSize(int cx);
    // Makes the window's minimum width leave the molecule view at least as wide as the pane.
    void KeepMoleculeColumn(int paneWidth);
    void OnAnswerKey(int index);
    // The window height at which the splitter holds the whole question form, with the menu,
    // the toolbar and the status bar as they are now.
    int HeightForWholeForm(int width);
    // Puts the whole window, its frame included, inside the available area; centred if asked.
    void PlaceFrame(const QRect& available, bool centre);

    CDrillSession m_session;
    CMoleculeView* m_pMoleculeView = nullptr;
    std::unique_ptr<CMoleculeView> m_pDetachedView; // owns the view when it is not in the window
    CControlView* m_pControlView = nullptr;
    std::map<int, QAction*> m_actions;
};
