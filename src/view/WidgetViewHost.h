#pragma once

#include "ViewHost.h"

#include <QOpenGLWidget>

class CMoleculeView;

// The fallback host: a QOpenGLWidget that Qt composes into the window with the other widgets.
// Mouse events pass through it to the view.
class CWidgetViewHost : public QOpenGLWidget, public IViewHost {
public:
    explicit CWidgetViewHost(CMoleculeView& view);

    QWidget* Widget() override { return this; }
    void RequestFrame() override { update(); }
    QImage GrabFramebuffer() override { return grabFramebuffer(); }
    bool IsValid() const override { return isValid(); }
    QOpenGLContext* Context() const override { return context(); }
    void MakeCurrent() override { makeCurrent(); }
    void DoneCurrent() override { doneCurrent(); }
    bool IsNative() const override { return false; }

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CMoleculeView& m_view;
};
