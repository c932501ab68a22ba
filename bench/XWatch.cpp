/*
 * Observes and drives other programs' windows over an X connection of its own. The constructor
 * asks the root window for map notices, which queue on the connection until WaitForMap reads them;
 * the id it returns is what the other calls take. They use the display unchecked, so IsOpen must
 * hold before them.
 */
#include "XWatch.h"

#include <QDeadlineTimer>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>

namespace {

// A window can go away between its map and a look at it; that is no reason to stop.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

CXWatch::CXWatch() : m_display(XOpenDisplay(nullptr)) {
    // Xlib keeps one error handler for the whole process, so this covers its other Xlib
    // connections too.
    XSetErrorHandler(IgnoreXError);
    if (m_display)
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
}

CXWatch::~CXWatch() {
    if (m_display)
        XCloseDisplay(m_display);
}

QString CXWatch::Title(WindowId window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom netWmName = XInternAtom(m_display, "_NET_WM_NAME", False);
    // The UTF-8 title is tried first, then the older property. The length 256 counts 32-bit units,
    // so up to 1024 bytes are read.
    for (const Atom property : {netWmName, Atom(XA_WM_NAME)}) {
        if (XGetWindowProperty(m_display, window, property, 0, 256, False, AnyPropertyType, &type,
                               &format, &count, &after, &data) == Success &&
            data) {
            const QString title =
                QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(count));
            // Freed before the format is looked at, since data of another format must be released
            // as well.
            XFree(data);
            if (format == 8)
                return title;
        }
    }
    return {};
}

CXWatch::WindowId CXWatch::WaitForMap(const QString& title, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // The queue is emptied before poll(), because events Xlib has already read no longer make
        // the socket readable. Maps of other titles are dropped on the way.
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == MapNotify && Title(event.xmap.window) == title)
                return event.xmap.window;
        }
        pollfd fd{ConnectionNumber(m_display), POLLIN, 0};
        // Sleeps 10 ms at most, and less when the deadline is nearer.
        poll(&fd, 1, static_cast<int>(qMin<qint64>(deadline.remainingTime(), 10)));
    }
    return 0;
}

QSize CXWatch::Size(WindowId window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(m_display, window, &attributes))
        return {};
    return {attributes.width, attributes.height};
}

QImage CXWatch::Grab(WindowId window, const QRect& area) {
    XImage* x =
        XGetImage(m_display, window, area.x(), area.y(), static_cast<unsigned>(area.width()),
                  static_cast<unsigned>(area.height()), AllPlanes, ZPixmap);
    if (!x)
        return {};
    QImage image(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int px = 0; px < area.width(); ++px)
            line[px] = 0xff000000u | (XGetPixel(x, px, y) & 0xffffffu);
    }
    XDestroyImage(x);
    return image;
}

bool CXWatch::WaitForImage(WindowId window, const QRect& area, const ImageTest& test,
                           int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const QImage image = Grab(window, area);
        // A failed grab counts as not yet and is tried again until the deadline.
        if (!image.isNull() && test(image))
            return true;
        QThread::msleep(2);
    }
    return false;
}

void CXWatch::Focus(WindowId window) {
    XSetInputFocus(m_display, window, RevertToParent, CurrentTime);
    // Waits until the server has handled the focus change, so keys sent next come after it.
    XSync(m_display, False);
}

void CXWatch::Key(WindowId window, const char* keysymName) {
    XKeyEvent key{};
    key.display = m_display;
    key.window = window;
    key.root = DefaultRootWindow(m_display);
    key.subwindow = None;
    key.time = CurrentTime;
    key.same_screen = True;
    key.keycode = XKeysymToKeycode(m_display, XStringToKeysym(keysymName));
    for (const int type : {KeyPress, KeyRelease}) {
        key.type = type;
        XEvent event{};
        event.xkey = key;
        XSendEvent(m_display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask,
                   &event);
    }
    // XSendEvent only queues the request; without the flush the keys could stay in Xlib's buffer.
    XFlush(m_display);
}
