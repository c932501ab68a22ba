/*
 * Converts an optimised molecule into a drawable scene. The model is first checked, then copied
 * into positions and neighbour lists, from which a viewing frame, an origin and a scale are taken.
 * These turn the positions in place, and only then are label directions and rod shifts worked out,
 * because both rely on z pointing at the viewer. Atom indices stay the same from the geometry
 * through to the scene builder, so bonds, neighbours and the asked atoms all refer to the same
 * numbering.
 */
#include "deck/DeckScene.h"

#include "deck/FacingFrame.h"
#include "deck/Vectors.h"
#include "scene/ElementTable.h"
#include "trials/QuestionKinds.h"
#include "trials/SceneBuilder.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

namespace {

using vectors::Cross;
using vectors::Dot;
using vectors::Unit;

// A bond's rods are shifted in the plane of a neighbouring bond only where that bond stands off
// the line of this one by more than this share of its length.
constexpr double kOffLine = 0.1;
constexpr double kTiny = 1e-6;

// Both vectors are indexed by the atom's place in the geometry; each bond is entered at both of
// its ends.
struct SPlacedModel {
    std::vector<CPos> positions;
    std::vector<std::vector<int>> neighbours;
};

// The model's atoms (in ångström until they are turned and scaled), and who is bonded to whom.
SPlacedModel Place(const SMoleculeGeometry& geometry) {
    SPlacedModel model;
    for (const SModelAtom& atom : geometry.atoms)
        model.positions.push_back(CPos::XYZ(atom.x, atom.y, atom.z));
    model.neighbours.resize(model.positions.size());
    for (const SModelBond& bond : geometry.bonds) {
        model.neighbours[bond.from].push_back(bond.to);
        model.neighbours[bond.to].push_back(bond.from);
    }
    return model;
}

// Without bonds, as for a lone atom, this returns the target length itself, which makes the
// caller's scale 1 and avoids dividing by zero.
double MeanBondLength(const SMoleculeGeometry& geometry, const SPlacedModel& model) {
    if (geometry.bonds.isEmpty())
        return kBondLength;
    double sum = 0.0;
    for (const SModelBond& bond : geometry.bonds)
        sum += (model.positions[bond.to] - model.positions[bond.from]).Length();
    return sum / geometry.bonds.size();
}

std::vector<CPos> PositionsOf(const SPlacedModel& model, const std::vector<int>& atoms) {
    std::vector<CPos> positions;
    for (const int atom : atoms)
        positions.push_back(model.positions[atom]);
    return positions;
}

std::vector<int> Without(std::vector<int> atoms, int left, int right) {
    atoms.erase(std::remove_if(atoms.begin(), atoms.end(),
                               [=](int atom) { return atom == left || atom == right; }),
                atoms.end());
    return atoms;
}

// Where the asked atom or the angle's vertex is; the frame that turns it to the viewer.
SFacingFrame Facing(int kind, const QList<int>& asked, const SPlacedModel& model) {
    // The plain mean of the positions, not weighted by mass; Check has already refused a model
    // without atoms, so the division holds.
    const CPos centroid = (1.0 / static_cast<double>(model.positions.size())) *
                          std::accumulate(model.positions.cbegin(), model.positions.cend(), CPos());
    if (kind == kAngleQuestion) {
        const int vertex = asked[1];
        // The two arms of the angle are passed separately, so only the vertex's remaining bonds
        // count as others.
        const std::vector<int> others = Without(model.neighbours[vertex], asked[0], asked[2]);
        return AngleFacingFrame(model.positions[vertex], model.positions[asked[0]],
                                model.positions[asked[2]], PositionsOf(model, others), centroid);
    }
    const int atom = asked[0];
    return AtomFacingFrame(model.positions[atom], PositionsOf(model, model.neighbours[atom]),
                           centroid);
}

// Square to the bond and in the picture's plane, so that all its rods show.
CPos AcrossThePicture(const CPos& along) {
    // For a bond along z the product vanishes and has no direction to normalise, so the x axis
    // stands in.
    const CPos across = Cross(along, CPos::XYZ(0, 0, 1));
    return across.Length() > kTiny ? Unit(across) : CPos::XYZ(1, 0, 0);
}

// Where a double bond's rods are shifted: in the plane of a neighbouring bond of either end.
CPos DoubleBondShift(const SPlacedModel& model, int a, int b) {
    const CPos along = Unit(model.positions[b] - model.positions[a]);
    // Tries the neighbours of a first, then those of b; the first one far enough off the line
    // decides.
    for (const auto& [end, other] : {std::pair{a, b}, std::pair{b, a}}) {
        for (const int neighbour : model.neighbours[end]) {
            if (neighbour == other)
                continue;
            const CPos bond = model.positions[neighbour] - model.positions[end];
            // Leaves only the part square to the double bond. In ethene a C-H bond at 120 degrees
            // keeps about 0.87 of its length and is taken; in carbon dioxide the other C=O bond
            // leaves almost nothing and is passed over.
            const CPos across = bond - Dot(bond, along) * along;
            if (across.Length() > kOffLine * bond.Length())
                return Unit(across);
        }
    }
    return AcrossThePicture(along);
}

// The label sits in the picture's plane, in the widest gap between the atom's bonds as they are
// seen; bonds that point at the viewer leave no gap.
CPos LabelDirection(const SPlacedModel& model, int atom) {
    std::vector<double> angles;
    for (const int neighbour : model.neighbours[atom]) {
        const CPos bond = model.positions[neighbour] - model.positions[atom];
        if (std::hypot(bond.x, bond.y) > kOffLine * bond.Length())
            angles.push_back(std::atan2(bond.y, bond.x));
    }
    // A lone atom, or one whose bonds all run along the view, gets its label straight above.
    if (angles.empty())
        return CPos::XYZ(0, 1, 0);
    std::sort(angles.begin(), angles.end());
    // The gap across the wrap from the last angle round to the first is the starting guess. With
    // bonds at 0 and 90 degrees it is 270 wide, and its middle, 90 + 135 = 225, points away from
    // both. A single bond gives 360, so the label lands opposite it.
    double widest = angles.front() + 2.0 * kPi - angles.back();
    double middle = angles.back() + widest / 2.0;
    for (std::size_t i = 1; i < angles.size(); ++i) {
        const double gap = angles[i] - angles[i - 1];
        if (gap > widest) {
            widest = gap;
            middle = angles[i - 1] + gap / 2.0;
        }
    }
    return CPos::XYZ(std::cos(middle), std::sin(middle), 0.0);
}

// Gives the reason the model cannot be drawn, or empty. BuildDeckScene relies on it before
// indexing the asked atoms, which would run out of range if there were fewer than the question
// needs.
QString Check(const SDeckRow& row, const SMoleculeGeometry& geometry) {
    if (geometry.atoms.isEmpty())
        return QStringLiteral("it has no 3D model");
    const int asked = row.kind == kAngleQuestion ? 3 : 1;
    if (geometry.asked.size() != asked)
        return QStringLiteral("it names %1 atoms where the question asks about %2")
            .arg(geometry.asked.size())
            .arg(asked);
    for (const SModelAtom& atom : geometry.atoms) {
        if (!FindElementStyle(atom.atomicNumber))
            return QStringLiteral("the scene cannot draw element %1").arg(atom.atomicNumber);
    }
    return {};
}

} // namespace

QString BuildDeckScene(const SDeckRow& row, const SMoleculeGeometry& geometry, CMolecule& scene) {
    // Emptied before the check, so a refused model leaves no earlier molecule in the scene.
    scene.Empty();
    const QString problem = Check(row, geometry);
    if (!problem.isEmpty())
        return problem;
    scene.m_strName = row.name;

    SPlacedModel model = Place(geometry);
    // Has to be taken before the positions are turned, since the frame's axes are directions in
    // the untouched model.
    const SFacingFrame frame = Facing(row.kind, geometry.asked, model);
    // The asked atom or the angle's vertex ends up at the scene's zero point.
    const CPos origin = model.positions[geometry.asked[row.kind == kAngleQuestion ? 1 : 0]];
    // With a mean bond of 1.25 ångström and a target of 5.0 the factor is 4. Single bonds may
    // still differ from 5.0, since one factor serves the whole model and keeps its proportions.
    const double scale = kBondLength / MeanBondLength(geometry, model);
    // Finished for the whole model before any atom is added, as a label's direction depends on the
    // neighbours' turned positions too.
    for (CPos& p : model.positions) {
        const CPos d = p - origin;
        p = scale * CPos::XYZ(Dot(d, frame.x), Dot(d, frame.y), Dot(d, frame.z));
    }

    const QList<int>& asked = geometry.asked;
    const SHighlight highlight = row.kind == kAngleQuestion
                                     ? WhiteBonds({asked[1], asked[0]}, {asked[1], asked[2]})
                                     : Sphere(asked[0]);
    CSceneBuilder builder(scene, highlight);
    for (int i = 0; i < geometry.atoms.size(); ++i) {
        const int number = geometry.atoms[i].atomicNumber;
        // Grows with the atom's drawn radius, so that the label clears larger spheres.
        const double labelDistance = scene.m_dRadiusH + builder.AtomRadius(number);
        const CPos& pos = model.positions[i];
        builder.ElementAtom(i, number, pos, pos + labelDistance * LabelDirection(model, i));
    }
    for (const SModelBond& bond : geometry.bonds) {
        const CPos along = model.positions[bond.to] - model.positions[bond.from];
        if (bond.order == 2)
            builder.Double(bond.from, bond.to, DoubleBondShift(model, bond.from, bond.to));
        else if (bond.order == 3)
            builder.Triple(bond.from, bond.to, AcrossThePicture(along));
        else
            builder.Single(bond.from, bond.to);
    }
    builder.AddHighlightSphere();
    return {};
}
