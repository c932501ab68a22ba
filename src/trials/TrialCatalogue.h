#pragma once

#include <QString>

class CMolecule;

// The trials a drill can ask, by index from 0 to Count() - 1: the built-in table's, or a
// teacher's deck's. What the drill, the view and the results file know of a trial.
class ITrialCatalogue {
public:
    virtual ~ITrialCatalogue() = default;

    virtual int Count() const = 0;
    // Stored with each response, e.g. "Water Angle".
    virtual QString TrialName(int index) const = 0;
    // Shown in the trial picker, e.g. "Water - Angle".
    virtual QString Label(int index) const = 0;
    // An EQuestionKind.
    virtual int Kind(int index) const = 0;
    // 0 to 3, the index of the right one of the kind's buttons.
    virtual int CorrectAnswer(int index) const = 0;
    // In English; the pane shows its translation where there is one.
    virtual QString MoleculeName(int index) const = 0;
    // Empties scene and fills it with the trial's model, in builder units with the scene's
    // current radii, its highlight included.
    virtual void BuildModel(int index, CMolecule& scene) const = 0;
    // How many trials, from the first, the drill draws from when nothing narrows its pool.
    virtual int DrawnCount() const { return Count(); }

    bool Contains(int index) const { return index >= 0 && index < Count(); }

    // The index of the trial stored under this name, or -1.
    int Find(const QString& trialName) const;

    // Builds trial index into scene and stores its names and answer there.
    void BuildScene(int index, CMolecule& scene) const;
};
