#pragma once

#include <vector>

// The triangles GLU's smooth, outward, filled quadrics send, with each vertex once: a sphere of
// radius 1 and a cylinder of radius 1 and height 1, along the quadric's own z axis. Positions
// and normals are computed in float the way GLU computes them, and the triangles come in the
// order GLU's fans and quad strips give them, split on the same diagonal as GL splits a strip.
struct SQuadricMesh {
    // x, y, z, nx, ny, nz per vertex
    std::vector<float> vertices;
    std::vector<unsigned> indices;

    static constexpr int kFloatsPerVertex = 6;
};

SQuadricMesh SphereMesh(int slices, int stacks);
SQuadricMesh CylinderMesh(int slices);
