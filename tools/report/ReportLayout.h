#pragma once

#include "report/ClassGroups.h"
#include "report/ClassReport.h"

#include <QList>

enum class EStudentOrder { kByName, kByAccuracy };

// How the outputs lay the report out beside what it holds.
struct SReportLayout {
    EStudentOrder order = EStudentOrder::kByName;
    QList<SClassGroup> classes; // each class's part when grouped by file; none otherwise
};

// The students in the order asked: as the report holds them (by name), or the lowest share right
// first, by name among equals.
QList<const SStudentReport*> StudentsInOrder(const QList<SStudentReport>& students,
                                             EStudentOrder order);
