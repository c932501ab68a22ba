#pragma once

#include "scene/Molecule.h"
#include "trials/TrialCatalogue.h"

#include <QString>

#include <memory>
#include <vector>

// A few trials that are not the built-in ones, as a teacher's deck would give them: each drawn
// as one carbon atom.
class CFakeCatalogue : public ITrialCatalogue {
public:
    struct STrial {
        QString molecule;
        QString question; // ends the trial's name, e.g. "Angle"
        int kind;
        int correctAnswer;
    };

    explicit CFakeCatalogue(std::vector<STrial> trials) : m_trials(std::move(trials)) {}

    int Count() const override { return static_cast<int>(m_trials.size()); }
    QString TrialName(int index) const override {
        return At(index).molecule + QLatin1Char(' ') + At(index).question;
    }
    QString Label(int index) const override {
        return At(index).molecule + QStringLiteral(" - ") + At(index).question;
    }
    int Kind(int index) const override { return At(index).kind; }
    int CorrectAnswer(int index) const override { return At(index).correctAnswer; }
    QString MoleculeName(int index) const override { return At(index).molecule; }
    void BuildModel(int index, CMolecule& scene) const override {
        scene.Empty();
        scene.m_listC.push_back(std::make_unique<CAtom>(CPos::XYZ(index, 0, 0), 1.0));
    }

private:
    const STrial& At(int index) const { return m_trials.at(static_cast<std::size_t>(index)); }

    std::vector<STrial> m_trials;
};

// Three trials of two molecules, one of each question kind.
inline const CFakeCatalogue& SmallDeck() {
    static const CFakeCatalogue deck(
        {{QStringLiteral("Ozone"), QStringLiteral("Angle"), 0, 2},
         {QStringLiteral("Ozone"), QStringLiteral("Atom"), 1, 1},
         {QStringLiteral("Silane"), QStringLiteral("Hybridization"), 2, 0}});
    return deck;
}
