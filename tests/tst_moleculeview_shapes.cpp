// The shapes the molecule view draws: the wire-frame cage with its slices and stacks, round
// atoms and rods at their tessellation, rods pointing from their first end to their second, and
// nothing for a rod without length. Runs under Xvfb with Mesa.

#include "ViewPicture.h"

#include "scene/Element.h"

#include <QtTest>

using namespace picture;

namespace {

const QSize kSize(400, 400);
constexpr int kCageSlices = 32;
constexpr int kCageStacks = 16;

// Along a path of points, how many separate runs of pixels pass the test; a closed path counts
// a run across its start once.
int Runs(const QImage& image, const std::vector<QPointF>& path, const PixelTest& test,
         bool closed) {
    int runs = 0;
    bool previous = closed && test(PixelAt(image, path.back()));
    for (const QPointF& p : path) {
        const bool in = test(PixelAt(image, p));
        runs += in && !previous ? 1 : 0;
        previous = in;
    }
    return runs;
}

QPointF Polar(QPointF centre, double radius, double radians) {
    return centre + radius * QPointF(std::cos(radians), -std::sin(radians));
}

std::vector<QPointF> Circle(QPointF centre, double radius) {
    std::vector<QPointF> path;
    constexpr int kPoints = 4000;
    for (int i = 0; i < kPoints; ++i)
        path.push_back(Polar(centre, radius, 2.0 * kPi * i / kPoints));
    return path;
}

std::vector<QPointF> Ray(QPointF centre, double from, double to, double radians) {
    std::vector<QPointF> path;
    for (double r = from; r <= to; r += 0.25)
        path.push_back(Polar(centre, r, radians));
    return path;
}

// How far from the centre the outermost drawn pixel lies, in each of many directions.
std::vector<double> OutlineRadii(const QImage& image, QPointF centre, double reach) {
    std::vector<double> radii;
    for (int i = 0; i < 720; ++i) {
        const double a = 2.0 * kPi * i / 720;
        double outermost = 0.0;
        for (const QPointF& p : Ray(centre, 0.0, reach, a)) {
            if (!IsBackground(PixelAt(image, p)))
                outermost = QLineF(centre, p).length();
        }
        radii.push_back(outermost);
    }
    return radii;
}

} // namespace

class TestMoleculeViewShapes : public QObject {
    Q_OBJECT

private slots:
    // The cage around its atom, seen down its poles: each slice is a line from the centre
    // outwards, each stack boundary a circle. A black atom inside hides the cage's far side and
    // leaves only its near lines, which are lit at least by the ambient light.
    void cageHasItsSlicesAndStacks() {
        const auto view = MakeView(kSize);
        QVERIFY(view->isValid());
        CMolecule& molecule = view->Molecule();
        molecule.m_dScale = 0.3;
        view->SetMaterial(kCarbon, SMaterial{});
        AddAtom(molecule.m_listC, {}, molecule.m_dRadiusC);
        AddAtom(molecule.m_listHighlightAtoms, {}, molecule.m_dRadiusC);
        TurnStart(*view, 90.0, 0.0); // the pole on the y axis turned towards the viewer
        const QImage image = Grab(*view);

        const QPointF centre = Project(Eye({}), kSize);
        const double atom =
            OutlineRadius(molecule.m_dScale * molecule.m_dRadiusC, kHomeDistance, kSize);
        const double cage = kCageScale * molecule.m_dScale * molecule.m_dRadiusC;
        // The screen radius of the k-th circle of the cage's near half, from the pole.
        const auto ring = [&](int k) {
            const double polar = kPi * k / kCageStacks;
            const QVector3D p(float(cage * std::sin(polar)), 0.0f, float(cage * std::cos(polar)));
            return Project(Eye(p), kSize).x() - centre.x();
        };
        const auto isLine = [](QRgb c) { return std::max({qRed(c), qGreen(c), qBlue(c)}) > 20; };

        const double between = (ring(2) + ring(3)) / 2.0;
        QCOMPARE(Runs(image, Circle(centre, between), isLine, true), kCageSlices);

        // Outwards along a line halfway between two slices, over the black atom.
        const double gap = 2.0 * kPi / kCageSlices;
        double offset = 0.0; // where the slices start, found on the circle
        for (double a = 0.0; a < gap; a += gap / 64) {
            if (isLine(PixelAt(image, Polar(centre, between, a)))) {
                offset = a;
                break;
            }
        }
        const double from = ring(1) * 0.75;
        const double to = atom - 3.0;
        int rings = 0; // the near circles that lie over the atom: 1 to 5 of the 7
        for (int k = 1; k < kCageStacks / 2; ++k)
            rings += ring(k) > from && ring(k) < to ? 1 : 0;
        QCOMPARE(Runs(image, Ray(centre, from, to, offset + gap / 2), isLine, false), rings);
    }

    // The outline of an atom, and of a rod seen end-on, is round to within a pixel: the polygon
    // of the tessellation stays closer to the circle than that.
    void roundAtTheirTessellation_data() {
        QTest::addColumn<bool>("rod");
        QTest::addColumn<double>("startX");
        QTest::newRow("atom seen from the side") << false << 0.0;
        QTest::newRow("atom seen down its poles") << false << 90.0;
        QTest::newRow("rod seen end-on") << true << 0.0;
    }
    void roundAtTheirTessellation() {
        QFETCH(bool, rod);
        QFETCH(double, startX);
        const auto view = MakeView(kSize);
        QVERIFY(view->isValid());
        CMolecule& molecule = view->Molecule();
        double expected = 0.0;
        const QPointF centre = Project(Eye({}), kSize);
        if (rod) {
            molecule.m_dScale = 3.0;
            const float radius = float(kRodRadius * molecule.m_dScale);
            AddRod(molecule.m_listRods, {0, 0, -0.3f}, {0, 0, 0.3f});
            expected = Project(Eye({radius, 0, 0.3f}), kSize).x() - centre.x();
        } else {
            molecule.m_dScale = 0.3;
            AddAtom(molecule.m_listC, {}, molecule.m_dRadiusC);
            expected = OutlineRadius(molecule.m_dScale * molecule.m_dRadiusC, kHomeDistance, kSize);
        }
        TurnStart(*view, startX, 0.0);
        const std::vector<double> radii = OutlineRadii(Grab(*view), centre, expected * 1.3);
        const auto [lo, hi] = std::minmax_element(radii.begin(), radii.end());
        QVERIFY2(
            *lo >= expected - 1.0 && *hi <= expected + 1.0,
            qPrintable(
                QStringLiteral("outline %1 to %2, expected %3").arg(*lo).arg(*hi).arg(expected)));
    }

    // A rod from the centre lies wholly on the side of its second end, for both senses along
    // each axis; along z it is seen with the molecule turned.
    void rodPointsToItsSecondEnd_data() {
        QTest::addColumn<QVector3D>("direction");
        QTest::addColumn<double>("startX");
        QTest::addColumn<double>("startY");
        QTest::addColumn<QPointF>("onScreen"); // pixels: x to the right, y down
        QTest::newRow("+x: right") << QVector3D(1, 0, 0) << 0.0 << 0.0 << QPointF(1, 0);
        QTest::newRow("-x: left") << QVector3D(-1, 0, 0) << 0.0 << 0.0 << QPointF(-1, 0);
        QTest::newRow("+y: up") << QVector3D(0, 1, 0) << 0.0 << 0.0 << QPointF(0, -1);
        QTest::newRow("-y: down") << QVector3D(0, -1, 0) << 0.0 << 0.0 << QPointF(0, 1);
        QTest::newRow("+z, turned 90° about y: right")
            << QVector3D(0, 0, 1) << 0.0 << 90.0 << QPointF(1, 0);
        QTest::newRow("-z, turned 90° about y: left")
            << QVector3D(0, 0, -1) << 0.0 << 90.0 << QPointF(-1, 0);
        QTest::newRow("+z, turned 90° about x: down")
            << QVector3D(0, 0, 1) << 90.0 << 0.0 << QPointF(0, 1);
        QTest::newRow("-z, turned 90° about x: up")
            << QVector3D(0, 0, -1) << 90.0 << 0.0 << QPointF(0, -1);
    }
    void rodPointsToItsSecondEnd() {
        QFETCH(QVector3D, direction);
        QFETCH(double, startX);
        QFETCH(double, startY);
        QFETCH(QPointF, onScreen);
        const auto view = MakeView(kSize);
        QVERIFY(view->isValid());
        view->Molecule().m_dScale = 0.25;
        const float length = 0.4f;
        AddRod(view->Molecule().m_listRods, {}, length * direction);
        TurnStart(*view, startX, startY);
        const QImage image = Grab(*view);

        const QPointF centre = Project(Eye({}), kSize);
        const double projected = Project(Eye({length, 0, 0}), kSize).x() - centre.x();
        double nearest = projected;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!IsBackground(image.pixel(x, y))) {
                    const QPointF d = QPointF(x + 0.5, y + 0.5) - centre;
                    nearest = std::min(nearest, QPointF::dotProduct(d, onScreen));
                }
            }
        }
        const QPointF middle = Centroid(image, [](QRgb c) { return !IsBackground(c); }) - centre;
        const double along = QPointF::dotProduct(middle, onScreen);
        const double across = std::abs(middle.x() * onScreen.y() - middle.y() * onScreen.x());
        QVERIFY2(nearest >= -2.0, qPrintable(QString::number(nearest)));
        QVERIFY2(std::abs(along - projected / 2) <= 3.0 && across <= 2.0,
                 qPrintable(QStringLiteral("middle %1 along, %2 across; expected %3 along")
                                .arg(along)
                                .arg(across)
                                .arg(projected / 2)));
    }

    void rodWithoutLengthDrawsNothing() {
        const auto view = MakeView(kSize);
        QVERIFY(view->isValid());
        view->Molecule().m_dScale = 1.0;
        AddRod(view->Molecule().m_listRods, {0.1f, 0.1f, 0}, {0.1f, 0.1f, 0});
        QCOMPARE(Count(Grab(*view), [](QRgb c) { return !IsBackground(c); }), 0);
    }
};

QTEST_MAIN(TestMoleculeViewShapes)
#include "tst_moleculeview_shapes.moc"
