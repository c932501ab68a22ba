/*
 * Drives the real main window as a user would, by keys, clicks and resizing, and reads the outcome
 * from the molecule view, the pane, the bars and the saved settings. Each test builds its own
 * fixture with a fresh frame, so the settings store is the state that could pass from one test to
 * the next, and it is emptied before each. Sizes are the window system's to grant, so the layout
 * tests wait for the window to be exposed and poll for the new size before they compare. Spin
 * tests replace the frame clock, so that elapsed time is exact.
 */
#include "DrillFixture.h"
#include "ModalDialogs.h"
#include "ViewRotation.h"

#include "widgets/FixedSplitterWnd.h"
#include "widgets/FixedToolBar.h"
#include "dialogs/SelectTrialDlg.h"
#include "res/ResourceIds.h"
#include "trials/TrialTable.h"
#include "TrialIndex.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>

namespace {

// Something that stops the spin.
using SpinStop = std::function<void(SDrillFixture&)>;

} // namespace

// Lets the table below hold a function per row; the macro must stand at global scope.
Q_DECLARE_METATYPE(SpinStop)

class TestMainFrame : public QObject {
    Q_OBJECT

private:
    // Flattens the menu bar into one list: a menu's title, then its items, with a dash for a
    // separator. It goes one level deep, so a submenu would appear by its title alone.
    static QStringList MenuTexts(const CMainFrame& frame) {
        QStringList texts;
        for (QAction* menu : frame.menuBar()->actions()) {
            texts << menu->text();
            for (QAction* item : menu->menu()->actions())
                texts << (item->isSeparator() ? QStringLiteral("-") : item->text());
        }
        return texts;
    }

private slots:
    void initTestCase() { SDrillFixture::InitSettings(); }
    // Runs before every test and every table row, after initTestCase has set up the store. Without
    // it, a window size or hidden bar saved by one test would change the start of the next.
    void init() { QSettings().clear(); }

    void menusHoldTheCommandsInOrder() {
        SDrillFixture f;
        // The part after a tab is the shortcut shown at the right of the item. One comparison of
        // the whole list covers wording, order, separators and shortcuts.
        QCOMPARE(MenuTexts(*f.frame),
                 QStringList({"&File", "E&xit", "&View", "Zoom &in\tNum +", "Zoom &out\tNum -", "-",
                              "&Labels\tCtrl+L", "-", "&Toolbar\tCtrl+T", "&Status bar\tCtrl+S",
                              "&Rotation", "&Start animation\tEnter", "Sto&p animation\tEsc", "-",
                              "&Home\tHome", "&Help", "Help &topics\tF1", "-", "&About Quellix"}));
        QCOMPARE(f.frame->windowTitle(), QStringLiteral("Quellix"));
    }

    void toolbarTooltipsNameTheShortcut_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("statusTip");
        QTest::newRow("zoom in") << ID_VIEW_ZOOM_IN << "Zoom in (Num +)"
                                 << "Show a closer view of the molecule.";
        QTest::newRow("zoom out") << ID_VIEW_ZOOM_OUT << "Zoom out (Num -)"
                                  << "Show the molecule from farther away.";
        QTest::newRow("labels") << ID_VIEW_LABELS << "Labels (Ctrl+L)"
                                << "Show atom labels.";
        QTest::newRow("start") << ID_ROTATION_START << "Start animation (Enter)"
                               << "Start animation.";
        QTest::newRow("stop") << ID_ROTATION_STOP << "Stop animation (Esc)"
                              << "Stop animation.";
        QTest::newRow("home") << ID_ROTATION_HOME << "Home (Home)"
                              << "Show the molecule in its home orientation.";
        QTest::newRow("help") << ID_HELP_FINDER << "Help topics (F1)"
                              << "Display the program’s Help topics.";
    }

    void toolbarTooltipsNameTheShortcut() {
        QFETCH(int, command);
        QFETCH(QString, toolTip);
        QFETCH(QString, statusTip);
        SDrillFixture f;
        QAction* action = f.frame->Action(command);
        QCOMPARE(action->toolTip(), toolTip);
        QCOMPARE(action->statusTip(), statusTip);
        // Pointers are compared here: the toolbar has to hold the very action the frame hands out
        // for the command, so that button and command share one state and one set of tips.
        QVERIFY(f.frame->m_wndToolBar->actions().contains(action));
        QVERIFY(!action->icon().isNull());
    }

    void tooltipRule_data() {
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("menuText");
        QTest::addColumn<QString>("expected");
        // The name is what follows the line break in the prompt, and the key is what follows the
        // tab in the menu text: Labels and Ctrl+L make "Labels (Ctrl+L)". With no tab there are no
        // brackets; with no line break the result is empty, even when there is a key.
        QTest::newRow("with key") << "Show atom labels.\nLabels"
                                  << "&Labels\tCtrl+L"
                                  << "Labels (Ctrl+L)";
        QTest::newRow("without key") << "Close the program.\nExit"
                                     << "E&xit"
                                     << "Exit";
        QTest::newRow("no tooltip part") << "Only a prompt."
                                         << "Help &topics\tF1"
                                         << "";
    }

    void tooltipRule() {
        QFETCH(QString, prompt);
        QFETCH(QString, menuText);
        QFETCH(QString, expected);
        QCOMPARE(CFixedToolBar::ToolTipText(prompt, menuText), expected);
    }

    void keysActOnTheMoleculeView() {
        SDrillFixture f;
        // Shortcuts work only in the active window, so a frame without focus is reported here and
        // not as a key that does nothing.
        QVERIFY(f.frame->isActiveWindow());
        CMoleculeView& v = f.View();
        v.BuildTrial(TrialIndex("Water Angle"));

        // Labels are on to begin with, so the first press turns them off and the second on again.
        // The action's check mark has to follow the view both times.
        QTest::keyClick(f.frame.get(), Qt::Key_L, Qt::ControlModifier);
        QVERIFY(!v.LabelsShown());
        QVERIFY(!f.frame->Action(ID_VIEW_LABELS)->isChecked());
        QTest::keyClick(f.frame.get(), Qt::Key_L, Qt::ControlModifier);
        QVERIFY(v.LabelsShown());
        QVERIFY(f.frame->Action(ID_VIEW_LABELS)->isChecked());

        // Return and the keypad's Enter are different keys to Qt, so each is tried for starting
        // the spin.
        QTest::keyClick(f.frame.get(), Qt::Key_Return);
        QVERIFY(v.IsAnimating());
        QTest::keyClick(f.frame.get(), Qt::Key_Escape);
        QVERIFY(!v.IsAnimating());
        QTest::keyClick(f.frame.get(), Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(v.IsAnimating());
        QTest::keyClick(f.frame.get(), Qt::Key_Escape);

        // The zoom starts at -10 and a press adds 1, so ten presses arrive at 0; the single minus
        // after that gives -1.
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(f.frame.get(), Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(v.Zoom(), 0.0f);
        QTest::keyClick(f.frame.get(), Qt::Key_Minus, Qt::KeypadModifier);
        QCOMPARE(v.Zoom(), -1.0f);
        // The main keyboard's plus is not a zoom key.
        QTest::keyClick(f.frame.get(), Qt::Key_Plus);
        QCOMPARE(v.Zoom(), -1.0f);

        // Both the turned angles and the start are non-zero, and the zoom stands at -1. Home has
        // to reset all three: a default orientation and a zoom of -10.
        SOrientation turned;
        turned.angles = {30.0, 0.0, 0.0};
        turned.start = {0.0, 40.0, 0.0};
        v.SetOrientation(turned);
        QTest::keyClick(f.frame.get(), Qt::Key_Home);
        QCOMPARE(v.Zoom(), -10.0f);
        QCOMPARE(v.Orientation().angles, SOrientation().angles);
        QCOMPARE(v.Orientation().start, SOrientation().start);
    }

    // QTest hands keys to Qt directly; these come from the X server, as a student's keyboard's
    // do. Each key is followed by Ctrl+L: once the labels have turned, the key has been handled.
    void keypadKeysFromTheXServer_data() {
        QTest::addColumn<QString>("key"); // an X key name
        QTest::addColumn<float>("zoom");
        QTest::addColumn<bool>("animate");
        // Each row starts from a zoom of -10, so one step in gives -9 and one step out gives -11.
        // The main keyboard's plus and minus are expected to leave it alone.
        QTest::newRow("Num+") << "KP_Add" << -9.0f << false;
        QTest::newRow("Num-") << "KP_Subtract" << -11.0f << false;
        QTest::newRow("keypad Enter") << "KP_Enter" << -10.0f << true;
        QTest::newRow("main keyboard plus") << "plus" << -10.0f << false;
        QTest::newRow("main keyboard minus") << "minus" << -10.0f << false;
    }
    void keypadKeysFromTheXServer() {
        QFETCH(QString, key);
        QFETCH(float, zoom);
        QFETCH(bool, animate);
        SDrillFixture f;
        CMoleculeView& v = f.View();
        v.BuildTrial(TrialIndex("Water Angle"));
        // With the spin stopped beforehand, a running animation at the end can only come from the
        // key.
        v.StopAnimation();
        const bool labels = v.LabelsShown();
        // One xdotool call sends the key and then Ctrl+L, which keeps their order. A missing or
        // failing xdotool gives a result other than 0 and fails the test here.
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                   {QStringLiteral("key"), key, QStringLiteral("ctrl+l")}),
                 0);
        // Only this comparison has to poll. Once it holds, the earlier key has been dealt with and
        // the zoom and the spin can be read at once.
        QTRY_COMPARE(v.LabelsShown(), !labels);
        QCOMPARE(v.Zoom(), zoom);
        QCOMPARE(v.IsAnimating(), animate);
    }

    void rotationKeysTurnByOneStep_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("z");
        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        // A plain key turns by 5 and the same key with Ctrl by 1. Left and Right turn about y, Up
        // and Down about x, Insert and Delete about z, with opposite signs within each pair.
        QTest::newRow("Left") << int(Qt::Key_Left) << none << 0.0 << -5.0 << 0.0;
        QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << ctrl << 0.0 << -1.0 << 0.0;
        QTest::newRow("Right") << int(Qt::Key_Right) << none << 0.0 << 5.0 << 0.0;
        QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << ctrl << 0.0 << 1.0 << 0.0;
        QTest::newRow("Up") << int(Qt::Key_Up) << none << -5.0 << 0.0 << 0.0;
        QTest::newRow("Ctrl+Up") << int(Qt::Key_Up) << ctrl << -1.0 << 0.0 << 0.0;
        QTest::newRow("Down") << int(Qt::Key_Down) << none << 5.0 << 0.0 << 0.0;
        QTest::newRow("Ctrl+Down") << int(Qt::Key_Down) << ctrl << 1.0 << 0.0 << 0.0;
        QTest::newRow("Insert") << int(Qt::Key_Insert) << none << 0.0 << 0.0 << 5.0;
        QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert) << ctrl << 0.0 << 0.0 << 1.0;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << none << 0.0 << 0.0 << -5.0;
        QTest::newRow("Ctrl+Delete") << int(Qt::Key_Delete) << ctrl << 0.0 << 0.0 << -1.0;
    }

    // The molecule stands still at home; the key's frame turns it about the viewer's axes.
    void rotationKeysTurnByOneStep() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, z);
        SDrillFixture f;
        QTest::keyClick(f.frame.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Drawing a frame is what applies the turn, so one is forced before the matrix is read.
        f.View().grabFramebuffer();
        QVERIFY(SameMatrix(RotationOf(f.View()), Rxyz(x, y, z)));
    }

    void spinRestartsWithoutJump_data() {
        QTest::addColumn<SpinStop>("stop");
        QTest::newRow("Esc") << SpinStop(
            [](SDrillFixture& f) { QTest::keyClick(f.frame.get(), Qt::Key_Escape); });
        QTest::newRow("an answer") << SpinStop([](SDrillFixture& f) { f.Click(1); });
        // The handler that rejects the dialog is set up before Ctrl+F12 is pressed, because the
        // dialog comes up in answer to that key, and it is kept in a local until the key has been
        // handled.
        QTest::newRow("a cancelled trial picker") << SpinStop([](SDrillFixture& f) {
            const auto picker =
                WhenModal<CSelectTrialDlg>([](CSelectTrialDlg* dialog) { dialog->reject(); });
            QTest::keyClick(f.frame.get(), Qt::Key_F12, Qt::ControlModifier);
        });
        QTest::newRow("a new trial's start")
            << SpinStop([](SDrillFixture& f) { f.View().SetStart({}); });
    }
    // Spinning frames, a stop, five seconds without a frame, Enter, a frame: whatever stopped
    // the spin, the first frame after Enter turns by one frame's worth at most, not by the time
    // the molecule stood still.
    void spinRestartsWithoutJump() {
        QFETCH(SpinStop, stop);
        SDrillFixture f;
        f.Session().m_nPauseMs = 60000; // an answer's pause lasts beyond the test
        f.Session().AskTrial(TrialIndex("Water Angle"));
        // The test owns the time: the view reads this variable through the clock, so time passes
        // only where the test adds to it.
        qint64 now = 0;
        f.View().SetFrameClock([&now] { return now; });
        f.View().StartAnimation();
        // The frames fall at 0, 17, 34, 51 and 68 ms and the clock ends at 85. With the 5000 ms
        // added after the stop, the next frame comes at 5085; measured from the last frame drawn
        // it would turn by 5017 ms' worth.
        for (int i = 0; i < 5; ++i) {
            f.View().grabFramebuffer();
            now += 17;
        }
        stop(f);
        QVERIFY(!f.View().IsAnimating());
        now += 5000;
        // Taken after the stop, since a stop such as a new start may turn the molecule itself, and
        // that must not count as a jump.
        const std::array<float, 16> before = f.View().Orientation().rotation;
        QTest::keyClick(f.frame.get(), Qt::Key_Return);
        QVERIFY(f.View().IsAnimating());
        f.View().grabFramebuffer();
        QVERIFY2(f.TurnedSince(before) < 1.0, qPrintable(QString::number(f.TurnedSince(before))));
    }

    void barsToggleWithTheirCheckMarks() {
        SDrillFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
        // Both bars are hidden and then shown again by the same keys, so the test covers both
        // directions. The check marks are read while the bars are hidden.
        QTest::keyClick(f.frame.get(), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(f.frame->m_wndToolBar->isHidden());
        QVERIFY(!f.frame->Action(ID_VIEW_TOOLBAR)->isChecked());
        QTest::keyClick(f.frame.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(f.frame->statusBar()->isHidden());
        QVERIFY(!f.frame->Action(ID_VIEW_STATUS_BAR)->isChecked());
        QTest::keyClick(f.frame.get(), Qt::Key_T, Qt::ControlModifier);
        QTest::keyClick(f.frame.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!f.frame->m_wndToolBar->isHidden());
        QVERIFY(!f.frame->statusBar()->isHidden());
    }

    void statusBarShowsItsIdleText() {
        SDrillFixture f;
        const QList<QLabel*> labels = f.frame->statusBar()->findChildren<QLabel*>();
        // The status bar may hold several labels, so it is enough that one of them carries the
        // text.
        QVERIFY(std::any_of(labels.begin(), labels.end(), [](const QLabel* label) {
            return label->text() == QStringLiteral("For Help, press F1.");
        }));
    }

    // The form is about 305 px wide with DejaVu Sans, so both columns need about 614 px; the
    // widths stay well clear of that so that other fonts give the same outcome.
    void columnsKeepTheFormWidth_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 1200;
        QTest::newRow("room for both") << 800;
    }

    void columnsKeepTheFormWidth() {
        QFETCH(int, width);
        SDrillFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
        f.frame->resize(width, 600);
        QTRY_COMPARE(f.frame->width(), width);
        QVERIFY(f.View().isVisible());
        const int form = f.Pane().FormWidth();
        // The pane takes exactly the form's width and the view gets the rest. With a form of 305,
        // a handle of 4 and a splitter of 1200, the view is 891 wide.
        const int client = f.frame->m_wndSplitter->width();
        const int gap = f.frame->m_wndSplitter->handleWidth();
        QCOMPARE(f.Pane().width(), form);
        QCOMPARE(f.View().width(), client - form - gap);
    }

    // The window gets no narrower than both columns need, short or tall: the molecule keeps a
    // column at least as wide as the pane's.
    void narrowestWindowKeepsTheMolecule_data() {
        QTest::addColumn<int>("height");
        QTest::newRow("whole form") << 700;
        QTest::newRow("scrolled form") << 300;
    }
    void narrowestWindowKeepsTheMolecule() {
        QFETCH(int, height);
        SDrillFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
        // A width of 450 is below what both columns need, so it is not granted. The height is, and
        // waiting for it shows that the resize has been carried out.
        f.frame->resize(450, height);
        QTRY_COMPARE(f.frame->height(), height);
        QTRY_VERIFY(f.View().isVisible() && f.View().width() >= f.Pane().width());
        QVERIFY(f.frame->width() > 450);
        // In the short window the pane also holds a vertical scroll bar and is wider than the
        // form. The viewport leaves the bar out, so this comparison holds for both rows.
        QCOMPARE(f.Pane().viewport()->width(), f.Pane().FormWidth());
        QCOMPARE(f.View().width(), f.frame->m_wndSplitter->width() - f.Pane().width() -
                                       f.frame->m_wndSplitter->handleWidth());
    }

    // A size saved narrower than that, by a version without the minimum, is widened at start.
    void narrowSavedWindowIsWidened() {
        {
            // A plain widget, which has no such minimum width, supplies the saved geometry; the
            // frame itself would refuse to be this narrow.
            QWidget narrow;
            narrow.setGeometry(100, 100, 450, 600);
            QSettings().setValue(QStringLiteral("MainFrame/Geometry"), narrow.saveGeometry());
        }
        SDrillFixture f;
        // The fixture's frame is already up, so it is hidden and the restoring is called by hand,
        // which makes it read the geometry written above.
        f.frame->hide();
        f.frame->RestoreWindowState();
        // Two columns of the form's width and the handle between them: with 305 and 4 that is 614,
        // well over the 450 saved.
        const int narrowest = 2 * f.Pane().FormWidth() + f.frame->m_wndSplitter->handleWidth();
        QVERIFY2(f.frame->width() >= narrowest, qPrintable(QString::number(f.frame->width())));
        f.frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
        QTRY_VERIFY(f.View().isVisible() && f.View().width() >= f.Pane().width());
    }

    // A window shorter than the form: the pane scrolls it vertically, its column grows by the
    // scroll bar so the form keeps its width, and every button can be scrolled to and clicked.
    void shortWindowScrollsTheForm() {
        SDrillFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
        f.Session().AskTrial(TrialIndex("Water Angle"));
        f.frame->resize(1000, 300);
        CControlView& pane = f.Pane();
        QTRY_VERIFY(pane.height() < pane.FormHeight());
        QTRY_VERIFY(pane.verticalScrollBar()->isVisible());
        // No horizontal scrolling may be left over: the vertical bar must add to the column's
        // width and not take from the form's.
        QCOMPARE(pane.horizontalScrollBar()->maximum(), 0);
        QCOMPARE(pane.viewport()->width(), pane.FormWidth());
        QCOMPARE(pane.width(), pane.FormWidth() + pane.verticalScrollBar()->width());
        for (int i = 0; i < 4; ++i) {
            CRoundButton* button = f.Button(i);
            pane.ensureWidgetVisible(button, 0, 0);
            // The button's rectangle in viewport coordinates. It has to lie inside entirely, so a
            // button that is partly cut off does not pass.
            const QRect circle(button->mapTo(pane.viewport(), QPoint(0, 0)), button->size());
            QVERIFY2(pane.viewport()->rect().contains(circle), qPrintable(QString::number(i)));
            const auto answers = f.Doc().m_responses.size();
            f.Click(i);
            QCOMPARE(f.Doc().m_responses.size(), answers + 1);
            // A button has to be enabled again before the next round clicks, or that click would
            // add no answer to the record.
            QTRY_VERIFY(button->isEnabled());
        }
    }

    // A toolbar docked at a side of a window just wide enough widens it: the columns keep their
    // room.
    void sideToolbarWidensANarrowWindow() {
        SDrillFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
        CFixedSplitterWnd* splitter = f.frame->m_wndSplitter;
        const int form = f.Pane().FormWidth();
        // The least room both columns can do with: 614 for a form of 305 and a handle of 4. The
        // frame is then resized by the difference between this, plus 4, and the splitter's present
        // width, so that the splitter ends at 618.
        const int beside = 2 * form + splitter->handleWidth();
        // Room for both columns, with a few pixels to spare.
        f.frame->resize(f.frame->width() - splitter->width() + beside + 4, 600);
        QTRY_COMPARE(splitter->width(), beside + 4);
        const int narrow = f.frame->width();

        f.frame->addToolBar(Qt::LeftToolBarArea, f.frame->m_wndToolBar);
        // The toolbar needs more than the 4 spare pixels, so the columns can keep their room only
        // if the window itself grows.
        QTRY_VERIFY(f.frame->width() > narrow);
        QTRY_VERIFY(splitter->width() >= beside);
        QVERIFY(f.View().isVisible());
        QCOMPARE(f.Pane().width(), form);
    }

    // Pressing the fourth button of a pane scrolled to the bottom shows the green mark above it
    // too, where the pane has room for both marks; where it has not, the pane stays put.
    void bothMarksInSight_data() {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("roomForBoth");
        QTest::newRow("green above") << 2 << 3 << true;
        QTest::newRow("green two above") << 1 << 3 << true;
        QTest::newRow("green below") << 3 << 0 << true;
        QTest::newRow("no room") << 0 << 3 << false;
    }
    void bothMarksInSight() {
        QFETCH(int, correct);
        QFETCH(int, chosen);
        QFETCH(bool, roomForBoth);
        SDrillFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
        int trial = 0;
        // Finds the first trial with the wanted answer. The loop has no end of its own, so the
        // trial table must hold a trial for each correct answer named in the rows.
        while (Trial(trial).correctAnswer != correct)
            ++trial;
        f.Session().AskTrial(trial);
        CControlView& pane = f.Pane();
        // The rectangle around both buttons, from the top of the upper to the bottom of the lower,
        // with whatever lies between them. Its height is what the pane needs to show both marks.
        const QRect marks = f.Button(correct)->geometry().united(f.Button(chosen)->geometry());
        // A pane a little taller than both marks need, or a little shorter.
        const int viewport = marks.height() + (roomForBoth ? 8 : -8);
        // The frame's height is changed by the difference between the viewport's present height
        // and the wanted one, so the menu, the bars and the borders need not be known.
        f.frame->resize(f.frame->width(), f.frame->height() - pane.viewport()->height() + viewport);
        QTRY_COMPARE(pane.viewport()->height(), viewport);
        QScrollBar* bar = pane.verticalScrollBar();
        // Scrolls to the end where the chosen button is: the bottom when it lies below the correct
        // one, else the top.
        bar->setValue(chosen > correct ? bar->maximum() : 0);
        const int before = bar->value();
        const auto inSight = [&pane](int index) {
            const CRoundButton* button = pane.AnswerButton(index);
            const QRect r(button->mapTo(pane.viewport(), QPoint(0, 0)), button->size());
            return pane.viewport()->rect().contains(r);
        };
        // The starting point has to be real: if the correct button were already in view, the click
        // would have nothing to bring into sight.
        QVERIFY(inSight(chosen) && !inSight(correct));

        f.Click(chosen);
        // The correct button gets mark 1 and the wrongly chosen one mark 2, whether or not the
        // pane can show both.
        QCOMPARE(f.Button(correct)->m_nMark, 1);
        QCOMPARE(f.Button(chosen)->m_nMark, 2);
        if (roomForBoth) {
            QVERIFY(inSight(correct));
            QVERIFY(inSight(chosen));
        } else {
            // The viewport is 8 pixels too short for both, so scrolling to the correct button
            // would push the pressed one out of sight; the scroll position must not change.
            QCOMPARE(bar->value(), before);
        }
    }

    void minimiseAndRestoreKeepTheColumns() {
        SDrillFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
        const QList<int> before = f.frame->m_wndSplitter->sizes();
        f.frame->showMinimized();
        // Lets the frame handle being minimised before it is restored, so that the columns really
        // go through both changes.
        QCoreApplication::processEvents();
        f.frame->showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
        QCOMPARE(f.frame->m_wndSplitter->sizes(), before);
        QCOMPARE(f.Pane().width(), f.Pane().FormWidth());
    }

    void splitterBarCannotBeDragged() {
        SDrillFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
        const QList<int> before = f.frame->m_wndSplitter->sizes();
        // A splitter counts its handles from 0, but handle 0 lies before the first widget and
        // stays hidden; the bar between the two columns is handle 1.
        QSplitterHandle* handle = f.frame->m_wndSplitter->handle(1);
        const QPoint middle(handle->width() / 2, handle->height() / 2);
        QTest::mousePress(handle, Qt::LeftButton, {}, middle);
        // A drag of 200 pixels to the left, far more than any threshold for starting a drag, must
        // leave both columns as they were.
        QTest::mouseMove(handle, middle - QPoint(200, 0));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, middle - QPoint(200, 0));
        QCOMPARE(f.frame->m_wndSplitter->sizes(), before);
    }

    void settingsAreRestored() {
        QRect geometry;
        {
            SDrillFixture f;
            QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
            f.frame->setGeometry(100, 120, 900, 650);
            QTRY_COMPARE(f.frame->geometry().size(), QSize(900, 650));
            geometry = f.frame->geometry();
            // Hides the status bar, which is shown by default, so that the second frame can only
            // have it hidden from the settings.
            f.frame->Action(ID_VIEW_STATUS_BAR)->trigger();
            f.frame->close();
        }
        // A second frame in the same test reads what the first one saved, since the store is
        // emptied between tests and not within one.
        SDrillFixture again;
        again.frame->hide();
        again.frame->RestoreWindowState();
        // Only the size is compared, as a window manager may put the window at another place.
        QCOMPARE(again.frame->geometry().size(), geometry.size());
        QVERIFY(again.frame->statusBar()->isHidden());
        QVERIFY(!again.frame->Action(ID_VIEW_STATUS_BAR)->isChecked());
    }

    void firstStartOrDamagedSettingsGiveAWindowOnScreen_data() {
        QTest::addColumn<QVariant>("geometry");
        QTest::newRow("nothing saved") << QVariant();
        QTest::newRow("garbage") << QVariant(QByteArray("\x01\xd9garbage\xff", 11));
        QTest::newRow("foreign type") << QVariant(QStringLiteral("not a geometry"));
    }

    void firstStartOrDamagedSettingsGiveAWindowOnScreen() {
        QFETCH(QVariant, geometry);
        // An invalid variant means that nothing is written, so the key stays absent as on a first
        // start.
        if (geometry.isValid())
            QSettings().setValue(QStringLiteral("MainFrame/Geometry"), geometry);
        // The saved state is unusable in every row, the first included, so bad bars and a missing
        // geometry are met together.
        QSettings().setValue(QStringLiteral("MainFrame/State"), QByteArray("junk"));
        SDrillFixture f;
        f.frame->hide();
        f.frame->RestoreWindowState();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The window has to lie wholly within the usable screen and take at least half its width,
        // so 640 on a screen of 1280; a tiny default window would fail.
        QVERIFY(screen.contains(f.frame->geometry()));
        QVERIFY(f.frame->width() >= screen.width() / 2);
    }

    void helpOpensThePageOrSaysItIsMissing() {
        SDrillFixture f;
        QStringList messages;
        QList<QUrl> opened;
        // Both ways out are replaced by recorders, so no message box waits for a click and no
        // browser opens. Returning true reports the page as opened.
        f.frame->m_fnMessage = [&messages](QWidget*, const QString& text) { messages << text; };
        f.frame->m_fnOpenUrl = [&opened](const QUrl& url) {
            opened << url;
            return true;
        };
        // The page is looked for beside the test program. It is removed first, so that the first
        // F1 finds none even if an earlier run left one.
        const QString page =
            QCoreApplication::applicationDirPath() + QStringLiteral("/quellix.html");
        QFile::remove(page);
        // Other tests of this folder expect no page beside them, also when this one fails.
        const auto removePage = qScopeGuard([&page] { QFile::remove(page); });
        QTest::keyClick(f.frame.get(), Qt::Key_F1);
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.front().contains(QStringLiteral("quellix.html")));
        QVERIFY(opened.isEmpty());

        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html></html>");
        // Closed before F1 is pressed again, so that the page is complete on disk when the frame
        // looks for it.
        file.close();
        QTest::keyClick(f.frame.get(), Qt::Key_F1);
        // The list must hold exactly this one address: the first F1 opened nothing and the second
        // opened the page once.
        QCOMPARE(opened, QList<QUrl>({QUrl::fromLocalFile(page)}));
    }
};

QTEST_MAIN(TestMainFrame)
#include "tst_mainframe.moc"
