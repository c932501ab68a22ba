#pragma once

#include "trials/TrialTable.h"

#include <QtGlobal>

#include <numeric>
#include <vector>

// The index of the trial stored under this name, e.g. "Water Angle". A test that names a trial
// the table lacks stops at once instead of testing another one.
inline int TrialIndex(const char* name) {
    const int index = FindTrial(QString::fromUtf8(name));
    if (index < 0)
        qFatal("No trial is named \"%s\".", name);
    return index;
}

// The trials first to last, in order.
inline std::vector<int> TrialSpan(int first, int last) {
    std::vector<int> trials(static_cast<std::size_t>(last - first + 1));
    std::iota(trials.begin(), trials.end(), first);
    return trials;
}
