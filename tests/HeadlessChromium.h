#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <unistd.h>

// Headless chromium's options: a frame page of a test's own reads the report it frames from
// file:, and its sandbox does not start as root.
inline QStringList ChromiumOptions() {
    QStringList options{QStringLiteral("--headless"), QStringLiteral("--disable-gpu"),
                        QStringLiteral("--disable-background-networking"),
                        QStringLiteral("--allow-file-access-from-files"),
                        QStringLiteral("--virtual-time-budget=10000")};
    if (geteuid() == 0)
        options << QStringLiteral("--no-sandbox");
    return options;
}

inline QString ChromiumPath() {
    return QStandardPaths::findExecutable(QStringLiteral("chromium"));
}

// The DOM of a page once it has loaded, as chromium dumps it; empty when chromium failed.
inline QString ChromiumDom(const QString& page) {
    QProcess chromium;
    chromium.start(ChromiumPath(), ChromiumOptions() << QStringLiteral("--dump-dom")
                                                     << QUrl::fromLocalFile(page).toString());
    if (!chromium.waitForFinished(180000) || chromium.exitCode() != 0)
        return {};
    return QString::fromUtf8(chromium.readAllStandardOutput());
}
