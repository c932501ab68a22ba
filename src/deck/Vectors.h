#pragma once

#include "scene/Pos.h"

// The vector algebra the deck's scenes are turned and shifted with.
namespace vectors {

inline double Dot(const CPos& a, const CPos& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline CPos Cross(const CPos& a, const CPos& b) {
    return CPos::XYZ(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

// p at length 1; a null vector stays null.
inline CPos Unit(const CPos& p) {
    const double length = p.Length();
    return length > 0.0 ? (1.0 / length) * p : p;
}

} // namespace vectors
