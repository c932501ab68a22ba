#include "AromaticRings.h"

#include <array>

namespace {

constexpr int kRingSize = 6;
constexpr int kNoHydrogen = -1;

// A ring atom on one corner of the flat hexagon and the hydrogen it carries, if any. Corner 0 is
// at the top; the corners follow clockwise as seen from +z.
struct SRingMember {
    int atom;
    int element;
    int corner;
    int hydrogen;
};
using CRing = std::array<SRingMember, kRingSize>;

// The one Kekulé form all three molecules are drawn in, by corners. A double bond's rods are
// shifted across the bond within the ring plane.
struct SRingBond {
    int from;
    int to;
    bool isDouble;
    CPos shift;
};
const std::array<SRingBond, kRingSize> kKekuleBonds{{
    {0, 1, true, kAlongY},
    {1, 2, false, {}},
    {2, 3, true, kAlongY},
    {3, 4, false, {}},
    {4, 5, true, kAlongX},
    {5, 0, false, {}},
}};

double CornerAngle(int corner) {
    return 60.0 * corner;
}

// Ring atom labels sit inside the ring so that they stay clear of the hydrogens; hydrogens and
// their labels point straight away from the centre.
void AddRingMember(CSceneBuilder& b, const SRingMember& member) {
    const double theta = CornerAngle(member.corner);
    const CPos pos(theta, kBondLength, 90);
    b.Atom(member.atom, member.element, pos,
           pos + CPos(theta, -b.LabelDistance(member.element), 90));
    if (member.hydrogen == kNoHydrogen)
        return;
    b.AtomAlong(member.hydrogen, kHydrogen, pos, theta, 90);
    b.Single(member.atom, member.hydrogen);
}

void AddRingBonds(CSceneBuilder& b, const CRing& ring) {
    std::array<int, kRingSize> atomAt{};
    for (const SRingMember& member : ring)
        atomAt[member.corner] = member.atom;
    for (const SRingBond& bond : kKekuleBonds) {
        if (bond.isDouble)
            b.Double(atomAt[bond.from], atomAt[bond.to], bond.shift);
        else
            b.Single(atomAt[bond.from], atomAt[bond.to]);
    }
}

void AddRing(CSceneBuilder& b, const CRing& ring) {
    for (const SRingMember& member : ring)
        AddRingMember(b, member);
    AddRingBonds(b, ring);
}

} // namespace

namespace benzene {
namespace {
const CRing kRing{{
    {C1, kCarbon, 0, H1},
    {C2, kCarbon, 1, H2},
    {C3, kCarbon, 2, H3},
    {C4, kCarbon, 3, H4},
    {C5, kCarbon, 4, H5},
    {C6, kCarbon, 5, H6},
}};

void Build(CSceneBuilder& b) {
    AddRing(b, kRing);
}
} // namespace
const SMoleculeModel kModel{QX_TRANSLATE_NOOP("Molecules", "Benzene"), Build};
} // namespace benzene

namespace pyridine {
namespace {
// Numbered from the nitrogen at the bottom corner; C4 sits opposite it at the top.
const CRing kRing{{
    {C4, kCarbon, 0, H4},
    {C3, kCarbon, 1, H3},
    {C2, kCarbon, 2, H2},
    {N1, kNitrogen, 3, kNoHydrogen},
    {C6, kCarbon, 4, H6},
    {C5, kCarbon, 5, H5},
}};

void Build(CSceneBuilder& b) {
    AddRing(b, kRing);
}
} // namespace
const SMoleculeModel kModel{QX_TRANSLATE_NOOP("Molecules", "Pyridine"), Build};
} // namespace pyridine

namespace benzonitrile {
namespace {
const CRing kRing{{
    {C1, kCarbon, 0, kNoHydrogen},
    {C2, kCarbon, 1, H2},
    {C3, kCarbon, 2, H3},
    {C4, kCarbon, 3, H4},
    {C5, kCarbon, 4, H5},
    {C6, kCarbon, 5, H6},
}};

// The nitrile group stands straight up on the top ring carbon; its atoms come right after C1.
void Build(CSceneBuilder& b) {
    AddRingMember(b, kRing.front());
    const CPos c7 = b.Position(C1) + CPos(0, kBondLength, 90);
    b.Atom(C7, kCarbon, c7, 90, 90);
    b.Atom(N, kNitrogen, c7 + CPos(0, kBondLength, 90), 0, 0);
    for (auto member = kRing.begin() + 1; member != kRing.end(); ++member)
        AddRingMember(b, *member);
    AddRingBonds(b, kRing);
    b.Single(C1, C7);
    b.Triple(C7, N, kAlongX);
}
} // namespace
const SMoleculeModel kModel{QX_TRANSLATE_NOOP("Molecules", "Benzonitrile"), Build};
} // namespace benzonitrile
