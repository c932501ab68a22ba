#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Runs `act` on the next modal dialog of type T once it is up (shown inside a nested exec()), so
// that a test can drive code that runs a dialog to its end. The dialog is looked for on every
// pass of the event loop, never after a fixed wait. The caller owns the watcher and keeps it to
// the end of its test, so that a dialog that never came cannot leave it answering a later one.
template <typename T> [[nodiscard]] std::unique_ptr<QTimer> WhenModal(std::function<void(T*)> act) {
    auto timer = std::make_unique<QTimer>();
    QObject::connect(timer.get(), &QTimer::timeout, timer.get(), [timer = timer.get(), act] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        act(dialog);
    });
    timer->start(0);
    return timer;
}
