/*
 * Works out a rod's placement as plain angles and applies it to points without OpenGL.
 */
#include "RodFrame.h"

#include <cmath>

SRodFrame RodFrame(const CPos& from, const CPos& to) {
    const CPos d = to - from;
    const double h = std::sqrt(d.x * d.x + d.z * d.z);
    SRodFrame frame;
    frame.origin = from;
    frame.yDegrees = RadiansToDegrees(std::atan2(d.x, d.z)) + 90.0;
    frame.zDegrees = RadiansToDegrees(std::atan2(h, d.y));
    frame.xDegrees = 270.0;
    frame.length = d.Length();
    return frame;
}

CPos SRodFrame::ToModel(const CPos& local) const {
    // For a rod along +x, (0, 0, 2) becomes (0, 2, 0), then (-2, 0, 0), then (2, 0, 0).
    return origin + Ry(yDegrees, Rz(zDegrees, Rx(xDegrees, local)));
}
