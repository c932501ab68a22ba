#include "ViewHostChoice.h"

#include <QGuiApplication>
#include <QOpenGLContext>

namespace {

EViewHost Choose() {
    // The offscreen platform shows a native GL window nowhere and crashes trying, and without
    // any context the widget at least draws nothing safely: no variable overrides these.
    if (QGuiApplication::platformName() == QLatin1String("offscreen") || !QOpenGLContext().create())
        return EViewHost::kWidget;
    return qgetenv(kViewHostVariable) == "widget" ? EViewHost::kWidget : EViewHost::kWindow;
}

} // namespace

EViewHost ChosenViewHost() {
    static const EViewHost host = Choose();
    return host;
}
