#include "AppendFile.h"

#include "common/SystemErrorText.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// How often a lock held by another program is asked for again.
constexpr std::chrono::milliseconds kLockPoll(20);

// What a path names when it is not a regular file, by the type bits of its mode.
struct SFileType {
    mode_t type;
    const char* reason;
};

const SFileType kNotRegular[] = {
    {S_IFIFO, QT_TRANSLATE_NOOP("CAppendFile", "it is a named pipe (FIFO), not a regular file")},
    {S_IFCHR, QT_TRANSLATE_NOOP("CAppendFile", "it is a device, not a regular file")},
    {S_IFBLK, QT_TRANSLATE_NOOP("CAppendFile", "it is a device, not a regular file")},
    {S_IFSOCK, QT_TRANSLATE_NOOP("CAppendFile", "it is a socket, not a regular file")},
    {S_IFDIR, QT_TRANSLATE_NOOP("CAppendFile", "it is a folder, not a regular file")},
};

// The folder of a path, byte for byte as the command line gave it.
QByteArray Folder(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// A new file's name lives in its folder: without syncing the folder a power cut can lose it.
int SyncFolder(const QByteArray& path) {
    const int fd = ::open(Folder(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // Some file systems cannot sync a folder; they keep its names some other way.
    const int error = ::fsync(fd) != 0 && errno != EINVAL ? errno : 0;
    ::close(fd);
    return error;
}

// Opens the regular file at path for reading and appending, creating it if it is missing.
// O_NONBLOCK: a FIFO without a reader would otherwise hold open() for ever.
int OpenRegular(const QByteArray& path, bool& created) {
    constexpr int kFlags = O_RDWR | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    for (;;) {
        created = false;
        int fd = ::open(path.constData(), kFlags);
        if (fd < 0 && errno == ENOENT) {
            fd = ::open(path.constData(), kFlags | O_CREAT | O_EXCL, 0666);
            created = fd >= 0;
            // Another program made it in between.
            if (fd < 0 && errno == EEXIST)
                continue;
        }
        return fd;
    }
}

// Writes all of bytes unless the system refuses; one write() unless it stores only a part.
qint64 WriteAll(int fd, const QByteArray& bytes, int& error) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            break;
        }
        done += n;
    }
    return done;
}

} // namespace

QString NotRegularReason(mode_t mode) {
    for (const SFileType& type : kNotRegular) {
        if ((mode & S_IFMT) == type.type)
            return CAppendFile::tr(type.reason);
    }
    return CAppendFile::tr("it is not a regular file");
}

CAppendFile::CAppendFile(const QString& path) : m_path(QFile::encodeName(path)) {}

CAppendFile::~CAppendFile() {
    Close();
}

void CAppendFile::Close() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

QString CAppendFile::Open() {
    Close();
    // A device is never opened: opening some of them already does something.
    struct stat status {};
    if (::stat(m_path.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return NotRegularReason(status.st_mode);
    bool created = false;
    m_fd = OpenRegular(m_path, created);
    if (m_fd < 0)
        return SystemErrorText(errno);
    // The path may have been replaced by something else since the stat() above.
    if (::fstat(m_fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const QString reason = NotRegularReason(status.st_mode);
        Close();
        return reason;
    }
    if (const int error = created ? SyncFolder(m_path) : 0; error != 0) {
        Close();
        return SystemErrorText(error);
    }
    return {};
}

QString CAppendFile::Lock(int waitMs) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    // Polled rather than waited for, so that a lock that is never let go costs only waitMs.
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return SystemErrorText(errno);
        if (Clock::now() >= deadline)
            return tr("another program keeps the file locked");
        std::this_thread::sleep_for(kLockPoll);
    }
    return {};
}

void CAppendFile::Unlock() {
    ::flock(m_fd, LOCK_UN);
}

QString CAppendFile::Replaced() const {
    struct stat open {};
    struct stat named {};
    if (::fstat(m_fd, &open) != 0)
        return SystemErrorText(errno);
    // Rows written to a file that was removed or renamed would be lost without a word.
    if (::stat(m_path.constData(), &named) != 0 || named.st_dev != open.st_dev ||
        named.st_ino != open.st_ino)
        return tr("the file was removed or replaced");
    return {};
}

qint64 CAppendFile::Size(QString& reason) {
    struct stat status {};
    if (::fstat(m_fd, &status) != 0) {
        reason = SystemErrorText(errno);
        return -1;
    }
    return status.st_size;
}

QByteArray CAppendFile::Read(qint64 offset, qint64 length, QString& reason) {
    QByteArray bytes(length, Qt::Uninitialized);
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = ::pread(m_fd, bytes.data() + done, length - done, offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            reason = SystemErrorText(errno);
        if (n <= 0)
            break;
        done += n;
    }
    bytes.truncate(done);
    return bytes;
}

qint64 CAppendFile::Append(const QByteArray& bytes, QString& reason) {
    int error = 0;
    const qint64 written = WriteAll(m_fd, bytes, error);
    if (error != 0)
        reason = SystemErrorText(error);
    return written;
}

QString CAppendFile::Truncate(qint64 length) {
    while (::ftruncate(m_fd, length) != 0) {
        if (errno != EINTR)
            return SystemErrorText(errno);
    }
    return {};
}

QString CAppendFile::Sync() {
    return ::fsync(m_fd) == 0 ? QString() : SystemErrorText(errno);
}
