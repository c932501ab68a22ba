#include "WindowViewHost.h"

#include "MoleculeView.h"

#include <QCoreApplication>
#include <QOpenGLFramebufferObject>
#include <QPaintEvent>
#include <QResizeEvent>

#include <GL/gl.h>

namespace {

const QEvent::Type kFrameRequest = static_cast<QEvent::Type>(QEvent::registerEventType());

} // namespace

CWindowViewHost::CWindowViewHost(CMoleculeView& view) : m_view(view) {
    setFormat(CMoleculeView::ViewFormat());
    // Untitled, X would name it after the program, like the main window that scripts look for.
    setTitle(QStringLiteral("quellix-view"));
    m_pContainer = QWidget::createWindowContainer(this, &view);
    // Tab passes the picture by, as it passed the widget.
    m_pContainer->setFocusPolicy(Qt::NoFocus);
    connect(this, &QOpenGLWindow::frameSwapped, &view, &CMoleculeView::frameSwapped);
}

void CWindowViewHost::initializeGL() {
    m_view.initializeGL();
    // Not from inside the window's own set-up: the view reports a failure later.
    QMetaObject::invokeMethod(
        &m_view, [view = &m_view] { view->CheckSetup(); }, Qt::QueuedConnection);
}

void CWindowViewHost::resizeGL(int w, int h) {
    m_projected = QSize(w, h);
    m_view.resizeGL(w, h);
}

// On X the window's new size comes before its resize event, and QOpenGLWindow sets the viewport
// for it: a frame asked for between the two would stretch the old projection over the new size.
void CWindowViewHost::paintGL() {
    if (size() != m_projected)
        resizeGL(width(), height());
    m_view.paintGL();
}

// QOpenGLWindow::update() leaves Qt's idle time (5 ms on X) before it paints, which a frame
// that takes 20 ms cannot spare; the spin keeps its own time. So a frame asked for is painted
// at the event loop's next pass, and the requests before it make one frame.
void CWindowViewHost::RequestFrame() {
    if (m_bFramePosted)
        return;
    m_bFramePosted = true;
    QCoreApplication::postEvent(this, new QEvent(kFrameRequest));
}

// The mouse belongs to the view; the container lies at the view's origin, so positions need no
// mapping.
bool CWindowViewHost::event(QEvent* event) {
    if (event->type() == kFrameRequest) {
        m_bFramePosted = false;
        // A window not on screen is painted when it is exposed.
        if (isExposed()) {
            QPaintEvent paint(QRect(QPoint(), size()));
            QOpenGLWindow::event(&paint);
        }
        return true;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Once a click gave this window the focus, keys that are no shortcut come here: they
        // go up from the view to the frame, and no further.
        QCoreApplication::sendEvent(&m_view, event);
        event->accept();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return QCoreApplication::sendEvent(&m_view, event);
    case QEvent::Show: {
        // A context from the start, as a QOpenGLWidget has one once shown, even in a window
        // that is never put on screen.
        const bool handled = QOpenGLWindow::event(event);
        Prepare();
        return handled;
    }
    default:
        return QOpenGLWindow::event(event);
    }
}

bool CWindowViewHost::Prepare() {
    if (isValid())
        return true;
    create();
    if (!handle() || size().isEmpty())
        return false;
    // QOpenGLWindow makes its context at its first resize or exposure.
    QResizeEvent resize(size(), size());
    QCoreApplication::sendEvent(this, &resize);
    return isValid();
}

// Into a framebuffer of its own, so that a window covered, off screen or never shown still
// gives its whole picture.
QImage CWindowViewHost::GrabFramebuffer() {
    if (!Prepare())
        return {};
    makeCurrent();
    const qreal ratio = devicePixelRatio();
    QOpenGLFramebufferObject target(size() * ratio, QOpenGLFramebufferObject::Depth, GL_TEXTURE_2D,
                                    GL_RGB8);
    target.bind();
    m_view.paintGL();
    QImage image = target.toImage();
    QOpenGLFramebufferObject::bindDefault();
    image.setDevicePixelRatio(ratio);
    return image;
}
