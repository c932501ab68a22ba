#pragma once

#include "deck/DeckCheck.h"
#include "trials/TrialCatalogue.h"

#include <QList>

// The rows of a checked deck that can be asked and drawn, in the file's order, as a catalogue.
// A trial's name is the row's name and its question's word, as the built-in trials' are ("Water
// Angle"); rows that would share one are told apart by letters ("Water Angle A", "... B").
class CDeckCatalogue : public ITrialCatalogue {
public:
    explicit CDeckCatalogue(const SDeckCheck& check);

    int Count() const override;
    QString TrialName(int index) const override;
    QString Label(int index) const override;
    int Kind(int index) const override;
    int CorrectAnswer(int index) const override;
    QString MoleculeName(int index) const override;
    void BuildModel(int index, CMolecule& scene) const override;

    // The rows left out, each with why: its refusal, or why its model cannot be drawn.
    const QList<SDeckError>& LeftOut() const { return m_leftOut; }

private:
    struct STrialRow {
        SDeckRow row;
        SMoleculeGeometry geometry;
        int correctAnswer = 0;
        QString question; // the kind's word, lettered where names repeat, e.g. "Angle A"
    };

    const STrialRow& At(int index) const;

    QList<STrialRow> m_trials;
    QList<SDeckError> m_leftOut;
};
