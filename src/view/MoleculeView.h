#pragma once

#include "Orientation.h"
#include "common/FrameClock.h"
#include "drill/StartAngles.h"
#include "scene/Material.h"
#include "scene/Molecule.h"
#include "trials/TableCatalogue.h"

#include <QStringList>
#include <QSurfaceFormat>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

class CMeshCache;
class CSceneRenderer;
class CWidgetViewHost;
class CWindowViewHost;
class IViewHost;
class QOpenGLContext;

// The left pane: draws the current trial's molecule with fixed-function OpenGL, from GLU's
// meshes kept in its context, and turns, zooms and spins it. What changes the picture repaints
// it, except BuildTrial and changes to the scene: their callers repaint. It draws in a host
// chosen at start (ChosenViewHost): a native GL window, or a QOpenGLWidget.
class CMoleculeView : public QWidget {
    Q_OBJECT
    friend class CWidgetViewHost;
    friend class CWindowViewHost;

public:
    // How far the GL set-up got. Anything but kUsable leaves the view without drawing.
    enum class EGlStatus { kUsable, kNoPixelFormat, kNoContext, kNotCurrent };
    // The messages the user sees for a failed set-up, in order.
    static QStringList SetupFailureMessages(EGlStatus status);

    static constexpr double kSpinDegreesPerSecond = 36.0;
    // A longer frame (a stall, a dragged window) turns the molecule by no more than this.
    static constexpr double kMaxFrameSeconds = 0.25;
    static constexpr int kFallbackRefreshRate = 60;
    // RGB 8-8-8 with a depth buffer and nothing else, on a context that still has the fixed
    // pipeline.
    static QSurfaceFormat ViewFormat();

    // What widget shows on screen, with the molecule of every view in it: Qt's own grab leaves
    // out the picture of a native host. Every grab of a window holding a view goes through here.
    static QImage Grab(QWidget& widget);

    explicit CMoleculeView(QWidget* parent = nullptr);
    ~CMoleculeView() override;

    // Builds trial index posed at the start angles and lets it spin: the drill asks it.
    void ShowTrial(int index, const SStartAngles& start);
    // Resets the view and the scene defaults, builds trial index, centres and normalises the
    // scene. Indexes outside the catalogue are ignored.
    void BuildTrial(int index);
    // What a new trial starts with: animation off, the spin step, the start angles; repaints.
    void SetStart(const SStartAngles& start);

    // The scene on screen. Whoever changes it calls update() afterwards.
    CMolecule& Molecule() { return m_molecule; }
    const CMolecule& Molecule() const { return m_molecule; }

    SOrientation Orientation() const;
    void SetOrientation(const SOrientation& orientation);
    // Turns the molecule once, at the next frame, by degrees about the viewer's axis: it replaces
    // a step of that axis still pending; steps about different axes combine, x, then y, then z.
    // While the molecule spins, the spin replaces the steps.
    void Step(EAxis axis, double degrees);

    // The z translation of the scene: -10 at home, one unit closer per step in.
    float Zoom() const { return m_fZoom; }
    void SetZoom(float zoom);

    bool LabelsShown() const { return m_bLabels; }
    void ShowLabels(bool shown);

    bool IsAnimating() const { return m_bAnimate; }
    // Spins a new trial: a frame is drawn at once, and each spinning frame arms the next tick.
    // A view that is not drawn stays still. StartAnimation, the command, arms a tick instead.
    void Spin();

    // The colours the view draws with, by role; kMoleculeMaterials unless changed.
    void SetMaterial(int role, const SMaterial& material);
    // Spheres and rods from meshes kept in the context, without the back faces that cannot show;
    // false: GLU computes them all every frame.
    void UseMeshes(bool use);
    // The meshes of the view's context; null while it has none.
    const CMeshCache* Meshes() const;

    // The clock the spin's speed is measured by; tests replace it.
    void SetFrameClock(FrameClock clock) { m_fnClockMs = std::move(clock); }

    // The spin's tick: advances the running angles by the steps while the animation is on and the
    // view cannot be drawn, then repaints.
    void OnIdle();

    // Draws the view's scene as a frame of pixels into a context of someone else's that is
    // current now (a compatibility profile with a depth buffer): a still picture without a
    // window. The view's own context is left alone.
    void DrawStill(QSize pixels);
    // Asks the host for a frame. It hides QWidget::update, which would repaint only the widget
    // around the host.
    void update();
    // Draws a frame now and returns it; null without a usable context.
    QImage grabFramebuffer();
    // The host's context, as QOpenGLWidget has them.
    bool isValid() const;
    QOpenGLContext* context() const;
    void makeCurrent();
    void doneCurrent();
    // Whether the host is a native window, which Qt's grab of the window leaves out.
    bool HostIsNative() const;

    int m_nTrial = 0; // the trial on screen
    // What a screen reader hears of the last answer; empty until one is marked.
    const QString& Verdict() const { return m_strVerdict; }
    // The trials BuildTrial builds: the drill's, which outlive the view.
    const ITrialCatalogue* m_pTrials = &BuiltInTrials();

public slots:
    void ZoomIn();
    void ZoomOut();
    void ToggleLabels();
    // The command: the animation is on, and the next tick repaints.
    void StartAnimation();
    void StopAnimation();
    void GoHome();
    // Keeps the verdict on an answer until the next trial is built, and tells it.
    void TellVerdict(int correct, int chosen);
    // Takes the keyboard focus and tells a screen reader what the view shows now: the trial, or
    // the verdict while an answer is marked.
    void Announce();

signals:
    // The host has shown a frame on screen.
    void frameSwapped();

protected:
    // Called by the host with its context current.
    virtual void initializeGL();
    virtual void resizeGL(int w, int h);
    virtual void paintGL();
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    // Judges the context the host made; a subclass may pretend a failure.
    virtual EGlStatus ProbeContext() const;

private:
    void ResetRotation();
    void OnLButtonDown(const QPoint& point);
    void OnMouseMove(const QPoint& point);
    void OnMouseWheel(int delta);

    // The GL set-up, projection and frame; they need the view's context current.
    void OnCreate();
    void SetUpContext();
    void OnSize(int cx, int cy);
    void OnDraw();
    void DrawScene();
    void FoldSteps();
    void DrawLabels();

    void ArmSpin();
    // Once the host has tried to make its context: reports a failure, once.
    void CheckSetup();
    void ReportSetupFailure(EGlStatus status);
    void ReleaseRenderer();

    SOrientation m_orientation; // what each frame draws the molecule turned by
    CMolecule m_molecule;
    float m_fHomeZoom = -10.0f;
    float m_fZoom = -10.0f;
    std::array<float, 3> m_fLightPos{-0.5f, 0.70710677f, 0.5f};
    // Degrees about the viewer's x, y and z axes that the next frame folds into the rotation.
    std::array<double, 3> m_steps{};
    int m_nMouseX = 0;
    int m_nMouseY = 0;
    bool m_bLabels = true;
    SMaterialTable m_materials = kMoleculeMaterials;
    std::array<float, 4> m_fLabelColor{1.0f, 1.0f, 0.0f, 1.0f};
    bool m_bMeshCache = true;
    bool m_bAnimate = false;
    double m_dLastDrawSeconds = 0.0;
    FrameClock m_fnClockMs = SteadyMilliseconds;

    QTimer m_spinTimer;
    double m_dNextTickMs = 0.0;      // the refresh slot the spin timer aims at
    qint64 m_nLastFrameStartMs = -1; // -1: the previous frame did not spin
    bool m_bGlReady = false;
    bool m_bSetupChecked = false;
    qreal m_dGlyphListRatio = 0.0; // the device pixel ratio the glyph lists were built for
    std::unique_ptr<CSceneRenderer> m_pRenderer; // the current context's
    IViewHost* m_pHost = nullptr;                // a child; covers the whole view
    QString m_strVerdict;
    QMetaObject::Connection m_contextGoing;
};
