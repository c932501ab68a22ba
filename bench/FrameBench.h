#pragma once

#include <QString>

class CBenchView;
class CReferenceClient;

// One trial drawn by the molecule view and by the bare reference, in alternating blocks.
struct SFrameBench {
    QString error;
    QString trial;
    int atoms = 0;
    int framesEach = 0;
    double viewMs = 0.0;      // median
    double referenceMs = 0.0; // median
    double ratio = 0.0;       // view over reference: the median of the rounds' ratios
    // Pixels of frame 0 that differ between the two pictures by more than rounding.
    int differingPixels = -1;
};

// trial -1 is the empty scene: what a frame costs besides the molecule.

SFrameBench BenchFrames(CBenchView& view, CReferenceClient& reference, int trial, int rounds,
                        int block);
