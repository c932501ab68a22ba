#pragma once

#include <QString>

#include <array>

// A question kind is an int: 0 bond angle, 1 number of bonded atoms, 2 hybridization.
enum EQuestionKind : int { kAngleQuestion, kBondedAtomsQuestion, kHybridizationQuestion };

struct SQuestionKind {
    QString name;                   // in results files and on the command line, e.g. "angle"
    QString trialWord;              // ends a trial's name, e.g. "Angle" in "Water Angle"
    QString question;               // in English; the pane shows its translation
    std::array<QString, 4> answers; // the four buttons' labels, top to bottom
};

constexpr int kQuestionKindCount = 3;

// kind must lie in 0 to 2.
const SQuestionKind& QuestionKind(int kind);

// The kind of this name ("angle", "bonded_atoms", "hybridization"), or -1.
int FindQuestionKind(const QString& name);
