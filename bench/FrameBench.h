#pragma once

#include <QString>

class CBenchView;
class CReferenceClient;

// One trial drawn by the molecule view and by the bare reference, in rounds of three blocks
// whose order turns from round to round: the view's whole frame, the view's drawing alone
// (into its framebuffer, without Qt's composing and swap), and the reference's frame.
struct SFrameBench {
    QString error;
    QString trial;
    bool busyCore = false; // measured with one core kept busy
    int atoms = 0;
    int framesEach = 0;
    // Medians in milliseconds.
    double viewMs = 0.0;
    double drawMs = 0.0;
    double referenceMs = 0.0;
    // Over the reference: the medians of the rounds' ratios.
    double ratio = 0.0;
    double drawRatio = 0.0;
    // Pixels of frame 0 that differ between the two pictures by more than rounding.
    int differingPixels = -1;
};

SFrameBench BenchFrames(CBenchView& view, CReferenceClient& reference, int trial, int rounds,
                        int block);
