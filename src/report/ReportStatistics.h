#pragma once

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

// The answers of one group as they come in.
class CAnswerTally {
public:
    void Add(bool correct, double seconds);
    SAccuracy Summary() const;
    int Answers() const { return static_cast<int>(m_seconds.size()); }

private:
    int m_nCorrect = 0;
    std::vector<double> m_seconds;
};

// The middle value, or the mean of the two middle ones; 0 for none.
double MedianOf(std::vector<double> values);

// part of whole as a whole percent, rounded half up; 0 for an empty whole.
int WholePercent(long long part, long long whole);
