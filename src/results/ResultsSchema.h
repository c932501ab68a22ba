#pragma once

#include "drill/QuellixDoc.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>

// One line of a results file: one answer, as the file holds it.
struct SResultsRow {
    QString session; // the run's start time, ISO 8601 with offset
    QString student;
    int answer = 0; // 1, 2, ... within the session
    QString time;   // when the answer was given, ISO 8601 with offset
    int trial = -1; // the trial's index in the drill's catalogue, 0 to 84 for the built-in one
    QString trialName;
    QString question; // the question kind's name, e.g. "angle"
    QString correctAnswer;
    QString chosenAnswer;
    bool correct = false;
    double responseSeconds = 0.0;
};

// A column of the file: its name in the header, how a row's value becomes its cell, and how a
// cell is read back into a row (false: the cell holds no value of this column).
struct SResultsColumn {
    const char* name;
    QString (*write)(const SResultsRow& row);
    bool (*read)(const QString& cell, SResultsRow& row);
};

constexpr int kResultsColumnCount = 11;

// A response takes less than a day: longer, or not finite, is no time a drill measured.
constexpr double kLongestResponseSeconds = 24 * 60 * 60;

// The columns in their order in the file; the writer and the reader both follow this table.
const std::array<SResultsColumn, kResultsColumnCount>& ResultsColumns();
QStringList ResultsColumnNames();

// The row of a response, the answer-th of the session. The trial and its answers are the
// catalogue's own English texts, never what a screen showed, so that rows compare across
// versions and languages.
SResultsRow MakeResultsRow(const QString& session, const QString& student, int answer,
                           const QDateTime& time, const SResponse& response);

// The row's cells in column order, as texts (not yet made safe for CSV).
QStringList ResultsRowCells(const SResultsRow& row);

// A time as ISO 8601 with milliseconds and its offset from UTC, e.g. 2026-03-02T09:15:00.250+01:00.
QString IsoTimeWithOffset(const QDateTime& time);
