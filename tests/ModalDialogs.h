#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `act` on the next modal dialog of type T once it is up (shown inside a nested exec()), so
// that a test can drive code that runs a dialog to its end. The dialog is looked for on every
// pass of the event loop, never after a fixed wait. Delete the returned watcher when no dialog
// may come.
template <typename T> QTimer* WhenModal(std::function<void(T*)> act) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act(dialog);
    });
    timer->start(0);
    return timer;
}
