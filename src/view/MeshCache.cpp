/*
 * Draws unit spheres and cylinders from GL buffer objects, with one vertex and one index buffer
 * for each combination of shape, slices and stacks. Both public draw methods go through Draw,
 * which uploads a mesh the first time its key is asked for and reuses it until Release.
 */
#include "MeshCache.h"

#include "QuadricMesh.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

namespace {

// Bytes from one vertex to the next; the position starts at offset 0, the normal 3 floats on.
constexpr GLsizei kStride = SQuadricMesh::kFloatsPerVertex * sizeof(float);

} // namespace

void CMeshCache::DrawSphere(int slices, int stacks) {
    Draw({static_cast<int>(EShape::kSphere), slices, stacks});
}

void CMeshCache::DrawCylinder(int slices) {
    // The stack count is fixed at 1, so the slices alone tell cylinders apart.
    Draw({static_cast<int>(EShape::kCylinder), slices, 1});
}

void CMeshCache::Draw(const Key& key) {
    auto found = m_buffers.find(key);
    if (found == m_buffers.end()) {
        const SQuadricMesh mesh = key[0] == static_cast<int>(EShape::kSphere)
                                      ? SphereMesh(key[1], key[2])
                                      : CylinderMesh(key[1]);
        SBuffers buffers;
        glGenBuffers(1, &buffers.vertices);
        glGenBuffers(1, &buffers.indices);
        glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(float)),
                     mesh.vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(unsigned)),
                     mesh.indices.data(), GL_STATIC_DRAW);
        buffers.indexCount = static_cast<int>(mesh.indices.size());
        found = m_buffers.emplace(key, buffers).first;
    }
    const SBuffers& buffers = found->second;
    // The unit mesh is scaled to size: GL must bring its normals back to unit length.
    glPushAttrib(GL_TRANSFORM_BIT);
    glEnable(GL_NORMALIZE);
    // Saves the array pointers and enables changed below, so that the caller's return at the pop.
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    // With a buffer bound, the pointer arguments are byte offsets into it.
    glVertexPointer(3, GL_FLOAT, kStride, nullptr);
    glNormalPointer(GL_FLOAT, kStride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glDrawElements(GL_TRIANGLES, buffers.indexCount, GL_UNSIGNED_INT, nullptr);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glPopClientAttrib();
    glPopAttrib();
}

void CMeshCache::Release() {
    for (const auto& [key, buffers] : m_buffers) {
        glDeleteBuffers(1, &buffers.vertices);
        glDeleteBuffers(1, &buffers.indices);
    }
    // The deleted names must not be drawn again; a later draw uploads its mesh anew.
    m_buffers.clear();
}
