#include "QuadricMesh.h"

#include "scene/Pos.h"

#include <cmath>

namespace {

// GLU keeps its angles, sines and cosines in float.
float Angle(double turn, int i, int n) {
    return static_cast<float>(turn * kPi * i / n);
}

float Sin(float angle) {
    return static_cast<float>(std::sin(angle));
}

float Cos(float angle) {
    return static_cast<float>(std::cos(angle));
}

void AddVertex(SQuadricMesh& mesh, const float (&position)[3], const float (&normal)[3]) {
    mesh.vertices.insert(mesh.vertices.end(), std::begin(position), std::end(position));
    mesh.vertices.insert(mesh.vertices.end(), std::begin(normal), std::end(normal));
}

void AddTriangle(SQuadricMesh& mesh, unsigned a, unsigned b, unsigned c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// A quad strip's quad of strip vertices s0 s1 s2 s3 (drawn as s0 s1 s3 s2), cut as GL cuts it.
void AddStripQuad(SQuadricMesh& mesh, unsigned s0, unsigned s1, unsigned s2, unsigned s3) {
    AddTriangle(mesh, s0, s1, s3);
    AddTriangle(mesh, s0, s3, s2);
}

} // namespace

SQuadricMesh SphereMesh(int slices, int stacks) {
    SQuadricMesh mesh;
    std::vector<float> sinA(slices + 1), cosA(slices + 1);
    for (int i = 0; i < slices; ++i) {
        const float angle = Angle(2.0, i, slices);
        sinA[i] = Sin(angle);
        cosA[i] = Cos(angle);
    }
    sinA[slices] = sinA[0];
    cosA[slices] = cosA[0];
    std::vector<float> sinB(stacks + 1), cosB(stacks + 1);
    for (int j = 0; j <= stacks; ++j) {
        const float angle = Angle(1.0, j, stacks);
        sinB[j] = Sin(angle);
        cosB[j] = Cos(angle);
    }

    // The poles, then the rings between them, each from slice 0 round to slice 0 again.
    const unsigned top = 0;
    AddVertex(mesh, {0.0f, 0.0f, 1.0f}, {sinA[0] * sinB[0], cosA[0] * sinB[0], cosB[0]});
    for (int j = 1; j < stacks; ++j) {
        for (int i = 0; i <= slices; ++i) {
            AddVertex(mesh, {sinB[j] * sinA[i], sinB[j] * cosA[i], cosB[j]},
                      {sinA[i] * sinB[j], cosA[i] * sinB[j], cosB[j]});
        }
    }
    // GLU takes the south pole's normal from the slice angle numbered like the last stack.
    const float southSlice = Angle(2.0, stacks, slices);
    const unsigned bottom =
        static_cast<unsigned>(mesh.vertices.size() / SQuadricMesh::kFloatsPerVertex);
    AddVertex(mesh, {0.0f, 0.0f, -1.0f},
              {Sin(southSlice) * sinB[stacks], Cos(southSlice) * sinB[stacks], cosB[stacks]});

    const auto ring = [slices](int j, int i) {
        return static_cast<unsigned>(1 + (j - 1) * (slices + 1) + i);
    };
    for (int i = slices; i > 0; --i)
        AddTriangle(mesh, top, ring(1, i), ring(1, i - 1));
    for (int i = 0; i < slices; ++i)
        AddTriangle(mesh, bottom, ring(stacks - 1, i), ring(stacks - 1, i + 1));
    // Each strip runs upper ring, lower ring, slice by slice.
    for (int j = 1; j < stacks - 1; ++j) {
        for (int i = 0; i < slices; ++i)
            AddStripQuad(mesh, ring(j + 1, i), ring(j, i), ring(j + 1, i + 1), ring(j, i + 1));
    }
    return mesh;
}

SQuadricMesh CylinderMesh(int slices) {
    SQuadricMesh mesh;
    for (int i = 0; i <= slices; ++i) {
        const float angle = Angle(2.0, i % slices, slices);
        const float s = Sin(angle);
        const float c = Cos(angle);
        AddVertex(mesh, {s, c, 0.0f}, {s, c, 0.0f});
        AddVertex(mesh, {s, c, 1.0f}, {s, c, 0.0f});
    }
    for (unsigned i = 0; i < static_cast<unsigned>(slices); ++i)
        AddStripQuad(mesh, 2 * i, 2 * i + 1, 2 * i + 2, 2 * i + 3);
    return mesh;
}
