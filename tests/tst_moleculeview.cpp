// The molecule view's state: rotation keys, drags, wheel, home, the idle tick, the spin and its
// timer, the trial choice and the GL set-up failure path. Runs under Xvfb with Mesa.

#include "ModalAnswerer.h"

#include "trials/QuestionPane.h"
#include "trials/TrialTable.h"
#include "view/MoleculeView.h"

#include <QMatrix4x4>
#include <QMessageBox>
#include <QtTest>

#include <cmath>
#include <deque>
#include <functional>
#include <optional>

namespace {

using EGlStatus = CMoleculeView::EGlStatus;

// Counts frames, and can pretend that the GL set-up failed.
class CProbedView : public CMoleculeView {
public:
    int m_nPaints = 0;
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

class CRecordingPane : public IQuestionPane {
public:
    QStringList m_asked;
    void ShowAngleQuestion() override { m_asked << QStringLiteral("angle"); }
    void ShowBondedAtomsQuestion() override { m_asked << QStringLiteral("bonded atoms"); }
    void ShowHybridizationQuestion() override { m_asked << QStringLiteral("hybridization"); }
};

// Rx(x) * Ry(y) * Rz(z), built without OpenGL.
QMatrix4x4 Rxyz(double x, double y, double z) {
    QMatrix4x4 m;
    m.rotate(float(x), 1, 0, 0);
    m.rotate(float(y), 0, 1, 0);
    m.rotate(float(z), 0, 0, 1);
    return m;
}

QMatrix4x4 RotationOf(const CMoleculeView& view) {
    return QMatrix4x4(view.m_fRotation.data()).transposed(); // the array is column-major
}

bool SameMatrix(const QMatrix4x4& a, const QMatrix4x4& b) {
    for (int i = 0; i < 16; ++i) {
        if (std::abs(a.constData()[i] - b.constData()[i]) > 1e-5f)
            return false;
    }
    return true;
}

// The spin is about the viewer's y axis: R = Ry(angle).
double SpinDegrees(const CMoleculeView& view) {
    return qRadiansToDegrees(std::atan2(double(view.m_fRotation[8]), double(view.m_fRotation[0])));
}

// Draws one frame now, without the event loop.
void Frame(CMoleculeView& view) {
    view.grabFramebuffer();
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent event(type, QPointF(pos), widget->mapToGlobal(QPointF(pos)), button, buttons,
                      modifiers);
    QApplication::sendEvent(widget, &event);
}

using ViewOperation = std::function<void(CMoleculeView&)>;

} // namespace

Q_DECLARE_METATYPE(ViewOperation)

class TestMoleculeView : public QObject {
    Q_OBJECT

    std::unique_ptr<CProbedView> m_view;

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
    void cleanup() { m_view.reset(); }

    void initialState() {
        const CMoleculeView view;
        QVERIFY(SameMatrix(RotationOf(view), QMatrix4x4()));
        QCOMPARE(view.m_fZoom, -10.0f);
        QCOMPARE(view.m_fHomeZoom, -10.0f);
        QVERIFY(view.m_bLabels);
        QVERIFY(!view.m_bAnimate);
        QCOMPARE(view.m_nQuality, 5);
        QCOMPARE(view.format().profile(), QSurfaceFormat::CompatibilityProfile);
        QVERIFY(view.format().depthBufferSize() >= 24);
        QCOMPARE(view.format().alphaBufferSize(), 0);
        QCOMPARE(view.format().stencilBufferSize(), 0);
    }

    // Frames are separated by '|', slots within a frame by ','.
    void rotationKeys_data() {
        QTest::addColumn<QString>("frames");
        QTest::addColumn<QMatrix4x4>("expected");
        QTest::newRow("Left") << "OnRotateLeft" << Rxyz(0, -5, 0);
        QTest::newRow("Ctrl+Left") << "OnRotateLeftFine" << Rxyz(0, -1, 0);
        QTest::newRow("Right") << "OnRotateRight" << Rxyz(0, 5, 0);
        QTest::newRow("Ctrl+Right") << "OnRotateRightFine" << Rxyz(0, 1, 0);
        QTest::newRow("Up") << "OnRotateUp" << Rxyz(-5, 0, 0);
        QTest::newRow("Ctrl+Up") << "OnRotateUpFine" << Rxyz(-1, 0, 0);
        QTest::newRow("Down") << "OnRotateDown" << Rxyz(5, 0, 0);
        QTest::newRow("Ctrl+Down") << "OnRotateDownFine" << Rxyz(1, 0, 0);
        QTest::newRow("Insert") << "OnRollLeft" << Rxyz(0, 0, 5);
        QTest::newRow("Ctrl+Insert") << "OnRollLeftFine" << Rxyz(0, 0, 1);
        QTest::newRow("Delete") << "OnRollRight" << Rxyz(0, 0, -5);
        QTest::newRow("Ctrl+Delete") << "OnRollRightFine" << Rxyz(0, 0, -1);
        QTest::newRow("same axis twice: the last counts")
            << "OnRotateLeft,OnRotateRightFine" << Rxyz(0, 1, 0);
        QTest::newRow("three axes in one frame: x, then y, then z")
            << "OnRollRight,OnRotateLeft,OnRotateDown" << Rxyz(5, -5, -5);
        QTest::newRow("a later frame turns about the viewer's axes")
            << "OnRotateUp|OnRotateLeft" << Rxyz(0, -5, 0) * Rxyz(-5, 0, 0);
    }
    void rotationKeys() {
        QFETCH(QString, frames);
        QFETCH(QMatrix4x4, expected);
        CProbedView& view = ShownView();
        for (const QString& frame : frames.split(QLatin1Char('|'))) {
            for (const QString& slot : frame.split(QLatin1Char(',')))
                QVERIFY(QMetaObject::invokeMethod(&view, slot.toLatin1().constData()));
            Frame(view);
        }
        Frame(view); // the steps were used up: another frame changes nothing
        QVERIFY2(SameMatrix(RotationOf(view), expected), qPrintable(frames));
        QCOMPARE(view.m_dStepX, 0.0);
        QCOMPARE(view.m_dStepY, 0.0);
        QCOMPARE(view.m_dStepZ, 0.0);
    }

    void drag_data() {
        QTest::addColumn<Qt::MouseButtons>("buttons");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QMatrix4x4>("expected");
        // From (100, 100) to (110, 94): 10 pixels right, 6 up, half a degree each.
        const QMatrix4x4 turned = Rxyz(-3, 5, 0);
        QTest::newRow("left button")
            << Qt::MouseButtons(Qt::LeftButton) << Qt::KeyboardModifiers() << turned;
        QTest::newRow("left button with Alt")
            << Qt::MouseButtons(Qt::LeftButton) << Qt::KeyboardModifiers(Qt::AltModifier) << turned;
        QTest::newRow("right button")
            << Qt::MouseButtons(Qt::RightButton) << Qt::KeyboardModifiers() << QMatrix4x4();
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
        SendMouse(&view, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
        SendMouse(&view, QEvent::MouseMove, {110, 94}, Qt::NoButton, buttons, modifiers);
        Frame(view);
        QVERIFY(SameMatrix(RotationOf(view), expected));
    }

    void dragLeavingTheViewResumesFromTheLastPointInside() {
        CProbedView& view = ShownView();
        SendMouse(&view, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
        SendMouse(&view, QEvent::MouseMove, {300, 100}, Qt::NoButton, Qt::LeftButton);
        Frame(view);
        QVERIFY(SameMatrix(RotationOf(view), QMatrix4x4()));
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
        QCOMPARE(view.m_fZoom, -10.0f + zoomChange);
    }

    void zoomHasNoLimits() {
        CMoleculeView view;
        for (int i = 0; i < 12; ++i)
            view.ZoomIn();
        QCOMPARE(view.m_fZoom, 2.0f);
        for (int i = 0; i < 112; ++i)
            view.ZoomOut();
        QCOMPARE(view.m_fZoom, -110.0f);
    }

    void goHomeKeepsStepsAndAnimation() {
        CProbedView& view = ShownView();
        view.OnRotateDown();
        Frame(view);
        view.ZoomIn();
        view.m_dAngleX = 10;
        view.m_dAngleY = 20;
        view.m_dAngleZ = 30;
        view.m_dStartAngleX = 40;
        view.m_dStartAngleY = 50;
        view.m_dStartAngleZ = 60;
        view.m_dStepX = 1;
        view.m_dStepY = 2;
        view.m_dStepZ = 3;
        view.m_bAnimate = true;

        view.GoHome();

        QVERIFY(SameMatrix(RotationOf(view), QMatrix4x4()));
        QCOMPARE(view.m_fZoom, view.m_fHomeZoom);
        QCOMPARE(view.m_dAngleX + view.m_dAngleY + view.m_dAngleZ, 0.0);
        QCOMPARE(view.m_dStartAngleX + view.m_dStartAngleY + view.m_dStartAngleZ, 0.0);
        QCOMPARE(view.m_dStepX, 1.0);
        QCOMPARE(view.m_dStepY, 2.0);
        QCOMPARE(view.m_dStepZ, 3.0);
        QVERIFY(view.m_bAnimate);
    }

    void idleTickWrapsRunningAngles_data() {
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("expected");
        QTest::newRow("357 + 5") << 357.0 << 5.0 << 2.0;
        QTest::newRow("2 - 5") << 2.0 << -5.0 << 357.0;
        QTest::newRow("355 + 5 reaches 360") << 355.0 << 5.0 << 0.0;
        QTest::newRow("360 itself") << 360.0 << 0.0 << 0.0;
        QTest::newRow("more than a turn") << 10.0 << 725.0 << 15.0;
    }
    void idleTickWrapsRunningAngles() {
        QFETCH(double, angle);
        QFETCH(double, step);
        QFETCH(double, expected);
        CMoleculeView view;
        view.m_bAnimate = true;
        view.m_dAngleX = view.m_dAngleY = view.m_dAngleZ = angle;
        view.m_dStepX = view.m_dStepY = view.m_dStepZ = step;
        view.OnIdle();
        QCOMPARE(view.m_dAngleX, expected);
        QCOMPARE(view.m_dAngleY, expected);
        QCOMPARE(view.m_dAngleZ, expected);
        QCOMPARE(view.m_dStepY, step);
    }

    void idleTickDoesNothingWhileStill() {
        CMoleculeView view;
        view.m_dAngleY = 357;
        view.m_dStepY = 5;
        view.OnIdle();
        QCOMPARE(view.m_dAngleY, 357.0);
    }

    void stepWhileSpinningHasNoEffect_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("Up") << "OnRotateUp";
        QTest::newRow("Ctrl+Delete") << "OnRollRightFine";
        QTest::newRow("Left") << "OnRotateLeft";
    }
    void stepWhileSpinningHasNoEffect() {
        QFETCH(QString, command);
        CProbedView& view = ShownView();
        qint64 now = 0;
        view.m_fnClockMs = [&now] { return now; };
        view.m_bAnimate = true;
        Frame(view);
        QVERIFY(QMetaObject::invokeMethod(&view, command.toLatin1().constData()));
        // The spin's tick may come before the key's frame.
        view.OnIdle();
        now = 100;
        Frame(view);
        QVERIFY(SameMatrix(RotationOf(view), Rxyz(0, 3.6, 0)));
        QCOMPARE(view.m_dAngleX, 0.0);
        QCOMPARE(view.m_dAngleY, 0.0);
        QCOMPARE(view.m_dAngleZ, 0.0);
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
        view.m_fnClockMs = [&now] { return now; };
        view.StartAnimation();
        Frame(view);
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
        QTest::newRow("a stalled frame turns a quarter second's worth") << true << 1000 << 9.0;
        QTest::newRow("a spin starting after a still spell does not jump") << false << 5000 << 0.0;
    }
    void frameTimeIsCapped() {
        QFETCH(bool, spinningBefore);
        QFETCH(int, gapMs);
        QFETCH(double, expectedDegrees);
        CProbedView& view = ShownView();
        qint64 now = 0;
        view.m_fnClockMs = [&now] { return now; };
        view.m_bAnimate = spinningBefore;
        Frame(view);
        view.m_bAnimate = true;
        now += gapMs;
        Frame(view);
        QVERIFY(std::abs(SpinDegrees(view) - expectedDegrees) < 1e-3);
    }

    // Start, frames, stop, no frame, start, frame: whatever stopped the spin, the first frame
    // after the restart turns by one frame's worth at most, not by the time it stood still.
    void spinRestartsWithoutJump_data() {
        QTest::addColumn<ViewOperation>("stop");
        QTest::newRow("Esc") << ViewOperation(&CMoleculeView::StopAnimation);
        QTest::newRow("a new trial's start")
            << ViewOperation([](CMoleculeView& view) { view.SetStart({}); });
        QTest::newRow("the next trial") << ViewOperation([](CMoleculeView& view) {
            view.ShowTrial(0, {});
            view.StopAnimation();
        });
    }
    void spinRestartsWithoutJump() {
        QFETCH(ViewOperation, stop);
        CProbedView& view = ShownView();
        qint64 now = 0;
        view.m_fnClockMs = [&now] { return now; };
        view.StartAnimation();
        for (int i = 0; i < 5; ++i) {
            Frame(view);
            now += 17;
        }
        stop(view);
        QVERIFY(!view.m_bAnimate);
        now += 5000;
        const double before = SpinDegrees(view);
        view.StartAnimation();
        Frame(view);
        QVERIFY2(std::abs(SpinDegrees(view) - before) < 1.0,
                 qPrintable(QString::number(SpinDegrees(view) - before)));
    }

    void spinStarts_data() {
        QTest::addColumn<bool>("byCommand");
        QTest::newRow("StartAnimation") << true;
        QTest::newRow("m_bAnimate set, then update()") << false;
    }
    void spinStarts() {
        QFETCH(bool, byCommand);
        CProbedView& view = ShownView();
        QTRY_VERIFY(view.m_nPaints > 0);
        if (byCommand) {
            view.StartAnimation();
        } else {
            view.m_bAnimate = true;
            view.update();
        }
        const int paints = view.m_nPaints;
        QTRY_VERIFY(view.m_nPaints >= paints + 5);
        QVERIFY(!SameMatrix(RotationOf(view), QMatrix4x4()));
        const auto* timer = view.findChild<QTimer*>(QStringLiteral("spinTimer"));
        QVERIFY(timer);
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    }

    void spinStops_data() {
        QTest::addColumn<bool>("byCommand");
        QTest::newRow("StopAnimation") << true;
        QTest::newRow("m_bAnimate cleared, then update()") << false;
    }
    void spinStops() {
        QFETCH(bool, byCommand);
        CProbedView& view = ShownView();
        qint64 now = 0;
        view.m_fnClockMs = [&now] { return now += 10; };
        view.StartAnimation();
        QTRY_VERIFY(view.m_nPaints >= 3);
        if (byCommand) {
            view.StopAnimation();
        } else {
            view.m_bAnimate = false;
            view.update();
        }
        const auto* timer = view.findChild<QTimer*>(QStringLiteral("spinTimer"));
        QTRY_VERIFY(!timer->isActive());
        // With no tick armed only a frame could go on; one drawn a second later neither turns
        // the molecule nor arms a tick.
        const std::array<float, 16> rotation = view.m_fRotation;
        now += 1000;
        Frame(view);
        QVERIFY(!timer->isActive());
        QCOMPARE(view.m_fRotation, rotation);
    }

    // The drill's trial: built, posed at its start angles, with the spin step, and spinning.
    void showTrialPosesAndSpins() {
        CMoleculeView view;
        view.StopAnimation();
        view.ShowTrial(FindTrial(QStringLiteral("Water Atom")), {10.0, 20.0, 30.0});
        QCOMPARE(view.m_nTrial, FindTrial(QStringLiteral("Water Atom")));
        QCOMPARE(view.m_molecule.m_strTrialName, QStringLiteral("Water Atom"));
        QVERIFY(view.m_bAnimate);
        QCOMPARE(view.m_dStepX, 0.0);
        QCOMPARE(view.m_dStepY, 5.0);
        QCOMPARE(view.m_dStepZ, 0.0);
        QCOMPARE(view.m_dStartAngleX, 10.0);
        QCOMPARE(view.m_dStartAngleY, 20.0);
        QCOMPARE(view.m_dStartAngleZ, 30.0);
    }

    void buildTrialResetsTheView() {
        CProbedView& view = ShownView();
        CRecordingPane pane;
        view.m_pQuestionPane = &pane;
        view.OnRotateDown();
        Frame(view);
        view.ZoomOut();
        view.m_dAngleX = view.m_dAngleY = view.m_dAngleZ = 33;
        view.m_dStartAngleY = 44;
        view.m_dStepZ = 2;
        view.m_bAnimate = true;
        view.m_molecule.m_dRadiusH = 7;

        view.BuildTrial(FindTrial(QStringLiteral("Water Atom")));

        QVERIFY(SameMatrix(RotationOf(view), QMatrix4x4()));
        QCOMPARE(view.m_fZoom, view.m_fHomeZoom);
        QCOMPARE(view.m_dAngleX + view.m_dAngleY + view.m_dAngleZ, 0.0);
        QCOMPARE(view.m_molecule.m_dRadiusH, 1.0);
        QCOMPARE(view.m_molecule.m_strName, QStringLiteral("Water"));
        QCOMPARE(pane.m_asked, QStringList{QStringLiteral("bonded atoms")});
        // Centred and normalised: the farthest element atom lies at 0.5.
        double farthest = 0;
        for (int e = 0; e < CMolecule::kElementCount; ++e) {
            for (const auto& atom : view.m_molecule.ElementList(e))
                farthest = std::max(farthest, atom->m_pos.Length());
        }
        QVERIFY(std::abs(farthest - 0.5) < 1e-9);
        // Left to the callers.
        QCOMPARE(view.m_dStartAngleY, 44.0);
        QCOMPARE(view.m_dStepZ, 2.0);
        QVERIFY(view.m_bAnimate);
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
        view.BuildTrial(FindTrial(QStringLiteral("Water Angle")));
        view.ZoomIn();
        view.m_dAngleX = 12;
        view.BuildTrial(index);
        QCOMPARE(view.m_molecule.m_strTrialName, QStringLiteral("Water Angle"));
        QCOMPARE(view.m_molecule.m_listO.size(), std::size_t(1));
        QCOMPARE(view.m_fZoom, -9.0f);
        QCOMPARE(view.m_dAngleX, 12.0);
    }

    void failedSetUpIsReportedOnce_data() {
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
        CModalAnswerer answerer([&seen](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            const bool plain =
                box && box->icon() == QMessageBox::NoIcon && box->windowTitle() == "Quellix";
            seen << (plain ? box->text() : QStringLiteral("(not a plain message box)"));
            if (box)
                box->accept();
            else
                modal->close();
        });

        CProbedView view;
        view.m_pretend = EGlStatus(status);
        view.resize(200, 200);
        view.show();
        QTRY_COMPARE(seen, messages);
        view.resize(220, 180);
        view.hide();
        view.show();
        Settle();
        QCOMPARE(seen, messages);

        // Nothing is drawn, and the rest goes on.
        view.OnRotateUp();
        Frame(view);
        QVERIFY(SameMatrix(RotationOf(view), QMatrix4x4()));
        view.BuildTrial(FindTrial(QStringLiteral("Water Angle")));
        QCOMPARE(view.m_molecule.m_listHighlightRods.size(), std::size_t(2));
    }

    void usableContextShowsNoMessage() {
        int modals = 0;
        CModalAnswerer answerer([&modals](QWidget* modal) {
            ++modals;
            modal->close();
        });
        CProbedView& view = ShownView();
        QTRY_VERIFY(view.m_nPaints > 0);
        Settle();
        QCOMPARE(modals, 0);
    }
};

QTEST_MAIN(TestMoleculeView)
#include "tst_moleculeview.moc"
