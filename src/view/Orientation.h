#pragma once

#include "drill/StartAngles.h"

#include <array>

// The viewer's axes: x to the right, y up, z towards the viewer.
enum class EAxis { kX, kY, kZ };

// How the molecule is turned in the view. A frame's model-view is T(0, 0, zoom) · Rx(angles x) ·
// Ry(angles y) · Rz(angles z) · rotation · Rx(start x) · Ry(start y) · Rz(start z). The default
// is the home orientation.
struct SOrientation {
    // Where the steps and the spin accumulate; column-major, as OpenGL reads it.
    std::array<float, 16> rotation{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Running angles in degrees about the viewer's axes, x, y, z.
    std::array<double, 3> angles{};
    // The start orientation, about the molecule's own axes.
    SStartAngles start;
};
