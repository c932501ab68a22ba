#pragma once

#include "report/ClassGroups.h"
#include "report/ClassReport.h"
#include "report/StudentsNeedingHelp.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

enum class EStudentOrder { kByName, kByAccuracy };

// Names the PDF and the page list under each wrong answer, the rest counted: a class's are about
// all, and a school year's, where hundreds choose one, stay a few pages; the window lists all.
constexpr qsizetype kWhoChoseNames = 12;

// How the outputs lay the report out beside what it holds.
struct SReportLayout {
    EStudentOrder order = EStudentOrder::kByName;
    QList<SClassGroup> classes; // each class's part when grouped by file; none otherwise
    SHelpOptions help;          // what put the students who need help on the list
};

// The students in the order asked: as the report holds them (by name), or the lowest share right
// first, by name among equals.
QList<const SStudentReport*> StudentsInOrder(const QList<SStudentReport>& students,
                                             EStudentOrder order);

// The classes each student answered in, by the student's name, as the classes are ordered.
QHash<QString, QStringList> StudentClasses(const QList<SClassGroup>& classes);

// The question kinds any class answered, in the kinds' order.
QStringList KindsAnswered(const QList<SClassGroup>& classes);
