#include "SceneRenderer.h"

#include "scene/Molecule.h"
#include "scene/NearPlaneClearance.h"
#include "scene/RodFrame.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>

namespace {

// Mesa's llvmpipe starts rasterising only at a flush, and the thread that sends the triangles
// then waits for it at the swap. Flushed every few atoms, its rasteriser threads draw the first
// atoms while the next are sent. A flush after each atom costs more than it overlaps, and a
// flush with no atom to follow gains nothing.
constexpr int kAtomsPerFlush = 3;

void ApplyMaterial(const SMaterial& material) {
    glMaterialfv(GL_FRONT, GL_AMBIENT, material.ambient);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, material.diffuse);
    glMaterialfv(GL_FRONT, GL_SPECULAR, material.specular);
    glMaterialfv(GL_FRONT, GL_SHININESS, &material.shininess);
}

} // namespace

CSceneRenderer::CSceneRenderer() : m_pQuadric(gluNewQuadric()) {}

CSceneRenderer::~CSceneRenderer() {
    if (m_pQuadric)
        gluDeleteQuadric(m_pQuadric);
}

void CSceneRenderer::DrawMolecule(const CMolecule& molecule, const SMaterialTable& materials,
                                  bool meshes, double nearPlane) {
    const double s = molecule.m_dScale;
    const auto material = [&materials](int index) {
        ApplyMaterial(materials[static_cast<std::size_t>(index)]);
    };
    // Seen from outside, a closed sphere hides its own back faces: llvmpipe need not rasterise
    // the half of its triangles that face away. Rods are open at their ends and have few
    // triangles; they stay whole, as does GLU's own drawing, to compare the meshes with.
    std::array<float, 16> modelview;
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview.data());
    const bool cullBackFaces = meshes && AtomsClearOfNearPlane(molecule, modelview, s, nearPlane);
    if (cullBackFaces)
        glEnable(GL_CULL_FACE);
    int atomsSent = 0;
    const auto drawAtom = [&](const CAtom& atom) {
        if (atomsSent > 0 && atomsSent % kAtomsPerFlush == 0)
            glFlush();
        DrawAtom(atom, false, kAtomSlices, kAtomStacks, s, meshes);
        ++atomsSent;
    };
    for (int element = 0; element < CMolecule::kElementCount; ++element) {
        material(element);
        for (const auto& atom : molecule.ElementList(element))
            drawAtom(*atom);
    }
    for (const auto& atom : molecule.m_listOtherAtoms) {
        ApplyMaterial(ElementMaterial(atom->m_nAtomicNumber));
        drawAtom(*atom);
    }
    glDisable(GL_CULL_FACE);
    material(kMaterialHighlightSphere);
    for (const auto& atom : molecule.m_listHighlightAtoms)
        DrawAtom(*atom, true, kWireSlices, kWireStacks, kHighlightSphereScale * s, meshes);
    material(kMaterialRod);
    for (const auto& rod : molecule.m_listRods)
        DrawRod(*rod, kRodRadius * s, kRodSlices, meshes);
    material(kMaterialHighlightRod);
    for (const auto& rod : molecule.m_listHighlightRods)
        DrawRod(*rod, kRodRadius * s, kRodSlices, meshes);
}

void CSceneRenderer::DrawAtom(const CAtom& atom, bool wire, int slices, int stacks, double scale,
                              bool meshes) {
    if (!m_pQuadric)
        return;
    glPushMatrix();
    glTranslated(atom.m_pos.x, atom.m_pos.y, atom.m_pos.z);
    glRotated(90.0, 1.0, 0.0, 0.0); // poles on the y axis
    const double radius = scale * atom.m_dRadius;
    if (meshes && !wire && CMeshCache::FitsSphere(slices, stacks)) {
        glScaled(radius, radius, radius);
        m_meshes.DrawSphere(slices, stacks);
    } else {
        glLineWidth(2.0f);
        gluQuadricDrawStyle(m_pQuadric, wire ? GLU_LINE : GLU_FILL);
        gluQuadricNormals(m_pQuadric, GLU_SMOOTH);
        gluQuadricOrientation(m_pQuadric, GLU_OUTSIDE);
        gluSphere(m_pQuadric, radius, slices, stacks);
    }
    glPopMatrix();
}

void CSceneRenderer::DrawRod(const CRod& rod, double radius, int slices, bool meshes) {
    if (!m_pQuadric)
        return;
    const SRodFrame frame = RodFrame(rod.m_posFrom, rod.m_posTo);
    glPushMatrix();
    glTranslated(frame.origin.x, frame.origin.y, frame.origin.z);
    glRotated(frame.yDegrees, 0.0, 1.0, 0.0);
    glRotated(frame.zDegrees, 0.0, 0.0, 1.0);
    glRotated(frame.xDegrees, 1.0, 0.0, 0.0);
    if (meshes && CMeshCache::FitsCylinder(slices)) {
        glScaled(radius, radius, frame.length);
        m_meshes.DrawCylinder(slices);
    } else {
        gluQuadricDrawStyle(m_pQuadric, GLU_FILL);
        gluQuadricNormals(m_pQuadric, GLU_SMOOTH);
        gluQuadricOrientation(m_pQuadric, GLU_OUTSIDE);
        gluCylinder(m_pQuadric, radius, radius, frame.length, slices, 1);
    }
    glPopMatrix();
}
