#pragma once

#include <QString>

#include <limits>

class CBenchView;
class CReferenceClient;

// What a spin is to reach: at least so many frames a second, on at most this share of the CPU
// that the bare reference spends spinning the same trial at the refresh.
struct SSpinGoal {
    double minFps = 0.0;
    double maxCpuRatio = std::numeric_limits<double>::infinity();
};

// The view spinning on its own timer, as in the program. The time each frame takes from the
// start of its drawing until its window has swapped tells how many frames a second the renderer
// could give at that moment; the rest of the time the spin waits for the next refresh.
struct SSpinBench {
    QString trial;
    SSpinGoal goal;
    double refreshHz = 0.0;
    double rendererFps = 0.0; // frames over their drawing time
    double seconds = 0.0;
    double frames = 0.0;
    double cpuSeconds = 0.0;
    // The reference spinning at the refresh, measured when the goal has a CPU ratio.
    double referenceSeconds = 0.0;
    double referenceFrames = 0.0;
    double referenceCpuSeconds = 0.0;
    QString error;
};

SSpinBench BenchSpin(CBenchView& view, CReferenceClient& reference, int trial, int seconds,
                     const SSpinGoal& goal);
