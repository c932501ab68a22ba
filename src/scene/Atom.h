#pragma once

#include "Pos.h"

// A sphere: an atom, or the wire-frame cage that marks the atom a question asks about. Which
// of the scene's lists holds it says which it is.
class CAtom {
public:
    CAtom(const CPos& pos, double radius) : m_pos(pos), m_dRadius(radius) {}

    void RotateX(double degrees) { m_pos.RotateX(degrees); }
    void RotateY(double degrees) { m_pos.RotateY(degrees); }
    void RotateZ(double degrees) { m_pos.RotateZ(degrees); }

    CPos m_pos;
    double m_dRadius = 0.0; // in builder units; the scene's scale applies when it is drawn
};

// An atom of an element beyond the five lists, which carries its atomic number.
class CElementAtom : public CAtom {
public:
    CElementAtom(const CPos& pos, double radius, int atomicNumber)
        : CAtom(pos, radius), m_nAtomicNumber(atomicNumber) {}

    int m_nAtomicNumber = 0;
};
