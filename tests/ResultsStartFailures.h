#pragma once

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace ResultsStart {

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A socket's name stays in its folder after the socket is closed.
inline bool MakeSocket(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (name.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::copy(name.cbegin(), name.cend(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound;
}

} // namespace ResultsStart

// Results files that the program refuses at the start, with the reason (in the C locale for the
// system's). folder is an existing, writable folder of the test's own; the files are made in it.
inline void AddResultsStartFailureRows(const QString& folder) {
    using namespace ResultsStart;
    const QDir dir(folder);
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    const QString notRegular = QStringLiteral("it is a %1, not a regular file");
    const QString foreign =
        QStringLiteral("its first line is not the header of a Quellix results file");

    QTest::newRow("missing folder")
        << dir.filePath(QStringLiteral("no-such-folder/r.csv")) << "No such file or directory";
    QTest::newRow("a folder") << folder << notRegular.arg(QStringLiteral("folder"));
    QTest::newRow("no permission") << "/proc/sys/kernel/ostype"
                                   << "Permission denied";
    QTest::newRow("a full device") << "/dev/full" << notRegular.arg(QStringLiteral("device"));
    QTest::newRow("/dev/null") << "/dev/null" << notRegular.arg(QStringLiteral("device"));

    const QString fifo = dir.filePath(QStringLiteral("fifo.csv"));
    if (!QFile::exists(fifo) && ::mkfifo(QFile::encodeName(fifo).constData(), 0666) != 0)
        qFatal("cannot make a FIFO");
    QTest::newRow("a FIFO") << fifo << notRegular.arg(QStringLiteral("named pipe (FIFO)"));
    const QString socket = dir.filePath(QStringLiteral("socket.csv"));
    if (!QFile::exists(socket) && !MakeSocket(socket))
        qFatal("cannot make a socket");
    QTest::newRow("a socket") << socket << notRegular.arg(QStringLiteral("socket"));

    // Someone else's files: the teacher meant another one.
    const struct {
        const char* name;
        QByteArray bytes;
    } kForeign[] = {
        {"another header", QByteArrayLiteral("name,score\r\nJo,3\r\n")},
        {"binary", QByteArrayLiteral("\x89PNG\r\n\x1a\n\0\0\0\rIHDR")},
        {"a byte order mark, then another header", QByteArrayLiteral("\xEF\xBB\xBFname,score\n")},
        {"a blank line, then rows", QByteArrayLiteral("\r\nx,,1,t,0,a,angle,90°,90°,1,1.000\r\n")},
    };
    for (const auto& file : kForeign) {
        const QString path = dir.filePath(QString::fromLatin1(file.name) + QStringLiteral(".csv"));
        if (!WriteFile(path, file.bytes))
            qFatal("cannot write %s", qPrintable(path));
        QTest::newRow(file.name) << path << foreign;
    }

    // A row cut off inside quotes: the next row would be read as the rest of its text. A quote
    // opened and closed again, across a line break, is whole.
    const QByteArray header = QByteArrayLiteral(
        "session,student,answer,time,trial,trial_name,question,correct_answer,chosen_answer,"
        "correct,response_s\r\n");
    const QByteArray row = QByteArrayLiteral(
        "2026-03-02T09:00:00.000+01:00,\"Doe,\r\nJo\",1,2026-03-02T09:00:05.000+01:00,83,"
        "Water Angle,angle,109°,120°,0,1.500\r\n");
    const QString cut = dir.filePath(QStringLiteral("cut.csv"));
    if (!WriteFile(cut, header + row + row.left(row.indexOf("Water")) + "\"Cis-1,2-dibro"))
        qFatal("cannot write %s", qPrintable(cut));
    const QString latin = dir.filePath(QStringLiteral("windows-1252.csv"));
    if (!WriteFile(latin, header + row + QByteArray(row).replace("Jo", "Zo\xEB M\xFCller")))
        qFatal("cannot write %s", qPrintable(latin));
    QTest::newRow("saved as Windows-1252")
        << latin
        << "its line 4 is not UTF-8: a spreadsheet may have saved it in another "
           "character set";
    QTest::newRow("a row cut off inside quotes")
        << cut
        << "its last row, on line 4, ends inside quotes, and would hide the rows added "
           "after it";
}
