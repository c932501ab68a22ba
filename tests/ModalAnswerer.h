#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers every modal window the code under test opens, on every pass of every event loop,
// nested ones included, and closes open popup menus. The answer runs queued, outside the timer,
// so that a window it opens in turn (a confirmation) is answered too.
class CModalAnswerer : public QObject {
public:
    using Answer = std::function<void(QWidget* modal)>;

    explicit CModalAnswerer(Answer answer) : m_answer(std::move(answer)) {
        connect(&m_timer, &QTimer::timeout, this, [this] { Look(); });
        m_timer.start(0);
    }

private:
    void Look() {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || m_answering.contains(modal))
            return;
        m_answering.insert(modal);
        QMetaObject::invokeMethod(
            this,
            [this, modal, guard = QPointer<QWidget>(modal)] {
                if (guard && guard->isVisible())
                    m_answer(guard);
                m_answering.remove(modal);
            },
            Qt::QueuedConnection);
    }

    Answer m_answer;
    QTimer m_timer;
    QSet<QWidget*> m_answering;
};

// Lets the window system answer everything asked of it so far, then delivers what that posted:
// a message queued by a resize is on screen, and answered, when this returns.
inline void Settle() {
    QGuiApplication::sync();
    QCoreApplication::processEvents();
}
