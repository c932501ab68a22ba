#pragma once

#include <QImage>

class QOpenGLContext;
class QWidget;

// Where the molecule view's OpenGL surface lives: a native window in a container, or a
// QOpenGLWidget drawn through Qt's composing. The host covers the whole view and hands it the
// GL set-up, resizes and frames.
class IViewHost {
public:
    virtual ~IViewHost() = default;

    // The child widget that the view lays over its whole area.
    virtual QWidget* Widget() = 0;
    virtual void RequestFrame() = 0;
    // Draws a frame now and returns it, at the view's pixel ratio; null without a context.
    virtual QImage GrabFramebuffer() = 0;
    virtual bool IsValid() const = 0;
    virtual QOpenGLContext* Context() const = 0;
    virtual void MakeCurrent() = 0;
    virtual void DoneCurrent() = 0;
    // Whether Qt's own grab of the window leaves the picture out.
    virtual bool IsNative() const = 0;
};
