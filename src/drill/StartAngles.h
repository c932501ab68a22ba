#pragma once

// How a trial starts: its angles about the molecule's own x, y and z axes, in degrees. The
// drill draws them; the view and the still pictures pose the molecule by them.
struct SStartAngles {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline bool operator==(const SStartAngles& one, const SStartAngles& other) {
    return one.x == other.x && one.y == other.y && one.z == other.z;
}
