#pragma once

#include "TrialCatalogue.h"

// The built-in trial table as a catalogue.
class CTableCatalogue : public ITrialCatalogue {
public:
    int Count() const override;
    QString TrialName(int index) const override;
    QString Label(int index) const override;
    int Kind(int index) const override;
    int CorrectAnswer(int index) const override;
    QString MoleculeName(int index) const override;
    void BuildModel(int index, CMolecule& scene) const override;
    int DrawnCount() const override;
};

// The one built-in catalogue, for the plain drill.
const ITrialCatalogue& BuiltInTrials();
