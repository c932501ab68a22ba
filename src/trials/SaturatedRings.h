#pragma once

#include "TrialTable.h"

// The cyclohexane chair: ring positions R1 to R6, each with hydrogen sites a and b. A bromine
// takes the id of the site it replaces. The isopropylidene model adds C7 to C9 and the methyl
// hydrogens.
namespace chair {
// clang-format off
enum : int {
    R1, H1a, H1b,
    R2, H2a, H2b,
    R3, H3a, H3b,
    R4, H4a, H4b,
    R5, H5a, H5b,
    R6, H6a, H6b,
    C7,
    C8, H8a, H8b, H8c,
    C9, H9a, H9b, H9c,
};
// clang-format on
} // namespace chair

namespace cyclohexane {
extern const SMoleculeModel kModel;
}

namespace cis_1_2_dibromocyclohexane {
extern const SMoleculeModel kModelA;
extern const SMoleculeModel kModelB;
} // namespace cis_1_2_dibromocyclohexane

namespace cis_1_3_dibromocyclohexane {
extern const SMoleculeModel kModelA;
extern const SMoleculeModel kModelB;
} // namespace cis_1_3_dibromocyclohexane

namespace trans_1_2_dibromocyclohexane {
extern const SMoleculeModel kModel;
}

namespace trans_1_3_dibromocyclohexane {
extern const SMoleculeModel kModel;
}

namespace isopropylidenecyclohexane {
extern const SMoleculeModel kModel;
}
