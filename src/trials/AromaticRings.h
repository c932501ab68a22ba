#pragma once

#include "TrialTable.h"

// Atom ids of the aromatic models, named as in their trials.

namespace benzene {
enum : int { C1, H1, C2, H2, C3, H3, C4, H4, C5, H5, C6, H6 };
extern const SMoleculeModel kModel;
} // namespace benzene

namespace pyridine {
enum : int { C4, H4, C3, H3, C2, H2, N1, C6, H6, C5, H5 };
extern const SMoleculeModel kModel;
} // namespace pyridine

namespace benzonitrile {
enum : int { C1, C7, N, C2, H2, C3, H3, C4, H4, C5, H5, C6, H6 };
extern const SMoleculeModel kModel;
} // namespace benzonitrile
