/*
 * Checks the geometry under the molecule view against numbers worked out by hand: spherical to
 * Cartesian positions, rotations, the frame that lays a cylinder on a rod, the near-plane test for
 * atoms, and the length limit of labels. Tests with a "_data" function run once for each row it
 * adds, and QFETCH reads the row's columns by name and type. Points are checked through Compare,
 * whose tolerance ranges from exact equality to four decimal places. The tests share no state, so
 * they can run singly and in any order.
 */
#include "scene/Atom.h"
#include "scene/Label.h"
#include "scene/Molecule.h"
#include "scene/NearPlaneClearance.h"
#include "scene/Pos.h"
#include "scene/Rod.h"
#include "scene/RodFrame.h"

#include <QtTest>

#include <cmath>

namespace {
constexpr double kTolerance = 1e-9;
// Half a unit in the fourth decimal. Expected values written to four places, such as 4.8407, may
// be this far from the computed ones.
constexpr double kFourPlaces = 5e-5;

// The values serve as indices into the function tables of rotate(), so their order has to stay x,
// y, z.
enum EAxis { kX, kY, kZ };
} // namespace

// QFETCH and addColumn pass values through Qt's meta-type system, which has to know these types.
// The macro belongs outside every namespace.
Q_DECLARE_METATYPE(EAxis)
Q_DECLARE_METATYPE(CPos)

class TestGeometry : public QObject {
    Q_OBJECT

private:
    // The bound is inclusive, so a tolerance of 0.0 demands exact equality, and a NaN fails at any
    // tolerance. QVERIFY2 returns from this helper only: the failure is recorded, but the calling
    // test goes on with its next line.
    static void Compare(const CPos& actual, double x, double y, double z, double tolerance) {
        QVERIFY2(std::abs(actual.x - x) <= tolerance,
                 qPrintable(QStringLiteral("x %1 != %2").arg(actual.x, 0, 'g', 17).arg(x)));
        QVERIFY2(std::abs(actual.y - y) <= tolerance,
                 qPrintable(QStringLiteral("y %1 != %2").arg(actual.y, 0, 'g', 17).arg(y)));
        QVERIFY2(std::abs(actual.z - z) <= tolerance,
                 qPrintable(QStringLiteral("z %1 != %2").arg(actual.z, 0, 'g', 17).arg(z)));
    }

private slots:
    void spherical_data() {
        QTest::addColumn<double>("theta");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("phi");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("z");
        QTest::addColumn<double>("tolerance");
        // sin and cos of pi/2 are used as computed, not rounded.
        const double tiny = std::cos(3.141592653589793 / 2.0);
        // The polar angle is measured from +y and the azimuth from +z towards +x: x = r sin(theta)
        // sin(phi), y = r cos(theta), z = r sin(theta) cos(phi). At theta 0 the sine is 0, so the
        // azimuth of 77 has no effect.
        QTest::newRow("pole, any azimuth") << 0.0 << 3.0 << 77.0 << 0.0 << 3.0 << 0.0 << kTolerance;
        QTest::newRow("pole, azimuth 0") << 0.0 << 5.0 << 0.0 << 0.0 << 5.0 << 0.0 << kTolerance;
        // Tolerance 0.0: the tiny cosine has to come through bit for bit. Rounding it to zero, or
        // converting degrees in another way, could break this row and the next.
        QTest::newRow("equator towards +z") << 90.0 << 1.0 << 0.0 << 0.0 << tiny << 1.0 << 0.0;
        QTest::newRow("equator towards +x") << 90.0 << 1.0 << 90.0 << 1.0 << tiny << tiny << 0.0;
        // 5 cos(104.5°) = -1.2519 and 5 sin(104.5°) = 4.8407. The next row turns the same point by
        // 120°: x = 4.8407 × 0.8660 = 4.1922, z = 4.8407 × -0.5 = -2.4204.
        QTest::newRow("water H1") << 104.5 << 5.0 << 0.0 << 0.0 << -1.2519 << 4.8407 << kFourPlaces;
        QTest::newRow("water H2") << 104.5 << 5.0 << 120.0 << 4.1922 << -1.2519 << -2.4204
                                  << kFourPlaces;
        // The sine of a negative angle is negative, so z = 5 sin(-54.5°) = -4.0706, the same point
        // as polar angle 54.5 with azimuth 180.
        QTest::newRow("negative polar angle mirrors the azimuth")
            << -54.5 << 5.0 << 0.0 << 0.0 << 2.9035 << -4.0706 << kFourPlaces;
        // cos(240°) = -0.5 gives y = -2.5, and sin(240°) = -0.8660 gives x = -4.3301. The angle is
        // used as given, not folded into 0 to 180.
        QTest::newRow("polar angle over 180 lies at negative x")
            << 240.0 << 5.0 << 90.0 << -4.3301 << -2.5 << 0.0 << kFourPlaces;
    }

    void spherical() {
        QFETCH(double, theta);
        QFETCH(double, r);
        QFETCH(double, phi);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, z);
        QFETCH(double, tolerance);
        Compare(CPos(theta, r, phi), x, y, z, tolerance);
    }

    void equatorKeepsComputedCosine() {
        // The tiny y of a point on the equator is the computed cosine, about 6.1e-17.
        const CPos p(90.0, 1.0, 0.0);
        // The lower bound rejects a cosine that was cleaned up to zero.
        QVERIFY(p.y > 6.0e-17 && p.y < 6.2e-17);
    }

    void rotate_data() {
        QTest::addColumn<EAxis>("axis");
        QTest::addColumn<double>("angle");
        QTest::addColumn<CPos>("from");
        QTest::addColumn<CPos>("to");
        // These three rows fix the direction of a positive turn: right-handed about each axis, in
        // the cycle x to y to z to x.
        QTest::newRow("x 90: +y to +z") << kX << 90.0 << CPos::XYZ(0, 1, 0) << CPos::XYZ(0, 0, 1);
        QTest::newRow("y 90: +z to +x") << kY << 90.0 << CPos::XYZ(0, 0, 1) << CPos::XYZ(1, 0, 0);
        QTest::newRow("z 90: +x to +y") << kZ << 90.0 << CPos::XYZ(1, 0, 0) << CPos::XYZ(0, 1, 0);
        QTest::newRow("x -90: +y to -z")
            << kX << -90.0 << CPos::XYZ(0, 1, 0) << CPos::XYZ(0, 0, -1);
        // x = 5 sin(54.5°) = 4.0706 and y = -5 cos(54.5°) = -2.9035.
        QTest::newRow("z 54.5 of a point below the origin")
            << kZ << 54.5 << CPos::XYZ(0, -5, 0) << CPos::XYZ(4.0706, -2.9035, 0);
        QTest::newRow("x leaves x unchanged")
            << kX << 33.0 << CPos::XYZ(2, 0, 0) << CPos::XYZ(2, 0, 0);
        QTest::newRow("full turn") << kY << 360.0 << CPos::XYZ(1, 2, 3) << CPos::XYZ(1, 2, 3);
    }

    void rotate() {
        QFETCH(EAxis, axis);
        QFETCH(double, angle);
        QFETCH(CPos, from);
        QFETCH(CPos, to);
        CPos p = from;
        // Pointers to the three member functions, in the order of EAxis, let one test body serve
        // every axis.
        const std::array<void (CPos::*)(double), 3> rotations{&CPos::RotateX, &CPos::RotateY,
                                                              &CPos::RotateZ};
        (p.*rotations[axis])(angle);
        Compare(p, to.x, to.y, to.z, kFourPlaces);
        // The free functions and the atom's own rotations give the same numbers.
        const std::array<CPos (*)(double, CPos), 3> turned{&Rx, &Ry, &Rz};
        // Zero tolerance: the variants have to agree to the last bit, not merely closely. Note
        // that the free functions take the angle first.
        Compare(turned[axis](angle, from), p.x, p.y, p.z, 0.0);
        CAtom atom(from, 1.0);
        const std::array<void (CAtom::*)(double), 3> atomRotations{&CAtom::RotateX, &CAtom::RotateY,
                                                                   &CAtom::RotateZ};
        (atom.*atomRotations[axis])(angle);
        Compare(atom.m_pos, p.x, p.y, p.z, 0.0);
    }

    void rotationKeepsLength() {
        CPos p = CPos::XYZ(1.5, -2.0, 0.25);
        const double before = p.Length();
        p.RotateX(17.0);
        p.RotateY(-123.0);
        p.RotateZ(271.0);
        QVERIFY(std::abs(p.Length() - before) < kTolerance);
    }

    // The cylinder's axis, from its origin to (0, 0, length), lands on the rod from its first
    // end to its second, and its sides stay at right angles to it: the frame only turns and
    // moves. Vertical rods, where the turn about y is undefined, too.
    void rodFrameLaysTheCylinderOnTheRod_data() {
        QTest::addColumn<CPos>("from");
        QTest::addColumn<CPos>("to");
        const CPos origin;
        QTest::newRow("+x") << origin << CPos::XYZ(2, 0, 0);
        QTest::newRow("-x") << origin << CPos::XYZ(-2, 0, 0);
        QTest::newRow("+y, vertical") << CPos::XYZ(1, 1, 1) << CPos::XYZ(1, 4, 1);
        QTest::newRow("-y, vertical") << origin << CPos::XYZ(0, -1, 0);
        QTest::newRow("+z") << origin << CPos::XYZ(0, 0, 3);
        QTest::newRow("-z") << CPos::XYZ(0, 0, 3) << origin;
        QTest::newRow("oblique") << CPos::XYZ(1, -2, 0.5) << CPos::XYZ(-3, 1, 2);
        // Nearly vertical, yet not quite. Treating this rod as exactly vertical would put its end
        // 1e-6 off in x, far beyond the tolerance of 1e-9.
        QTest::newRow("steep, off the y axis") << origin << CPos::XYZ(1e-6, -5, 0);
        // Both ends coincide, so there is no direction to normalise. The frame must still give
        // finite unit sides; a NaN would fail the comparisons.
        QTest::newRow("no length") << CPos::XYZ(1, 2, 3) << CPos::XYZ(1, 2, 3);
    }
    void rodFrameLaysTheCylinderOnTheRod() {
        QFETCH(CPos, from);
        QFETCH(CPos, to);
        const SRodFrame frame = RodFrame(from, to);
        const CRod rod(from, to);
        QCOMPARE(frame.length, rod.Length());
        const CPos start = frame.ToModel(CPos());
        Compare(start, from.x, from.y, from.z, kTolerance);
        const CPos end = frame.ToModel(CPos::XYZ(0, 0, frame.length));
        Compare(end, to.x, to.y, to.z, kTolerance);
        const CPos axis = to - from;
        for (const CPos& side : {CPos::XYZ(1, 0, 0), CPos::XYZ(0, 1, 0)}) {
            // Subtracting the moved origin takes the translation out and leaves the turned
            // direction alone, whose length must still be 1.
            const CPos turned = frame.ToModel(side) - start;
            QVERIFY(std::abs(turned.Length() - 1.0) < kTolerance);
            const double dot = turned.x * axis.x + turned.y * axis.y + turned.z * axis.z;
            QVERIFY(std::abs(dot) < kTolerance);
        }
    }

    // The modelview is a turn about y, then a move along z.
    void atomsClearOfNearPlane_data() {
        QTest::addColumn<CPos>("pos");
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("turnY");
        QTest::addColumn<double>("moveZ");
        QTest::addColumn<bool>("clear");
        QTest::addColumn<bool>("otherElement"); // in the list of the elements beyond the five
        const CPos origin;
        QTest::newRow("far in front") << origin << 1.0 << 1.0 << 0.0 << -10.0 << true << false;
        // The nearest point of the atom is at depth 1.2 - 1 = 0.2, beyond the plane at 0.1. In the
        // next row it is at 1.05 - 1 = 0.05, in front of the plane.
        QTest::newRow("just clear of the plane")
            << origin << 1.0 << 1.0 << 0.0 << -1.2 << true << false;
        QTest::newRow("reaching past the plane")
            << origin << 1.0 << 1.0 << 0.0 << -1.05 << false << false;
        QTest::newRow("around the eye") << origin << 1.0 << 1.0 << 0.0 << -0.5 << false << false;
        QTest::newRow("behind the eye") << origin << 1.0 << 1.0 << 0.0 << 5.0 << false << false;
        QTest::newRow("scale doubles the radius")
            << origin << 1.0 << 2.0 << 0.0 << -2.05 << false << false;
        const CPos aside = CPos::XYZ(9.5, 0.0, 0.0);
        // The eye looks along -z. With the turn of -90 the centre comes to z = 9.5 - 10 = -0.5, so
        // the radius of 1 reaches past the plane; with +90 it goes to -9.5 - 10 = -19.5.
        QTest::newRow("turned towards the eye")
            << aside << 1.0 << 1.0 << -90.0 << -10.0 << false << false;
        QTest::newRow("turned away from the eye")
            << aside << 1.0 << 1.0 << 90.0 << -10.0 << true << false;
        QTest::newRow("another element far in front")
            << origin << 1.0 << 1.0 << 0.0 << -10.0 << true << true;
        QTest::newRow("another element reaching past the plane")
            << origin << 1.0 << 1.0 << 0.0 << -1.05 << false << true;
    }
    void atomsClearOfNearPlane() {
        QFETCH(CPos, pos);
        QFETCH(double, radius);
        QFETCH(double, scale);
        QFETCH(double, turnY);
        QFETCH(double, moveZ);
        QFETCH(bool, clear);
        QFETCH(bool, otherElement);
        constexpr double kNearPlane = 0.1;
        const float c = float(std::cos(qDegreesToRadians(turnY)));
        const float s = float(std::sin(qDegreesToRadians(turnY)));
        std::array<float, 16> modelview{}; // column-major
        modelview[0] = modelview[10] = c;
        // Column-major means index = 4 × column + row, so [2] is the share of x in the new z and
        // [8] the share of z in the new x.
        modelview[2] = -s;
        modelview[8] = s;
        modelview[5] = modelview[15] = 1.0f;
        modelview[14] = float(moveZ);
        CMolecule molecule;
        // A carbon clear of the plane in every row: the atom of the row decides.
        molecule.ElementList(1).push_back(std::make_unique<CAtom>(CPos::XYZ(0, 0, -5), 1.0));
        // The row's atom goes into one of two separate lists, so leaving either out of the
        // clearance test fails a row.
        if (otherElement)
            molecule.m_listOtherAtoms.push_back(std::make_unique<CElementAtom>(pos, radius, 16));
        else
            molecule.ElementList(1).push_back(std::make_unique<CAtom>(pos, radius));
        QCOMPARE(AtomsClearOfNearPlane(molecule, modelview, scale, kNearPlane), clear);
    }

    void labelKeepsAtMost63Characters() {
        const CLabel shortLabel(CPos::XYZ(1, 0, 0), QStringLiteral("Br"));
        QCOMPARE(shortLabel.m_szText, QStringLiteral("Br"));
        QCOMPARE(shortLabel.m_pos.x, 1.0);
        const CLabel longLabel(CPos(), QString(100, QLatin1Char('x')));
        QCOMPARE(longLabel.m_szText.size(), 63);
    }
};

// A main without a GUI application object, enough here since no widget or window is made.
QTEST_GUILESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
