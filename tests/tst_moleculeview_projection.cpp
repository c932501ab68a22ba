// The molecule view's projection: how large a normalised molecule appears at each zoom, as the
// field of view, the distance and the radii give it, and where the near plane cuts it. Runs under
// Xvfb with Mesa.

#include "ViewPicture.h"

#include <QtTest>

using namespace picture;

namespace {

void Zoom(CMoleculeView& view, int steps) {
    for (int i = 0; i < std::abs(steps); ++i)
        steps > 0 ? view.ZoomIn() : view.ZoomOut();
}

} // namespace

class TestMoleculeViewProjection : public QObject {
    Q_OBJECT

private slots:
    // Two hydrogen atoms, normalised as every trial is: centres at ±0.5, radius 1 · 0.1. Their
    // outer edges lie where the rays from the eye touch the spheres; at home zoom that is a
    // little more than half the view's height (the centres alone span 0.5 / 0.875 of it).
    void extent_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("zoomSteps");
        QTest::newRow("home, above each other") << QSize(400, 400) << true << 0;
        QTest::newRow("home, side by side in a wide view") << QSize(480, 300) << false << 0;
        QTest::newRow("home, above each other in a tall view") << QSize(300, 420) << true << 0;
        QTest::newRow("three steps in") << QSize(400, 400) << true << 3;
        QTest::newRow("three steps out") << QSize(400, 400) << true << -3;
    }
    void extent() {
        QFETCH(QSize, size);
        QFETCH(bool, vertical);
        QFETCH(int, zoomSteps);
        const auto view = MakeView(size);
        QVERIFY(view->isValid());
        CMolecule& molecule = view->Molecule();
        const QVector3D axis = vertical ? QVector3D(0, 1, 0) : QVector3D(1, 0, 0);
        for (const float end : {-5.0f, 5.0f})
            AddAtom(molecule.m_listH, end * axis + QVector3D(3, 2, 1), molecule.m_dRadiusH);
        molecule.Center();
        molecule.Normalize();
        QCOMPARE(molecule.m_dScale, 0.1);
        Zoom(*view, zoomSteps);

        const double distance = kHomeDistance - zoomSteps;
        const double centre = 0.5;
        const double radius = molecule.m_dRadiusH * molecule.m_dScale;
        const double edge =
            std::atan(centre / distance) + std::asin(radius / std::hypot(centre, distance));
        const double expected = std::tan(edge) / HalfViewTan() * size.height();
        const QRect box = Extent(Grab(*view), [](QRgb c) { return !IsBackground(c); });
        const int measured = vertical ? box.height() : box.width();
        QVERIFY2(std::abs(measured - expected) <= 1.5,
                 qPrintable(QStringLiteral("%1 pixels, expected %2").arg(measured).arg(expected)));
    }

    // Ten steps in put the eye at the molecule's centre. The near plane, 0.1 ahead, then drops
    // an atom that lies wholly closer than that; a larger one is cut there and shows its far
    // side all over the view. One step back the small atom is whole again.
    void nearPlaneClips_data() {
        QTest::addColumn<int>("zoomSteps");
        QTest::addColumn<double>("radius");
        QTest::addColumn<bool>("anyDrawn");
        QTest::addColumn<bool>("allDrawn");
        QTest::newRow("ten steps in: an atom within the near plane vanishes")
            << 10 << 0.9 * kNearPlane << false << false;
        QTest::newRow("ten steps in: an atom reaching past the near plane fills the view")
            << 10 << 1.2 * kNearPlane << true << true;
        QTest::newRow("nine steps in: the small atom is in front of the eye")
            << 9 << 0.9 * kNearPlane << true << false;
    }
    void nearPlaneClips() {
        QFETCH(int, zoomSteps);
        QFETCH(double, radius);
        QFETCH(bool, anyDrawn);
        QFETCH(bool, allDrawn);
        const auto view = MakeView(QSize(300, 300));
        QVERIFY(view->isValid());
        CMolecule& molecule = view->Molecule();
        molecule.m_dScale = radius / molecule.m_dRadiusO;
        AddAtom(molecule.m_listO, {}, molecule.m_dRadiusO);
        Zoom(*view, zoomSteps);
        const QImage image = Grab(*view);
        const int drawn = Count(image, [](QRgb c) { return !IsBackground(c); });
        QCOMPARE(drawn > 0, anyDrawn);
        QCOMPARE(drawn == image.width() * image.height(), allDrawn);
    }
};

QTEST_MAIN(TestMoleculeViewProjection)
#include "tst_moleculeview_projection.moc"
