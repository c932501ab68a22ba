#pragma once

#include "ItemAnalysis.h"
#include "ReportFilter.h"
#include "ReportStatistics.h"
#include "ResultsMerge.h"
#include "StudentProgress.h"
#include "StudentsNeedingHelp.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class ITrialCatalogue;

// Answers a block holds, as the drill counts them within a session.
constexpr int kReportBlockLength = 10;
// A trial counts among the hardest only with this many answers.
constexpr int kHardestTrialMinAnswers = 5;
constexpr int kHardestTrialCount = 5;
// Left-out lines listed one by one.
constexpr int kLeftOutListed = 10;

struct SStudentReport {
    QString name; // empty when the drill ran without --student
    SAccuracy total;
    QList<SNamedAccuracy> kinds;   // in the order of the question kinds
    QList<SStudentBlock> blocks;   // each complete block of ten, sessions in order
    QList<SStudentLesson> lessons; // each session with answers taken, in the order they started
    double BlockChange() const;    // last block's percent less the first's; 0 with one block
};

struct SAnswerShare {
    QString answer;
    int count = 0;
    int percent = 0;
    bool correct = false;
};

struct STrialReport {
    QString trialName;
    int trial = -1;   // its index in the trial table; -1 for a name the program does not know
    QString question; // the question kind's name
    QString correctAnswer;
    SAccuracy accuracy;
    QList<SAnswerShare> shares; // the commonest wrong answer first, then by count
};

struct SReportOverview {
    QString student; // the one student the report was asked for; empty for a class
    QStringList files;
    int sessions = 0;
    int students = 0;
    SAccuracy accuracy;
    QDate first; // of the sessions' starts
    QDate last;
};

// The whole report as plain data, for every output to lay out.
struct SClassReport {
    SReportOverview overview;
    QList<SStudentReport> students;  // by name, as the language sorts
    QList<SNamedAccuracy> kinds;     // in the order of the question kinds
    QList<SNamedAccuracy> molecules; // by name
    QList<STrialReport> hardest;     // the lowest share right first
    QList<SItemReport> items;        // every trial answered, the lowest facility first
    QList<SStudentHelp> needingHelp; // by name, as the language sorts
    int leftOutCount = 0;
    QList<SLeftOutLine> leftOut; // the first few
};

// deck: the deck the answers may be to, whose trials come before the built-in ones of the
// same name; may be null.
SClassReport BuildClassReport(const SMergedResults& merged, const SReportFilter& filter,
                              const SHelpOptions& help = {},
                              const ITrialCatalogue* deck = nullptr);
