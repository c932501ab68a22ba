// A still molecule in the real main window while the window manager resizes it, on an X screen
// of its own under openbox, in the host the environment chooses (both are registered): the first
// frame at each new size that the X server shows has every atom round. The native host once
// stretched the old projection over the new size.
// Screenshots go to resize/ in the test's folder.

#include "DrillFixture.h"
#include "OwnScreen.h"
#include "ViewPicture.h"

#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

#include <queue>

namespace {

const char* const kChildVariable = "QUELLIX_VIEW_RESIZE_ON_OWN_SCREEN";

// Four atoms far apart, each alone in the picture, with no labels: nothing joins their outlines.
void ShowAtomsApart(CMoleculeView& view) {
    CMolecule& molecule = view.Molecule();
    ResetSceneDefaults(molecule);
    for (const QVector3D& at : {QVector3D(-5, -8, 0), QVector3D(5, -8, 0), QVector3D(-5, 8, 0),
                                QVector3D(5, 8, 0)})
        picture::AddAtom(molecule.m_listO, at, molecule.m_dRadiusO);
    molecule.Center();
    molecule.Normalize();
    view.ShowLabels(false);
    view.StopAnimation();
    view.update();
}

// The bounding boxes of the picture's separate shapes: 4-connected pixels that are not
// background.
QList<QRect> Shapes(const QImage& image) {
    QList<QRect> shapes;
    QList<bool> seen(qsizetype(image.width()) * image.height(), false);
    const auto index = [&image](QPoint p) { return qsizetype(p.y()) * image.width() + p.x(); };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QPoint start(x, y);
            if (seen[index(start)] || picture::IsBackground(image.pixel(start)))
                continue;
            QRect box;
            std::queue<QPoint> open;
            open.push(start);
            seen[index(start)] = true;
            while (!open.empty()) {
                const QPoint p = open.front();
                open.pop();
                box |= QRect(p, QSize(1, 1));
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + step;
                    if (image.rect().contains(q) && !seen[index(q)] &&
                        !picture::IsBackground(image.pixel(q))) {
                        seen[index(q)] = true;
                        open.push(q);
                    }
                }
            }
            shapes.append(box);
        }
    }
    return shapes;
}

QString Describe(const QList<QRect>& shapes) {
    QStringList boxes;
    for (const QRect& r : shapes)
        boxes.append(QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()));
    return boxes.join(QStringLiteral("; "));
}

// Four shapes, each as wide as high but for a pixel's rounding on either side.
bool AllRound(const QList<QRect>& shapes) {
    return shapes.size() == 4 && std::all_of(shapes.begin(), shapes.end(), [](const QRect& r) {
               return std::abs(r.width() - r.height()) <= 2;
           });
}

// What the X server shows of the view, the native view's own window included.
QImage OnScreen(const CMoleculeView& view) {
    const QPoint at = view.mapToGlobal(QPoint());
    return view.screen()
        ->grabWindow(0, at.x(), at.y(), view.width(), view.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

void Save(const QImage& shot, QSize window, bool native) {
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/resize/");
    QDir().mkpath(dir);
    shot.save(dir + QStringLiteral("%1x%2-%3.png")
                        .arg(window.width())
                        .arg(window.height())
                        .arg(native ? QStringLiteral("window") : QStringLiteral("widget")));
}

bool ResizeThroughTheWindowManager(const QWidget& window, QSize size) {
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("windowsize"), QStringLiteral("--sync"),
                              QString::number(window.winId()), QString::number(size.width()),
                              QString::number(size.height())}) == 0;
}

} // namespace

// The resizes, in the child process on its own screen.
class TestViewResizeOnOwnScreen : public QObject {
    Q_OBJECT

    QProcess m_windowManager;
    QTemporaryDir m_dir;

private slots:
    void initTestCase() {
        SDrillFixture::InitSettings();
        QVERIFY2(StartWindowManager(m_windowManager, m_dir), "openbox did not start");
    }

    void cleanupTestCase() { StopWindowManager(m_windowManager); }

    void firstFrameAfterAResizeIsRound_data() {
        QTest::addColumn<QSize>("from");
        QTest::addColumn<QSize>("to");
        QTest::newRow("wider and taller") << QSize(700, 500) << QSize(1150, 700);
        QTest::newRow("wider") << QSize(700, 500) << QSize(1150, 500);
        QTest::newRow("taller") << QSize(900, 500) << QSize(900, 800);
        QTest::newRow("smaller") << QSize(1150, 700) << QSize(700, 500);
    }
    void firstFrameAfterAResizeIsRound() {
        QFETCH(QSize, from);
        QFETCH(QSize, to);
        SDrillFixture f;
        CMoleculeView& view = f.View();
        ShowAtomsApart(view);
        QList<QSize> swappedAt;
        connect(&view, &CMoleculeView::frameSwapped, &view,
                [&swappedAt, &view] { swappedAt.append(view.size()); });
        for (const QSize& size : {from, to}) {
            swappedAt.clear();
            QVERIFY(ResizeThroughTheWindowManager(*f.frame, size));
            QTRY_VERIFY(f.frame->size() == size && swappedAt.contains(view.size()));
            const QImage shot = OnScreen(view);
            Save(shot, size, view.HostIsNative());
            const QList<QRect> shapes = Shapes(shot);
            QVERIFY2(AllRound(shapes), qPrintable(QStringLiteral("at %1x%2: ")
                                                      .arg(size.width())
                                                      .arg(size.height()) +
                                                  Describe(shapes)));
        }
    }
};

// The child on its screen, from the parent process.
class TestViewResize : public QObject {
    Q_OBJECT

private slots:
    void onItsOwnScreen() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
        const QString failure = FailureOnOwnScreen(QSize(1400, 1000), env);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

int main(int argc, char* argv[]) {
    return RunChildOrParent<TestViewResizeOnOwnScreen, TestViewResize>(argc, argv, kChildVariable);
}

#include "tst_viewresize.moc"
