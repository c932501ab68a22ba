#pragma once

#include <QString>

#include <vector>

// How a group of answers went: how many, how many right, and the median response time.
struct SAccuracy {
    int answers = 0;
    int correct = 0;
    double medianSeconds = 0.0;

    // The share right as a whole percent, rounded half up; 0 without answers.
    int Percent() const;
    // Whether this group went worse than other: the lower share right.
    bool WorseThan(const SAccuracy& other) const;
};

struct SNamedAccuracy {
    QString name; // a question kind's name ("angle") or a molecule's English name
    SAccuracy accuracy;
};

// The middle value, or the mean of the two middle ones; 0 for none.
double MedianOf(std::vector<double> values);
// The same of the values in [first, last), which it reorders.
double MedianIn(double* first, double* last);

// part of whole as a whole percent, rounded half up; 0 for an empty whole.
int WholePercent(long long part, long long whole);
