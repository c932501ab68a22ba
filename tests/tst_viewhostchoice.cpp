/*
 * Checks the choice of view host in two halves. A table feeds platform, context ability, request
 * and compositor name straight into ViewHostFor, so no display is needed for it. The other tests
 * point the Wayland environment variables at a temporary folder and ask WaylandCompositorProgram
 * who serves the socket there, first with a listener in this process, then with none. Those
 * variables outlive a test function, so each test that depends on them sets both again.
 */
#include "view/ViewHostChoice.h"
#include "view/WaylandCompositor.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A listening Unix socket at a path, as a compositor's.
struct SListener {
    // The zeroed address supplies the NUL that ends the path, since only the path's own bytes are
    // copied in.
    explicit SListener(const QByteArray& path) : fd(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), path.size());
        // Once listening, the kernel completes a client's connect with no accept call, so a single
        // thread can be both server and client.
        listening = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                    listen(fd, 1) == 0;
    }
    // Closing leaves the socket's file behind; the temporary folder, declared before the listener
    // and so destroyed after it, removes it.
    ~SListener() { close(fd); }
    int fd;
    bool listening = false;
};

} // namespace

Q_DECLARE_METATYPE(EViewHost)

class TestViewHostChoice : public QObject {
    Q_OBJECT

private slots:
    void rule_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("canMakeContext");
        QTest::addColumn<QByteArray>("asked");
        QTest::addColumn<QString>("compositor");
        QTest::addColumn<EViewHost>("host");
        const auto window = EViewHost::kWindow, widget = EViewHost::kWidget;
        QTest::newRow("X11") << "xcb" << true << QByteArray() << QString() << window;
        QTest::newRow("X11, widget asked")
            << "xcb" << true << QByteArray("widget") << QString() << widget;
        // A value that names no host leaves the default in place.
        QTest::newRow("X11, something else asked")
            << "xcb" << true << QByteArray("glass") << QString() << window;
        QTest::newRow("sway") << "wayland" << true << QByteArray() << "sway" << window;
        QTest::newRow("GNOME") << "wayland" << true << QByteArray() << "gnome-shell" << window;
        QTest::newRow("compositor unknown")
            << "wayland" << true << QByteArray() << QString() << window;
        // Under weston the default is the widget, but the next row shows that an explicit request
        // overrides it.
        QTest::newRow("weston") << "wayland" << true << QByteArray() << "weston" << widget;
        QTest::newRow("weston, window asked")
            << "wayland" << true << QByteArray("window") << "weston" << window;
        QTest::newRow("sway, widget asked")
            << "wayland" << true << QByteArray("widget") << "sway" << widget;
        // Here and in the next row the request loses: neither offscreen nor without a context can
        // "window" be had.
        QTest::newRow("offscreen, window asked")
            << "offscreen" << true << QByteArray("window") << QString() << widget;
        QTest::newRow("no context, window asked")
            << "xcb" << false << QByteArray("window") << QString() << widget;
    }
    void rule() {
        QFETCH(QString, platform);
        QFETCH(bool, canMakeContext);
        QFETCH(QByteArray, asked);
        QFETCH(QString, compositor);
        QFETCH(EViewHost, host);
        QCOMPARE(ViewHostFor({platform, canMakeContext, asked, compositor}), host);
    }

    // This process serves a socket where a Wayland display would be: it is the compositor found,
    // named as /proc names it, by the socket's name under XDG_RUNTIME_DIR or its whole path.
    void compositorIsTheSocketsServer_data() {
        QTest::addColumn<bool>("absolute");
        QTest::newRow("name under XDG_RUNTIME_DIR") << false;
        QTest::newRow("absolute path") << true;
    }
    void compositorIsTheSocketsServer() {
        QFETCH(bool, absolute);
        QTemporaryDir runtime;
        const QString path = runtime.filePath(QStringLiteral("wayland-7"));
        const SListener server(QFile::encodeName(path));
        QVERIFY(server.listening);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        qputenv("WAYLAND_DISPLAY", absolute ? QFile::encodeName(path) : "wayland-7");
        QFile comm(QStringLiteral("/proc/self/comm"));
        QVERIFY(comm.open(QIODevice::ReadOnly));
        // The kernel ends comm with a newline, hence the trimming, and cuts long names to 15
        // bytes, so the expected name is read from there and not from the executable's.
        QCOMPARE(WaylandCompositorProgram(), QString::fromLocal8Bit(comm.readAll()).trimmed());
    }

    void noCompositorWithoutItsSocket() {
        QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        qputenv("WAYLAND_DISPLAY", "wayland-7");
        QCOMPARE(WaylandCompositorProgram(), QString());
    }
};

// Without a GUI application no platform plugin loads, so the changed display variables cannot
// disturb the test's own start.
QTEST_GUILESS_MAIN(TestViewHostChoice)
#include "tst_viewhostchoice.moc"
