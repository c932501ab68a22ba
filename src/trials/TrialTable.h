#pragma once

#include "SceneBuilder.h"
#include "common/Translate.h"

#include <QString>

// Fills the scene with one molecule model in builder units.
using TrialBuilder = void (*)(CSceneBuilder&);

struct SMoleculeModel {
    const char16_t* name; // the molecule's English name; the pane shows its translation
    TrialBuilder build;
};

// One row of the trial table.
struct STrial {
    const char16_t* trialName; // stored with each response, e.g. "Water Angle"
    const char16_t* label;     // shown in the trial picker, e.g. "Water - Angle"
    int kind;                  // EQuestionKind
    int correctAnswer;         // 0 to 3: the right one of the kind's four buttons
    const SMoleculeModel* model;
    SHighlight highlight;
};

constexpr int kTrialCount = 85;
// Without options the drill draws from the first trials alone, 0 to 45; the others are shown
// only through the trial picker or the command line's filters.
constexpr int kDrawnTrialCount = 46;

// index must lie in 0 to kTrialCount - 1.
const STrial& Trial(int index);

// The index of the trial stored under this name (e.g. "Water Angle"), or -1.
int FindTrial(const QString& trialName);

// Empties the scene and builds the model of trial index into it, with its highlight, in builder
// units with the scene's current radii.
void BuildTrialModel(int index, CMolecule& scene);

// Empties the scene and builds trial index into it, in builder units, with the scene's current
// radii, and stores the trial's names and answer there.
void BuildTrialScene(int index, CMolecule& scene);
