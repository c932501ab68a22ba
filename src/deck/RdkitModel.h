#pragma once

#include "deck/DeckRow.h"
#include "deck/MoleculeFacts.h"

// Parses and sanitises the row's structure with RDKit, adds hydrogens (keeping mapped ones),
// embeds it with ETKDGv3 and a fixed seed, optimises it with MMFF (UFF where MMFF has no
// parameters) and measures the row's atoms.
SMoleculeFacts ModelMolecule(const SDeckRow& row);
