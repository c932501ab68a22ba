#include "SaturatedRings.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <stdexcept>
#include <utility>

using namespace chair;

namespace {

// A turn about a coordinate axis through the origin (Rx, Ry or Rz); a null turn is skipped.
struct STurn {
    CPos (*turn)(double, CPos);
    double degrees;
};

constexpr int kAtOrigin = -1;

// One atom of the chair. It lies at its carbon `from` plus CPos(theta, bond, phi) turned by
// `turns`, innermost first; only R1 sits at the origin itself. The label keeps the fixed
// direction (thetaL, phiL) whatever the turns.
struct SChairAtom {
    int id;
    int from;
    int element;
    double theta;
    double phi;
    std::array<STurn, 2> turns;
    double thetaL;
    double phiL;
};

// R1 at the origin, R4 at the bottom; R2, R3, R5 and R6 lie in one plane parallel to x-y, R1 and
// R4 as far from it on either side, which makes the chair. Each carbon's site a comes before its
// site b. Rows in the order of appending.
const std::array<SChairAtom, 18> kChair{{
    {R1, kAtOrigin, kCarbon, 0, 0, {}, 180, 90},
    {H1a, R1, kHydrogen, 0, 0, {}, 0, 0},
    {H1b, R1, kHydrogen, 252.5, 0, {}, 252.5, 0},
    {R2, R1, kCarbon, 107.5, 60, {}, 240, 90},
    {H2a, R2, kHydrogen, 90, 0, {{{Rz, 300}, {Rx, 339.9}}}, 72.5, 0},
    {H2b, R2, kHydrogen, 342.5, 0, {{{Rz, 300}, {Rx, 339.9}}}, 60, 107.5},
    {R3, R2, kCarbon, 180, 0, {}, 300, 90},
    {H3a, R3, kHydrogen, 0, 0, {{{Rx, 252.5}}}, 252.5, 0},
    {H3b, R3, kHydrogen, 252.5, 0, {{{Rx, 252.5}, {Rz, 72.5}}}, 107.5, 72.5},
    {R4, R3, kCarbon, 107.5, 300, {}, 0, 90},
    {H4a, R4, kHydrogen, 72.5, 0, {}, 72.5, 0},
    {H4b, R4, kHydrogen, 180, 0, {}, 180, 0},
    {R5, R6, kCarbon, 180, 0, {}, 60, 90},
    {H5a, R5, kHydrogen, 0, 0, {{{Rx, 252.5}}}, 252.5, 0},
    {H5b, R5, kHydrogen, 252.5, 0, {{{Rx, 252.5}, {Rz, 287.5}}}, 107.5, 287.5},
    {R6, R1, kCarbon, 107.5, 300, {}, 120, 90},
    {H6a, R6, kHydrogen, 90, 0, {{{Rz, 60}, {Rx, 339.9}}}, 72.5, 0},
    {H6b, R6, kHydrogen, 342.5, 0, {{{Rz, 60}, {Rx, 339.9}}}, 60, 252.5},
}};

// R5 is placed from R6, so this bond closes the ring.
constexpr std::pair<int, int> kRingClosure{R4, R5};

using CSites = std::initializer_list<int>;

auto ChairRow(int id) {
    const auto row = std::find_if(kChair.begin(), kChair.end(),
                                  [id](const SChairAtom& atom) { return atom.id == id; });
    if (row == kChair.end())
        throw std::logic_error("not an atom of the chair");
    return row;
}

const SChairAtom& ChairAtom(int id) {
    return *ChairRow(id);
}

CPos ChairPosition(int id, double bond = kBondLength) {
    const SChairAtom& atom = ChairAtom(id);
    if (atom.from == kAtOrigin)
        return CPos();
    CPos offset(atom.theta, bond, atom.phi);
    for (const STurn& turn : atom.turns) {
        if (turn.turn)
            offset = turn.turn(turn.degrees, offset);
    }
    return ChairPosition(atom.from) + offset;
}

bool Contains(CSites sites, int id) {
    return std::find(sites.begin(), sites.end(), id) != sites.end();
}

// A bromine keeps the site's direction and label direction, at the longer C-Br bond.
void AddChairAtom(CSceneBuilder& b, const SChairAtom& atom, CSites bromineSites) {
    if (Contains(bromineSites, atom.id))
        b.Atom(atom.id, kBromine, ChairPosition(atom.id, kCarbonBromineBondLength), atom.thetaL,
               atom.phiL);
    else
        b.Atom(atom.id, atom.element, ChairPosition(atom.id), atom.thetaL, atom.phiL);
}

// Appends the chair's atoms from row `first` on, with their bonds to their carbons, and closes
// the ring.
void AddChair(CSceneBuilder& b, int first, CSites bromineSites) {
    const auto begin = ChairRow(first);
    for (auto atom = begin; atom != kChair.end(); ++atom)
        AddChairAtom(b, *atom, bromineSites);
    for (auto atom = begin; atom != kChair.end(); ++atom) {
        if (atom->from != kAtOrigin)
            b.Single(atom->from, atom->id);
    }
    b.Single(kRingClosure.first, kRingClosure.second);
}

template <int bromine1, int bromine2> void BuildDibromo(CSceneBuilder& b) {
    AddChair(b, R1, {bromine1, bromine2});
}

} // namespace

namespace cyclohexane {
namespace {
void Build(CSceneBuilder& b) {
    AddChair(b, R1, {});
}
} // namespace
const SMoleculeModel kModel{QX_TRANSLATE_NOOP("Molecules", "Cyclohexane"), Build};
} // namespace cyclohexane

// Which two sites carry bromine decides the isomer and its conformer.

namespace cis_1_2_dibromocyclohexane {
const SMoleculeModel kModelA{QX_TRANSLATE_NOOP("Molecules", "Cis-1,2-dibromocyclohexane"),
                             BuildDibromo<H1b, H6b>};
const SMoleculeModel kModelB{QX_TRANSLATE_NOOP("Molecules", "Cis-1,2-dibromocyclohexane"),
                             BuildDibromo<H1a, H2a>};
} // namespace cis_1_2_dibromocyclohexane

namespace cis_1_3_dibromocyclohexane {
const SMoleculeModel kModelA{QX_TRANSLATE_NOOP("Molecules", "Cis-1,3-dibromocyclohexane"),
                             BuildDibromo<H1b, H5a>};
const SMoleculeModel kModelB{QX_TRANSLATE_NOOP("Molecules", "Cis-1,3-dibromocyclohexane"),
                             BuildDibromo<H1a, H5b>};
} // namespace cis_1_3_dibromocyclohexane

namespace trans_1_2_dibromocyclohexane {
const SMoleculeModel kModel{QX_TRANSLATE_NOOP("Molecules", "Trans-1,2-dibromocyclohexane"),
                            BuildDibromo<H1b, H6a>};
}

namespace trans_1_3_dibromocyclohexane {
const SMoleculeModel kModel{QX_TRANSLATE_NOOP("Molecules", "Trans-1,3-dibromocyclohexane"),
                            BuildDibromo<H1b, H5b>};
}

namespace isopropylidenecyclohexane {
namespace {
// A methyl group is built standing on the origin with its labels, then tipped by Rz(turn) and
// Rx(300) and moved onto C7.
struct SMethyl {
    int carbon;
    double turn;
    std::array<std::pair<int, double>, 3> hydrogens; // id and azimuth while standing
};
const std::array<SMethyl, 2> kMethyls{{
    {C8, 300, {{{H8a, 150}, {H8b, 270}, {H8c, 30}}}},
    {C9, 60, {{{H9a, 90}, {H9b, 210}, {H9c, 330}}}},
}};

void AddMethyl(CSceneBuilder& b, const CPos& c7, const SMethyl& methyl) {
    const auto place = [&](const CPos& local) { return c7 + Rx(300, Rz(methyl.turn, local)); };
    const CPos carbon(0, kBondLength, 0);
    b.Atom(methyl.carbon, kCarbon, place(carbon),
           place(carbon + CPos(0, b.LabelDistance(kCarbon), 0)));
    for (const auto& [hydrogen, phi] : methyl.hydrogens) {
        const CPos local = carbon + CPos(70.5, kBondLength, phi);
        b.Atom(hydrogen, kHydrogen, place(local),
               place(local + CPos(70.5, b.LabelDistance(kHydrogen), phi)));
        b.Single(methyl.carbon, hydrogen);
    }
}

// R1 gives up its hydrogens for a double bond to C7, up and back from it; the C7 label lies
// on the outward extension of that bond.
void Build(CSceneBuilder& b) {
    const CPos c7 = ChairPosition(R1) + CPos(305, kBondLength, 0);
    for (const SMethyl& methyl : kMethyls)
        AddMethyl(b, c7, methyl);
    AddChairAtom(b, ChairAtom(R1), {});
    b.Atom(C7, kCarbon, c7, 305, 0);
    AddChair(b, R2, {});
    b.Double(R1, C7, kAlongX);
    for (const SMethyl& methyl : kMethyls)
        b.Single(C7, methyl.carbon);
}
} // namespace
const SMoleculeModel kModel{QX_TRANSLATE_NOOP("Molecules", "Isopropylidenecyclohexane"), Build};
} // namespace isopropylidenecyclohexane
