/*
 * Reads cells straight from their bytes and remembers what earlier cells were read as. The Quick
 * functions check the form and return false for any other; QuickCount may have written value by
 * then, so only the result tells whether it counts. CCellCache works in turns: Find looks a cell
 * up, and after a miss Keep stores the value the caller got for it.
 */
#include "report/AnswerCells.h"

#include <QDate>

#include <cstring>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number of the digits at text[at, at + count); -1 when one is no digit.
int Digits(QByteArrayView text, qsizetype at, qsizetype count) {
    // Callers pass nine digits at most, which fit an int, and have checked that the text is long
    // enough.
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        if (!IsDigit(text.at(i)))
            return -1;
        value = value * 10 + (text.at(i) - '0');
    }
    return value;
}

bool Separated(QByteArrayView text, std::initializer_list<std::pair<qsizetype, char>> marks) {
    for (const auto& [at, mark] : marks) {
        if (text.at(at) != mark)
            return false;
    }
    return true;
}

// +HH:MM within the offsets any clock uses, or Z; minutes: east of UTC.
bool QuickOffset(QByteArrayView text, int& minutesEast) {
    minutesEast = 0;
    if (text == "Z")
        return true;
    if (text.size() != 6 || (text.at(0) != '+' && text.at(0) != '-') || text.at(3) != ':')
        return false;
    const int hours = Digits(text, 1, 2);
    const int minutes = Digits(text, 4, 2);
    // A -1 from Digits may enter this sum, but the checks below then return false. "-05:30" gives
    // -330.
    minutesEast = (text.at(0) == '-' ? -1 : 1) * (hours * 60 + minutes);
    return hours >= 0 && minutes >= 0 && minutes < 60 &&
           (hours < 14 || (hours == 14 && minutes == 0));
}

} // namespace

bool QuickCount(QByteArrayView cell, int& value) {
    if (cell.isEmpty() || cell.size() > 9)
        return false;
    value = Digits(cell, 0, cell.size());
    return value > 0;
}

bool QuickSeconds(QByteArrayView cell, double& value) {
    // Digits enough to stay exact as a double's whole number, and a power of ten that is exact:
    // one division then rounds as reading the decimal would.
    constexpr double kPowers[] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    const qsizetype point = cell.indexOf('.');
    // Without a point indexOf gives -1, which the test of point below turns away, as it does a
    // cell that starts with the point.
    const qsizetype decimals = cell.size() - point - 1;
    if (point <= 0 || decimals < 1 || decimals > 8 || cell.size() > 15)
        return false;
    qint64 whole = 0;
    for (qsizetype i = 0; i < cell.size(); ++i) {
        if (i == point)
            continue;
        if (!IsDigit(cell.at(i)))
            return false;
        whole = whole * 10 + (cell.at(i) - '0');
    }
    // "12.345" gives whole 12345 and three decimals, so 12345 / 1000.
    value = static_cast<double>(whole) / kPowers[decimals];
    return true;
}

bool QuickTime(QByteArrayView cell, qint64& msecs) {
    // 2026-03-02T09:15:00, then .250 or not, then the offset.
    constexpr qsizetype kSeconds = 19;
    if (cell.size() < kSeconds + 1 ||
        !Separated(cell, {{4, '-'}, {7, '-'}, {10, 'T'}, {13, ':'}, {16, ':'}}))
        return false;
    const int year = Digits(cell, 0, 4);
    const int month = Digits(cell, 5, 2);
    const int day = Digits(cell, 8, 2);
    const int hour = Digits(cell, 11, 2);
    const int minute = Digits(cell, 14, 2);
    const int second = Digits(cell, 17, 2);
    if (year < 0 || month < 0 || day < 0 || !QDate::isValid(year, month, day) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return false;
    qsizetype offset = kSeconds;
    int millis = 0;
    // The fraction must have exactly three digits: in ".25Z" the Z is no digit, and in ".2500Z"
    // the rest "0Z" is no offset.
    if (cell.at(offset) == '.') {
        if (cell.size() < offset + 4 || (millis = Digits(cell, offset + 1, 3)) < 0)
            return false;
        offset += 4;
    }
    int minutesEast = 0;
    if (!QuickOffset(cell.sliced(offset), minutesEast))
        return false;
    constexpr qint64 kUnixDay = 2440588; // the Julian day of 1970-01-01
    const qint64 days = QDate(year, month, day).toJulianDay() - kUnixDay;
    // Taking the offset away gives UTC: 09:15 at +01:00 is minute 495 of the day, 08:15.
    msecs = ((days * 24 + hour) * 60 + minute - minutesEast) * 60000LL + second * 1000LL + millis;
    return true;
}

size_t qHash(const CCellCache::SBytes& key, size_t seed) {
    size_t hash = 14695981039346656037ULL ^ seed;
    for (const char c : key.bytes) {
        // Where char is signed, a byte above 127 would otherwise spread its sign over the high
        // bits of the hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

bool CCellCache::Find(QByteArrayView cell, int& value) {
    // A cell equal to the last one is answered by comparing bytes, without hashing.
    if (m_last && m_last->size() == cell.size() &&
        std::memcmp(m_last->constData(), cell.data(), static_cast<std::size_t>(cell.size())) == 0) {
        value = m_lastValue;
        return true;
    }
    // This key only borrows the cell's bytes for the lookup, while Keep stores a copy of its own.
    const auto found =
        m_values.constFind(SBytes{QByteArray::fromRawData(cell.data(), cell.size())});
    if (found == m_values.cend())
        return false;
    // Points to the table's key, not to the cell, whose bytes belong to the caller.
    m_last = &found.key().bytes;
    m_lastValue = value = found.value();
    return true;
}

void CCellCache::Keep(QByteArrayView cell, int value) {
    // Inserting may move every key: the one kept is the last now.
    m_last = &m_values.insert(SBytes{cell.toByteArray()}, value).key().bytes;
    m_lastValue = value;
}
