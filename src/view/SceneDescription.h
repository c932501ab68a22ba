#pragma once

#include <QString>

class CMolecule;
class ITrialCatalogue;

// What a screen reader tells of the molecule view, which it cannot see: the molecule and the
// question as its name, e.g. "Water: How large is the angle between the bonds?", and the atoms
// and what the question marks as its description, e.g. "3 atoms: O, H, H. Marked: the bonds
// O–H and O–H."
QString SceneAccessibleName(const ITrialCatalogue& trials, int trial);
QString SceneAccessibleDescription(const CMolecule& scene);
// The verdict on an answer, in one sentence a screen reader speaks when it changes: "Right: sp2."
// or "Wrong: you chose sp3; the right answer is sp2." Answers are button indexes, 0 to 3.
QString SceneVerdict(const ITrialCatalogue& trials, int trial, int correct, int chosen);
