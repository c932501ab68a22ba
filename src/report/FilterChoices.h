#pragma once

#include "ResultsMerge.h"

#include <QDate>
#include <QStringList>

// What the report's filters offer to choose from, read from the merged answers without building
// a report.

// The students with answers in file, or in any file when it is negative; in the order the report
// lists its students.
QStringList StudentsWithAnswers(const SMergedResults& merged, int file = -1);

// The days the first and the last session with answers started; null without answers.
struct SSessionDays {
    QDate first;
    QDate last;
};

SSessionDays SessionDays(const SMergedResults& merged);
