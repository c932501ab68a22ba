#pragma once

#include "Pos.h"

struct GLUquadric;

// A sphere: an atom, or the wire-frame cage that marks the atom a question asks about.
class CAtom {
public:
    CAtom(const CPos& pos, double radius);
    ~CAtom();
    CAtom(const CAtom&) = delete;
    CAtom& operator=(const CAtom&) = delete;

    void RotateX(double degrees) { m_pos.RotateX(degrees); }
    void RotateY(double degrees) { m_pos.RotateY(degrees); }
    void RotateZ(double degrees) { m_pos.RotateZ(degrees); }

    // Needs a current GL context. drawStyle is GLU_FILL or GLU_LINE.
    void Draw(int drawStyle, int slices, int stacks, double scale) const;

    CPos m_pos;
    double m_dRadius = 0.0;
    GLUquadric* m_pQuadric = nullptr;
};
