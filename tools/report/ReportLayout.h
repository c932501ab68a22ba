#pragma once

#include "report/ClassGroups.h"
#include "report/ClassReport.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

enum class EStudentOrder { kByName, kByAccuracy };

// How the outputs lay the report out beside what it holds.
struct SReportLayout {
    EStudentOrder order = EStudentOrder::kByName;
    QList<SClassGroup> classes; // each class's part when grouped by file; none otherwise
    SHelpOptions help;          // the thresholds the report's list of who needs help took
};

// The students in the order asked: as the report holds them (by name), or the lowest share right
// first, by name among equals.
QList<const SStudentReport*> StudentsInOrder(const QList<SStudentReport>& students,
                                             EStudentOrder order);

// The classes each student answered in, by the student's name, as the classes are ordered.
QHash<QString, QStringList> StudentClasses(const QList<SClassGroup>& classes);
