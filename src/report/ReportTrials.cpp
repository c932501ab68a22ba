/*
 * Resolves trial names, asking the deck before the built-in table.
 */
#include "report/ReportTrials.h"

#include "trials/TrialCatalogue.h"
#include "trials/TrialTable.h"

namespace {

int DeckTrialOf(const QString& trialName, const ITrialCatalogue* deck) {
    return deck ? deck->Find(trialName) : -1;
}

} // namespace

int BuiltInTrialOf(const QString& trialName, const ITrialCatalogue* deck) {
    // A name the deck also uses gives -1, so that the built-in trial is not taken for the deck's.
    return DeckTrialOf(trialName, deck) >= 0 ? -1 : FindTrial(trialName);
}

QString TrialMolecule(const QString& trialName, const ITrialCatalogue* deck) {
    if (const int trial = DeckTrialOf(trialName, deck); trial >= 0)
        return deck->MoleculeName(trial);
    const int trial = FindTrial(trialName);
    // The table's name is UTF-16 and is converted here.
    return trial < 0 ? trialName : QString::fromUtf16(Trial(trial).model->name);
}
