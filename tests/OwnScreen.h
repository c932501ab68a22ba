#pragma once

// For tests that need a virtual X screen of their own under a window manager: the parent process
// runs the test program again on its own Xvfb, and the child starts openbox there.

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>
#include <QtTest>

// Openbox gives the windows their title bars and borders, as on a desktop. It runs its start-up
// command once it manages the screen; true once it does.
inline bool StartWindowManager(QProcess& windowManager, const QTemporaryDir& dir) {
    const QString ready = dir.filePath(QStringLiteral("window-manager-ready"));
    windowManager.start(QStringLiteral("openbox"),
                        {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                         QStringLiteral("touch ") + ready});
    return windowManager.waitForStarted() &&
           QTest::qWaitFor([&ready] { return QFile::exists(ready); }, 20000);
}

inline void StopWindowManager(QProcess& windowManager) {
    windowManager.terminate();
    windowManager.waitForFinished();
}

// This program once more, on an X screen of the given size, in the given environment, on xcb;
// its whole output if it failed, else empty.
inline QString FailureOnOwnScreen(QSize size, QProcessEnvironment env) {
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("xvfb-run"),
                {QStringLiteral("-a"), QStringLiteral("-s"),
                 QStringLiteral("-screen 0 %1x%2x24").arg(size.width()).arg(size.height()),
                 QCoreApplication::applicationFilePath()});
    if (!child.waitForStarted() || !child.waitForFinished(240000))
        return QStringLiteral("the child on its own screen did not run to its end");
    const QString output = QString::fromLocal8Bit(child.readAll());
    const bool passed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    return passed ? QString() : output;
}

// A main for such a test: the child's tests where the variable is set, else the parent's.
template <typename Child, typename Parent>
int RunChildOrParent(int argc, char* argv[], const char* childVariable) {
    QApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(childVariable)) {
        Child test;
        return QTest::qExec(&test, argc, argv);
    }
    Parent test;
    return QTest::qExec(&test, argc, argv);
}
