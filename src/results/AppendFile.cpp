#include "AppendFile.h"

#include "common/SystemErrorText.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

CAppendFile::CAppendFile(const QString& path) : m_path(QFile::encodeName(path)) {}

CAppendFile::~CAppendFile() {
    Close();
}

void CAppendFile::Close() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

QString CAppendFile::Open(const QByteArray& header) {
    Close();
    m_fd = ::open(m_path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (m_fd < 0)
        return SystemErrorText(errno);
    // Programs that start together on a new file must not both find it empty.
    if (::flock(m_fd, LOCK_EX) != 0) {
        const int error = errno;
        Close();
        return SystemErrorText(error);
    }
    struct stat status {};
    int error = 0;
    if (::fstat(m_fd, &status) != 0)
        error = errno;
    else if (status.st_size == 0 && WriteAll(m_fd, header, error) == header.size() &&
             ::fsync(m_fd) != 0)
        error = errno;
    ::flock(m_fd, LOCK_UN);
    if (error != 0) {
        Close();
        return SystemErrorText(error);
    }
    return {};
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

qint64 CAppendFile::Append(const QByteArray& bytes, QString& reason) {
    reason = Replaced();
    if (!reason.isEmpty()) {
        Close();
        return 0;
    }
    int error = 0;
    const qint64 written = WriteAll(m_fd, bytes, error);
    if (error == 0 && ::fsync(m_fd) != 0) {
        // Written but perhaps not kept: better a row twice than none.
        reason = SystemErrorText(errno);
        Close();
        return 0;
    }
    if (error != 0) {
        reason = SystemErrorText(error);
        Close();
    }
    return written;
}
