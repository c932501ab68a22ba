#include "WidgetViewHost.h"

#include "MoleculeView.h"

CWidgetViewHost::CWidgetViewHost(CMoleculeView& view) : QOpenGLWidget(&view), m_view(view) {
    setFormat(CMoleculeView::ViewFormat());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(this, &QOpenGLWidget::frameSwapped, &view, &CMoleculeView::frameSwapped);
}

void CWidgetViewHost::initializeGL() {
    m_view.initializeGL();
}

void CWidgetViewHost::resizeGL(int w, int h) {
    m_view.resizeGL(w, h);
}

void CWidgetViewHost::paintGL() {
    m_view.paintGL();
}

// QOpenGLWidget sets up its context on the first resize to a real size: that is when a failure
// can be told.
void CWidgetViewHost::resizeEvent(QResizeEvent* event) {
    QOpenGLWidget::resizeEvent(event);
    if (!size().isEmpty())
        m_view.CheckSetup();
}
