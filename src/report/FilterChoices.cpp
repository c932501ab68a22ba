/*
 * Reads the choices for the report's filters straight from the merged answers, with no filter
 * applied. Both functions first mark which students or sittings have answers in one pass, then go
 * through the marks, so entries without answers are not offered.
 */
#include "FilterChoices.h"

#include <QCollator>

#include <algorithm>
#include <vector>

// An answer names only its sitting, which leads to the student. The marks make a student with many
// answers appear once.
QStringList StudentsWithAnswers(const SMergedResults& merged, int file) {
    std::vector<char> answered(static_cast<std::size_t>(merged.students.size()), 0);
    for (const SMergedAnswer& answer : merged.answers) {
        if (file < 0 || answer.file == file)
            answered[static_cast<std::size_t>(merged.sittings.at(answer.sitting).student)] = 1;
    }
    QStringList names;
    for (qsizetype student = 0; student < merged.students.size(); ++student) {
        if (answered[static_cast<std::size_t>(student)])
            names << merged.students.at(student);
    }
    // Sorted as BuildClassReport sorts its students, from the same order: names the collator
    // holds equal come out alike too.
    QCollator collator;
    std::sort(names.begin(), names.end(),
              [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return names;
}

// Sittings without answers are skipped, so they cannot widen the span of days.
SSessionDays SessionDays(const SMergedResults& merged) {
    std::vector<char> answered(static_cast<std::size_t>(merged.sittings.size()), 0);
    for (const SMergedAnswer& answer : merged.answers)
        answered[static_cast<std::size_t>(answer.sitting)] = 1;
    SSessionDays days;
    for (qsizetype sitting = 0; sitting < merged.sittings.size(); ++sitting) {
        if (!answered[static_cast<std::size_t>(sitting)])
            continue;
        const QDate date = merged.sessions.at(merged.sittings.at(sitting).session).start.date();
        // A null date means none was found yet, so the first sitting with answers sets both ends.
        if (days.first.isNull() || date < days.first)
            days.first = date;
        if (days.last.isNull() || date > days.last)
            days.last = date;
    }
    return days;
}
