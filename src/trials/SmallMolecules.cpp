#include "SmallMolecules.h"

#include <initializer_list>

namespace water {
namespace {
void Build(CSceneBuilder& b) {
    b.AtomAlong(H1, kHydrogen, 104.5, 0);
    b.AtomAlong(H2, kHydrogen, 104.5, 120);
    b.Atom(O, kOxygen, CPos(), 0, 0);
    b.Single(O, H1);
    b.Single(O, H2);
}
} // namespace
const SMoleculeModel kModel{QX_TRANSLATE_NOOP("Molecules", "Water"), Build};
} // namespace water

namespace ammonia {
namespace {
void Build(CSceneBuilder& b) {
    b.Atom(N, kNitrogen, CPos(), 0, 0);
    b.AtomAlong(H1, kHydrogen, 107.3, 90);
    b.AtomAlong(H2, kHydrogen, 107.3, 210);
    b.AtomAlong(H3, kHydrogen, 107.3, 330);
    b.Single(N, H1);
    b.Single(N, H2);
    b.Single(N, H3);
}
} // namespace
const SMoleculeModel kModel{QX_TRANSLATE_NOOP("Molecules", "Ammonia"), Build};
} // namespace ammonia

namespace methane {
namespace {
void Build(CSceneBuilder& b) {
    b.AtomAlong(H1, kHydrogen, 0, 0);
    b.Atom(C, kCarbon, CPos(), 180, 0);
    b.AtomAlong(H2, kHydrogen, 109.5, 90);
    b.AtomAlong(H3, kHydrogen, 109.5, 210);
    b.AtomAlong(H4, kHydrogen, 109.5, 330);
    for (int h : {H1, H2, H3, H4})
        b.Single(C, h);
}
} // namespace
const SMoleculeModel kModel{QX_TRANSLATE_NOOP("Molecules", "Methane"), Build};
} // namespace methane

namespace carbon_dioxide {
namespace {
void Build(CSceneBuilder& b) {
    b.AtomAlong(O1, kOxygen, 90, 90);
    b.Atom(C, kCarbon, CPos(), 0, 0);
    b.AtomAlong(O2, kOxygen, 90, 270);
    b.Double(C, O1, kAlongY);
    b.Double(C, O2, kAlongY);
}
} // namespace
const SMoleculeModel kModel{QX_TRANSLATE_NOOP("Molecules", "Carbon Dioxide"), Build};
} // namespace carbon_dioxide

namespace hydrogen_cyanide {
namespace {
void Build(CSceneBuilder& b) {
    b.AtomAlong(N, kNitrogen, 90, 90);
    b.Atom(C, kCarbon, CPos(), 0, 0);
    b.AtomAlong(H, kHydrogen, 90, 270);
    b.Triple(C, N, kAlongY);
    b.Single(C, H);
}
} // namespace
const SMoleculeModel kModel{QX_TRANSLATE_NOOP("Molecules", "Hydrogen Cyanide"), Build};
} // namespace hydrogen_cyanide

namespace acetylene {
namespace {
// The middle of the C≡C bond sits at the origin.
void Build(CSceneBuilder& b) {
    const CPos c1(90, kBondLength / 2, 90);
    const CPos c2(90, kBondLength / 2, 270);
    b.AtomAlong(H1, kHydrogen, c1, 90, 90);
    b.Atom(C1, kCarbon, c1, 180, 0);
    b.Atom(C2, kCarbon, c2, 0, 0);
    b.AtomAlong(H2, kHydrogen, c2, 90, 270);
    b.Single(C1, H1);
    b.Triple(C1, C2, kAlongY);
    b.Single(C2, H2);
}
} // namespace
const SMoleculeModel kModel{QX_TRANSLATE_NOOP("Molecules", "Acetylene"), Build};
} // namespace acetylene

namespace ethylene {
namespace {
void Build(CSceneBuilder& b) {
    const CPos c1(90, kBondLength / 2, 90);
    const CPos c2(90, kBondLength / 2, 270);
    b.AtomAlong(H1, kHydrogen, c1, 30, 90);
    b.AtomAlong(H2, kHydrogen, c1, 150, 90);
    b.Atom(C1, kCarbon, c1, 90, 90);
    b.Atom(C2, kCarbon, c2, 90, 270);
    b.Atom(H3, kHydrogen, c2 + CPos(330, kBondLength, 90), 30, 270);
    b.Atom(H4, kHydrogen, c2 + CPos(210, kBondLength, 90), 150, 270);
    b.Double(C1, C2, kAlongY);
    b.Single(C1, H1);
    b.Single(C1, H2);
    b.Single(C2, H3);
    b.Single(C2, H4);
}
} // namespace
const SMoleculeModel kModel{QX_TRANSLATE_NOOP("Molecules", "Ethylene"), Build};
} // namespace ethylene

namespace ethane {
namespace {
// Staggered: the lower hydrogens sit 60° round from the upper ones.
void Build(CSceneBuilder& b) {
    const CPos c1(0, kBondLength / 2, 0);
    const CPos c2(180, kBondLength / 2, 0);
    b.AtomAlong(H1, kHydrogen, c1, 70.5, 0);
    b.AtomAlong(H2, kHydrogen, c1, 70.5, 120);
    b.AtomAlong(H3, kHydrogen, c1, 70.5, 240);
    b.Atom(C1, kCarbon, c1, 0, 0);
    b.Atom(C2, kCarbon, c2, 180, 0);
    b.AtomAlong(H4, kHydrogen, c2, 109.5, 60);
    b.AtomAlong(H5, kHydrogen, c2, 109.5, 180);
    b.AtomAlong(H6, kHydrogen, c2, 109.5, 300);
    b.Single(C1, C2);
    for (int h : {H1, H2, H3})
        b.Single(C1, h);
    for (int h : {H4, H5, H6})
        b.Single(C2, h);
}
} // namespace
const SMoleculeModel kModel{QX_TRANSLATE_NOOP("Molecules", "Ethane"), Build};
} // namespace ethane

namespace propane {
namespace {
// A hydrogen of a methyl group: its azimuth while the group hangs below the origin, and the
// fixed direction of its label.
struct SMethylHydrogen {
    int id;
    double phi;
    double thetaL;
    double phiL;
};

// The methyl group is built hanging straight below the middle carbon, then swung out by turn
// about the z axis; the labels keep fixed directions.
void AddMethyl(CSceneBuilder& b, int carbon, double turn, double labelPhi,
               std::initializer_list<SMethylHydrogen> hydrogens) {
    const CPos g(180, kBondLength, 0);
    b.Atom(carbon, kCarbon, Rz(turn, g), 125.5, labelPhi);
    for (const SMethylHydrogen& h : hydrogens) {
        b.Atom(h.id, kHydrogen, Rz(turn, g + CPos(109.5, kBondLength, h.phi)), h.thetaL, h.phiL);
        b.Single(carbon, h.id);
    }
    b.Single(C2, carbon);
}

// Both C-C bonds and both C2-H bonds tilt by half of 109° from the vertical.
void Build(CSceneBuilder& b) {
    b.AtomAlong(H1, kHydrogen, 54.5, 0);
    b.AtomAlong(H2, kHydrogen, -54.5, 0);
    b.Atom(C2, kCarbon, CPos(), 180, 0);
    AddMethyl(b, C1, 54.5, 90, {{H3, 90, 55, 90}, {H4, 210, 125.5, 180}, {H5, 330, 125.5, 0}});
    AddMethyl(b, C3, -54.5, 270, {{H6, 270, 55, 270}, {H7, 30, 125.5, 0}, {H8, 150, 125.5, 180}});
    b.Single(C2, H1);
    b.Single(C2, H2);
}
} // namespace
const SMoleculeModel kModel{QX_TRANSLATE_NOOP("Molecules", "Propane"), Build};
} // namespace propane
