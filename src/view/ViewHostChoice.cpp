#include "ViewHostChoice.h"

#include "WaylandCompositor.h"

#include <QGuiApplication>
#include <QOpenGLContext>

#include <array>

namespace {

// Weston 10 composes no frame of a GL window inside a window container (a subsurface).
constexpr std::array kWidgetCompositors{"weston"};

const std::array<std::pair<const char*, EViewHost>, 2> kAskedHosts{{
    {"window", EViewHost::kWindow},
    {"widget", EViewHost::kWidget},
}};

} // namespace

EViewHost ViewHostFor(const SViewHostFacts& facts) {
    // The offscreen platform shows a native GL window nowhere and crashes trying, and without
    // any context the widget at least draws nothing safely: no variable overrides these.
    if (facts.platform == QLatin1String("offscreen") || !facts.canMakeContext)
        return EViewHost::kWidget;
    for (const auto& [name, host] : kAskedHosts)
        if (facts.asked == name)
            return host;
    for (const char* compositor : kWidgetCompositors)
        if (facts.compositor == QLatin1String(compositor))
            return EViewHost::kWidget;
    return EViewHost::kWindow;
}

EViewHost ChosenViewHost() {
    static const EViewHost host = [] {
        // No context is tried on the offscreen platform: it gets the widget anyway.
        const QString platform = QGuiApplication::platformName();
        const bool context = platform != QLatin1String("offscreen") && QOpenGLContext().create();
        return ViewHostFor({platform, context, qgetenv(kViewHostVariable),
                            platform.startsWith(QLatin1String("wayland"))
                                ? WaylandCompositorProgram()
                                : QString()});
    }();
    return host;
}
