/*
 * Draws a molecule with fixed-function OpenGL and GLU: solid spheres for the atoms, wire spheres
 * around highlighted ones, rods, then text labels. InitReferenceGl must run in the current context
 * before DrawReferenceFrame, since it makes the shared quadric, the projection and the glyph
 * display lists that the frame relies on. Each frame balances its matrix pushes and pops, so the
 * next one starts from the same modelview matrix.
 */
#include "ReferenceDraw.h"

#include "../BenchPose.h"
#include "scene/Material.h"
#include "scene/Molecule.h"
#include "scene/RodFrame.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace {

// The molecule view's constants at quality 5.
constexpr double kFieldOfView = 10.0;
constexpr double kNearPlane = 0.1;
constexpr double kFarPlane = 100.1;
constexpr float kHomeZoom = -10.0f;
constexpr int kSlices = 112;
constexpr int kStacks = 56;
constexpr int kWireSlices = 32;
constexpr int kWireStacks = 16;
constexpr double kHighlightSphereScale = 1.1;
constexpr double kRodRadius = 0.2;
constexpr GLfloat kLight[4] = {-0.5f, 0.70710677f, 0.5f, 0.0f};
constexpr GLfloat kLabelColour[4] = {1.0f, 1.0f, 0.0f, 1.0f};
constexpr GLuint kGlyphListBase = 1024;

GLUquadric* g_quadric = nullptr;

void SetMaterial(int index) {
    const SMaterial& m = kMoleculeMaterials[static_cast<std::size_t>(index)];
    glMaterialfv(GL_FRONT, GL_AMBIENT, m.ambient);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, m.diffuse);
    glMaterialfv(GL_FRONT, GL_SPECULAR, m.specular);
    glMaterialfv(GL_FRONT, GL_SHININESS, &m.shininess);
}

void Rotate(double degrees, double x, double y, double z) {
    if (degrees != 0.0)
        glRotated(degrees, x, y, z);
}

void Spheres(const CAtomList& atoms, double scale, int slices, int stacks) {
    for (const auto& atom : atoms) {
        glPushMatrix();
        glTranslated(atom->m_pos.x, atom->m_pos.y, atom->m_pos.z);
        // gluSphere has its poles on the z axis; this quarter turn puts them on the y axis.
        glRotated(90.0, 1.0, 0.0, 0.0);
        gluSphere(g_quadric, scale * atom->m_dRadius, slices, stacks);
        glPopMatrix();
    }
}

void Rods(const CRodList& rods, double radius) {
    for (const auto& rod : rods) {
        const SRodFrame frame = RodFrame(rod->m_posFrom, rod->m_posTo);
        glPushMatrix();
        glTranslated(frame.origin.x, frame.origin.y, frame.origin.z);
        // GL applies the last call first: the cylinder, which runs along +z from its origin, turns
        // about x, then z, then y, and is then moved to the rod's origin. Reordering these calls
        // would point the rod elsewhere.
        glRotated(frame.yDegrees, 0.0, 1.0, 0.0);
        glRotated(frame.zDegrees, 0.0, 0.0, 1.0);
        glRotated(frame.xDegrees, 1.0, 0.0, 0.0);
        gluCylinder(g_quadric, radius, radius, frame.length, kSlices, 1);
        glPopMatrix();
    }
}

} // namespace

void InitReferenceGl(int width, int height, const std::vector<SGlyphRecord>& glyphs) {
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(kFieldOfView, double(width) / height, kNearPlane, kFarPlane);
    glViewport(0, 0, width, height);
    glMatrixMode(GL_MODELVIEW);
    glLineWidth(2.0f);

    g_quadric = gluNewQuadric();
    gluQuadricNormals(g_quadric, GLU_SMOOTH);
    gluQuadricOrientation(g_quadric, GLU_OUTSIDE);

    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (std::size_t code = 0; code < glyphs.size(); ++code) {
        const SGlyphRecord& g = glyphs[code];
        glNewList(kGlyphListBase + static_cast<GLuint>(code), GL_COMPILE);
        glBitmap(g.width, g.height, g.xorig, g.yorig, g.advance, 0.0f,
                 g.bits.empty() ? nullptr : reinterpret_cast<const GLubyte*>(g.bits.data()));
        glEndList();
    }
    // glCallLists adds this base to each UTF-16 unit of a label, so "C" (67) calls list 1091,
    // which holds glyphs[67].
    glListBase(kGlyphListBase);
}

void DrawReferenceFrame(const CMolecule& molecule, double angleY) {
    const double s = molecule.m_dScale;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // GL transforms a light position by the modelview matrix current at this call. Set before the
    // push, the light stays fixed to the viewer while the molecule turns.
    glLightfv(GL_LIGHT0, GL_POSITION, kLight);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);

    glPushMatrix();
    glTranslatef(0.0f, 0.0f, kHomeZoom);
    // The start pose acts on the molecule first (z, y, x), then angleY spins the posed molecule
    // about the viewer's vertical axis.
    Rotate(angleY, 0.0, 1.0, 0.0);
    Rotate(kBenchStartAngleX, 1.0, 0.0, 0.0);
    Rotate(kBenchStartAngleY, 0.0, 1.0, 0.0);
    Rotate(kBenchStartAngleZ, 0.0, 0.0, 1.0);

    for (int element = 0; element < CMolecule::kElementCount; ++element) {
        SetMaterial(element);
        Spheres(molecule.ElementList(element), s, kSlices, kStacks);
    }
    SetMaterial(kMaterialHighlightSphere);
    gluQuadricDrawStyle(g_quadric, GLU_LINE);
    Spheres(molecule.m_listHighlightAtoms, kHighlightSphereScale * s, kWireSlices, kWireStacks);
    // The rods share this quadric, so filling must be restored before they are drawn.
    gluQuadricDrawStyle(g_quadric, GLU_FILL);
    SetMaterial(kMaterialRod);
    Rods(molecule.m_listRods, kRodRadius * s);
    SetMaterial(kMaterialHighlightRod);
    Rods(molecule.m_listHighlightRods, kRodRadius * s);

    // glRasterPos latches the current colour, so lighting goes off and the label colour is set
    // before the loop.
    glDisable(GL_LIGHTING);
    glDisable(GL_LIGHT0);
    glColor4fv(kLabelColour);
    for (const auto& label : molecule.m_listLabels) {
        glRasterPos3d(label->m_pos.x, label->m_pos.y, label->m_pos.z);
        glCallLists(static_cast<GLsizei>(label->m_szText.size()), GL_UNSIGNED_SHORT,
                    label->m_szText.utf16());
    }
    glPopMatrix();
}
