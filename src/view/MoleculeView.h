#pragma once

#include "common/FrameClock.h"
#include "scene/Material.h"
#include "drill/TrialDeck.h"
#include "scene/MeshCache.h"
#include "scene/Molecule.h"

#include <QOpenGLWidget>
#include <QStringList>
#include <QTimer>

#include <array>
#include <memory>

class IQuestionPane;

// The left pane: draws the current trial's molecule with fixed-function OpenGL, from GLU's
// meshes kept in its context, and turns, zooms and spins it. Members that other classes use are
// public; whoever writes one calls update() afterwards. Setting m_bAnimate and calling update()
// is enough to start the spin: every frame drawn while it is set arms the next tick. Stop it with
// StopAnimation, which also forgets the last frame's time.
class CMoleculeView : public QOpenGLWidget {
    Q_OBJECT

public:
    // How far the GL set-up got. Anything but kUsable leaves the view without drawing.
    enum class EGlStatus { kUsable, kNoPixelFormat, kNoContext, kNotCurrent };
    // The messages the user sees for a failed set-up, in order.
    static QStringList SetupFailureMessages(EGlStatus status);

    static constexpr double kSpinDegreesPerSecond = 36.0;
    // A longer frame (a stall, a dragged window) turns the molecule by no more than this.
    static constexpr double kMaxFrameSeconds = 0.25;
    static constexpr int kFallbackRefreshRate = 60;

    explicit CMoleculeView(QWidget* parent = nullptr);
    ~CMoleculeView() override;

    // Builds trial index posed at the start angles and lets it spin: the drill asks it.
    void ShowTrial(int index, const SStartAngles& start);
    // Resets the view and the scene defaults, builds trial index, centres and normalises the
    // scene. Indexes outside the trial table are ignored.
    void BuildTrial(int index);
    // What a new trial starts with: animation off, the spin step, the start angles; repaints.
    void SetStart(const SStartAngles& start);
    void ResetRotation();

    // Advances the running angles by the steps while the animation is on, then repaints.
    void OnIdle();

    // The GL set-up, projection and frame; they need the view's context current.
    void OnCreate();
    void OnSize(int cx, int cy);
    void OnDraw();
    void DrawScene();
    // The meshes of the view's context; null while it has none.
    const CMeshCache* Meshes() const { return m_pMeshes.get(); }

public slots:
    void ZoomIn();
    void ZoomOut();
    void ToggleLabels();
    void StartAnimation();
    void StopAnimation();
    void GoHome();

    void OnRotateLeft();
    void OnRotateLeftFine();
    void OnRotateRight();
    void OnRotateRightFine();
    void OnRotateUp();
    void OnRotateUpFine();
    void OnRotateDown();
    void OnRotateDownFine();
    void OnRollLeft();
    void OnRollLeftFine();
    void OnRollRight();
    void OnRollRightFine();

public:
    std::array<float, 16> m_fRotation{}; // column-major, as OpenGL reads it
    CMolecule m_molecule;
    float m_fHomeZoom = -10.0f;
    float m_fZoom = -10.0f;
    std::array<float, 3> m_fLightPos{-0.5f, 0.70710677f, 0.5f};
    double m_dAngleX = 0.0;
    double m_dAngleY = 0.0;
    double m_dAngleZ = 0.0;
    double m_dStepX = 0.0;
    double m_dStepY = 0.0;
    double m_dStepZ = 0.0;
    double m_dStartAngleX = 0.0;
    double m_dStartAngleY = 0.0;
    double m_dStartAngleZ = 0.0;
    int m_nMouseX = 0;
    int m_nMouseY = 0;
    bool m_bLabels = true;
    SMaterialTable m_materials = kMoleculeMaterials;
    std::array<float, 4> m_fLabelColor{1.0f, 1.0f, 0.0f, 1.0f};
    int m_nQuality = 5;
    // Spheres and rods from meshes kept in the context, without the back faces that cannot show;
    // false: GLU computes them all every frame.
    bool m_bMeshCache = true;
    bool m_bAnimate = false;
    double m_dLastDrawSeconds = 0.0;
    int m_nTrial = 0; // the trial on screen

    // The pane the trial builders ask their question in; may stay null.
    IQuestionPane* m_pQuestionPane = nullptr;
    // Replaceable so that tests can choose the frame times.
    FrameClock m_fnClockMs = SteadyMilliseconds;

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    // Judges the context QOpenGLWidget made; a subclass may pretend a failure.
    virtual EGlStatus ProbeContext() const;

private:
    void OnLButtonDown(const QPoint& point);
    void OnMouseMove(const QPoint& point);
    void OnMouseWheel(int delta);

    void FoldSteps();
    void DrawLabels();
    void SetMaterial(int index) const;
    void ArmSpin();
    void ReportSetupFailure(EGlStatus status);
    void ReleaseMeshes();

    QTimer m_spinTimer;
    double m_dNextTickMs = 0.0;      // the refresh slot the spin timer aims at
    qint64 m_nLastFrameStartMs = -1; // -1: the previous frame did not spin
    bool m_bGlReady = false;
    bool m_bSetupChecked = false;
    qreal m_dGlyphListRatio = 0.0;         // the device pixel ratio the glyph lists were built for
    std::unique_ptr<CMeshCache> m_pMeshes; // the current context's
    QMetaObject::Connection m_contextGoing;
};
