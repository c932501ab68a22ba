// The molecule view in the main frame, in the host the environment chooses (both are
// registered, and the choice once more on the offscreen platform): a grab of the window holds
// the molecule, the picture on screen follows every resize, a frame asked for comes at the next
// pass of the event loop, a view with no width leaves nothing on screen, and keys after a real
// click into the view reach the frame once, and the keypad's keys do what they say however the
// platform plugin shapes them. Runs under Xvfb with Mesa.

#include "DrillFixture.h"
#include "ModalDialogs.h"
#include "TrialIndex.h"
#include "ViewPicture.h"
#include "ViewRotation.h"

#include "dialogs/SelectTrialDlg.h"
#include "view/ViewHostChoice.h"
#include "widgets/FixedSplitterWnd.h"

#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QToolBar>
#include <qpa/qwindowsysteminterface.h>

#include <xkbcommon/xkbcommon-keysyms.h>

namespace {

// What the X server shows of a rectangle of the frame, in its pixels: taken from the whole
// screen, where the view's own window lies over the frame's.
QImage OnScreen(const CMainFrame& frame, const QRect& rect) {
    const QPoint at = frame.mapToGlobal(rect.topLeft());
    return frame.screen()
        ->grabWindow(0, at.x(), at.y(), rect.width(), rect.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The same picture, but for the rounding of a window's pixels against a framebuffer's: one step
// in a channel at most.
bool Alike(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))}) > 1)
                return false;
        }
    }
    return true;
}

QRect PlaceOf(const CMainFrame& frame, const QWidget& widget) {
    return QRect(widget.mapTo(&frame, QPoint()), widget.size());
}

// The view holding still on a trial that fills its middle.
void ShowStill(SDrillFixture& f) {
    f.View().BuildTrial(TrialIndex("Water Atom"));
    f.View().StopAnimation();
    f.View().update();
    QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
}

bool RunXdotool(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// A real click of the left button into the middle of the view, through the X server. It takes
// the keyboard focus into a native view's own window.
bool ClickIntoView(const CMainFrame& frame) {
    const CMoleculeView& view = frame.MoleculeView();
    const QPoint at = view.mapToGlobal(view.rect().center());
    if (!RunXdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                     QStringLiteral("click"), QStringLiteral("1")}))
        return false;
    return !view.HostIsNative() ||
           QTest::qWaitFor([&] { return QGuiApplication::focusWindow() != frame.windowHandle(); });
}

// A key as a platform plugin hands it to Qt, through the shortcut map and on to the window that
// has the keyboard focus.
struct SPluginKey {
    int key;
    int modifiers;
    quint32 keysym; // the native virtual key
    QString text;
};

void Press(const SPluginKey& key) {
    QWindow* window = QGuiApplication::focusWindow();
    const auto modifiers = Qt::KeyboardModifiers(key.modifiers);
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QWindowSystemInterface::handleExtendedKeyEvent(window, type, key.key, modifiers, 0,
                                                       key.keysym, 0, key.text);
    QWindowSystemInterface::flushWindowSystemEvents();
}

} // namespace

Q_DECLARE_METATYPE(SPluginKey)

class TestViewHost : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SDrillFixture::InitSettings(); }

    // On Qt's offscreen platform always the widget, whatever the variable asks for: this runs
    // once more as tst_viewhost_offscreen, where a native window would crash. There, as in the
    // frame, the view builds trials and is asked for frames, but is not shown.
    void hostIsTheOneAsked() {
        CMoleculeView view;
        view.resize(200, 200);
        view.ShowTrial(TrialIndex("Water Atom"), {});
        view.grabFramebuffer();
        const bool native = qgetenv(kViewHostVariable) != "widget" &&
                            QGuiApplication::platformName() != QLatin1String("offscreen");
        QCOMPARE(view.HostIsNative(), native);
    }

    void grabOfTheWindowShowsTheMolecule() {
        SDrillFixture f;
        ShowStill(f);
        const QImage shot = CMoleculeView::Grab(*f.frame).convertToFormat(QImage::Format_RGB32);
        const QImage picture = picture::Grab(f.View());
        QCOMPARE(shot.size(), f.frame->size() * f.frame->devicePixelRatio());
        const QRect place = PlaceOf(*f.frame, f.View());
        QCOMPARE(shot.copy(QRect(place.topLeft() * shot.devicePixelRatio(), picture.size())),
                 picture);
        QVERIFY(picture::Count(picture, [](QRgb c) { return !picture::IsBackground(c); }) > 0);
    }

    // The view shrinks as the question pane takes a wider column, with no frame asked for.
    void shrinkingTheViewRepaintsAtOnce() {
        SDrillFixture f;
        ShowStill(f);
        const CMoleculeView& view = f.View();
        QTRY_VERIFY(Alike(OnScreen(*f.frame, PlaceOf(*f.frame, view)), picture::Grab(f.View())));
        const QList<int> sizes = f.frame->m_wndSplitter->sizes();
        f.frame->m_wndSplitter->setSizes({sizes[0] - 150, sizes[1] + 150});
        QCOMPARE(view.width(), sizes[0] - 150);
        QTRY_VERIFY(Alike(OnScreen(*f.frame, PlaceOf(*f.frame, view)), picture::Grab(f.View())));
    }

    // Asked for, a frame comes at the event loop's next pass, with no idle time before it: a
    // spinning model keeps its own time. The asks before it make one frame.
    void frameAskedForComesAtTheNextPass() {
        SDrillFixture f;
        ShowStill(f);
        CMoleculeView& view = f.View();
        QSignalSpy swapped(&view, &CMoleculeView::frameSwapped);
        // The frames of the window's first showing are over.
        QTest::qWait(200);
        swapped.clear();
        for (int ask = 0; ask < 3; ++ask)
            view.update();
        QCoreApplication::processEvents();
        QCOMPARE(swapped.count(), 1);
        QTest::qWait(50);
        QCOMPARE(swapped.count(), 1);
    }

    // Nothing of the picture shows over the menu bar and the toolbar, as the widgets draw them.
    void viewWithNoWidthShowsNothing() {
        SDrillFixture f;
        ShowStill(f);
        CFixedSplitterWnd& splitter = *f.frame->m_wndSplitter;
        splitter.setSizes({0, splitter.width()});
        QCOMPARE(f.View().width(), 0);
        const QRect bars = PlaceOf(*f.frame, *f.frame->menuBar()) |
                           PlaceOf(*f.frame, *f.frame->findChild<QToolBar*>());
        const QImage drawn = f.frame->grab(bars).toImage().convertToFormat(QImage::Format_RGB32);
        QTRY_COMPARE(OnScreen(*f.frame, bars), drawn);
    }

    // Each key is followed by Ctrl+L: once the labels have turned, the key has been handled.
    // One step or one zoom shows that it was handled once.
    void keysAfterAClickIntoTheView_data() {
        QTest::addColumn<QString>("key"); // an X key name
        QTest::addColumn<QMatrix4x4>("rotation");
        QTest::addColumn<float>("zoom");
        QTest::newRow("Left") << "Left" << Rxyz(0, -5, 0) << -10.0f;
        QTest::newRow("Ctrl+Right") << "ctrl+Right" << Rxyz(0, 1, 0) << -10.0f;
        QTest::newRow("Down") << "Down" << Rxyz(5, 0, 0) << -10.0f;
        QTest::newRow("Insert") << "Insert" << Rxyz(0, 0, 5) << -10.0f;
        QTest::newRow("Delete") << "Delete" << Rxyz(0, 0, -5) << -10.0f;
        QTest::newRow("Num+") << "KP_Add" << QMatrix4x4() << -9.0f;
        QTest::newRow("Num-") << "KP_Subtract" << QMatrix4x4() << -11.0f;
    }
    void keysAfterAClickIntoTheView() {
        QFETCH(QString, key);
        QFETCH(QMatrix4x4, rotation);
        QFETCH(float, zoom);
        SDrillFixture f;
        ShowStill(f);
        CMoleculeView& view = f.View();
        QVERIFY(ClickIntoView(*f.frame));
        const bool labels = view.LabelsShown();
        QVERIFY(RunXdotool({QStringLiteral("key"), key, QStringLiteral("ctrl+l")}));
        QTRY_COMPARE(view.LabelsShown(), !labels);
        view.grabFramebuffer();
        QVERIFY(SameMatrix(RotationOf(view), rotation));
        QCOMPARE(view.Zoom(), zoom);
    }

    // xcb marks keypad keys with Qt's keypad modifier, Qt 6.4's Wayland plugin does not; both
    // give the keysym. The main keyboard's plus and minus are no zoom keys.
    void keypadKeysByTheirKeysym_data() {
        QTest::addColumn<bool>("intoTheView"); // after a real click, or with the frame's focus
        QTest::addColumn<SPluginKey>("key");
        QTest::addColumn<float>("zoom");
        QTest::addColumn<bool>("animate");
        const int keypad = Qt::KeypadModifier;
        const int none = Qt::NoModifier;
        const struct {
            const char* name;
            SPluginKey key;
            float zoom;
            bool animate;
        } keys[] = {
            {"xcb Num+", {Qt::Key_Plus, keypad, XKB_KEY_KP_Add, "+"}, -9.0f, false},
            {"Wayland Num+", {Qt::Key_Plus, none, XKB_KEY_KP_Add, "+"}, -9.0f, false},
            {"xcb Num-", {Qt::Key_Minus, keypad, XKB_KEY_KP_Subtract, "-"}, -11.0f, false},
            {"Wayland Num-", {Qt::Key_Minus, none, XKB_KEY_KP_Subtract, "-"}, -11.0f, false},
            {"xcb keypad Enter", {Qt::Key_Enter, keypad, XKB_KEY_KP_Enter, "\r"}, -10.0f, true},
            {"Wayland keypad Enter", {Qt::Key_Enter, none, XKB_KEY_KP_Enter, "\r"}, -10.0f, true},
            {"main keyboard plus", {Qt::Key_Plus, none, XKB_KEY_plus, "+"}, -10.0f, false},
            {"main keyboard minus", {Qt::Key_Minus, none, XKB_KEY_minus, "-"}, -10.0f, false},
        };
        for (bool into : {false, true}) {
            for (const auto& row : keys) {
                QTest::addRow("%s%s", row.name, into ? " into the view" : "")
                    << into << row.key << row.zoom << row.animate;
            }
        }
    }
    void keypadKeysByTheirKeysym() {
        QFETCH(bool, intoTheView);
        QFETCH(SPluginKey, key);
        QFETCH(float, zoom);
        QFETCH(bool, animate);
        SDrillFixture f;
        ShowStill(f);
        if (intoTheView)
            QVERIFY(ClickIntoView(*f.frame));
        else
            QTRY_COMPARE(QGuiApplication::focusWindow(), f.frame->windowHandle());
        Press(key);
        QCOMPARE(f.View().Zoom(), zoom);
        QCOMPARE(f.View().IsAnimating(), animate);
    }

    void trialPickerAfterAClickIntoTheView() {
        SDrillFixture f;
        ShowStill(f);
        QVERIFY(ClickIntoView(*f.frame));
        int shown = 0;
        const auto picker = WhenModal<CSelectTrialDlg>([&shown](CSelectTrialDlg* dialog) {
            ++shown;
            dialog->reject();
        });
        QVERIFY(RunXdotool({QStringLiteral("key"), QStringLiteral("ctrl+F12")}));
        QTRY_COMPARE(shown, 1);
        const auto again = WhenModal<CSelectTrialDlg>([&shown](CSelectTrialDlg* dialog) {
            ++shown;
            dialog->reject();
        });
        const bool labels = f.View().LabelsShown();
        QVERIFY(RunXdotool({QStringLiteral("key"), QStringLiteral("ctrl+l")}));
        QTRY_COMPARE(f.View().LabelsShown(), !labels);
        QCOMPARE(shown, 1);
    }
};

QTEST_MAIN(TestViewHost)
#include "tst_viewhost.moc"
