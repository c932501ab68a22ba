// The meshes the view keeps in its context, as data: as many vertices and triangles as GLU's
// tessellation gives, positions on the unit surface, unit normals pointing out of it, and every
// triangle wound counter-clockwise seen from outside, which culling back faces relies on. Needs
// no window and no GL context.

#include "view/QuadricMesh.h"

#include <QtTest>

#include <cmath>

namespace {

constexpr double kTolerance = 1e-6;

struct SVector {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

SVector operator-(const SVector& a, const SVector& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

double Dot(const SVector& a, const SVector& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

SVector Cross(const SVector& a, const SVector& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Length(const SVector& v) {
    return std::sqrt(Dot(v, v));
}

SVector Position(const SQuadricMesh& mesh, unsigned vertex) {
    const float* v = &mesh.vertices[vertex * SQuadricMesh::kFloatsPerVertex];
    return {v[0], v[1], v[2]};
}

SVector Normal(const SQuadricMesh& mesh, unsigned vertex) {
    const float* v = &mesh.vertices[vertex * SQuadricMesh::kFloatsPerVertex + 3];
    return {v[0], v[1], v[2]};
}

int VertexCount(const SQuadricMesh& mesh) {
    return int(mesh.vertices.size()) / SQuadricMesh::kFloatsPerVertex;
}

// Where the surface at a point faces: away from the centre, or for the cylinder from its axis.
using Outward = SVector (*)(const SVector&);

SVector FromCentre(const SVector& p) {
    return p;
}

SVector FromAxis(const SVector& p) {
    return {p.x, p.y, 0.0};
}

// Every triangle of positive area, and facing outwards by its winding: (b - a) x (c - a) points
// the way the surface faces at its centroid. Returns the first that does not, or -1.
int FirstInwardTriangle(const SQuadricMesh& mesh, Outward outward) {
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const SVector a = Position(mesh, mesh.indices[t]);
        const SVector b = Position(mesh, mesh.indices[t + 1]);
        const SVector c = Position(mesh, mesh.indices[t + 2]);
        const SVector centroid{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3, (a.z + b.z + c.z) / 3};
        const SVector face = Cross(b - a, c - a);
        if (Length(face) == 0.0 || Dot(face, outward(centroid)) <= 0.0)
            return int(t / 3);
    }
    return -1;
}

bool IndicesInRange(const SQuadricMesh& mesh) {
    for (unsigned index : mesh.indices) {
        if (index >= unsigned(VertexCount(mesh)))
            return false;
    }
    return true;
}

} // namespace

class TestQuadricMesh : public QObject {
    Q_OBJECT

private slots:
    void sphere_data() {
        QTest::addColumn<int>("slices");
        QTest::addColumn<int>("stacks");
        QTest::newRow("fewest: 3 x 2") << 3 << 2;
        QTest::newRow("4 x 3") << 4 << 3;
        QTest::newRow("the cage's 32 x 16") << 32 << 16;
        QTest::newRow("the atoms' 112 x 56") << 112 << 56;
        QTest::newRow("the most a mesh is kept for: 239 x 239") << 239 << 239;
    }
    // Two poles and, between them, stacks - 1 rings with the first vertex again at the seam; a
    // fan of triangles at each pole and two triangles per slice of each band between rings.
    void sphere() {
        QFETCH(int, slices);
        QFETCH(int, stacks);
        const SQuadricMesh mesh = SphereMesh(slices, stacks);
        QCOMPARE(VertexCount(mesh), 2 + (stacks - 1) * (slices + 1));
        QCOMPARE(int(mesh.indices.size()), 3 * 2 * slices * (stacks - 1));
        QVERIFY(IndicesInRange(mesh));
        for (int v = 0; v < VertexCount(mesh); ++v) {
            const SVector p = Position(mesh, unsigned(v));
            const SVector n = Normal(mesh, unsigned(v));
            QVERIFY2(std::abs(Length(p) - 1.0) < kTolerance, qPrintable(QString::number(v)));
            QVERIFY2(std::abs(Length(n) - 1.0) < kTolerance, qPrintable(QString::number(v)));
            QVERIFY2(Length(n - p) < kTolerance, qPrintable(QString::number(v)));
        }
        QCOMPARE(FirstInwardTriangle(mesh, &FromCentre), -1);
    }

    void cylinder_data() {
        QTest::addColumn<int>("slices");
        QTest::newRow("fewest: 3") << 3;
        QTest::newRow("16") << 16;
        QTest::newRow("the rods' 112") << 112;
        QTest::newRow("the most a mesh is kept for: 239") << 239;
    }
    // A quad strip round the side, base and top vertex per slice and the first pair again at the
    // seam; open at both ends.
    void cylinder() {
        QFETCH(int, slices);
        const SQuadricMesh mesh = CylinderMesh(slices);
        QCOMPARE(VertexCount(mesh), 2 * (slices + 1));
        QCOMPARE(int(mesh.indices.size()), 3 * 2 * slices);
        QVERIFY(IndicesInRange(mesh));
        for (int v = 0; v < VertexCount(mesh); ++v) {
            const SVector p = Position(mesh, unsigned(v));
            const SVector n = Normal(mesh, unsigned(v));
            QVERIFY2(std::abs(Length(FromAxis(p)) - 1.0) < kTolerance,
                     qPrintable(QString::number(v)));
            QVERIFY(p.z == 0.0 || p.z == 1.0);
            QVERIFY2(std::abs(Length(n) - 1.0) < kTolerance, qPrintable(QString::number(v)));
            QVERIFY2(Length(n - FromAxis(p)) < kTolerance, qPrintable(QString::number(v)));
        }
        QCOMPARE(FirstInwardTriangle(mesh, &FromAxis), -1);
    }
};

QTEST_APPLESS_MAIN(TestQuadricMesh)
#include "tst_quadricmesh.moc"
