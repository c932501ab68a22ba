#include "ReportStatistics.h"

#include <algorithm>

int WholePercent(long long part, long long whole) {
    if (whole <= 0)
        return 0;
    return static_cast<int>((part * 200 + whole) / (whole * 2));
}

double MedianOf(std::vector<double> values) {
    if (values.empty())
        return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1)
        return *middle;
    const double below = *std::max_element(values.begin(), middle);
    return (below + *middle) / 2.0;
}

int SAccuracy::Percent() const {
    return WholePercent(correct, answers);
}

bool SAccuracy::WorseThan(const SAccuracy& other) const {
    return static_cast<long long>(correct) * other.answers <
           static_cast<long long>(other.correct) * answers;
}

void CAnswerTally::Add(bool correct, double seconds) {
    m_nCorrect += correct;
    m_seconds.push_back(seconds);
}

SAccuracy CAnswerTally::Summary() const {
    return SAccuracy{Answers(), m_nCorrect, MedianOf(m_seconds)};
}
