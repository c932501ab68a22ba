/*
 * Rounds shares and finds medians, in whole numbers where rounding or comparing must be exact.
 */
#include "ReportStatistics.h"

#include <algorithm>

int WholePercent(long long part, long long whole) {
    if (whole <= 0)
        return 0;
    // Adding half of the divisor rounds half up: 1 of 8 gives (200 + 8) / 16 = 13.
    return static_cast<int>((part * 200 + whole) / (whole * 2));
}

double MedianOf(std::vector<double> values) {
    return MedianIn(values.data(), values.data() + values.size());
}

double MedianIn(double* first, double* last) {
    if (first == last)
        return 0.0;
    const std::ptrdiff_t count = last - first;
    double* const middle = first + count / 2;
    std::nth_element(first, middle, last);
    if (count % 2 == 1)
        return *middle;
    // nth_element leaves the smaller values before middle, so their largest is the other middle
    // value: 1, 2, 3, 4 gives (2 + 3) / 2 = 2.5.
    return (*std::max_element(first, middle) + *middle) / 2.0;
}

int SAccuracy::Percent() const {
    return WholePercent(correct, answers);
}

bool SAccuracy::WorseThan(const SAccuracy& other) const {
    // Cross products compare the shares without dividing, so a group without answers is neither
    // worse nor better.
    return static_cast<long long>(correct) * other.answers <
           static_cast<long long>(other.correct) * answers;
}
