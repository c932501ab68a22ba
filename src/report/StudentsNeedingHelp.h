#pragma once

#include "ReportStatistics.h"

#include <QDate>
#include <QFlags>
#include <QList>
#include <QString>

struct SStudentReport;

// The answers a student gave in one session they sat.
struct SStudentLesson {
    QDate date; // the day the session started
    int answers = 0;
    int correct = 0;
    double medianSeconds = 0.0;
};

// A student whose share right is below this many percent needs help.
constexpr int kHelpBelowPercent = 60;
// So does one whose share right fell by this many points from their first lessons to their last.
constexpr int kHelpFallPoints = 20;
// Lessons each side of a fall must have at least, so that one bad day is no fall.
constexpr int kHelpFallLessonsEachSide = 2;

struct SHelpOptions {
    int belowPercent = kHelpBelowPercent;
    int fallPoints = kHelpFallPoints;
};

enum EHelpReason { kHelpLowAccuracy = 0x1, kHelpFalling = 0x2 };
using EHelpReasons = QFlags<EHelpReason>;
Q_DECLARE_OPERATORS_FOR_FLAGS(EHelpReasons)

// Some of a student's lessons taken together.
struct SLessonSpan {
    int lessons = 0;
    int answers = 0;
    int correct = 0;

    double Percent() const; // the share right; 0 without answers
};

struct SStudentHelp {
    QString name;
    SAccuracy total;
    EHelpReasons reasons;
    // The first and the last third of their lessons; no lessons when they had too few to compare.
    SLessonSpan firstLessons;
    SLessonSpan lastLessons;
    SNamedAccuracy weakestKind; // the lowest share right among the kinds answered

    double Fall() const; // points from the first lessons' share right to the last's; 0 uncompared
};

// The kind with the lowest share right, the first of equals; none for no kinds.
SNamedAccuracy WeakestKind(const QList<SNamedAccuracy>& kinds);

// The students who need help, in the order given: those whose share right is below
// options.belowPercent, and those whose share right fell by options.fallPoints or more. A fall
// compares the first third of a student's lessons (whole lessons, rounded down) with the last
// third, each by answers right over answers, when each third holds kHelpFallLessonsEachSide
// lessons or more: a student needs six lessons for a fall.
QList<SStudentHelp> StudentsNeedingHelp(const QList<SStudentReport>& students,
                                        const SHelpOptions& options = {});
