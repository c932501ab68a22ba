#pragma once

#include "ViewHost.h"

#include <QOpenGLWindow>

class CMoleculeView;

// The native host: a QOpenGLWindow in a window container. It swaps straight to the screen, so
// Qt composes nothing each frame. Its mouse events and every key go on to the view, and from
// there up to the main frame, as if the view had them.
class CWindowViewHost : public QOpenGLWindow, public IViewHost {
public:
    explicit CWindowViewHost(CMoleculeView& view);

    QWidget* Widget() override { return m_pContainer; }
    void RequestFrame() override;
    QImage GrabFramebuffer() override;
    bool IsValid() const override { return isValid(); }
    QOpenGLContext* Context() const override { return context(); }
    void MakeCurrent() override { makeCurrent(); }
    void DoneCurrent() override { doneCurrent(); }
    bool IsNative() const override { return true; }

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    bool event(QEvent* event) override;

private:
    // Sets up the context of a window that was never exposed, as a view drawn only for its
    // pictures is; false when there is none.
    bool Prepare();

    CMoleculeView& m_view;
    QWidget* m_pContainer = nullptr; // owns this window
    bool m_bFramePosted = false;
    QSize m_projected; // the size the view's projection was last set for
};
