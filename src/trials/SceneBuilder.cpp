/*
 * Turns a model's construction calls into atoms, labels and rods appended to the lists of a
 * CMolecule. Alongside the scene, m_atoms remembers each atom's position and radius by id, and
 * bonds and the highlight sphere look their atoms up there. Atoms must therefore be placed before
 * anything that refers to them; a wrong order or a reused id throws std::logic_error. The trial's
 * highlight decides which list a rod joins.
 */
#include "SceneBuilder.h"

#include "scene/ElementTable.h"

#include <stdexcept>

namespace {

// An unset SBondRef holds -1 twice and so matches no bond between placed atoms, whose ids start at
// 0.
bool Matches(const SBondRef& bond, int a, int b) {
    return (bond.a == a && bond.b == b) || (bond.a == b && bond.b == a);
}

} // namespace

CSceneBuilder::CSceneBuilder(CMolecule& scene, const SHighlight& highlight)
    : m_scene(scene), m_highlight(highlight) {}

double CSceneBuilder::LabelDistance(int element) const {
    // Puts the label's position one m_dRadiusH beyond the atom's surface.
    return m_scene.m_dRadiusH + Radius(element);
}

CPos CSceneBuilder::Position(int atom) const {
    if (atom < 0 || atom >= static_cast<int>(m_atoms.size()) || !m_atoms[atom].placed)
        throw std::logic_error("model refers to an atom it has not placed");
    return m_atoms[atom].pos;
}

void CSceneBuilder::Atom(int id, int element, const CPos& pos, double thetaL, double phiL) {
    Atom(id, element, pos, pos + CPos(thetaL, LabelDistance(element), phiL));
}

void CSceneBuilder::AtomAlong(int id, int element, const CPos& from, double theta, double phi) {
    Atom(id, element, from + CPos(theta, kBondLength, phi), theta, phi);
}

// Not from + CPos(): adding the origin would turn a coordinate of -0 into +0.
void CSceneBuilder::AtomAlong(int id, int element, double theta, double phi) {
    Atom(id, element, CPos(theta, kBondLength, phi), theta, phi);
}

void CSceneBuilder::Place(int id, const CPos& pos, double radius) {
    if (id < 0)
        throw std::logic_error("negative atom id");
    // Ids may arrive in any order: placing id 4 first makes five entries, and 0 to 3 stay
    // unplaced, so Position still rejects them.
    if (id >= static_cast<int>(m_atoms.size()))
        m_atoms.resize(static_cast<std::size_t>(id) + 1);
    if (m_atoms[id].placed)
        throw std::logic_error("model places an atom twice");
    m_atoms[id] = {true, pos, radius};
}

void CSceneBuilder::Atom(int id, int element, const CPos& pos, const CPos& labelPos) {
    const double radius = Radius(element);
    // Runs before the scene is touched, so a rejected id leaves no stray atom or label behind.
    Place(id, pos, radius);
    m_scene.ElementList(element).push_back(std::make_unique<CAtom>(pos, radius));
    m_scene.m_listLabels.push_back(
        std::make_unique<CLabel>(labelPos, QString::fromLatin1(ElementSymbol(element))));
}

void CSceneBuilder::ElementAtom(int id, int atomicNumber, const CPos& pos, const CPos& labelPos) {
    const int element = ElementOfAtomicNumber(atomicNumber);
    if (element >= 0) {
        Atom(id, element, pos, labelPos);
        return;
    }
    const SElementStyle* style = FindElementStyle(atomicNumber);
    if (!style)
        throw std::logic_error("model places an element the element table lacks");
    Place(id, pos, style->radius);
    m_scene.m_listOtherAtoms.push_back(
        std::make_unique<CElementAtom>(pos, style->radius, atomicNumber));
    m_scene.m_listLabels.push_back(
        std::make_unique<CLabel>(labelPos, QString::fromLatin1(style->symbol)));
}

// Has to choose between scene and table radius just as ElementAtom does, or the two would
// disagree.
double CSceneBuilder::AtomRadius(int atomicNumber) const {
    const int element = ElementOfAtomicNumber(atomicNumber);
    if (element >= 0)
        return Radius(element);
    const SElementStyle* style = FindElementStyle(atomicNumber);
    if (!style)
        throw std::logic_error("no radius for an element the element table lacks");
    return style->radius;
}

void CSceneBuilder::AddRod(int a, int b, const CPos& shift) {
    CRodList& list = IsWhite(a, b) ? m_scene.m_listHighlightRods : m_scene.m_listRods;
    // Both ends get the same shift, which keeps the rods of a multiple bond parallel.
    list.push_back(std::make_unique<CRod>(Position(a) + shift, Position(b) + shift));
}

bool CSceneBuilder::IsWhite(int a, int b) const {
    return Matches(m_highlight.white1, a, b) || Matches(m_highlight.white2, a, b);
}

void CSceneBuilder::Single(int a, int b) {
    AddRod(a, b, CPos());
}

void CSceneBuilder::Double(int a, int b, const CPos& direction) {
    // Shifts of +0.165 and -0.165 leave the rods 0.33 carbon radii apart, the same spacing as
    // neighbouring rods in Triple.
    const CPos s = (0.165 * m_scene.m_dRadiusC) * direction;
    AddRod(a, b, s);
    AddRod(a, b, -1.0 * s);
}

void CSceneBuilder::Triple(int a, int b, const CPos& direction) {
    const CPos t = (0.33 * m_scene.m_dRadiusC) * direction;
    AddRod(a, b, CPos());
    AddRod(a, b, t);
    AddRod(a, b, -1.0 * t);
}

void CSceneBuilder::AddHighlightSphere() {
    if (m_highlight.sphereAtom < 0)
        return;
    const CPos pos = Position(m_highlight.sphereAtom);
    // Position has already thrown for an unplaced id, so this index is in range.
    const double radius = m_atoms[m_highlight.sphereAtom].radius;
    m_scene.m_listHighlightAtoms.push_back(std::make_unique<CAtom>(pos, radius));
}
