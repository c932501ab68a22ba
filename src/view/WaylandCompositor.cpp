/*
 * Names the Wayland compositor by connecting to its socket, asking the kernel for the peer's
 * process id and reading that process's name from /proc.
 */
#include "WaylandCompositor.h"

#include <QFile>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QByteArray SocketPath() {
    const QByteArray name = qEnvironmentVariable("WAYLAND_DISPLAY", "wayland-0").toLocal8Bit();
    if (name.startsWith('/'))
        return name;
    return qgetenv("XDG_RUNTIME_DIR") + '/' + name;
}

// The process on the other end of the socket, or 0.
pid_t ServerOf(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path that fills the whole array is refused too, which leaves room for the closing zero
    // from the initialisation.
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return 0;
    std::memcpy(address.sun_path, path.constData(), path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return 0;
    ucred peer{};
    socklen_t length = sizeof peer;
    const bool known =
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0;
    close(fd);
    return known ? peer.pid : 0;
}

} // namespace

QString WaylandCompositorProgram() {
    const pid_t server = ServerOf(SocketPath());
    // Covers both a failed connection and a peer whose process id is not visible here.
    if (server <= 0)
        return {};
    QFile comm(QStringLiteral("/proc/%1/comm").arg(server));
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    // The kernel ends comm with a newline, which trimmed removes.
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
}
