#pragma once

#include <QString>

// The class report over a school's year of answers: a results file of many rows read, merged and
// summarised by the report's own code in a child process of its own (so that its peak resident
// size is its alone), taking turns with Python's csv module merely reading the same file.
struct SReportBench {
    QString error;
    int rows = 0;
    int rounds = 0;
    double reportSeconds = 0.0; // medians of the rounds
    double pythonSeconds = 0.0;
    long reportPeakKb = 0; // VmHWM of the report's child, the highest of the rounds
};

// The child's side: reads and summarises file and prints one line of results.
int RunReportChild(const QString& file);

// The parent's side: writes the file, then times both in turns.
SReportBench MeasureReport(int rows, int rounds);
