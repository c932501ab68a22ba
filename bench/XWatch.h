#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <functional>

struct _XDisplay;

// Watches the X server from outside the program under test: which top-level windows are
// mapped, what they show; and hands them the keyboard focus and keys.
class CXWatch {
public:
    using WindowId = unsigned long;
    using ImageTest = std::function<bool(const QImage&)>;

    CXWatch();
    ~CXWatch();
    CXWatch(const CXWatch&) = delete;
    CXWatch& operator=(const CXWatch&) = delete;

    bool IsOpen() const { return m_display != nullptr; }

    // The next top-level window mapped with this title; 0 after timeoutMs.
    WindowId WaitForMap(const QString& title, int timeoutMs);
    QSize Size(WindowId window);
    // What the area of the window shows, in RGB32.
    QImage Grab(WindowId window, const QRect& area);
    // Polls the area until test accepts it; false after timeoutMs.
    bool WaitForImage(WindowId window, const QRect& area, const ImageTest& test, int timeoutMs);
    void Focus(WindowId window);
    // A press and a release of the key, sent to the window.
    void Key(WindowId window, const char* keysymName);

private:
    QString Title(WindowId window);

    _XDisplay* m_display = nullptr;
};
