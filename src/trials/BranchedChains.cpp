#include "BranchedChains.h"

#include <array>

// Both chains are built around two tetrahedral carbons joined by a vertical bond: the upper one
// at (0, 5, 0) with its other bonds leaving upwards, the lower one at the origin with its other
// bonds leaving downwards, staggered.

namespace {

// How a tetrahedral group is built on the y axis and turned into place: its carbon at
// CPos(carbonTheta, 5, 0), its substituents at polar angle substituentTheta from that carbon,
// the whole turned by Rz(swing), then Ry(yaw), then moved onto its parent.
struct SPose {
    double carbonTheta;
    double substituentTheta;
    double swing;
    double yaw;
};
// Hanging below the origin and swung out towards +x or -x, or standing on the origin and tipped
// towards +x.
constexpr SPose kHangingTowardsPlusX{180, 109.5, 70.5, -30};
constexpr SPose kHangingTowardsMinusX{180, 109.5, -70.5, 30};
constexpr SPose kStandingTowardsPlusX{0, 70.5, -70.5, 30};

// A substituent of a group: its azimuth while the group is built, and its label's direction,
// which stays fixed while the group turns.
struct SSubstituent {
    int id;
    int element;
    double phi;
    double thetaL;
    double phiL;
};

struct SGroup {
    int carbon;
    int parent;
    SPose pose;
    double thetaL;
    double phiL;
    std::array<SSubstituent, 3> substituents;
};

// The parent may be appended after the group, so its position is passed in.
void AddGroupAtoms(CSceneBuilder& b, const SGroup& group, const CPos& parent) {
    const SPose& pose = group.pose;
    const auto place = [&](const CPos& local) {
        return parent + Ry(pose.yaw, Rz(pose.swing, local));
    };
    const CPos carbon(pose.carbonTheta, kBondLength, 0);
    b.Atom(group.carbon, kCarbon, place(carbon), group.thetaL, group.phiL);
    for (const SSubstituent& s : group.substituents) {
        b.Atom(s.id, s.element, place(carbon + CPos(pose.substituentTheta, kBondLength, s.phi)),
               s.thetaL, s.phiL);
    }
}

void AddGroupBonds(CSceneBuilder& b, const SGroup& group) {
    b.Single(group.parent, group.carbon);
    for (const SSubstituent& s : group.substituents)
        b.Single(group.carbon, s.id);
}

// A hydrogen offset straight from its placed carbon, its label along the bond.
void AddHydrogen(CSceneBuilder& b, int id, int carbon, double theta, double phi) {
    b.AtomAlong(id, kHydrogen, b.Position(carbon), theta, phi);
    b.Single(carbon, id);
}

} // namespace

namespace methylbutane {
namespace {
const SGroup kMethyl{Cm,
                     C2,
                     kHangingTowardsPlusX,
                     109.5,
                     60,
                     {{{Hma, kHydrogen, 30, 70.5, 0},
                       {Hmb, kHydrogen, 150, 70.5, 120},
                       {Hmc, kHydrogen, 270, 180, 0}}}};
// C4 ends straight below C3; its own hydrogens are added afterwards, unturned.
const SGroup kEthyl{C3,
                    C2,
                    kHangingTowardsMinusX,
                    109.5,
                    300,
                    {{{H3a, kHydrogen, 210, 70.5, 240},
                      {H3b, kHydrogen, 330, 70.5, 0},
                      {C4, kCarbon, 90, 180, 0}}}};

// C1 is the upper carbon, the branching C2 the lower one; C2's label points towards +z.
void Build(CSceneBuilder& b) {
    b.AtomAlong(C1, kCarbon, 0, 0);
    AddHydrogen(b, H1a, C1, 70.5, 0);
    AddHydrogen(b, H1b, C1, 70.5, 120);
    AddHydrogen(b, H1c, C1, 70.5, 240);
    b.Atom(C2, kCarbon, CPos(), 90, 0);
    AddHydrogen(b, H2, C2, 109.5, 180);
    AddGroupAtoms(b, kMethyl, b.Position(C2));
    AddGroupAtoms(b, kEthyl, b.Position(C2));
    AddHydrogen(b, H4a, C4, 109.5, 60);
    AddHydrogen(b, H4b, C4, 109.5, 180);
    AddHydrogen(b, H4c, C4, 109.5, 300);
    b.Single(C1, C2);
    AddGroupBonds(b, kMethyl);
    AddGroupBonds(b, kEthyl);
}
} // namespace
const SMoleculeModel kModel{QX_TRANSLATE_NOOP("Molecules", "Methylbutane"), Build};
} // namespace methylbutane

namespace dimethylpentene {
namespace {
const SGroup kMethylOnC3{C3m,
                         C3,
                         kStandingTowardsPlusX,
                         70.5,
                         120,
                         {{{H3ma, kHydrogen, 30, 109.5, 60},
                           {H3mb, kHydrogen, 150, 109.5, 180},
                           {H3mc, kHydrogen, 270, 0, 270}}}};
const SGroup kC5{C5,
                 C4,
                 kHangingTowardsPlusX,
                 109.5,
                 60,
                 {{{H5a, kHydrogen, 30, 70.5, 0},
                   {H5b, kHydrogen, 150, 70.5, 120},
                   {H5c, kHydrogen, 270, 180, 0}}}};
const SGroup kMethylOnC4{C4m,
                         C4,
                         kHangingTowardsMinusX,
                         109.5,
                         300,
                         {{{H4ma, kHydrogen, 90, 180, 0},
                           {H4mb, kHydrogen, 210, 70.5, 240},
                           {H4mc, kHydrogen, 330, 70.5, 0}}}};

// Tilt of the vinyl group's plane about the z axis; the shift of the double bond's rods, across
// that plane, tilts with it.
constexpr double kVinylTilt = -19.5;

// The vinyl group is built flat in the x-y plane and centred on the origin, like ethylene, then
// turned so that its double bond runs along -z and moved onto the middle of that bond. Its labels
// turn with it. The hydrogens first need a quarter turn about x to leave the x-y plane; the
// carbons lie on the x axis, where that turn does nothing.
void AddVinyl(CSceneBuilder& b, const CPos& middle) {
    const auto placeCarbon = [&](const CPos& local) {
        return middle + Rz(kVinylTilt, Ry(-90, local));
    };
    const auto placeHydrogen = [&](const CPos& local) {
        return middle + Rz(kVinylTilt, Ry(-90, Rx(90, local)));
    };
    const auto carbon = [&](int id, const CPos& local, double phiL) {
        b.Atom(id, kCarbon, placeCarbon(local),
               placeCarbon(local + CPos(90, b.LabelDistance(kCarbon), phiL)));
    };
    const auto hydrogen = [&](int id, const CPos& local, double thetaL) {
        b.Atom(id, kHydrogen, placeHydrogen(local),
               placeHydrogen(local + CPos(thetaL, b.LabelDistance(kHydrogen), 90)));
    };
    const CPos c2(90, kBondLength / 2, 90);
    const CPos c1(90, kBondLength / 2, 270);
    hydrogen(H2, c2 + CPos(30, kBondLength, 90), 30);
    carbon(C2, c2, 90);
    carbon(C1, c1, 270);
    hydrogen(H1a, c1 + CPos(-30, kBondLength, 90), 330);
    hydrogen(H1b, c1 + CPos(210, kBondLength, 90), 210);
}

// C3 is the upper carbon, C4 the lower one.
void Build(CSceneBuilder& b) {
    const CPos c3(0, kBondLength, 0);
    AddVinyl(b, c3 + CPos(70.5, kBondLength, 240) + CPos::XYZ(0, 0, -kBondLength / 2));
    AddGroupAtoms(b, kMethylOnC3, c3);
    b.Atom(C3, kCarbon, c3, 0, 0);
    AddHydrogen(b, H3, C3, 70.5, 0);
    b.Atom(C4, kCarbon, CPos(), 90, 0);
    AddHydrogen(b, H4, C4, 109.5, 180);
    AddGroupAtoms(b, kC5, b.Position(C4));
    AddGroupAtoms(b, kMethylOnC4, b.Position(C4));
    b.Double(C1, C2, Rz(kVinylTilt, kAlongY));
    b.Single(C2, H2);
    b.Single(C1, H1a);
    b.Single(C1, H1b);
    b.Single(C2, C3);
    b.Single(C3, C4);
    AddGroupBonds(b, kMethylOnC3);
    AddGroupBonds(b, kC5);
    AddGroupBonds(b, kMethylOnC4);
}
} // namespace
const SMoleculeModel kModel{QX_TRANSLATE_NOOP("Molecules", "3,4-dimethyl-1-pentene"), Build};
} // namespace dimethylpentene
