// The molecule view's state: steps, drags, wheel, home, the idle tick, the spin and its timer,
// the trial choice and the GL set-up failure path. Runs under Xvfb with Mesa.

#include "ModalAnswerer.h"
#include "ViewRotation.h"

#include "trials/TrialTable.h"

#include <QMessageBox>
#include <QtTest>

#include <deque>
#include <optional>

namespace {

using EGlStatus = CMoleculeView::EGlStatus;

// Counts frames, and can pretend that the GL set-up failed.
class CProbedView : public CMoleculeView {
public:
    // Goes up on each paintGL() call, whether the event loop asked for the frame or Frame() did.
    // Tests wait on it to know that frames have really been drawn.
    int m_nPaints = 0;
    // While this is empty the real probe answers. The failure test sets it before show(), so that
    // the pretended status is there when the view sets up its context.
    std::optional<EGlStatus> m_pretend;

protected:
    void paintGL() override {
        ++m_nPaints;
        CMoleculeView::paintGL();
    }
    EGlStatus ProbeContext() const override {
        return m_pretend ? *m_pretend : CMoleculeView::ProbeContext();
    }
};

using Angles = std::array<double, 3>;

// The spin is about the viewer's y axis: R = Ry(angle).
double SpinDegrees(const CMoleculeView& view) {
    // The matrix is column-major, so for Ry(a) element 0 holds cos a and element 8 holds sin a.
    // atan2 gives the angle within ±180°, so a spin past half a turn would read as negative; the
    // longest run here, 2 s at 36° per second, ends near 72°.
    const std::array<float, 16> r = view.Orientation().rotation;
    return qRadiansToDegrees(std::atan2(double(r[8]), double(r[0])));
}

// Fills only the running and start angles; the rotation stays at its default. A test that wants to
// keep what is already drawn must copy the view's rotation into the result before handing it to
// SetOrientation().
SOrientation Turned(const Angles& angles, const SStartAngles& start = {}) {
    SOrientation orientation;
    orientation.angles = angles;
    orientation.start = start;
    return orientation;
}

void StepEach(CMoleculeView& view, double degrees) {
    for (EAxis axis : {EAxis::kX, EAxis::kY, EAxis::kZ})
        view.Step(axis, degrees);
}

// Draws one frame now, without the event loop.
void Frame(CMoleculeView& view) {
    // The image is dropped; what counts is that grabFramebuffer() runs paintGL() before it
    // returns. That one run uses up the pending steps and reads the frame clock, so a test decides
    // exactly when both happen.
    view.grabFramebuffer();
}

// Delivers the event straight to the widget and returns once it is handled, so a position outside
// the widget arrives unchanged. `button` is the one that changed, which is none for a move, while
// `buttons` are those held down.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent event(type, QPointF(pos), widget->mapToGlobal(QPointF(pos)), button, buttons,
                      modifiers);
    QApplication::sendEvent(widget, &event);
}

} // namespace

// QTest::addColumn and QFETCH carry EAxis inside a QVariant, which needs the type declared, and
// that before its first use in a column.
Q_DECLARE_METATYPE(EAxis)

class TestMoleculeView : public QObject {
    Q_OBJECT

    std::unique_ptr<CProbedView> m_view;

    // Replaces any earlier view; the reference holds until cleanup() resets m_view. A failure ends
    // the run with qFatal because QVERIFY returns without a value, which a function returning a
    // reference cannot do.
    CProbedView& ShownView() {
        m_view = std::make_unique<CProbedView>();
        m_view->resize(200, 200);
        m_view->show();
        if (!QTest::qWaitForWindowExposed(m_view.get()))
            qFatal("the molecule view never became exposed");
        if (!m_view->isValid())
            qFatal("no OpenGL context: run under Xvfb with Mesa");
        return *m_view;
    }

private slots:
    // QtTest calls this after each data row as well as after each plain test, so no row inherits
    // the rotation, zoom or spin of the one before.
    void cleanup() { m_view.reset(); }

    // Frames are separated by '|', steps within a frame by spaces: an axis and the degrees.
    void steps_data() {
        QTest::addColumn<QString>("frames");
        QTest::addColumn<QMatrix4x4>("expected");
        QTest::newRow("about x") << "x5" << Rxyz(5, 0, 0);
        QTest::newRow("about y") << "y-1" << Rxyz(0, -1, 0);
        QTest::newRow("about z") << "z-5" << Rxyz(0, 0, -5);
        // A second step about an axis replaces the pending one: the result is 1°, not -5 + 1 =
        // -4°.
        QTest::newRow("same axis twice: the last counts") << "y-5 y1" << Rxyz(0, 1, 0);
        // The steps are given as z, y, x on purpose: the order in which they arrive must not
        // matter, as the frame applies them in axis order.
        QTest::newRow("three axes in one frame: x, then y, then z")
            << "z-5 y-5 x5" << Rxyz(5, -5, -5);
        // The later turn stands on the left of the product, so it acts on the molecule as already
        // turned, about axes that have not moved with it.
        QTest::newRow("a later frame turns about the viewer's axes")
            << "x-5|y-5" << Rxyz(0, -5, 0) * Rxyz(-5, 0, 0);
    }
    void steps() {
        QFETCH(QString, frames);
        QFETCH(QMatrix4x4, expected);
        CProbedView& view = ShownView();
        for (const QString& frame : frames.split(QLatin1Char('|'))) {
            for (const QString& step : frame.split(QLatin1Char(' '))) {
                // Relies on kX, kY and kZ being 0, 1 and 2, in the order of the letters. "y-1"
                // gives 'y' - 'x' = 1, which is kY, and the rest, "-1", gives the degrees.
                const auto axis = static_cast<EAxis>(step.front().unicode() - u'x');
                view.Step(axis, step.mid(1).toDouble());
            }
            Frame(view);
        }
        Frame(view); // the steps were used up: another frame changes nothing
        QVERIFY2(SameMatrix(RotationOf(view), expected), qPrintable(frames));
    }

    void drag_data() {
        QTest::addColumn<Qt::MouseButtons>("buttons");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QMatrix4x4>("expected");
        // From (100, 100) to (110, 94): 10 pixels right, 6 up, half a degree each.
        const QMatrix4x4 turned = Rxyz(-3, 5, 0);
        // Widget y grows downwards, so 6 pixels up are -6 and give -3° about x, while 10 to the
        // right give +5° about y.
        QTest::newRow("left button")
            << Qt::MouseButtons(Qt::LeftButton) << Qt::KeyboardModifiers() << turned;
        // Alt does not stop a drag, whereas Shift and Ctrl do in the rows below.
        QTest::newRow("left button with Alt")
            << Qt::MouseButtons(Qt::LeftButton) << Qt::KeyboardModifiers(Qt::AltModifier) << turned;
        QTest::newRow("right button")
            << Qt::MouseButtons(Qt::RightButton) << Qt::KeyboardModifiers() << QMatrix4x4();
        // Holding the left button is not enough: with the right one down as well the move must
        // turn nothing.
        QTest::newRow("left and right buttons")
            << (Qt::LeftButton | Qt::RightButton) << Qt::KeyboardModifiers() << QMatrix4x4();
        QTest::newRow("left button with Shift")
            << Qt::MouseButtons(Qt::LeftButton) << Qt::KeyboardModifiers(Qt::ShiftModifier)
            << QMatrix4x4();
        QTest::newRow("left button with Ctrl")
            << Qt::MouseButtons(Qt::LeftButton) << Qt::KeyboardModifiers(Qt::ControlModifier)
            << QMatrix4x4();
    }
    void drag() {
        QFETCH(Qt::MouseButtons, buttons);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QMatrix4x4, expected);
        CProbedView& view = ShownView();
        // The press is the same in every row and only sets the point the drag starts from. The
        // rows vary the move alone, so it is the state during the move that decides.
        SendMouse(&view, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
        SendMouse(&view, QEvent::MouseMove, {110, 94}, Qt::NoButton, buttons, modifiers);
        Frame(view);
        QVERIFY(SameMatrix(RotationOf(view), expected));
    }

    void dragLeavingTheViewResumesFromTheLastPointInside() {
        CProbedView& view = ShownView();
        SendMouse(&view, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
        // x = 300 lies outside the 200 pixel wide view, so this move neither turns the molecule
        // nor becomes the new reference point.
        SendMouse(&view, QEvent::MouseMove, {300, 100}, Qt::NoButton, Qt::LeftButton);
        Frame(view);
        QVERIFY(SameMatrix(RotationOf(view), QMatrix4x4()));
        // Measured from (100, 100) this is 20 right and 10 down, hence 10° about y and 5° about x.
        // Had (300, 100) been remembered, the turn about y would be -180 / 2 = -90°.
        SendMouse(&view, QEvent::MouseMove, {120, 110}, Qt::NoButton, Qt::LeftButton);
        Frame(view);
        QVERIFY(SameMatrix(RotationOf(view), Rxyz(5, 10, 0)));
    }

    void wheel_data() {
        QTest::addColumn<int>("delta");
        QTest::addColumn<float>("zoomChange");
        QTest::newRow("half a notch forward") << 60 << 0.0f;
        QTest::newRow("just short of a notch") << 119 << 0.0f;
        QTest::newRow("one notch forward") << 120 << 1.0f;
        // The size of the delta matters only up to 120; beyond that one event still moves the zoom
        // by a single step, and the sign gives the direction.
        QTest::newRow("two notches forward: one step") << 240 << 1.0f;
        QTest::newRow("half a notch back") << -60 << 0.0f;
        QTest::newRow("one notch back") << -120 << -1.0f;
        QTest::newRow("three notches back: one step") << -360 << -1.0f;
    }
    void wheel() {
        QFETCH(int, delta);
        QFETCH(float, zoomChange);
        CMoleculeView view;
        const QPointF at(50, 50);
        QWheelEvent event(at, at, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &event);
        QCOMPARE(view.Zoom(), -10.0f + zoomChange);
    }

    void zoomHasNoLimits() {
        CMoleculeView view;
        for (int i = 0; i < 12; ++i)
            view.ZoomIn();
        // From the home zoom of -10, twelve steps in pass zero and reach 2; the 112 steps out
        // below then give 2 - 112 = -110. Whole numbers of this size are exact in a float.
        QCOMPARE(view.Zoom(), 2.0f);
        for (int i = 0; i < 112; ++i)
            view.ZoomOut();
        QCOMPARE(view.Zoom(), -110.0f);
    }

    // Home is the orientation and zoom; a step still pending turns the molecule from there.
    void goHomeKeepsStepsAndAnimation() {
        CProbedView& view = ShownView();
        view.Step(EAxis::kX, 5);
        Frame(view);
        view.ZoomIn();
        SOrientation turned = Turned({10, 20, 30}, {40, 50, 60});
        // Without this copy SetOrientation() would put the default rotation in place of the 5°
        // turn drawn above, and the test could not tell whether GoHome() resets the rotation.
        turned.rotation = view.Orientation().rotation;
        view.SetOrientation(turned);
        view.Step(EAxis::kX, 1);
        view.Step(EAxis::kY, 2);
        view.Step(EAxis::kZ, 3);

        view.GoHome();

        QCOMPARE(view.Zoom(), -10.0f);
        QCOMPARE(view.Orientation().angles, Angles{});
        // Going home clears the start angles too, unlike BuildTrial(), which leaves them as they
        // are.
        QCOMPARE(view.Orientation().start, SStartAngles{});
        Frame(view);
        // Only the pending 1, 2 and 3 degrees show. The 5° about x drawn earlier are gone, or x
        // would have turned by 6.
        QVERIFY(SameMatrix(RotationOf(view), Rxyz(1, 2, 3)));
        view.StartAnimation();
        view.GoHome();
        QVERIFY(view.IsAnimating());
    }

    // A view that is not drawn turns by the steps at each tick of its spin; they stay.
    void idleTickWrapsRunningAngles_data() {
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("afterOne");
        QTest::addColumn<double>("afterTwo");
        QTest::newRow("357 + 5") << 357.0 << 5.0 << 2.0 << 7.0;
        QTest::newRow("2 - 5") << 2.0 << -5.0 << 357.0 << 352.0;
        QTest::newRow("355 + 5 reaches 360") << 355.0 << 5.0 << 0.0 << 5.0;
        // Even a step of 0 brings 360 back to 0, so the running angles stay from 0 up to but not
        // including 360.
        QTest::newRow("360 itself") << 360.0 << 0.0 << 0.0 << 0.0;
        // Taking off a single turn would not do: 10 + 725 = 735 must lose two to give 15, and 15 +
        // 725 = 740 likewise gives 20.
        QTest::newRow("more than a turn") << 10.0 << 725.0 << 15.0 << 20.0;
    }
    void idleTickWrapsRunningAngles() {
        QFETCH(double, angle);
        QFETCH(double, step);
        QFETCH(double, afterOne);
        QFETCH(double, afterTwo);
        CMoleculeView view;
        view.SetOrientation(Turned({angle, angle, angle}));
        StepEach(view, step);
        view.StartAnimation();
        // The ticks are called by hand and the event loop does not run here, so the armed timer
        // cannot add one of its own between the comparisons.
        view.OnIdle();
        // The parentheses keep the commas inside the braces from splitting the macro's arguments.
        QCOMPARE(view.Orientation().angles, (Angles{afterOne, afterOne, afterOne}));
        view.OnIdle();
        QCOMPARE(view.Orientation().angles, (Angles{afterTwo, afterTwo, afterTwo}));
    }

    void idleTickDoesNothingWhileStill() {
        CMoleculeView view;
        // 357 is chosen so that a tick wrongly taken would show as 357 + 5 - 360 = 2.
        view.SetOrientation(Turned({0, 357, 0}));
        view.Step(EAxis::kY, 5);
        view.OnIdle();
        QCOMPARE(view.Orientation().angles, (Angles{0, 357, 0}));
    }

    void stepWhileSpinningHasNoEffect_data() {
        QTest::addColumn<EAxis>("axis");
        QTest::addColumn<double>("degrees");
        QTest::newRow("about x") << EAxis::kX << -5.0;
        QTest::newRow("about y") << EAxis::kY << -5.0;
        QTest::newRow("about z") << EAxis::kZ << -1.0;
    }
    void stepWhileSpinningHasNoEffect() {
        QFETCH(EAxis, axis);
        QFETCH(double, degrees);
        CProbedView& view = ShownView();
        qint64 now = 0;
        view.SetFrameClock([&now] { return now; });
        view.StartAnimation();
        // The first frame of a spin only notes the time, here 0; the turn starts with the next
        // one.
        Frame(view);
        view.Step(axis, degrees);
        // The spin's tick may come before the step's frame.
        view.OnIdle();
        // 100 ms at 36° per second give the 3.6° about y expected below. A step that got through
        // would add its own degrees to the rotation, or to the running angles.
        now = 100;
        Frame(view);
        QVERIFY(SameMatrix(RotationOf(view), Rxyz(0, 3.6, 0)));
        QCOMPARE(view.Orientation().angles, Angles{});
    }

    // The molecule turns by the wall time between frames, not by their number.
    void spinSpeedIndependentOfFrameRate_data() {
        QTest::addColumn<int>("frameMs");
        QTest::newRow("144 Hz") << 7;
        QTest::newRow("60 Hz") << 17;
        QTest::newRow("24 Hz") << 42;
        QTest::newRow("10 Hz") << 100;
    }
    void spinSpeedIndependentOfFrameRate() {
        QFETCH(int, frameMs);
        CProbedView& view = ShownView();
        qint64 now = 0;
        view.SetFrameClock([&now] { return now; });
        view.StartAnimation();
        Frame(view);
        // Stops at the last whole frame within two seconds, which for 7 ms is 285 frames or 1995
        // ms. The speed is therefore worked out from `now` and not from 2000.
        while (now + frameMs <= 2000) {
            now += frameMs;
            Frame(view);
        }
        const double degreesPerSecond = SpinDegrees(view) / (now / 1000.0);
        QVERIFY2(std::abs(degreesPerSecond - 36.0) < 36.0 * 0.05,
                 qPrintable(QString::number(degreesPerSecond)));
    }

    void frameTimeIsCapped_data() {
        QTest::addColumn<bool>("spinningBefore");
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<double>("expectedDegrees");
        QTest::newRow("an ordinary frame") << true << 50 << 1.8;
        // The gap counts as 250 ms at most, and 36 · 0.25 = 9°; uncapped it would be 36°.
        QTest::newRow("a stalled frame turns a quarter second's worth") << true << 1000 << 9.0;
        QTest::newRow("a spin starting after a still spell does not jump") << false << 5000 << 0.0;
    }
    void frameTimeIsCapped() {
        QFETCH(bool, spinningBefore);
        QFETCH(int, gapMs);
        QFETCH(double, expectedDegrees);
        CProbedView& view = ShownView();
        qint64 now = 0;
        view.SetFrameClock([&now] { return now; });
        if (spinningBefore)
            view.StartAnimation();
        Frame(view);
        // Where the spin is already running this second call must not restart its timing, or the
        // 50 ms row would give 0 instead of 1.8°. In the last row it is the first call, made after
        // a frame drawn while still.
        view.StartAnimation();
        now += gapMs;
        Frame(view);
        QVERIFY(std::abs(SpinDegrees(view) - expectedDegrees) < 1e-3);
    }

    void spinStarts_data() {
        QTest::addColumn<bool>("byCommand");
        QTest::newRow("StartAnimation: a tick first") << true;
        QTest::newRow("Spin: a frame first") << false;
    }
    void spinStarts() {
        QFETCH(bool, byCommand);
        CProbedView& view = ShownView();
        QTRY_VERIFY(view.m_nPaints > 0);
        if (byCommand)
            view.StartAnimation();
        else
            view.Spin();
        // Taken after the start, so the five further frames must come from the spin driving itself
        // through the event loop that QTRY_VERIFY runs.
        const int paints = view.m_nPaints;
        QTRY_VERIFY(view.m_nPaints >= paints + 5);
        QVERIFY(!SameMatrix(RotationOf(view), QMatrix4x4()));
        const auto* timer = view.findChild<QTimer*>(QStringLiteral("spinTimer"));
        QVERIFY(timer);
        // A coarse timer may be off by some percent of its interval, which would make the frames
        // uneven.
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    }

    // Spin leaves the ticks to the frames: a view that is not drawn gets none. The command arms
    // one at once.
    void spinOfAViewNotDrawnArmsNoTick() {
        CMoleculeView view;
        const auto* timer = view.findChild<QTimer*>(QStringLiteral("spinTimer"));
        view.Spin();
        QVERIFY(view.IsAnimating());
        QVERIFY(!timer->isActive());
        view.StartAnimation();
        QVERIFY(timer->isActive());
    }

    void spinStops() {
        CProbedView& view = ShownView();
        qint64 now = 0;
        // Each reading moves the clock on by 10 ms, so the frames turn the molecule however fast
        // the machine draws them.
        view.SetFrameClock([&now] { return now += 10; });
        view.StartAnimation();
        QTRY_VERIFY(view.m_nPaints >= 3);
        view.StopAnimation();
        const auto* timer = view.findChild<QTimer*>(QStringLiteral("spinTimer"));
        // A tick armed before the stop may still be waiting, so the event loop runs until it has
        // gone off.
        QTRY_VERIFY(!timer->isActive());
        // With no tick armed only a frame could go on; one drawn a second later neither turns
        // the molecule nor arms a tick.
        const std::array<float, 16> rotation = view.Orientation().rotation;
        // A spin still going would turn by the capped 9° here, far too much to miss, and the exact
        // comparison below lets no smaller turn pass either.
        now += 1000;
        Frame(view);
        QVERIFY(!timer->isActive());
        QCOMPARE(view.Orientation().rotation, rotation);
    }

    // The drill's trial: built, posed at its start angles, with the spin step, and spinning.
    void showTrialPosesAndSpins() {
        CMoleculeView view;
        // Makes sure that the animation seen below was started by ShowTrial().
        view.StopAnimation();
        view.ShowTrial(FindTrial(QStringLiteral("Water Atom")), {10.0, 20.0, 30.0});
        QCOMPARE(view.m_nTrial, FindTrial(QStringLiteral("Water Atom")));
        QCOMPARE(view.Molecule().m_strTrialName, QStringLiteral("Water Atom"));
        QVERIFY(view.IsAnimating());
        QCOMPARE(view.Orientation().start, (SStartAngles{10.0, 20.0, 30.0}));
        // The new trial's step: a tick of its spin turns the view, never drawn, by 5° about y.
        view.OnIdle();
        // The running angles begin at zero and take the step alone; the start angles of 10, 20 and
        // 30 are kept apart and not added in.
        QCOMPARE(view.Orientation().angles, (Angles{0.0, 5.0, 0.0}));
    }

    void buildTrialResetsTheView() {
        CProbedView& view = ShownView();
        view.Step(EAxis::kX, 5);
        Frame(view);
        view.ZoomOut();
        // Running and start angles get different values because BuildTrial() must clear the former
        // and keep the latter.
        SOrientation turned = Turned({33, 33, 33}, {0, 44, 0});
        turned.rotation = view.Orientation().rotation;
        view.SetOrientation(turned);
        view.Step(EAxis::kZ, 2);
        // A radius changed by hand must not survive into the next trial; 1.0 is expected after the
        // build.
        view.Molecule().m_dRadiusH = 7;

        view.BuildTrial(FindTrial(QStringLiteral("Water Atom")));

        QVERIFY(SameMatrix(RotationOf(view), QMatrix4x4()));
        QCOMPARE(view.Zoom(), -10.0f);
        QCOMPARE(view.Orientation().angles, Angles{});
        QCOMPARE(view.Molecule().m_dRadiusH, 1.0);
        QCOMPARE(view.Molecule().m_strName, QStringLiteral("Water"));
        // Centred and normalised: the farthest element atom lies at 0.5.
        double farthest = 0;
        for (int e = 0; e < CMolecule::kElementCount; ++e) {
            for (const auto& atom : view.Molecule().ElementList(e))
                farthest = std::max(farthest, atom->m_pos.Length());
        }
        QVERIFY(std::abs(farthest - 0.5) < 1e-9);
        // Left to the callers: the start angles, the step still pending and the animation.
        QCOMPARE(view.Orientation().start, (SStartAngles{0, 44, 0}));
        Frame(view);
        QVERIFY(SameMatrix(RotationOf(view), Rxyz(0, 0, 2)));
        view.StartAnimation();
        view.BuildTrial(FindTrial(QStringLiteral("Water Angle")));
        QVERIFY(view.IsAnimating());
    }

    void buildTrialIgnoresIndexesOutsideTheTable_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("-1") << -1;
        QTest::newRow("85") << 85;
        QTest::newRow("1000") << 1000;
    }
    void buildTrialIgnoresIndexesOutsideTheTable() {
        QFETCH(int, index);
        CMoleculeView view;
        // Builds a known trial, then moves the zoom to -9 and one angle to 12, so that a reset or
        // a rebuild caused by a bad index would show in at least one of the comparisons.
        view.BuildTrial(FindTrial(QStringLiteral("Water Angle")));
        view.ZoomIn();
        view.SetOrientation(Turned({12, 0, 0}));
        view.BuildTrial(index);
        QCOMPARE(view.Molecule().m_strTrialName, QStringLiteral("Water Angle"));
        QCOMPARE(view.Molecule().m_listO.size(), std::size_t(1));
        QCOMPARE(view.Zoom(), -9.0f);
        QCOMPARE(view.Orientation().angles, (Angles{12, 0, 0}));
    }

    void failedSetUpIsReportedOnce_data() {
        // The status travels as an int because EGlStatus is not declared as a metatype; the test
        // casts it back.
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("no pixel format")
            << int(EGlStatus::kNoPixelFormat)
            << QStringList{"ChoosePixelFormat() failed.", "InitPixelFormat() failed."};
        QTest::newRow("no context")
            << int(EGlStatus::kNoContext) << QStringList{"wglCreateContext() failed."};
        QTest::newRow("not current")
            << int(EGlStatus::kNotCurrent) << QStringList{"wglMakeCurrent() failed."};
    }
    void failedSetUpIsReportedOnce() {
        QFETCH(int, status);
        QFETCH(QStringList, messages);
        QStringList seen;
        // In place before show(), so that a modal box raised during set-up is answered instead of
        // holding up the test.
        CModalAnswerer answerer([&seen](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            // A box with the wrong icon or title is recorded under another text, so it fails the
            // comparison of messages below rather than passing unseen.
            const bool plain =
                box && box->icon() == QMessageBox::NoIcon && box->windowTitle() == "Quellix";
            seen << (plain ? box->text() : QStringLiteral("(not a plain message box)"));
            if (box)
                box->accept();
            else
                modal->close();
        });

        CProbedView view;
        // This test makes its own view because ShownView() would show it before the status could
        // be set.
        view.m_pretend = EGlStatus(status);
        view.resize(200, 200);
        view.show();
        QTRY_COMPARE(seen, messages);
        // Resizing, hiding and showing again give the view fresh occasions to report the failure;
        // the list must stay as it was.
        view.resize(220, 180);
        view.hide();
        view.show();
        Settle();
        QCOMPARE(seen, messages);

        // Nothing is drawn, and the rest goes on.
        view.Step(EAxis::kX, -5);
        // The pending step is not applied, as a view without a usable context leaves the rotation
        // alone. The molecule itself can still be built, as the two highlighted rods show.
        Frame(view);
        QVERIFY(SameMatrix(RotationOf(view), QMatrix4x4()));
        view.BuildTrial(FindTrial(QStringLiteral("Water Angle")));
        QCOMPARE(view.Molecule().m_listHighlightRods.size(), std::size_t(2));
    }

    void usableContextShowsNoMessage() {
        int modals = 0;
        CModalAnswerer answerer([&modals](QWidget* modal) {
            ++modals;
            modal->close();
        });
        CProbedView& view = ShownView();
        // Set-up comes before the first paintGL(), so once a frame is counted, any message about
        // it had its chance to appear.
        QTRY_VERIFY(view.m_nPaints > 0);
        Settle();
        QCOMPARE(modals, 0);
    }
};

QTEST_MAIN(TestMoleculeView)
#include "tst_moleculeview.moc"
