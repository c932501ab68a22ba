#pragma once

#include "results/ResultsSchema.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

#include <array>

// Quick reads of the cells of a results file in the form the drill writes them. Each says false
// for anything else, which the schema's own reader then decides on.
bool QuickCount(QByteArrayView cell, int& value);    // 1 to 999999999, digits alone
bool QuickSeconds(QByteArrayView cell, double& value); // digits, a point, digits
bool QuickTime(QByteArrayView cell); // e.g. 2026-03-02T09:15:00.250+01:00 or Z, a valid time

// What the cells of a column were read as, by their bytes: the texts of a million rows are a few
// thousand, read once each.
class CCellCache {
public:
    bool Find(QByteArrayView cell, int& value);
    void Keep(QByteArrayView cell, int value);

private:
    QHash<QByteArray, int> m_values;
    QByteArray m_last; // rows in a row mostly share a session and student
    int m_lastValue = 0;
};

using CCellCaches = std::array<CCellCache, kResultsColumnCount>;
