#include "MainFrame.h"

#include "CommandTable.h"
#include "KeypadKeys.h"
#include "common/DataFiles.h"
#include "common/Language.h"
#include "common/Translate.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/FeedbackDlg.h"
#include "dialogs/SelectTrialDlg.h"
#include "panes/ControlView.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"
#include "view/MoleculeView.h"
#include "widgets/FixedSplitterWnd.h"
#include "widgets/FixedToolBar.h"
#include "widgets/QuellixMessage.h"
#include "widgets/RoundButton.h"
#include "widgets/WhenFramed.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QOpenGLContext>
#include <QScreen>
#include <QSettings>
#include <QSizeGrip>
#include <QStatusBar>
#include <QUrl>

#include <algorithm>

namespace {

const QString kHelpPage = QStringLiteral("quellix.html");

// Settings keys under the organisation's and the program's name.
const QString kGeometryKey = QStringLiteral("MainFrame/Geometry");
const QString kStateKey = QStringLiteral("MainFrame/State");
const QString kStatusBarKey = QStringLiteral("MainFrame/StatusBar");
const QString kMarkSymbolsKey = QStringLiteral("MainFrame/MarkSymbols");

// A window partly off the screen, or larger than it, made whole on it: no larger, and moved in.
QRect FitOnScreen(const QRect& window, const QRect& available) {
    const QSize size = window.size().boundedTo(available.size());
    const int x = std::clamp(window.x(), available.left(), available.right() + 1 - size.width());
    const int y = std::clamp(window.y(), available.top(), available.bottom() + 1 - size.height());
    return {QPoint(x, y), size};
}

// The narrowest client area that still gives the molecule a column as wide as the question
// pane's, beside it.
int MinimumSplitterWidth(int paneWidth, int gap) {
    return 2 * paneWidth + gap;
}

// Whether this machine can make any OpenGL context; it does not change while the program runs.
bool OpenGlContextPossible() {
    static const bool possible = QOpenGLContext().create();
    return possible;
}

// The answer buttons can also be pressed with the keys 1 to 4.
constexpr std::array<Qt::Key, 4> kAnswerKeys{Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};

} // namespace

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent), m_fnMessage(&ShowQuellixMessage),
      m_fnOpenUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
    InitQuellixResources();
    setWindowTitle(QStringLiteral("Quellix"));
    OnCreateClient();
    CreateCommands();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
}

CMainFrame::~CMainFrame() = default;

QAction* CMainFrame::Action(int commandId) const {
    return m_actions.at(commandId);
}

void CMainFrame::OnCreateClient() {
    m_wndSplitter = new CFixedSplitterWnd(this);
    QWidget* left = nullptr;
    if (OpenGlContextPossible()) {
        m_pMoleculeView = new CMoleculeView(m_wndSplitter);
        left = m_pMoleculeView;
    } else {
        // Qt cannot draw a window that holds an OpenGL widget when no context can be made at
        // all. The view stays out of it and still builds the trials; the drill runs without the
        // picture, after the set-up message.
        m_pDetachedView = std::make_unique<CMoleculeView>();
        m_pMoleculeView = m_pDetachedView.get();
        left = new QWidget(m_wndSplitter);
        QMetaObject::invokeMethod(
            this,
            [this] {
                for (const QString& message :
                     CMoleculeView::SetupFailureMessages(CMoleculeView::EGlStatus::kNoContext))
                    m_fnMessage(this, message);
            },
            Qt::QueuedConnection);
    }
    m_pControlView = new CControlView(m_session, m_wndSplitter);
    m_wndSplitter->addWidget(left);
    m_wndSplitter->addWidget(m_pControlView);
    m_wndSplitter->setStretchFactor(0, 1);
    m_wndSplitter->setStretchFactor(1, 0);
    m_pControlView->setMinimumWidth(m_pControlView->FormWidth());
    setCentralWidget(m_wndSplitter);

    // The views follow the drill: the molecule view shows each trial asked and holds still while
    // the answer is marked; leaving at a feedback or finishing the last block closes the window.
    connect(&m_session, &CDrillSession::trialAsked, m_pMoleculeView, &CMoleculeView::ShowTrial);
    connect(&m_session, &CDrillSession::marksShown, m_pMoleculeView, &CMoleculeView::StopAnimation);
    connect(&m_session, &CDrillSession::marksShown, m_pMoleculeView, &CMoleculeView::TellVerdict);
    // A screen reader speaks what takes the focus: the view tells each trial as it comes.
    connect(&m_session, &CDrillSession::trialAsked, m_pMoleculeView, &CMoleculeView::Announce);
    connect(&m_session, &CDrillSession::ended, this, &QWidget::close);
    m_session.m_fnBlockFeedback = [this](const CQuellixDoc& doc) {
        return ShowBlockFeedback(doc, this);
    };
    m_session.m_fnSessionComplete = [this](const CQuellixDoc& doc) {
        ShowSessionComplete(doc, this);
    };
    // The columns follow the splitter's width, which the frame's size sets and so does a
    // toolbar docked at a side.
    connect(m_wndSplitter, &CFixedSplitterWnd::Resized, this, [this](int cx) {
        if (!isMinimized())
            OnSize(cx);
    });
}

void CMainFrame::CreateCommands() {
    for (const SCommand& command : Commands()) {
        auto* action = new QAction(this);
        action->setObjectName(QString::number(command.id));
        if (command.text)
            action->setText(Translate("Commands", command.text));
        if (command.prompt) {
            const QString prompt = Translate("Commands", command.prompt);
            action->setStatusTip(prompt.left(prompt.indexOf(QLatin1Char('\n'))));
        }
        if (!command.icon.isEmpty())
            action->setIcon(QIcon(command.icon));
        action->setCheckable(command.checkable);
        QList<QKeySequence> shortcuts;
        for (QKeyCombination key : command.keys)
            shortcuts.append(QKeySequence(key));
        action->setShortcuts(shortcuts);
        // Keys act on the molecule view wherever the focus is in the window.
        action->setShortcutContext(Qt::WindowShortcut);
        if (command.step) {
            connect(action, &QAction::triggered, m_pMoleculeView,
                    [view = m_pMoleculeView, step = *command.step] {
                        view->Step(step.axis, step.degrees);
                    });
        } else if (command.viewHandler) {
            connect(action, &QAction::triggered, m_pMoleculeView, command.viewHandler);
        } else {
            connect(action, &QAction::triggered, this, command.frameHandler);
        }
        addAction(action);
        m_actions[command.id] = action;
    }
    Action(ID_VIEW_LABELS)->setChecked(m_pMoleculeView->LabelsShown());
    Action(ID_VIEW_TOOLBAR)->setChecked(true);
    Action(ID_VIEW_STATUS_BAR)->setChecked(true);
    // The symbols are on unless a student turned them off in an earlier run.
    const bool symbols = QSettings().value(kMarkSymbolsKey, true).toBool();
    Action(ID_VIEW_MARK_SYMBOLS)->setChecked(symbols);
    m_pControlView->SetMarkSymbols(symbols);

    for (int i = 0; i < static_cast<int>(kAnswerKeys.size()); ++i) {
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(kAnswerKeys[i]));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, i] { OnAnswerKey(i); });
        addAction(action);
    }
}

// Qt's shortcut map on X11 matches keypad keys without their keypad modifier, and Qt's Wayland
// plugin sends them without it, so Num+, Num- and the keypad's Enter never meet their commands'
// shortcuts, and arrive here unhandled.
void CMainFrame::keyPressEvent(QKeyEvent* event) {
    const QKeyCombination key = KeyOf(*event);
    if (key.keyboardModifiers().testFlag(Qt::KeypadModifier)) {
        const QKeySequence pressed(key);
        for (QAction* action : actions()) {
            if (action->isEnabled() && action->shortcuts().contains(pressed)) {
                action->trigger();
                return;
            }
        }
    }
    QMainWindow::keyPressEvent(event);
}

void CMainFrame::CreateMenus() {
    for (const SMenu& menu : Menus()) {
        QMenu* popup = menuBar()->addMenu(Translate("Commands", menu.title));
        for (int id : menu.items) {
            if (id == kSeparator)
                popup->addSeparator();
            else
                popup->addAction(Action(id));
        }
    }
}

void CMainFrame::CreateToolBar() {
    m_wndToolBar = new CFixedToolBar(tr("Toolbar"), this);
    m_wndToolBar->setObjectName(QStringLiteral("Toolbar"));
    m_wndToolBar->setIconSize(QSize(16, 16));
    for (int id : ToolbarItems()) {
        if (id == kSeparator)
            m_wndToolBar->addSeparator();
        else
            m_wndToolBar->AddCommand(Action(id), Translate("Commands", Command(id).prompt));
    }
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);
    // The toolbar can also be closed from its context menu; keep the check mark in step.
    connect(m_wndToolBar, &QToolBar::visibilityChanged, this, [this](bool) {
        if (!isMinimized())
            Action(ID_VIEW_TOOLBAR)->setChecked(!m_wndToolBar->isHidden());
    });
}

void CMainFrame::CreateStatusBar() {
    // The idle text is a normal widget: hover prompts cover it while they show.
    auto* idle = new QLabel(tr("For Help, press F1."), statusBar());
    statusBar()->addWidget(idle, 1);
    if (auto* grip = statusBar()->findChild<QSizeGrip*>())
        grip->setAccessibleName(tr("Resize the window"));
}

void CMainFrame::OnSize(int cx) {
    const int w = m_pControlView->ColumnWidth(m_wndSplitter->height());
    m_pControlView->setMinimumWidth(w);
    KeepMoleculeColumn(w);
    // A raised minimum widened the splitter, and its resize laid out the columns already.
    if (m_wndSplitter->width() != cx)
        return;
    const int gap = m_wndSplitter->handleWidth();
    const int ideal = cx - w - gap;
    // Too narrow for both: the molecule view gives way, the question pane keeps its form.
    const bool viewFits = ideal >= w;
    m_wndSplitter->widget(0)->setVisible(viewFits);
    m_wndSplitter->setSizes(viewFits ? QList<int>{ideal, w} : QList<int>{0, cx});
}

void CMainFrame::KeepMoleculeColumn(int paneWidth) {
    m_wndSplitter->setMinimumWidth(MinimumSplitterWidth(paneWidth, m_wndSplitter->handleWidth()));
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    SaveWindowState();
    QMainWindow::closeEvent(event);
}

void CMainFrame::RestoreWindowState() {
    // The window's minimum first, so that a narrower size saved before is widened to it.
    KeepMoleculeColumn(m_pControlView->FormWidth());
    layout()->activate();
    QSettings settings;
    const bool restored = restoreGeometry(settings.value(kGeometryKey).toByteArray());
    // The screen the window was on when it closed, if that screen is still there.
    const QScreen* screen =
        restored ? QGuiApplication::screenAt(frameGeometry().center()) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const bool firstStart = !restored || !available.intersects(frameGeometry());
    if (firstStart) {
        // First start, or a damaged setting: large enough to show the molecule well, and tall
        // enough for the whole form where the screen allows.
        const int width = available.width() * 2 / 3;
        const int height = std::min(std::max(available.height() * 2 / 3, HeightForWholeForm(width)),
                                    available.height());
        const QSize size(width, height);
        setGeometry(QRect(available.center() - QPoint(size.width(), size.height()) / 2, size));
    } else if (!available.contains(frameGeometry())) {
        // The answer buttons sit at the right edge: all of the window must be on the screen.
        setGeometry(FitOnScreen(geometry(), available));
    }
    // The same again with the title bar and the borders, once the window manager has added them.
    WhenFramed(this, [this, available, firstStart] { PlaceFrame(available, firstStart); });
    restoreState(settings.value(kStateKey).toByteArray());
    const bool statusBarVisible = settings.value(kStatusBarKey, true).toBool();
    statusBar()->setVisible(statusBarVisible);
    Action(ID_VIEW_STATUS_BAR)->setChecked(statusBarVisible);
    Action(ID_VIEW_TOOLBAR)->setChecked(!m_wndToolBar->isHidden());
}

void CMainFrame::PlaceFrame(const QRect& available, bool centre) {
    const QMargins margins = FrameMargins(this);
    QRect frame = geometry().marginsAdded(margins);
    if (centre) {
        // The bars may have settled a pixel off the estimate made before the window showed.
        frame.setHeight(frame.height() +
                        std::max(0, m_pControlView->FormHeight() - m_wndSplitter->height()));
        frame.moveCenter(available.center());
    }
    setGeometry(FitOnScreen(frame, available).marginsRemoved(margins));
}

int CMainFrame::HeightForWholeForm(int width) {
    resize(width, height());
    layout()->activate();
    return height() - m_wndSplitter->height() + m_pControlView->FormHeight();
}

void CMainFrame::SaveWindowState() const {
    QSettings settings;
    settings.setValue(kGeometryKey, saveGeometry());
    settings.setValue(kStateKey, saveState());
    settings.setValue(kStatusBarKey, !statusBar()->isHidden());
}

void CMainFrame::OnAppExit() {
    close();
}

void CMainFrame::OnLabels() {
    m_pMoleculeView->ToggleLabels();
    OnUpdateLabels();
}

void CMainFrame::OnUpdateLabels() {
    Action(ID_VIEW_LABELS)->setChecked(m_pMoleculeView->LabelsShown());
}

// Kept at once: a run that ends without closing the window keeps the choice too.
void CMainFrame::OnMarkSymbols() {
    const bool symbols = Action(ID_VIEW_MARK_SYMBOLS)->isChecked();
    m_pControlView->SetMarkSymbols(symbols);
    QSettings().setValue(kMarkSymbolsKey, symbols);
}

void CMainFrame::OnViewToolbar() {
    m_wndToolBar->setVisible(Action(ID_VIEW_TOOLBAR)->isChecked());
}

void CMainFrame::OnViewStatusBar() {
    statusBar()->setVisible(Action(ID_VIEW_STATUS_BAR)->isChecked());
}

void CMainFrame::OnHelpFinder() {
    const QString path = LocalizedFile(DataDirectory(), kHelpPage);
    if (!QFileInfo::exists(path)) {
        m_fnMessage(this,
                    tr("The help page %1 could not be found.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (!m_fnOpenUrl(QUrl::fromLocalFile(path)))
        m_fnMessage(this, tr("The help page %1 could not be opened: no program to show web pages "
                             "was found.")
                              .arg(QDir::toNativeSeparators(path)));
}

void CMainFrame::OnAppAbout() {
    CAboutDlg dialog(this);
    dialog.exec();
}

void CMainFrame::SetTrials(const ITrialCatalogue& trials) {
    m_session.SetTrials(trials);
    m_pMoleculeView->m_pTrials = &trials;
}

void CMainFrame::OnSelectTrial() {
    CMoleculeView& view = *m_pMoleculeView;
    view.StopAnimation();
    CSelectTrialDlg dialog(this);
    dialog.m_nTrial = view.m_nTrial;
    dialog.m_pTrials = &m_session.Trials();
    if (dialog.exec() == IDOK)
        m_session.AskTrial(dialog.m_nTrial);
}

void CMainFrame::OnAnswerKey(int index) {
    CRoundButton* button = m_pControlView->AnswerButton(index);
    // A click on a disabled button does nothing: keys are ignored during the pause too.
    button->click();
}
