#pragma once

#include "results/ResultsSchema.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

#include <array>

// Quick reads of the cells of a results file in the form the drill writes them. Each says false
// for anything else, which the schema's own reader then decides on.
bool QuickCount(QByteArrayView cell, int& value);      // 1 to 999999999, digits alone
bool QuickSeconds(QByteArrayView cell, double& value); // digits, a point, digits
// e.g. 2026-03-02T09:15:00.250+01:00 or Z, a valid time; msecs: since 1970 in UTC
bool QuickTime(QByteArrayView cell, qint64& msecs);

// What the cells of a column were read as, by their bytes: the texts of a million rows are a few
// thousand, read once each.
class CCellCache {
public:
    CCellCache() = default;
    // It points into its own table.
    Q_DISABLE_COPY(CCellCache)

    bool Find(QByteArrayView cell, int& value);
    void Keep(QByteArrayView cell, int value);

private:
    // Cells are short: a plain FNV-1a hash is many times quicker than Qt's own for bytes.
    struct SBytes {
        QByteArray bytes;
        bool operator==(const SBytes& other) const { return bytes == other.bytes; }
    };
    friend size_t qHash(const SBytes& key, size_t seed);

    QHash<SBytes, int> m_values;
    // Rows in a row mostly share a session and student: the cell last found, in m_values.
    const QByteArray* m_last = nullptr;
    int m_lastValue = 0;
};

using CCellCaches = std::array<CCellCache, kResultsColumnCount>;
