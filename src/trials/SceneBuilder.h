#pragma once

#include "scene/Element.h"
#include "scene/Molecule.h"

#include <vector>

// Builder units: every bond is 5.0 long, a carbon-bromine bond 6.25.
constexpr double kBondLength = 5.0;
constexpr double kCarbonBromineBondLength = 6.25;

// The directions a double or triple bond's rods are most often shifted along.
inline const CPos kAlongX = CPos::XYZ(1, 0, 0);
inline const CPos kAlongY = CPos::XYZ(0, 1, 0);

// A bond named by the ids of its two atoms, in either order.
struct SBondRef {
    int a = -1;
    int b = -1;
};

// What a trial marks: two white bonds (angle trials) or one atom in a wire-frame sphere.
struct SHighlight {
    SBondRef white1;
    SBondRef white2;
    int sphereAtom = -1;
};

constexpr SHighlight WhiteBonds(SBondRef first, SBondRef second) {
    return {first, second, -1};
}
constexpr SHighlight Sphere(int atom) {
    return {{}, {}, atom};
}

// The shared construction steps of all molecule models. Atoms are named by ids of the model's
// own enum; an atom's label is made right after it, and every rod of a highlighted bond goes to
// the white list.
class CSceneBuilder {
public:
    CSceneBuilder(CMolecule& scene, const SHighlight& highlight);

    double Radius(int element) const { return m_scene.ElementRadius(element); }
    // Distance of an element's label from the atom's centre, from the radius members.
    double LabelDistance(int element) const;
    // By value: placing further atoms may move the storage behind it.
    CPos Position(int atom) const;

    // An atom with its label at pos + CPos(thetaL, LabelDistance, phiL).
    void Atom(int id, int element, const CPos& pos, double thetaL, double phiL);
    // An atom a bond's length from `from` along (theta, phi), its label further along the bond.
    void AtomAlong(int id, int element, const CPos& from, double theta, double phi);
    // The same from the origin.
    void AtomAlong(int id, int element, double theta, double phi);
    // An atom whose label position the model computed (labels turned with their group).
    void Atom(int id, int element, const CPos& pos, const CPos& labelPos);
    // An atom of any element of the element table (scene/ElementTable.h), by atomic number: one
    // of the five goes to its list with the scene's radius, any other to the other elements'
    // list with the table's radius.
    void ElementAtom(int id, int atomicNumber, const CPos& pos, const CPos& labelPos);
    // The radius ElementAtom gives an atom of this atomic number.
    double AtomRadius(int atomicNumber) const;

    void Single(int a, int b);
    // Rods shifted by +S and -S, |S| = 0.165 * carbon radius along the unit vector direction.
    void Double(int a, int b, const CPos& direction);
    // Rods unshifted and shifted by +T and -T, |T| = 0.33 * carbon radius along direction.
    void Triple(int a, int b, const CPos& direction);

    // Adds the highlight sphere, if the trial has one, at its atom with that atom's radius.
    void AddHighlightSphere();

private:
    struct SPlacedAtom {
        bool placed = false;
        CPos pos;
        double radius = 0.0;
    };

    void Place(int id, const CPos& pos, double radius);
    void AddRod(int a, int b, const CPos& shift);
    bool IsWhite(int a, int b) const;

    CMolecule& m_scene;
    SHighlight m_highlight;
    std::vector<SPlacedAtom> m_atoms;
};
