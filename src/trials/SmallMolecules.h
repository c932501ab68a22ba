#pragma once

#include "TrialTable.h"

// Atom ids of the small molecules' models, named as in their trials.

namespace water {
enum : int { H1, H2, O };
extern const SMoleculeModel kModel;
} // namespace water

namespace ammonia {
enum : int { N, H1, H2, H3 };
extern const SMoleculeModel kModel;
} // namespace ammonia

namespace methane {
enum : int { H1, C, H2, H3, H4 };
extern const SMoleculeModel kModel;
} // namespace methane

namespace carbon_dioxide {
enum : int { O1, C, O2 };
extern const SMoleculeModel kModel;
} // namespace carbon_dioxide

namespace hydrogen_cyanide {
enum : int { N, C, H };
extern const SMoleculeModel kModel;
} // namespace hydrogen_cyanide

namespace acetylene {
enum : int { H1, C1, C2, H2 };
extern const SMoleculeModel kModel;
} // namespace acetylene

namespace ethylene {
enum : int { H1, H2, C1, C2, H3, H4 };
extern const SMoleculeModel kModel;
} // namespace ethylene

namespace ethane {
enum : int { H1, H2, H3, C1, C2, H4, H5, H6 };
extern const SMoleculeModel kModel;
} // namespace ethane

namespace propane {
enum : int { H1, H2, C2, C1, H3, H4, H5, C3, H6, H7, H8 };
extern const SMoleculeModel kModel;
} // namespace propane
