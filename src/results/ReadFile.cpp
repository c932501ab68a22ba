/*
 * Checks the file type by path before opening and again on the open descriptor, then hands the
 * descriptor to the QFile.
 */
#include "ReadFile.h"

#include "AppendFile.h"
#include "common/SystemErrorText.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString OpenRegularForReading(const QString& path, QFile& file) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    // A failed stat() is passed over here, as open() then reports the reason, such as a missing
    // file.
    if (::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return NotRegularReason(status.st_mode);
    // O_NONBLOCK: the path may have become a FIFO since the stat() above.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return SystemErrorText(errno);
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return NotRegularReason(status.st_mode);
    }
    // From success on, file owns the descriptor and closes it.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    return {};
}
