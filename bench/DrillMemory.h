#pragma once

#include <QString>

// Memory of the drill over many answers, measured in a child process of its own so that
// nothing of the benchmark counts: a main frame answering with a one-millisecond pause and the
// feedback window continued at once. Once every trial of the random choice has been shown, the
// resident size is sampled every 50 answers with the spin stopped and the drawing finished.
struct SDrillMemory {
    QString error;
    int answers = 0;
    long peakRssKb = 0;       // VmHWM after the last answer
    int firstSampled = 0;     // answers given at the first sample
    double rssGrowth = 0.0;   // bytes per answer from there on
    double recordBytes = 0.0; // one response with the text only it holds
};

// The child's side: runs the drill and prints one line of results.
int RunDrillMemoryChild(int answers);

// The parent's side: starts the benchmark again as that child and reads its line.
SDrillMemory MeasureDrillMemory(int answers);
