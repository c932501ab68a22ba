#pragma once

#include "TrialTable.h"

// Atom ids of the carbonyl, ether and amine models, named as in their trials.

namespace acetic_acid {
enum : int { C1, C2, H1, H2, H3, O1, O2, H4 };
extern const SMoleculeModel kModel;
} // namespace acetic_acid

namespace acetone {
enum : int { O, C1, C2, H1, H2, H3, C3, H4, H5, H6 };
extern const SMoleculeModel kModelA;
extern const SMoleculeModel kModelB;
} // namespace acetone

namespace dimethyl_ether {
enum : int { C1, H1, H2, H3, O, C2, H4, H5, H6 };
extern const SMoleculeModel kModel;
} // namespace dimethyl_ether

namespace aminopropanone {
enum : int { C2, C3, H1, H2, H3, O, C1, N, H4, H5, H6, H7 };
extern const SMoleculeModel kModel;
} // namespace aminopropanone
