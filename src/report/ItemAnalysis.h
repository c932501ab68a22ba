#pragma once

#include "ReportStatistics.h"

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class ITrialCatalogue;

class CTakenAnswers;
struct SMergedResults;

// A trial fewer than this share of answers get right is flagged hard, one more than the other easy.
constexpr int kItemHardBelowPercent = 35;
constexpr int kItemEasyAbovePercent = 95;
// Below this discrimination a trial tells the strong students from the weak too poorly: it needs a
// look (an unclear picture, a misleading answer).
constexpr double kItemDiscriminationBelow = 0.15;
// Students who must have met a trial, and answered something else, for its discrimination to mean
// anything.
constexpr int kDiscriminationMinStudents = 5;

enum EItemFlag { kItemHard = 0x1, kItemEasy = 0x2, kItemWeakDiscrimination = 0x4 };
using EItemFlags = QFlags<EItemFlag>;
Q_DECLARE_OPERATORS_FOR_FLAGS(EItemFlags)

// One of the four answers to a trial's question.
struct SItemAnswer {
    QString label;
    int count = 0;   // times chosen
    int percent = 0; // of the trial's answers, whole
    bool correct = false;
    // Who chose it at least once, as the language sorts; none for the right one.
    QStringList students;
};

// How one trial went, as learning platforms' quiz statistics show a question.
struct SItemReport {
    QString trialName;
    int trial = -1;   // its index in the trial table; -1 for a name the program does not know
    QString question; // the question kind's name
    QString correctAnswer;
    SAccuracy facility;                 // answers, right, and their median time
    std::array<SItemAnswer, 4> answers; // the question's answers in the order of its buttons
    // The correlation, over the students who met the trial, between a student's share right on it
    // and their share right on all their other answers; none for too few students or when either
    // share is the same for all.
    std::optional<double> discrimination;
    int discriminationStudents = 0; // the students it compares
    EItemFlags flags;
};

// The flags a trial earns by its facility and its discrimination, if known.
EItemFlags ItemFlags(const SAccuracy& facility, std::optional<double> discrimination);

// Every trial with answers the report takes, the lowest facility first, then by trial name.
// trials: the accuracy of the answers taken, by the trial name's index into the merge's texts;
// deck: as BuildClassReport takes it.
QList<SItemReport> ItemAnalysis(const SMergedResults& merged, const CTakenAnswers& taken,
                                const std::vector<SAccuracy>& trials,
                                const ITrialCatalogue* deck = nullptr);
