#include "CarbonylCompounds.h"

#include <array>
#include <utility>

namespace {
// Where a group hanging straight below the origin is built before it is turned into place.
const CPos kBelow(180, kBondLength, 0);
} // namespace

namespace acetic_acid {
namespace {
void Build(CSceneBuilder& b) {
    const CPos c2 = kBelow;
    const CPos o2(60, kBondLength, 270);
    b.Atom(C1, kCarbon, CPos(), 0, 0);
    b.Atom(C2, kCarbon, c2, 180, 0);
    b.AtomAlong(H1, kHydrogen, c2, 107.3, 90);
    b.AtomAlong(H2, kHydrogen, c2, 107.3, 210);
    b.AtomAlong(H3, kHydrogen, c2, 107.3, 330);
    b.AtomAlong(O1, kOxygen, 60, 90);
    b.Atom(O2, kOxygen, o2, 60, 270);
    b.Atom(H4, kHydrogen, o2 + CPos(0, kBondLength, 180), 0, 0);
    b.Single(C1, C2);
    b.Single(C2, H1);
    b.Single(C2, H2);
    b.Single(C2, H3);
    b.Double(C1, O1, kAlongY);
    b.Single(C1, O2);
    b.Single(O2, H4);
}
} // namespace
const SMoleculeModel kModel{QX_TRANSLATE_NOOP("Molecules", "Acetic Acid"), Build};
} // namespace acetic_acid

namespace acetone {
namespace {
// A methyl hydrogen: its azimuth while the group hangs below the carbonyl carbon, and the fixed
// direction of its label.
struct SMethylHydrogen {
    int id;
    double phi;
    double thetaL;
    double phiL;
};
using CMethylHydrogens = std::array<SMethylHydrogen, 3>;

// The methyl group is built below the carbonyl carbon and swung out by turn about the z axis.
void AddMethyl(CSceneBuilder& b, int carbon, double turn, double labelPhi,
               const CMethylHydrogens& hydrogens) {
    b.Atom(carbon, kCarbon, Rz(turn, kBelow), 120, labelPhi);
    for (const SMethylHydrogen& h : hydrogens) {
        b.Atom(h.id, kHydrogen, Rz(turn, kBelow + CPos(109.5, kBondLength, h.phi)), h.thetaL,
               h.phiL);
        b.Single(carbon, h.id);
    }
    b.Single(C1, carbon);
}

// The models differ only in how far each methyl group is turned about its C-C bond.
void BuildAcetone(CSceneBuilder& b, const CMethylHydrogens& right, const CMethylHydrogens& left) {
    b.AtomAlong(O, kOxygen, 0, 0);
    b.Atom(C1, kCarbon, CPos(), 180, 0);
    AddMethyl(b, C2, 60, 90, right);
    AddMethyl(b, C3, -60, 270, left);
    b.Double(C1, O, kAlongX);
}

void BuildA(CSceneBuilder& b) {
    BuildAcetone(b, {{{H1, 90, 49.5, 90}, {H2, 210, 120, 180}, {H3, 330, 120, 0}}},
                 {{{H4, 270, 49.5, 270}, {H5, 30, 120, 0}, {H6, 150, 120, 180}}});
}

void BuildB(CSceneBuilder& b) {
    BuildAcetone(b, {{{H1, 30, 72.5, 30}, {H2, 150, 72.5, 150}, {H3, 270, 169.5, 270}}},
                 {{{H4, 330, 72.5, 330}, {H5, 90, 169.5, 90}, {H6, 210, 72.5, 210}}});
}
} // namespace
const SMoleculeModel kModelA{QX_TRANSLATE_NOOP("Molecules", "Acetone"), BuildA};
const SMoleculeModel kModelB{QX_TRANSLATE_NOOP("Molecules", "Acetone"), BuildB};
} // namespace acetone

namespace dimethyl_ether {
namespace {
// The hydrogens of a methyl group built upwards from c, then turned with their labels about the
// x axis.
void AddHydrogens(CSceneBuilder& b, int carbon, const CPos& c, double turn,
                  const std::array<int, 3>& ids) {
    const std::array<double, 3> azimuths{0, 120, 240};
    const double labelDistance = b.LabelDistance(kHydrogen);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const CPos h = c + CPos(70.5, kBondLength, azimuths[i]);
        b.Atom(ids[i], kHydrogen, Rx(turn, h),
               Rx(turn, h + CPos(70.5, labelDistance, azimuths[i])));
        b.Single(carbon, ids[i]);
    }
}

// The second methyl group is a copy of the first turned by the C-O-C angle.
void Build(CSceneBuilder& b) {
    constexpr double kCOC = 104.5;
    const CPos c1(0, kBondLength, 0);
    b.Atom(C1, kCarbon, c1, 0, 0);
    AddHydrogens(b, C1, c1, 0, {H1, H2, H3});
    b.Atom(O, kOxygen, CPos(), 180, 0);
    b.Atom(C2, kCarbon, Rx(kCOC, c1), kCOC, 0);
    AddHydrogens(b, C2, c1, kCOC, {H4, H5, H6});
    b.Single(O, C1);
    b.Single(O, C2);
}
} // namespace
const SMoleculeModel kModel{QX_TRANSLATE_NOOP("Molecules", "Dimethyl Ether"), Build};
} // namespace dimethyl_ether

namespace aminopropanone {
namespace {
// The aminomethyl group is built hanging below C2 and turned up to the left; the amine
// hydrogens are first turned about the nitrogen.
constexpr double kGroupTurn = 240;
constexpr double kAmineTurn = -72.7;

void Build(CSceneBuilder& b) {
    const double dH = b.LabelDistance(kHydrogen);
    const CPos c3 = kBelow;
    const CPos n = kBelow + CPos(107.3, kBondLength, 270);
    const auto placed = [](const CPos& p) { return Rz(kGroupTurn, p); };

    b.Atom(C2, kCarbon, CPos(), 0, 0);
    b.Atom(C3, kCarbon, c3, 180, 0);
    b.AtomAlong(H1, kHydrogen, c3, 107.3, 30);
    b.AtomAlong(H2, kHydrogen, c3, 107.3, 150);
    b.AtomAlong(H3, kHydrogen, c3, 107.3, 270);
    b.AtomAlong(O, kOxygen, 60, 90);
    b.Atom(C1, kCarbon, placed(kBelow), 180, 0);
    b.Atom(N, kNitrogen, placed(n), placed(n + CPos(107.3, b.LabelDistance(kNitrogen), 270)));
    for (auto [id, phi] : {std::pair{H4, 150.0}, {H5, 30.0}}) {
        const CPos h = kBelow + CPos(107.3, kBondLength, phi);
        b.Atom(id, kHydrogen, placed(h), placed(h + CPos(107.3, dH, phi)));
    }
    for (auto [id, phi] : {std::pair{H6, 330.0}, {H7, 210.0}}) {
        const CPos bond = CPos(107.3, kBondLength, phi);
        const CPos label = bond + CPos(107.3, dH, phi);
        b.Atom(id, kHydrogen, placed(n + Rz(kAmineTurn, bond)), placed(n + Rz(kAmineTurn, label)));
    }

    b.Single(C2, C3);
    b.Single(C3, H1);
    b.Single(C3, H2);
    b.Single(C3, H3);
    b.Double(C2, O, kAlongY);
    b.Single(C2, C1);
    b.Single(C1, N);
    b.Single(C1, H4);
    b.Single(C1, H5);
    b.Single(N, H6);
    b.Single(N, H7);
}
} // namespace
const SMoleculeModel kModel{QX_TRANSLATE_NOOP("Molecules", "Aminopropanone"), Build};
} // namespace aminopropanone
