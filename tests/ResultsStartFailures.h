#pragma once

#include <QDir>
#include <QtTest>

// Places where a results file cannot be opened for appending, with the reason the system gives
// (in the C locale). folder is an existing, writable folder of the test's own.
inline void AddResultsStartFailureRows(const QString& folder) {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << QDir(folder).filePath(QStringLiteral("no-such-folder/r.csv"))
                                    << "No such file or directory";
    QTest::newRow("a directory") << folder << "Is a directory";
    QTest::newRow("no permission") << "/proc/sys/kernel/ostype"
                                   << "Permission denied";
    QTest::newRow("full disk") << "/dev/full"
                               << "No space left on device";
}
