#pragma once

#include "Pos.h"

// A bond cylinder between two positions; its radius is given when it is drawn.
class CRod {
public:
    CRod(const CPos& from, const CPos& to) : m_posFrom(from), m_posTo(to) {}

    double Length() const { return (m_posTo - m_posFrom).Length(); }

    CPos m_posFrom;
    CPos m_posTo;
};
