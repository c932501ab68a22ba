// How the molecule view lights what it draws: each element, the cage and both kinds of bond in
// their own colour, and the light from the upper left front, fixed to the viewer. The expected
// colours come from the material table and OpenGL's lighting, not from earlier frames. Runs under
// Xvfb with Mesa.

#include "ViewPicture.h"

#include "scene/Element.h"

#include <QtTest>

using namespace picture;

namespace {

const QSize kSize(400, 400);
// 8-bit rounding and half a pixel of slope on the smallest sphere.
constexpr int kColourTolerance = 6;

enum class EPart { kAtom, kCage, kBond, kHighlightBond };

// A bond across the view, at right angles to the light, so that one line along it faces the
// light squarely.
const QVector3D kBondAxis = QVector3D(1.0f, 0.70710677f, 0.0f).normalized();

// Puts one part at the origin and returns its drawn radius.
double AddPart(CMolecule& molecule, EPart part, int element) {
    switch (part) {
    case EPart::kAtom:
        molecule.m_dScale = 0.15;
        AddAtom(molecule.ElementList(element), {}, molecule.ElementRadius(element));
        return molecule.m_dScale * molecule.ElementRadius(element);
    case EPart::kCage:
        molecule.m_dScale = 0.15;
        AddAtom(molecule.m_listHighlightAtoms, {}, molecule.m_dRadiusC);
        return kCageScale * molecule.m_dScale * molecule.m_dRadiusC;
    case EPart::kBond:
    case EPart::kHighlightBond:
        molecule.m_dScale = 1.0;
        AddRod(part == EPart::kBond ? molecule.m_listRods : molecule.m_listHighlightRods,
               -0.4f * kBondAxis, 0.4f * kBondAxis);
        return kRodRadius * molecule.m_dScale;
    }
    return 0.0;
}

// The brightest pixel within radius pixels of p.
QRgb Brightest(const QImage& image, QPointF p, int radius) {
    QRgb best = qRgb(0, 0, 0);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QRgb c = PixelAt(image, p + QPointF(dx, dy));
            if (qRed(c) + qGreen(c) + qBlue(c) > qRed(best) + qGreen(best) + qBlue(best))
                best = c;
        }
    }
    return best;
}

bool IsWhite(QRgb c) {
    return std::min({qRed(c), qGreen(c), qBlue(c)}) >= 250;
}

} // namespace

class TestMoleculeViewShading : public QObject {
    Q_OBJECT

private slots:
    // Where the surface faces the light it shows ambient plus full diffuse light (the brightest
    // lit colour); where it faces the viewer, ambient plus half of it (the plain hue, unclamped).
    // Both normals lie 30° from the specular direction, where a shininess of 64 leaves nothing.
    void partsShowTheirMaterial_data() {
        QTest::addColumn<EPart>("part");
        QTest::addColumn<int>("element");
        QTest::addColumn<QVector3D>("material");
        QTest::newRow("hydrogen, orange") << EPart::kAtom << int(kHydrogen) << QVector3D(1, 0.5, 0);
        QTest::newRow("carbon, teal") << EPart::kAtom << int(kCarbon) << QVector3D(0, 0.75, 0.75);
        QTest::newRow("nitrogen, blue") << EPart::kAtom << int(kNitrogen) << QVector3D(0, 0.5, 1);
        QTest::newRow("oxygen, pink") << EPart::kAtom << int(kOxygen) << QVector3D(1, 0.5, 0.5);
        QTest::newRow("bromine, brown") << EPart::kAtom << int(kBromine) << QVector3D(0.5, 0.25, 0);
        QTest::newRow("highlight sphere, white") << EPart::kCage << -1 << QVector3D(1, 1, 1);
        QTest::newRow("bond, red") << EPart::kBond << -1 << QVector3D(1, 0, 0);
        QTest::newRow("highlighted bond, white")
            << EPart::kHighlightBond << -1 << QVector3D(1, 1, 1);
    }
    void partsShowTheirMaterial() {
        QFETCH(EPart, part);
        QFETCH(int, element);
        QFETCH(QVector3D, material);
        const auto view = MakeView(kSize);
        QVERIFY(view->isValid());
        const double radius = AddPart(view->Molecule(), part, element);
        const QImage image = Grab(*view);

        // The cage has lines only, at most half a slice from any point: look around the spot.
        const int search = part == EPart::kCage ? 8 : 0;
        const QRgb facingLight =
            Brightest(image, Project(Eye(float(radius) * kLight), kSize), search);
        const QVector3D brightest = Lit(material, 1.0);
        QVERIFY2(Near(facingLight, brightest, kColourTolerance),
                 qPrintable(Describe(facingLight) + " expected " + Describe(brightest)));
        if (part == EPart::kCage)
            return;
        const QRgb facingViewer = PixelAt(image, Project(Eye(float(radius) * kToViewer), kSize));
        const QVector3D hue = Lit(material, QVector3D::dotProduct(kToViewer, kLight));
        QVERIFY2(Near(facingViewer, hue, kColourTolerance),
                 qPrintable(Describe(facingViewer) + " expected " + Describe(hue)));
    }

    // The specular spot sits where the surface's normal halves the angle between the light and
    // the viewer: up and to the left of the centre. Where the surface turns away from the light
    // (lower right) only the ambient light is left. Both stay put, whatever way the molecule is
    // turned, because the light is fixed to the viewer.
    void lightIsUpperLeftFront_data() {
        QTest::addColumn<double>("startX");
        QTest::addColumn<double>("startY");
        QTest::addColumn<double>("stepY");
        QTest::addColumn<double>("runningZ");
        QTest::newRow("home") << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("turned 90° about its own x axis") << 90.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("turned 150° about its own y axis") << 0.0 << 150.0 << 0.0 << 0.0;
        QTest::newRow("turned 120° by a step to the right") << 0.0 << 0.0 << 120.0 << 0.0;
        QTest::newRow("rolled 45° and turned 60°") << 0.0 << 60.0 << 0.0 << 45.0;
    }
    void lightIsUpperLeftFront() {
        QFETCH(double, startX);
        QFETCH(double, startY);
        QFETCH(double, stepY);
        QFETCH(double, runningZ);
        const auto view = MakeView(kSize);
        QVERIFY(view->isValid());
        const QVector3D pink(1.0f, 0.5f, 0.5f);
        const double radius = AddPart(view->Molecule(), EPart::kAtom, kOxygen);
        SOrientation pose;
        pose.angles = {0.0, 0.0, runningZ};
        pose.start = {startX, startY, 0.0};
        view->SetOrientation(pose);
        view->Step(EAxis::kY, stepY);
        const QImage image = Grab(*view);

        const QVector3D halfway = (kLight + kToViewer).normalized();
        const QPointF expectedSpot = Project(Eye(float(radius) * halfway), kSize);
        const QPointF spot = Centroid(image, IsWhite);
        QVERIFY2(QLineF(spot, expectedSpot).length() <= 1.5,
                 qPrintable(QStringLiteral("spot at %1, %2; expected %3, %4")
                                .arg(spot.x())
                                .arg(spot.y())
                                .arg(expectedSpot.x())
                                .arg(expectedSpot.y())));

        const QVector3D awayFromLight(0.5f, -0.70710677f, 0.5f); // faces the viewer, lower right
        const QRgb dark = PixelAt(image, Project(Eye(float(radius) * awayFromLight), kSize));
        QVERIFY2(Near(dark, Lit(pink, 0.0), kColourTolerance),
                 qPrintable(Describe(dark) + " expected " + Describe(Lit(pink, 0.0))));
    }
};

QTEST_MAIN(TestMoleculeViewShading)
#include "tst_moleculeview_shading.moc"
