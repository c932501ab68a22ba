#pragma once

#include "TrialTable.h"

// Atom ids of the branched-chain models. Hydrogens are named by their carbon and a letter in
// the order of appending.

namespace methylbutane {
enum : int { C1, H1a, H1b, H1c, C2, H2, Cm, Hma, Hmb, Hmc, C3, H3a, H3b, C4, H4a, H4b, H4c };
extern const SMoleculeModel kModel;
} // namespace methylbutane

namespace dimethylpentene {
// clang-format off
enum : int {
    H2, C2, C1, H1a, H1b,
    C3m, H3ma, H3mb, H3mc,
    C3, H3,
    C4, H4,
    C5, H5a, H5b, H5c,
    C4m, H4ma, H4mb, H4mc,
};
// clang-format on
extern const SMoleculeModel kModel;
} // namespace dimethylpentene
