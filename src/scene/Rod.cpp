/*
 * Draws a bond as a cylinder from m_posFrom to m_posTo, using the shared mesh or the GLU quadric
 * the rod owns. Either is drawn along its own +z axis, so the matrix moves to the start and turns
 * that axis onto the bond.
 */
#include "Rod.h"

#include "MeshCache.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

CRod::CRod(const CPos& from, const CPos& to)
    : m_posFrom(from), m_posTo(to), m_pQuadric(gluNewQuadric()) {}

CRod::~CRod() {
    if (m_pQuadric) {
        gluDeleteQuadric(m_pQuadric);
        m_pQuadric = nullptr;
    }
}

void CRod::Draw(double radius, int slices) const {
    if (!m_pQuadric)
        return;
    glPushMatrix();
    glTranslated(m_posFrom.x, m_posFrom.y, m_posFrom.z);
    const CPos d = m_posTo - m_posFrom;
    const double h = std::sqrt(d.x * d.x + d.z * d.z);
    // Turn the quadric's +z axis onto d; also right for vertical rods in either sense.
    glRotated(RadiansToDegrees(std::atan2(d.x, d.z)) + 90.0, 0.0, 1.0, 0.0);
    // h is never negative, so the tilt runs from 0 for a rod pointing straight up to 180 for one
    // pointing straight down.
    glRotated(RadiansToDegrees(std::atan2(h, d.y)), 0.0, 0.0, 1.0);
    // GL applies this turn to the vertices first: it stands +z up along +y, ready for the tilt and
    // then the heading.
    glRotated(270.0, 1.0, 0.0, 0.0);
    CMeshCache* meshes = CMeshCache::Current();
    if (meshes && CMeshCache::FitsCylinder(slices)) {
        glScaled(radius, radius, d.Length());
        meshes->DrawCylinder(slices);
    } else {
        gluQuadricDrawStyle(m_pQuadric, GLU_FILL);
        gluQuadricNormals(m_pQuadric, GLU_SMOOTH);
        gluQuadricOrientation(m_pQuadric, GLU_OUTSIDE);
        gluCylinder(m_pQuadric, radius, radius, d.Length(), slices, 1);
    }
    glPopMatrix();
}
