#pragma once

#include "Pos.h"

// Where a rod's cylinder goes: drawn along its own +z axis from the origin, with the given
// length, it is turned about x, then about z, then about y by these angles (degrees), and moved
// to origin. As a GL matrix: T(origin) · Ry(yDegrees) · Rz(zDegrees) · Rx(xDegrees).
struct SRodFrame {
    CPos origin;
    double yDegrees = 0.0;
    double zDegrees = 0.0;
    double xDegrees = 0.0;
    double length = 0.0;

    // A point of the cylinder's own space in model space.
    CPos ToModel(const CPos& local) const;
};

// The frame that turns the cylinder's +z axis onto the direction from one end to the other,
// also for vertical rods in either sense.
SRodFrame RodFrame(const CPos& from, const CPos& to);
