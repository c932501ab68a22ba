#pragma once

#include <cmath>

// What the molecule view and the bare reference both draw in the frame benchmark, so that
// their pictures can be compared pixel for pixel.
constexpr int kBenchFrameWidth = 800;
constexpr int kBenchFrameHeight = 600;

// A start orientation with all three angles set, as the random start of a trial has.
constexpr double kBenchStartAngleX = 30.0;
constexpr double kBenchStartAngleY = 40.0;
constexpr double kBenchStartAngleZ = 50.0;

// Frame n is turned by n times this about the viewer's vertical axis, as the spin turns it.
constexpr double kBenchDegreesPerFrame = 3.0;

inline double BenchFrameAngleY(int frame) {
    return std::fmod(frame * kBenchDegreesPerFrame, 360.0);
}
