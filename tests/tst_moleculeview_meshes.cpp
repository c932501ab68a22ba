// The spheres and rods the view keeps as meshes in its context draw what GLU's quadrics draw,
// frame by frame. Runs under Xvfb with Mesa.

#include "ViewPicture.h"

#include "trials/TrialTable.h"
#include "view/MeshCache.h"
#include "view/MoleculeView.h"

#include <QtTest>

#include <algorithm>
#include <cstdlib>

using namespace picture;

namespace {

const QSize kSize(800, 600);

// The meshes reach the screen through a different float path than GLU's vertex calls: unit
// positions scaled by the matrix rather than multiplied out by GLU, normals brought back to unit
// length by GL. Shading may round a channel one or two steps the other way ...
constexpr int kChannelTolerance = 2;
// ... and a vertex or a depth that lands a hair elsewhere can move an outline, or the line where
// a rod enters a sphere, across a pixel centre. Such a pixel takes a colour from either side of
// the line, so each of its channels lies within what GLU's frame spans in the pixel's 3 x 3
// neighbourhood. Where a sphere's front and back faces meet at its outline their depths are all
// but equal, and GLU, drawing both, now and then lets a back face win a pixel there; the meshes
// leave the back faces out, so that pixel shows the front face's shade instead. Such a pixel
// lies on an outline of GLU's frame: a neighbour differs from it by more than shading changes
// from one pixel to the next. A wrong shade inside a surface is neither; only a few of either
// are allowed.
constexpr int kMaxSilhouettePixels = 8;
constexpr int kOutlineStep = 24;

bool Close(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= kChannelTolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= kChannelTolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= kChannelTolerance;
}

bool WithinNeighbourhood(const QImage& image, int x, int y, QRgb colour) {
    int low[3] = {255, 255, 255};
    int high[3] = {0, 0, 0};
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p(x + dx, y + dy);
            if (!image.rect().contains(p))
                continue;
            const QRgb c = image.pixel(p);
            const int channels[3] = {qRed(c), qGreen(c), qBlue(c)};
            for (int i = 0; i < 3; ++i) {
                low[i] = std::min(low[i], channels[i]);
                high[i] = std::max(high[i], channels[i]);
            }
        }
    }
    const int channels[3] = {qRed(colour), qGreen(colour), qBlue(colour)};
    for (int i = 0; i < 3; ++i) {
        if (channels[i] < low[i] - kChannelTolerance || channels[i] > high[i] + kChannelTolerance)
            return false;
    }
    return true;
}

bool OnOutline(const QImage& image, int x, int y) {
    const QRgb centre = image.pixel(x, y);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p(x + dx, y + dy);
            if (!image.rect().contains(p))
                continue;
            const QRgb c = image.pixel(p);
            if (std::max({std::abs(qRed(c) - qRed(centre)), std::abs(qGreen(c) - qGreen(centre)),
                          std::abs(qBlue(c) - qBlue(centre))}) > kOutlineStep)
                return true;
        }
    }
    return false;
}

} // namespace

class TestMoleculeViewMeshes : public QObject {
    Q_OBJECT

private slots:
    void meshesDrawWhatGluDraws_data() {
        QTest::addColumn<QString>("trial");
        QTest::addColumn<double>("angleX");
        QTest::addColumn<double>("angleY");
        QTest::addColumn<float>("zoom");
        QTest::newRow("isopropylidenecyclohexane, cage and rods")
            << "Isopropylidenecyclohexane Atom" << 20.0 << 35.0 << -10.0f;
        QTest::newRow("3,4-dimethyl-1-pentene")
            << "3,4-dimethyl-1-pentene Atom" << -30.0 << 70.0 << -10.0f;
        QTest::newRow("benzonitrile, close up") << "Benzonitrile Atom A" << 10.0 << -20.0 << -4.0f;
        QTest::newRow("water, highlighted rods") << "Water Angle" << -90.0 << 0.0 << -2.0f;
        // Zoomed in until the near plane cuts the carbon open: its inside shows, so none of its
        // back faces may be left out.
        QTest::newRow("methane, carbon cut open") << "Methane Angle" << 0.0 << 0.0 << -0.15f;
        QTest::newRow("methane, eye at the carbon") << "Methane Angle" << 0.0 << 0.0 << -0.1f;
        for (int i = 0; i < kTrialCount; ++i) {
            const QString name = QString::fromUtf16(Trial(i).trialName);
            QTest::newRow(qPrintable(name)) << name << 20.0 << 35.0 + 37.0 * i << -10.0f;
        }
    }
    void meshesDrawWhatGluDraws() {
        QFETCH(QString, trial);
        QFETCH(double, angleX);
        QFETCH(double, angleY);
        QFETCH(float, zoom);
        CMoleculeView view;
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.resize(kSize);
        view.BuildTrial(FindTrial(trial));
        TurnStart(view, angleX, angleY);
        view.SetZoom(zoom);
        view.UseMeshes(false);
        view.show();
        QVERIFY(view.isValid());

        const QImage glu = Grab(view);
        QVERIFY(view.Meshes());
        QCOMPARE(view.Meshes()->Size(), std::size_t(0));
        view.UseMeshes(true);
        const QImage cached = Grab(view);
        QVERIFY(view.Meshes()->Size() > 0);
        QCOMPARE(cached.size(), glu.size());
        QVERIFY(Count(glu, [](QRgb c) { return !IsBackground(c); }) > 1000);

        int silhouette = 0;
        for (int y = 0; y < glu.height(); ++y) {
            for (int x = 0; x < glu.width(); ++x) {
                const QRgb c = cached.pixel(x, y);
                if (Close(c, glu.pixel(x, y)))
                    continue;
                QVERIFY2(WithinNeighbourhood(glu, x, y, c) || OnOutline(glu, x, y),
                         qPrintable(QStringLiteral("(%1, %2): %3 where GLU draws %4")
                                        .arg(x)
                                        .arg(y)
                                        .arg(Describe(c), Describe(glu.pixel(x, y)))));
                ++silhouette;
            }
        }
        qInfo("%d pixels on moved silhouettes", silhouette);
        QVERIFY2(silhouette <= kMaxSilhouettePixels, qPrintable(QString::number(silhouette)));
    }
};

QTEST_MAIN(TestMoleculeViewMeshes)
#include "tst_moleculeview_meshes.moc"
