#include "MoleculeView.h"

#include "SceneDescription.h"

#include "GlyphLists.h"
#include "MoleculeViewAccessible.h"
#include "SceneRenderer.h"
#include "ViewHostChoice.h"
#include "WidgetViewHost.h"
#include "WindowViewHost.h"
#include "widgets/QuellixMessage.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPainter>
#include <QScreen>
#include <QSurfaceFormat>
#include <QWheelEvent>
#include <QWindow>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kFieldOfView = 10.0;
constexpr double kNearPlane = 0.1;
constexpr double kFarPlane = 100.1;
constexpr double kDegreesPerPixel = 0.5;
constexpr int kWheelNotch = 120;
constexpr float kZoomStep = 1.0f;
// A new trial's step about y: what each tick turns it by while it spins and cannot be drawn.
constexpr double kNewTrialStepY = 5.0;

} // namespace

QSurfaceFormat CMoleculeView::ViewFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(0);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(0);
    return format;
}

namespace {

// Rotations about x, then y, then z; an angle of exactly 0 issues no call.
void RotateXYZ(const std::array<double, 3>& angles) {
    for (std::size_t axis = 0; axis < angles.size(); ++axis) {
        if (angles[axis] != 0.0)
            glRotated(angles[axis], axis == 0, axis == 1, axis == 2);
    }
}

double WrapDegrees(double v) {
    return v - std::floor(v / 360.0) * 360.0;
}

} // namespace

QStringList CMoleculeView::SetupFailureMessages(EGlStatus status) {
    switch (status) {
    case EGlStatus::kUsable:
        return {};
    case EGlStatus::kNoPixelFormat:
        return {tr("ChoosePixelFormat() failed."), tr("InitPixelFormat() failed.")};
    case EGlStatus::kNoContext:
        return {tr("wglCreateContext() failed.")};
    case EGlStatus::kNotCurrent:
        return {tr("wglMakeCurrent() failed.")};
    }
    return {};
}

CMoleculeView::CMoleculeView(QWidget* parent) : QWidget(parent), m_spinTimer(this) {
    if (ChosenViewHost() == EViewHost::kWindow)
        m_pHost = new CWindowViewHost(*this);
    else
        m_pHost = new CWidgetViewHost(*this);
    // The view is where a screen reader's focus rests during the drill: it tells the question,
    // the atoms and the verdict. Keys reach it wherever the focus is, so this changes none.
    setFocusPolicy(Qt::StrongFocus);
    m_spinTimer.setObjectName(QStringLiteral("spinTimer"));
    m_spinTimer.setSingleShot(true);
    m_spinTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_spinTimer, &QTimer::timeout, this, &CMoleculeView::OnIdle);
}

CMoleculeView::~CMoleculeView() {
    // The host, a child, ends the context after this object is gone.
    disconnect(m_contextGoing);
    ReleaseRenderer();
}

// ---- the host ----

void CMoleculeView::update() {
    m_pHost->RequestFrame();
}

QImage CMoleculeView::grabFramebuffer() {
    return m_pHost->GrabFramebuffer();
}

bool CMoleculeView::isValid() const {
    return m_pHost->IsValid();
}

QOpenGLContext* CMoleculeView::context() const {
    return m_pHost->Context();
}

void CMoleculeView::makeCurrent() {
    m_pHost->MakeCurrent();
}

void CMoleculeView::doneCurrent() {
    m_pHost->DoneCurrent();
}

bool CMoleculeView::HostIsNative() const {
    return m_pHost->IsNative();
}

QImage CMoleculeView::Grab(QWidget& widget) {
    QPixmap shot = widget.grab();
    QPainter painter(&shot);
    const auto views = widget.findChildren<CMoleculeView*>();
    for (CMoleculeView* view : views) {
        if (view->HostIsNative() && view->isVisibleTo(&widget) && !view->size().isEmpty())
            painter.drawImage(view->mapTo(&widget, QPoint()), view->grabFramebuffer());
    }
    if (auto* view = qobject_cast<CMoleculeView*>(&widget); view && view->HostIsNative())
        painter.drawImage(QPoint(), view->grabFramebuffer());
    painter.end();
    return shot.toImage();
}

// ---- trials ----

void CMoleculeView::ShowTrial(int index, const SStartAngles& start) {
    BuildTrial(index);
    SetStart(start);
    Spin();
}

void CMoleculeView::BuildTrial(int index) {
    if (!m_pTrials->Contains(index))
        return;
    m_nTrial = index;
    m_strVerdict.clear();
    ResetRotation();
    m_fZoom = m_fHomeZoom;
    ResetSceneDefaults(m_molecule);
    m_orientation.angles = {};
    m_pTrials->BuildScene(index, m_molecule);
    m_molecule.Center();
    m_molecule.Normalize();
    setAccessibleName(SceneAccessibleName(*m_pTrials, index));
    setAccessibleDescription(SceneAccessibleDescription(m_molecule));
}

void CMoleculeView::TellVerdict(int correct, int chosen) {
    m_strVerdict = SceneVerdict(*m_pTrials, m_nTrial, correct, chosen);
    Announce();
}

void CMoleculeView::Announce() {
    // Taking the focus tells the view; a focus it already has, or the verdict, is told here.
    const bool hadFocus = hasFocus();
    setFocus(Qt::OtherFocusReason);
    if (!QAccessible::isActive() || (!hadFocus && m_strVerdict.isEmpty()))
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    if (!m_strVerdict.isEmpty())
        focus.setChild(CMoleculeViewAccessible::kVerdictChild);
    QAccessible::updateAccessibility(&focus);
}

void CMoleculeView::SetStart(const SStartAngles& start) {
    StopAnimation();
    m_steps = {0.0, kNewTrialStepY, 0.0};
    m_orientation.start = start;
    update();
}

void CMoleculeView::ResetRotation() {
    m_orientation.rotation = SOrientation().rotation;
}

// ---- what the view shows ----

SOrientation CMoleculeView::Orientation() const {
    return m_orientation;
}

void CMoleculeView::SetOrientation(const SOrientation& orientation) {
    m_orientation = orientation;
    update();
}

// The next frame folds the step in once.
void CMoleculeView::Step(EAxis axis, double degrees) {
    m_steps.at(static_cast<std::size_t>(axis)) = degrees;
    update();
}

void CMoleculeView::SetZoom(float zoom) {
    m_fZoom = zoom;
    update();
}

void CMoleculeView::ZoomIn() {
    SetZoom(m_fZoom + kZoomStep);
}

void CMoleculeView::ZoomOut() {
    SetZoom(m_fZoom - kZoomStep);
}

void CMoleculeView::ShowLabels(bool shown) {
    m_bLabels = shown;
    update();
}

void CMoleculeView::ToggleLabels() {
    ShowLabels(!m_bLabels);
}

void CMoleculeView::SetMaterial(int role, const SMaterial& material) {
    m_materials.at(static_cast<std::size_t>(role)) = material;
    update();
}

void CMoleculeView::UseMeshes(bool use) {
    m_bMeshCache = use;
    update();
}

const CMeshCache* CMoleculeView::Meshes() const {
    return m_pRenderer ? &m_pRenderer->Meshes() : nullptr;
}

// ---- animation ----

void CMoleculeView::StartAnimation() {
    m_bAnimate = true;
    ArmSpin();
}

void CMoleculeView::Spin() {
    m_bAnimate = true;
    update();
}

// Also forgets the last spinning frame: a spin that starts again later, with no still frame drawn
// in between, must not turn by the time it stood still.
void CMoleculeView::StopAnimation() {
    m_bAnimate = false;
    m_spinTimer.stop();
    m_nLastFrameStartMs = -1;
}

// Steps and the animation stay as they are.
void CMoleculeView::GoHome() {
    m_fZoom = m_fHomeZoom;
    SetOrientation(SOrientation());
}

// ---- spin ----

// A view on screen has its frame drawn before the next tick, and that frame uses up (while
// spinning: drops) any step a key or a drag left. Only steps that no frame can take, while the
// view cannot be painted, go into the running angles; a tick that happens to come between a key
// and its frame must not turn the molecule by the key's step.
void CMoleculeView::OnIdle() {
    if (!m_bAnimate)
        return;
    const QWindow* window = this->window()->windowHandle();
    if (!isVisible() || !window || !window->isExposed()) {
        for (std::size_t axis = 0; axis < m_steps.size(); ++axis) {
            double& angle = m_orientation.angles[axis];
            angle = WrapDegrees(angle + m_steps[axis]);
        }
    }
    update();
}

// One tick per screen refresh, armed as each frame starts: the ticks keep to a grid of refresh
// periods, so a quick frame waits for the next slot and a slow one is followed at once. A tick
// that comes late starts the grid afresh rather than catching up.
void CMoleculeView::ArmSpin() {
    if (m_spinTimer.isActive())
        return;
    const qreal rate = screen() ? screen()->refreshRate() : 0.0;
    const double period = 1000.0 / (rate > 0.0 ? rate : kFallbackRefreshRate);
    const double now = FineSteadyMilliseconds();
    m_dNextTickMs = std::clamp(m_dNextTickMs + period, now, now + period);
    m_spinTimer.start(static_cast<int>(std::ceil(m_dNextTickMs - now)));
}

// ---- mouse ----

void CMoleculeView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(event->position().toPoint());
    event->accept();
}

void CMoleculeView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    const bool leftOnly = event->buttons() == Qt::LeftButton &&
                          !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
    // Qt grabs the mouse during a drag; moves outside the view are dropped so that, as without
    // a grab, the drag resumes from the last point seen inside.
    if (leftOnly && rect().contains(point))
        OnMouseMove(point);
    event->accept();
}

void CMoleculeView::wheelEvent(QWheelEvent* event) {
    OnMouseWheel(event->angleDelta().y());
    QWidget::wheelEvent(event);
}

void CMoleculeView::OnLButtonDown(const QPoint& point) {
    m_nMouseX = point.x();
    m_nMouseY = point.y();
}

void CMoleculeView::OnMouseMove(const QPoint& point) {
    const int dy = point.y() - m_nMouseY;
    const int dx = point.x() - m_nMouseX;
    m_nMouseX = point.x();
    m_nMouseY = point.y();
    m_steps = {dy * kDegreesPerPixel, dx * kDegreesPerPixel, 0.0};
    update();
}

// One step per event however many notches it carries; partial notches are not accumulated.
void CMoleculeView::OnMouseWheel(int delta) {
    if (delta >= kWheelNotch)
        ZoomIn();
    else if (delta <= -kWheelNotch)
        ZoomOut();
}

// ---- GL set-up ----

CMoleculeView::EGlStatus CMoleculeView::ProbeContext() const {
    const QOpenGLContext* gl = context();
    if (!gl || !gl->isValid())
        return EGlStatus::kNoContext;
    if (!isValid())
        return EGlStatus::kNotCurrent;
    if (gl->isOpenGLES() || gl->format().profile() == QSurfaceFormat::CoreProfile)
        return EGlStatus::kNoPixelFormat;
    return EGlStatus::kUsable;
}

void CMoleculeView::initializeGL() {
    m_dGlyphListRatio = 0.0; // a new context has no glyph lists
    OnCreate();
    if (!m_bGlReady)
        return;
    m_pRenderer = std::make_unique<CSceneRenderer>();
    disconnect(m_contextGoing);
    m_contextGoing = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this,
                             &CMoleculeView::ReleaseRenderer);
}

void CMoleculeView::ReleaseRenderer() {
    if (!m_pRenderer)
        return;
    makeCurrent();
    m_pRenderer->Release();
    doneCurrent();
    m_pRenderer.reset();
}

void CMoleculeView::OnCreate() {
    m_bGlReady = ProbeContext() == EGlStatus::kUsable;
    if (m_bGlReady)
        SetUpContext();
}

void CMoleculeView::SetUpContext() {
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    // The projection comes with the resize that always follows.
}

void CMoleculeView::DrawStill(QSize pixels) {
    SetUpContext();
    // The scene's renderer, its meshes and the glyph lists belong to the context drawn into.
    std::unique_ptr<CSceneRenderer> own = std::make_unique<CSceneRenderer>();
    std::swap(own, m_pRenderer);
    const bool ready = std::exchange(m_bGlReady, true);
    const qreal glyphs = std::exchange(m_dGlyphListRatio, 0.0);
    OnSize(pixels.width(), pixels.height());
    glPushMatrix();
    DrawScene();
    glPopMatrix();
    glFinish();
    m_pRenderer->Release();
    std::swap(own, m_pRenderer);
    m_bGlReady = ready;
    m_dGlyphListRatio = glyphs;
}

// A native window keeps its old picture when it shrinks and shows a column of it with no width,
// across whatever lies above: each resize asks for a frame, and an empty view hides its host.
void CMoleculeView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    QWidget* host = m_pHost->Widget();
    host->setGeometry(rect());
    host->setVisible(!size().isEmpty());
    m_pHost->RequestFrame();
}

void CMoleculeView::CheckSetup() {
    if (m_bSetupChecked)
        return;
    m_bSetupChecked = true;
    const EGlStatus status = ProbeContext();
    if (status != EGlStatus::kUsable) {
        // Not from inside the host's set-up: a modal box there would re-enter it.
        QMetaObject::invokeMethod(
            this, [this, status] { ReportSetupFailure(status); }, Qt::QueuedConnection);
    }
}

void CMoleculeView::ReportSetupFailure(EGlStatus status) {
    for (const QString& message : SetupFailureMessages(status))
        ShowQuellixMessage(this, message);
}

void CMoleculeView::resizeGL(int w, int h) {
    const qreal ratio = devicePixelRatioF();
    OnSize(qRound(w * ratio), qRound(h * ratio));
}

void CMoleculeView::OnSize(int cx, int cy) {
    if (cx < 1 || cy < 1 || !m_bGlReady)
        return;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(kFieldOfView, double(cx) / cy, kNearPlane, kFarPlane);
    glViewport(0, 0, cx, cy);
    glMatrixMode(GL_MODELVIEW);
}

// ---- frame ----

void CMoleculeView::paintGL() {
    OnDraw();
}

void CMoleculeView::OnDraw() {
    const qint64 now = m_fnClockMs();
    m_dLastDrawSeconds = m_nLastFrameStartMs < 0 ? 0.0
                                                 : std::clamp((now - m_nLastFrameStartMs) / 1000.0,
                                                              0.0, kMaxFrameSeconds);
    // A spin that starts after a still spell must not catch up with the time it stood still.
    m_nLastFrameStartMs = m_bAnimate ? now : -1;
    if (m_bAnimate)
        ArmSpin();
    if (m_bGlReady && m_pRenderer) {
        glPushMatrix();
        DrawScene();
        glPopMatrix();
    }
}

void CMoleculeView::DrawScene() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Given in eye coordinates, so the light stays put while the molecule turns.
    const GLfloat light[4] = {m_fLightPos[0], m_fLightPos[1], m_fLightPos[2], 0.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, light);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);

    glTranslatef(0.0f, 0.0f, m_fZoom);
    RotateXYZ(m_orientation.angles);
    FoldSteps();
    glMultMatrixf(m_orientation.rotation.data());
    const SStartAngles& start = m_orientation.start;
    RotateXYZ({start.x, start.y, start.z});
    m_pRenderer->DrawMolecule(m_molecule, m_materials, m_bMeshCache, kNearPlane);

    glDisable(GL_LIGHTING);
    glDisable(GL_LIGHT0);
    if (m_bLabels)
        DrawLabels();
    // The host presents the frame itself.
}

// R <- Rx(step x) * Ry(step y) * Rz(step z) * R: steps turn about the viewer's axes. While
// spinning, the spin replaces whatever steps keys or drags left.
void CMoleculeView::FoldSteps() {
    glPushMatrix();
    glLoadIdentity();
    if (m_bAnimate)
        m_steps = {0.0, m_dLastDrawSeconds * kSpinDegreesPerSecond, 0.0};
    RotateXYZ(m_steps);
    m_steps = {};
    glMultMatrixf(m_orientation.rotation.data());
    glGetFloatv(GL_MODELVIEW_MATRIX, m_orientation.rotation.data());
    glPopMatrix();
}

// Bitmaps at the labels' raster positions: depth-tested, and dropped by GL when the position
// falls outside the view volume.
void CMoleculeView::DrawLabels() {
    // Built on first use, and again when the view moves to a screen of another pixel ratio.
    if (m_dGlyphListRatio != devicePixelRatioF()) {
        m_dGlyphListRatio = devicePixelRatioF();
        BuildGlyphLists(LabelFont(logicalDpiY()), m_dGlyphListRatio);
    }
    glColor4fv(m_fLabelColor.data());
    for (const auto& label : m_molecule.m_listLabels) {
        glRasterPos3d(label->m_pos.x, label->m_pos.y, label->m_pos.z);
        glPushAttrib(GL_LIST_BIT);
        glListBase(kGlyphListBase);
        glCallLists(static_cast<GLsizei>(label->m_szText.size()), GL_UNSIGNED_SHORT,
                    label->m_szText.utf16());
        glPopAttrib();
    }
}
