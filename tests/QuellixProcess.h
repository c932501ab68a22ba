#pragma once

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// The built program as a student starts it, on the test's X display, driven with real key
// presses through the X server (xdotool): Esc on the first instruction page, 1 to 4 for the
// answers, Return on a message box. Its settings stay in a folder of the test's own; its texts
// are English.
class CQuellixProcess {
public:
    explicit CQuellixProcess(const QString& program) : m_strProgram(program) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_MESSAGES", "LANG"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath("config"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
        m_process.setProcessEnvironment(environment);
    }

    ~CQuellixProcess() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    CQuellixProcess(const CQuellixProcess&) = delete;
    CQuellixProcess& operator=(const CQuellixProcess&) = delete;

    bool Start(const QStringList& arguments) {
        m_process.start(m_strProgram, arguments);
        return m_process.waitForStarted();
    }

    // The program's visible windows with this title, as X window ids.
    QList<WId> Windows(const QString& title) const {
        QProcess search;
        search.start(QStringLiteral("xdotool"),
                     {QStringLiteral("search"), QStringLiteral("--all"),
                      QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                      QString::number(m_process.processId()), QStringLiteral("--name"),
                      u'^' + QRegularExpression::escape(title) + u'$'});
        search.waitForFinished();
        QList<WId> windows;
        for (const QByteArray& line : search.readAllStandardOutput().split('\n')) {
            if (!line.isEmpty())
                windows << line.toULongLong();
        }
        return windows;
    }

    // The one window with this title; 0 while there is none, or more than one.
    WId Window(const QString& title) const {
        const QList<WId> windows = Windows(title);
        return windows.size() == 1 ? windows.first() : 0;
    }

    // Presses key in window, given the keyboard focus first, as a click on it would.
    static bool Key(WId window, const QString& key) {
        return QProcess::execute(QStringLiteral("xdotool"),
                                 {QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                                  QString::number(window), QStringLiteral("key"), key}) == 0;
    }

    // What the window shows on the screen now.
    static QImage Grab(WId window) {
        return QGuiApplication::primaryScreen()->grabWindow(window).toImage();
    }

    // The instruction pages left with Esc: the main window, or 0 if it did not come.
    WId SkipInstructions() {
        WId page = 0;
        if (!QTest::qWaitFor([&] { return (page = Window(QStringLiteral("Instructions"))); }) ||
            !Key(page, QStringLiteral("Escape")))
            return 0;
        WId main = 0;
        return QTest::qWaitFor([&] { return (main = Window(QStringLiteral("Quellix"))); }) ? main
                                                                                           : 0;
    }

    void Signal(int signal) const { ::kill(static_cast<pid_t>(m_process.processId()), signal); }

    // Waits for the program to end by itself; false if it does not within a minute.
    bool Ended() {
        if (!m_process.waitForFinished(60000))
            return false;
        m_strErrors = QString::fromUtf8(m_process.readAllStandardError());
        return m_process.exitStatus() == QProcess::NormalExit;
    }

    int ExitCode() const { return m_process.exitCode(); }
    // What it wrote to stderr, once it has ended.
    const QString& Errors() const { return m_strErrors; }

private:
    QString m_strProgram;
    QTemporaryDir m_home;
    QProcess m_process;
    QString m_strErrors;
};

// Pixels of the pure green that marks the correct answer.
inline int GreenMarkPixels(const QImage& image) {
    int green = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            green += image.pixel(x, y) == qRgb(0, 255, 0);
    }
    return green;
}
