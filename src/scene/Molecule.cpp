/*
 * Empties a scene, picks an element's list or radius by index, and moves or scales all stored
 * positions together. Centring and scaling measure the element atoms alone but change labels,
 * cages and bonds too, so everything keeps its place relative to the atoms. Normalize measures
 * distance from the origin, so Center has to run before it for the scene to fit around its middle.
 */
#include "Molecule.h"

#include <algorithm>
#include <array>
#include <limits>

void CMolecule::Empty() {
    m_listH.clear();
    m_listC.clear();
    m_listN.clear();
    m_listO.clear();
    m_listBr.clear();
    m_listOtherAtoms.clear();
    m_listHighlightAtoms.clear();
    m_listLabels.clear();
    m_listRods.clear();
    m_listHighlightRods.clear();
}

CAtomList& CMolecule::ElementList(int element) {
    const std::array<CAtomList*, kElementCount> lists{&m_listH, &m_listC, &m_listN, &m_listO,
                                                      &m_listBr};
    // at() throws for an index outside 0 to 4; a negative one turns huge in the cast.
    return *lists.at(static_cast<std::size_t>(element));
}

const CAtomList& CMolecule::ElementList(int element) const {
    return const_cast<CMolecule*>(this)->ElementList(element);
}

double& CMolecule::ElementRadius(int element) {
    const std::array<double*, kElementCount> radii{&m_dRadiusH, &m_dRadiusC, &m_dRadiusN,
                                                   &m_dRadiusO, &m_dRadiusBr};
    return *radii.at(static_cast<std::size_t>(element));
}

double CMolecule::ElementRadius(int element) const {
    return const_cast<CMolecule*>(this)->ElementRadius(element);
}

// Has to reach each position exactly once: one passed twice would be shifted or scaled twice.
template <typename Fn> void CMolecule::ForEachPosition(Fn fn) {
    for (int e = 0; e < kElementCount; ++e)
        for (auto& atom : ElementList(e))
            fn(atom->m_pos);
    for (auto& atom : m_listOtherAtoms)
        fn(atom->m_pos);
    for (auto& atom : m_listHighlightAtoms)
        fn(atom->m_pos);
    for (auto& label : m_listLabels)
        fn(label->m_pos);
    for (CRodList* rods : {&m_listRods, &m_listHighlightRods}) {
        for (auto& rod : *rods) {
            fn(rod->m_posFrom);
            fn(rod->m_posTo);
        }
    }
}

void CMolecule::Center() {
    constexpr double kMax = std::numeric_limits<double>::max();
    // The box starts inside out, so the first atom sets both corners.
    CPos lo = CPos::XYZ(kMax, kMax, kMax);
    CPos hi = CPos::XYZ(-kMax, -kMax, -kMax);
    bool any = false;
    ForEachElementAtom([&](const CAtom& atom) {
        const CPos& p = atom.m_pos;
        lo = CPos::XYZ(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
        hi = CPos::XYZ(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
        any = true;
    });
    // Without element atoms the box is empty: moving by its "centre" would send everything to
    // infinity.
    if (!any)
        return;
    // Atoms from x = 2 to x = 6 have their middle at 4, so t.x is -4.
    const CPos t = CPos::XYZ(-((hi.x - lo.x) * 0.5 + lo.x), -((hi.y - lo.y) * 0.5 + lo.y),
                             -((hi.z - lo.z) * 0.5 + lo.z));
    ForEachPosition([&t](CPos& p) { p += t; });
}

void CMolecule::Normalize() {
    double m = 0.0;
    ForEachElementAtom([&m](const CAtom& atom) { m = std::max(m, atom.m_pos.Length()); });
    // m is also 0 when every element atom sits at the origin.
    if (m == 0.0)
        return; // nothing to measure by: leave the scene unscaled
    // A farthest atom at distance 10 gives 1/20 and ends at 0.5. The radii are not scaled here, so
    // drawing needs this factor.
    m_dScale = 1.0 / (m + m);
    const double s = m_dScale;
    ForEachPosition([s](CPos& p) { p = s * p; });
}

void ResetSceneDefaults(CMolecule& molecule) {
    molecule.m_dRadiusH = 1.0;
    molecule.m_dRadiusC = 2.0;
    molecule.m_dRadiusN = 2.0;
    molecule.m_dRadiusO = 2.0;
    molecule.m_dRadiusBr = 2.5;
    molecule.m_dScale = 1.0;
}
