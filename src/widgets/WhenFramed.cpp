#include "WhenFramed.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Watches the widget until it is shown, then its native window until it is exposed.
class CFrameWatcher : public QObject {
public:
    CFrameWatcher(QWidget* window, std::function<void()> act)
        : QObject(window), m_pWindow(window), m_act(std::move(act)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_pWindow && event->type() == QEvent::Show && m_pWindow->windowHandle()) {
            m_pWindow->removeEventFilter(this);
            m_pWindow->windowHandle()->installEventFilter(this);
        } else if (watched == m_pWindow->windowHandle() && event->type() == QEvent::Expose &&
                   m_pWindow->windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            m_act();
            deleteLater();
        }
        return false;
    }

private:
    QWidget* m_pWindow;
    std::function<void()> m_act;
};

} // namespace

void WhenFramed(QWidget* window, std::function<void()> act) {
    new CFrameWatcher(window, std::move(act));
}

QMargins FrameMargins(const QWidget* window) {
    // The native window's margins: the widget's own copy may not have caught up yet.
    return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}
