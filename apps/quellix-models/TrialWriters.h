#pragma once

#include <QString>

class CMolecule;

// Builds trial index with the standard radii, in builder units (not centred, not normalised).
void BuildStandardTrial(int index, CMolecule& scene);

// One tab-separated line per trial: index, label, kind, correct answer index and its label.
QString TrialListText();

// The scene of trial index as one JSON object; scene must hold that trial.
QString TrialJson(int index, const CMolecule& scene);

// The scene's atoms in XYZ format, commented with the trial name.
QString TrialXyz(const CMolecule& scene);
