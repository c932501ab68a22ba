#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A program run to its end in a process of its own.
struct SMeasuredRun {
    QString error; // empty when it ran and exited with 0
    double seconds = 0.0;
    long peakKb = 0;   // its ru_maxrss
    QByteArray output; // what it wrote to stdout
};

inline constexpr char kMeasureRunOption[] = "--measure-run";

// Runs program through this program's --measure-run: a child's ru_maxrss starts at what its
// parent had resident when it forked, which for the bench itself would be tens of megabytes.
SMeasuredRun RunMeasured(const QString& program, const QStringList& arguments);

// The go-between's side, called before any Qt: argv holds the program and its arguments, ending
// in a null. Passes the program's output on, then prints one line "seconds S peak K exit E".
int RunMeasuredChild(char* argv[]);
