#include "view/SurfacelessRenderer.h"
#include "view/TrialRenderer.h"

#include "trials/TrialTable.h"

#include <QtTest>

#include <cstdlib>

// The picture of a trial drawn without a display is the one the molecule view draws on screen:
// same molecule, camera, light, cage and labels, within what two contexts of Mesa may round
// differently.
namespace {

constexpr int kChannelTolerance = 8;
constexpr double kMostDifferentShare = 0.0001; // a few pixels; the two are the same today

double DifferentShare(const QImage& a, const QImage& b) {
    int different = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > kChannelTolerance ||
                std::abs(qGreen(p) - qGreen(q)) > kChannelTolerance ||
                std::abs(qBlue(p) - qBlue(q)) > kChannelTolerance)
                ++different;
        }
    }
    return double(different) / (a.width() * a.height());
}

} // namespace

Q_DECLARE_METATYPE(SRenderOptions)

class TestSurfacelessRender : public QObject {
    Q_OBJECT

private slots:
    void samePicture_data() {
        QTest::addColumn<QString>("trial");
        QTest::addColumn<SRenderOptions>("options");
        QTest::newRow("water angle, white rods") << "Water Angle" << SRenderOptions{};
        QTest::newRow("largest, cage, turned")
            << "Isopropylidenecyclohexane Atom" << SRenderOptions{true, 30.0, -40.0, 10.0};
        QTest::newRow("no labels") << "Ammonia Atom" << SRenderOptions{false, 0.0, 90.0, 0.0};
    }

    void samePicture() {
        QFETCH(QString, trial);
        QFETCH(SRenderOptions, options);
        const int index = FindTrial(trial);
        QVERIFY(index >= 0);
        const QSize size(240, 180);
        const QImage onScreen = RenderTrial(index, size, options);
        const QImage surfaceless = RenderTrialSurfaceless(index, size, options);
        QVERIFY(!onScreen.isNull());
        QVERIFY(!surfaceless.isNull());
        QCOMPARE(surfaceless.size(), onScreen.size());
        // Not a blank frame: the molecule covers part of the grey background.
        QImage background(size, QImage::Format_RGB32);
        background.fill(surfaceless.pixel(0, 0));
        QVERIFY(DifferentShare(surfaceless, background) > 0.01);
        const double share = DifferentShare(onScreen, surfaceless);
        if (share > kMostDifferentShare) {
            onScreen.save(QDir::temp().filePath(QStringLiteral("surfaceless-screen.png")));
            surfaceless.save(QDir::temp().filePath(QStringLiteral("surfaceless-egl.png")));
        }
        QVERIFY2(share <= kMostDifferentShare, qPrintable(QString::number(share)));
    }

    void outsideTheTable() {
        QVERIFY(RenderTrialSurfaceless(-1, QSize(10, 10)).isNull());
        QVERIFY(RenderTrialSurfaceless(kTrialCount, QSize(10, 10)).isNull());
        QVERIFY(RenderTrialSurfaceless(0, QSize()).isNull());
    }
};

QTEST_MAIN(TestSurfacelessRender)
#include "tst_surfacelessrender.moc"
