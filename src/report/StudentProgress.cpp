/*
 * Groups a student's blocks into chart bars, trying units from single blocks up to years until the
 * bars are few enough. Each unit supplies a key that decides which neighbouring blocks share a
 * bar, and a number to label it.
 */
#include "StudentProgress.h"

#include "report/ClassReport.h"

#include <array>

namespace {

using UnitKey = int (*)(int block, const SStudentBlock& entry);

int WeekKey(int, const SStudentBlock& entry) {
    int year = 0;
    const int week = entry.date.weekNumber(&year);
    // The year is the one the ISO week belongs to: 30 December 2024 is in week 1 of 2025, so its
    // key is 202501 and it shares a bar with early January.
    return year * 100 + week;
}

struct SUnit {
    EProgressUnit unit;
    UnitKey key;                                          // blocks with the same key share a bar
    int (*number)(int block, const SStudentBlock& entry); // the bar's number, from its first block
};

// Must stay ordered from finest to coarsest, as StudentProgress takes the first that fits.
constexpr std::array<SUnit, 5> kUnits{{
    {EProgressUnit::kBlock, [](int block, const SStudentBlock&) { return block; },
     [](int block, const SStudentBlock&) { return block + 1; }},
    {EProgressUnit::kLesson, [](int, const SStudentBlock& e) { return e.lesson; },
     [](int, const SStudentBlock& e) { return e.lesson; }},
    {EProgressUnit::kWeek, &WeekKey,
     [](int, const SStudentBlock& e) { return e.date.weekNumber(); }},
    {EProgressUnit::kMonth,
     [](int, const SStudentBlock& e) { return e.date.year() * 12 + e.date.month(); },
     [](int, const SStudentBlock& e) { return e.date.month(); }},
    {EProgressUnit::kYear, [](int, const SStudentBlock& e) { return e.date.year(); },
     [](int, const SStudentBlock& e) { return e.date.year(); }},
}};

QList<SProgressBar> Bars(const QList<SStudentBlock>& blocks, const SUnit& unit) {
    QList<SProgressBar> bars;
    int lastKey = 0;
    for (int block = 0; block < blocks.size(); ++block) {
        const SStudentBlock& entry = blocks.at(block);
        const int key = unit.key(block, entry);
        // Only neighbours are joined, so blocks out of order would split a unit into several bars.
        // The isEmpty test is needed because the first block's key can be 0, like the initial
        // lastKey.
        if (bars.isEmpty() || key != lastKey) {
            bars << SProgressBar{unit.number(block, entry), entry.date, entry.date, 0, 0};
            lastKey = key;
        }
        SProgressBar& bar = bars.back();
        ++bar.blocks;
        bar.correct += entry.correct;
        bar.first = std::min(bar.first, entry.date);
        bar.last = std::max(bar.last, entry.date);
    }
    return bars;
}

} // namespace

double SProgressBar::Percent() const {
    return blocks == 0 ? 0.0 : correct * 100.0 / (blocks * kReportBlockLength);
}

SProgress StudentProgress(const QList<SStudentBlock>& blocks, int atMost) {
    SProgress progress;
    for (const SUnit& unit : kUnits) {
        // Each try replaces the last, so the yearly bars remain when nothing fits. With 45 blocks
        // in 12 lessons and room for 30, the lessons are chosen.
        progress = {unit.unit, Bars(blocks, unit)};
        if (progress.bars.size() <= atMost)
            break;
    }
    return progress;
}
