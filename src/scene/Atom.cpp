/*
 * Draws a sphere about its position, from the shared mesh scaled to size or through the GLU
 * quadric that the atom owns until its destructor.
 */
#include "Atom.h"

#include "MeshCache.h"

#include <GL/gl.h>
#include <GL/glu.h>

CAtom::CAtom(const CPos& pos, double radius)
    : m_pos(pos), m_dRadius(radius), m_pQuadric(gluNewQuadric()) {}

CAtom::~CAtom() {
    if (m_pQuadric) {
        gluDeleteQuadric(m_pQuadric);
        m_pQuadric = nullptr;
    }
}

void CAtom::Draw(int drawStyle, int slices, int stacks, double scale) const {
    // gluNewQuadric returns null when memory runs out; such an atom draws nothing.
    if (!m_pQuadric)
        return;
    glPushMatrix();
    glTranslated(m_pos.x, m_pos.y, m_pos.z);
    glRotated(90.0, 1.0, 0.0, 0.0); // poles on the y axis
    const double radius = scale * m_dRadius;
    CMeshCache* meshes = CMeshCache::Current();
    // Wire-frame styles and counts the cache does not fit take the GLU path.
    if (meshes && drawStyle == GLU_FILL && CMeshCache::FitsSphere(slices, stacks)) {
        glScaled(radius, radius, radius);
        meshes->DrawSphere(slices, stacks);
    } else {
        glLineWidth(2.0f);
        gluQuadricDrawStyle(m_pQuadric, static_cast<GLenum>(drawStyle));
        gluQuadricNormals(m_pQuadric, GLU_SMOOTH);
        gluQuadricOrientation(m_pQuadric, GLU_OUTSIDE);
        gluSphere(m_pQuadric, radius, slices, stacks);
    }
    glPopMatrix();
}
