#pragma once

#include <QDate>
#include <QList>

// A complete block of ten answers in a student's history.
struct SStudentBlock {
    int correct = 0;
    int lesson = 0; // the student's sessions counted from 1, in the order they started
    QDate date;     // the day its session started
};

// What one bar of a progress chart stands for: the finest unit that keeps the chart readable.
enum class EProgressUnit { kBlock, kLesson, kWeek, kMonth, kYear };

// One bar: the blocks of one unit.
struct SProgressBar {
    int number = 0; // the first block's or the lesson's number; the week's, month's or year's
    QDate first;    // the days of its first and last blocks
    QDate last;
    int blocks = 0;
    int correct = 0; // answers right in its blocks

    double Percent() const;
};

struct SProgress {
    EProgressUnit unit = EProgressUnit::kBlock;
    QList<SProgressBar> bars;
};

// About as many bars as a page's width shows one by one.
constexpr int kProgressBarsAtMost = 30;

// The blocks, in the order given, as bars of the finest unit with at most atMost bars; by year
// when even years are more.
SProgress StudentProgress(const QList<SStudentBlock>& blocks, int atMost = kProgressBarsAtMost);
