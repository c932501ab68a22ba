#pragma once

#include "Pos.h"

struct GLUquadric;

// A bond cylinder between two positions; its radius is given when it is drawn.
class CRod {
public:
    CRod(const CPos& from, const CPos& to);
    ~CRod();
    CRod(const CRod&) = delete;
    CRod& operator=(const CRod&) = delete;

    double Length() const { return (m_posTo - m_posFrom).Length(); }

    // Needs a current GL context. radius is already scaled to view units.
    void Draw(double radius, int slices) const;

    CPos m_posFrom;
    CPos m_posTo;
    GLUquadric* m_pQuadric = nullptr;
};
