#pragma once

#include <QString>

class ITrialCatalogue;

// A report knows its trials by name: a deck's, when it is given one, come before the built-in
// table's, whose names a deck may also use.

// The built-in trial of this name, or -1: a trial of the deck, or one neither knows.
int BuiltInTrialOf(const QString& trialName, const ITrialCatalogue* deck);

// The molecule of a trial name, in English: the deck's or the table's, or the name itself when
// neither knows it.
QString TrialMolecule(const QString& trialName, const ITrialCatalogue* deck = nullptr);
