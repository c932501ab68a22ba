/*
 * Checks a catalogue of molecule questions against expected values written out here, from names
 * and answers down to the places of single atoms and rods. A row's index in kExpected is also the
 * trial index given to Trial and BuildTrialScene, so the order of that table matters and later
 * tables can name trials by plain numbers. Build makes a scene, SceneAtoms flattens it into one
 * indexed list, and RodsOnBonds and Bonds use those indexes to turn loose rods back into bonds
 * between atoms. The broad geometry tests collect their failures in CProblems, while the others
 * stop at the first failed check. Data functions run per test and share no scene: each test
 * function builds its own.
 */
#include "scene/Element.h"
#include "scene/Molecule.h"
#include "trials/QuestionKinds.h"
#include "trials/SceneBuilder.h"
#include "trials/TrialTable.h"

#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// In builder units, and just wide enough for floating-point rounding. Use it between values of one
// scene, not against coordinates copied from the tables below.
constexpr double kExact = 1e-9;         // values the construction gives exactly
// Rounding to three decimals moves a coordinate by at most 0.0005, so a point by at most 0.0005 *
// sqrt(3) = 0.00087. That stays below this limit, while an error of 0.001 in a listed coordinate
// does not.
constexpr double kThreeDecimals = 1e-3; // coordinates known to three decimals
// In degrees. The expected angles have at most two decimals, so rounding accounts for no more than
// 0.005 of it.
constexpr double kAngleTolerance = 0.01;

// A plain aggregate, so that table rows can be written with braces and stay constexpr. At turns it
// into a CPos when a test needs one.
struct SXyz {
    double x, y, z;
};

// One trial as the catalogue describes it.
struct SExpectedTrial {
    // Serves as test row name, as the expected trial name and as the text from which the picker
    // label is derived.
    const char* name;
    // The molecule's name without the trial's variant letter: the Acetone A and Acetone B trials
    // both expect "Acetone".
    const char* molecule;
    int kind;
    // Index into the answers of the trial's question kind, not a value in itself: for an angle
    // trial 1 stands for "109°", for a hybridization trial 1 stands for "sp2".
    int answer;
    // In degrees, and kept apart from the answer: Water is built at 113.95 and answered with
    // "109°", so neither can be derived from the other.
    double angle;     // angle trials: the angle between the white bonds as built
    int focusElement; // the white bonds' shared atom, or the atom in the sphere
    SXyz focus;       // that atom's position in builder units
};

// The three row helpers fix the question kind, so that a table row cannot combine a kind with the
// wrong fields. This one takes the built angle as well.
constexpr SExpectedTrial Angle(const char* name, const char* molecule, int answer, double angle,
                               int element, SXyz at) {
    return {name, molecule, kAngleQuestion, answer, angle, element, at};
}
// The angle is 0.0 as a filler; highlights returns before it reads the angle of a trial of this
// kind.
constexpr SExpectedTrial Bonded(const char* name, const char* molecule, int answer, int element,
                                SXyz at) {
    return {name, molecule, kBondedAtomsQuestion, answer, 0.0, element, at};
}
// Differs from Bonded in the kind alone, but highlights also demands that the marked atom is not a
// hydrogen.
constexpr SExpectedTrial Hybrid(const char* name, const char* molecule, int answer, int element,
                                SXyz at) {
    return {name, molecule, kHybridizationQuestion, answer, 0.0, element, at};
}

// Places that several rows share, in builder units. A change here moves the expected focus of each
// row that uses the name, across different molecules.
constexpr SXyz kOrigin{0, 0, 0};
constexpr SXyz kAbove{0, 5, 0};
constexpr SXyz kBelow{0, -5, 0};
// Ring carbon places of the cyclohexane chair, the same numbers as R2 and R4 in positions_data.
// Change them together.
constexpr SXyz kChairR2{4.130, -1.504, 2.384};
constexpr SXyz kChairR4{0, -8.007, 4.769};
// The bromine lies on the line from R1 at the origin to H1b, stretched from bond length 5 to 6.25.
// With H1b at (0, -1.504, -4.769), the factor 1.25 gives about (0, -1.88, -5.961).
constexpr SXyz kBromineOnH1b{0, -1.879, -5.961};

// Expected molecule names, compared character by character with the scene's name. Capitals and
// hyphens therefore count.
const char* const kPentene = "3,4-dimethyl-1-pentene";
const char* const kAceticAcid = "Acetic Acid";
const char* const kAcetone = "Acetone";
const char* const kAminopropanone = "Aminopropanone";
const char* const kBenzonitrile = "Benzonitrile";
const char* const kCis12 = "Cis-1,2-dibromocyclohexane";
const char* const kCis13 = "Cis-1,3-dibromocyclohexane";
const char* const kEther = "Dimethyl Ether";
const char* const kIsopropylidene = "Isopropylidenecyclohexane";
const char* const kTrans12 = "Trans-1,2-dibromocyclohexane";
const char* const kTrans13 = "Trans-1,3-dibromocyclohexane";

// clang-format off
const std::array<SExpectedTrial, 85> kExpected{{
    Angle("3,4-dimethyl-1-pentene Angle", kPentene, 2, 120.0, kCarbon, {-4.082, 6.669, -7.357}),
    Bonded("3,4-dimethyl-1-pentene Atom", kPentene, 3, kCarbon, kAbove),
    Hybrid("3,4-dimethyl-1-pentene Hybridization A", kPentene, 1, kCarbon, {-4.082, 6.669, -2.357}),
    Hybrid("3,4-dimethyl-1-pentene Hybridization B", kPentene, 0, kCarbon, {4.082, 6.669, -2.357}),
    Angle("Acetic Acid Angle A", kAceticAcid, 1, 120.0, kOxygen, {-4.330, 2.5, 0}),
    Angle("Acetic Acid Angle B", kAceticAcid, 2, 120.0, kCarbon, kOrigin),
    Angle("Acetic Acid Angle C", kAceticAcid, 1, 107.3, kCarbon, kBelow),
    Bonded("Acetic Acid Atom", kAceticAcid, 2, kCarbon, kOrigin),
    Hybrid("Acetic Acid Hybridization A", kAceticAcid, 1, kCarbon, kOrigin),
    Hybrid("Acetic Acid Hybridization B", kAceticAcid, 0, kCarbon, kBelow),
    Angle("Acetone A Angle", kAcetone, 2, 120.0, kCarbon, kOrigin),
    Bonded("Acetone A Atom", kAcetone, 2, kCarbon, kOrigin),
    Hybrid("Acetone A Hybridization", kAcetone, 1, kCarbon, kOrigin),
    Angle("Acetone B Angle", kAcetone, 1, 109.44, kCarbon, {4.330, -2.5, 0}),
    Bonded("Acetone B Atom", kAcetone, 3, kCarbon, {4.330, -2.5, 0}),
    Hybrid("Acetone B Hybridization", kAcetone, 0, kCarbon, {4.330, -2.5, 0}),
    Angle("Acetylene Angle", "Acetylene", 3, 180.0, kCarbon, {2.5, 0, 0}),
    Bonded("Acetylene Atom", "Acetylene", 1, kCarbon, {2.5, 0, 0}),
    Hybrid("Acetylene Hybridization", "Acetylene", 2, kCarbon, {2.5, 0, 0}),
    Angle("Aminopropanone Angle A", kAminopropanone, 1, 111.55, kNitrogen, {-3.231, 7.378, 0}),
    Angle("Aminopropanone Angle B", kAminopropanone, 1, 107.3, kCarbon, {-4.330, 2.5, 0}),
    Angle("Aminopropanone Angle C", kAminopropanone, 2, 120.0, kCarbon, kOrigin),
    Bonded("Aminopropanone Atom A", kAminopropanone, 2, kCarbon, kOrigin),
    Bonded("Aminopropanone Atom B", kAminopropanone, 3, kCarbon, kBelow),
    Hybrid("Aminopropanone Hybridization A", kAminopropanone, 1, kCarbon, kOrigin),
    Hybrid("Aminopropanone Hybridization B", kAminopropanone, 0, kCarbon, kBelow),
    Angle("Ammonia Angle", "Ammonia", 1, 111.55, kNitrogen, kOrigin),
    Bonded("Ammonia Atom", "Ammonia", 2, kNitrogen, kOrigin),
    Angle("Benzene Angle", "Benzene", 2, 120.0, kCarbon, {4.330, 2.5, 0}),
    Bonded("Benzene Atom", "Benzene", 2, kCarbon, kAbove),
    Hybrid("Benzene Hybridization", "Benzene", 1, kCarbon, kAbove),
    Angle("Benzonitrile Angle A", kBenzonitrile, 3, 180.0, kCarbon, {0, 10, 0}),
    Angle("Benzonitrile Angle B", kBenzonitrile, 2, 120.0, kCarbon, kAbove),
    Bonded("Benzonitrile Atom A", kBenzonitrile, 1, kCarbon, {0, 10, 0}),
    Bonded("Benzonitrile Atom B", kBenzonitrile, 2, kCarbon, {4.330, 2.5, 0}),
    Hybrid("Benzonitrile Hybridization A", kBenzonitrile, 2, kCarbon, {0, 10, 0}),
    Hybrid("Benzonitrile Hybridization B", kBenzonitrile, 1, kCarbon, kAbove),
    Angle("Carbon Dioxide Angle", "Carbon Dioxide", 3, 180.0, kCarbon, kOrigin),
    Bonded("Carbon Dioxide Atom", "Carbon Dioxide", 1, kCarbon, kOrigin),
    Hybrid("Carbon Dioxide Hybridization", "Carbon Dioxide", 2, kCarbon, kOrigin),
    Angle("Cis-1,2-dibromocyclohexane A Angle", kCis12, 1, 107.5, kCarbon, kOrigin),
    Hybrid("Cis-1,2-dibromocyclohexane A Hybridization", kCis12, 3, kBromine, kBromineOnH1b),
    Angle("Cis-1,2-dibromocyclohexane B Angle", kCis12, 1, 107.5, kCarbon, kChairR2),
    Bonded("Cis-1,3-dibromocyclohexane A Atom", kCis13, 0, kBromine, kBromineOnH1b),
    Hybrid("Cis-1,3-dibromocyclohexane A Hybridization", kCis13, 0, kCarbon, kChairR2),
    Bonded("Cis-1,3-dibromocyclohexane B Atom", kCis13, 3, kCarbon, kOrigin),
    Angle("Cyclohexane Angle", "Cyclohexane", 1, 107.5, kCarbon, kChairR2),
    Bonded("Cyclohexane Atom", "Cyclohexane", 3, kCarbon, kChairR2),
    Hybrid("Cyclohexane Hybridization", "Cyclohexane", 0, kCarbon, kChairR2),
    Angle("Dimethyl Ether Angle A", kEther, 1, 109.5, kCarbon, kAbove),
    Angle("Dimethyl Ether Angle B", kEther, 1, 104.5, kOxygen, kOrigin),
    Bonded("Dimethyl Ether Atom A", kEther, 1, kOxygen, kOrigin),
    Bonded("Dimethyl Ether Atom B", kEther, 3, kCarbon, {0, -1.252, 4.841}),
    Hybrid("Dimethyl Ether Hybridization", kEther, 0, kCarbon, {0, -1.252, 4.841}),
    Angle("Ethane Angle", "Ethane", 1, 109.5, kCarbon, {0, 2.5, 0}),
    Bonded("Ethane Atom", "Ethane", 3, kCarbon, {0, 2.5, 0}),
    Hybrid("Ethane Hybridization", "Ethane", 0, kCarbon, {0, 2.5, 0}),
    Angle("Ethylene Angle", "Ethylene", 2, 120.0, kCarbon, {2.5, 0, 0}),
    Bonded("Ethylene Atom", "Ethylene", 2, kCarbon, {2.5, 0, 0}),
    Hybrid("Ethylene Hybridization", "Ethylene", 1, kCarbon, {2.5, 0, 0}),
    Angle("Hydrogen Cyanide Angle", "Hydrogen Cyanide", 3, 180.0, kCarbon, kOrigin),
    Bonded("Hydrogen Cyanide Atom", "Hydrogen Cyanide", 1, kCarbon, kOrigin),
    Hybrid("Hydrogen Cyanide Hybridization", "Hydrogen Cyanide", 2, kCarbon, kOrigin),
    Angle("Isopropylidenecyclohexane Angle", kIsopropylidene, 1, 107.5, kCarbon, kChairR4),
    Bonded("Isopropylidenecyclohexane Atom", kIsopropylidene, 3, kCarbon, kChairR2),
    Hybrid("Isopropylidenecyclohexane Hybridization", kIsopropylidene, 1, kCarbon, kOrigin),
    Angle("Methane Angle", "Methane", 1, 109.5, kCarbon, kOrigin),
    Bonded("Methane Atom", "Methane", 3, kCarbon, kOrigin),
    Hybrid("Methane Hybridization", "Methane", 0, kCarbon, kOrigin),
    Angle("Methylbutane Angle", "Methylbutane", 1, 109.5, kCarbon, kOrigin),
    Bonded("Methylbutane Atom", "Methylbutane", 3, kCarbon, kAbove),
    Hybrid("Methylbutane Hybridization", "Methylbutane", 0, kCarbon, kOrigin),
    Angle("Propane Angle", "Propane", 1, 109.0, kCarbon, kOrigin),
    Bonded("Propane Atom", "Propane", 3, kCarbon, kOrigin),
    Hybrid("Propane Hybridization", "Propane", 0, kCarbon, kOrigin),
    Angle("Pyridine Angle", "Pyridine", 2, 120.0, kCarbon, kAbove),
    Bonded("Pyridine Atom", "Pyridine", 2, kCarbon, kAbove),
    Hybrid("Pyridine Hybridization A", "Pyridine", 1, kCarbon, kAbove),
    // The ring nitrogen of pyridine is sp2.
    Hybrid("Pyridine Hybridization B", "Pyridine", 1, kNitrogen, kBelow),
    Angle("Trans-1,2-dibromocyclohexane Angle", kTrans12, 1, 107.5, kCarbon, kOrigin),
    Hybrid("Trans-1,2-dibromocyclohexane Hybridization", kTrans12, 3, kBromine, kBromineOnH1b),
    Bonded("Trans-1,3-dibromocyclohexane Atom", kTrans13, 0, kBromine, kBromineOnH1b),
    Hybrid("Trans-1,3-dibromocyclohexane Hybridization", kTrans13, 0, kCarbon, kChairR4),
    Angle("Water Angle", "Water", 1, 113.95, kOxygen, kOrigin),
    Bonded("Water Atom", "Water", 1, kOxygen, kOrigin),
}};
// clang-format on

// What the radii make of a scene: atom sizes, label distances and the spacing of multiple bonds.
struct SRadiusCase {
    // Empty for the default radius, so those rows carry the bare trial name. The other case needs
    // a suffix to keep its rows apart from them.
    const char* suffix; // of the row name
    // Build writes it into the scene before the trial is built. The values below are what the
    // scene must then show.
    double carbonRadius;
    // Indexed by element in the order H, C, N, O, Br. Between the two cases the carbon entry alone
    // changes, which shows that the carbon radius does not leak into other atoms.
    std::array<double, CMolecule::kElementCount> atomRadius;
    // Distance from an atom's centre to its label. In both cases it is the atom's radius plus 1:
    // 2.1 gives 3.1 for carbon, and 2.5 gives 3.5 for bromine.
    std::array<double, CMolecule::kElementCount> labelDistance;
    // How far the two rods of a double bond are moved off the axis. It follows the carbon radius
    // at 0.165 times: 2.0 gives 0.33 and 2.1 gives 0.3465, whichever elements are bonded.
    double doubleSpacing;
    // The same for the outer rods of a triple bond, twice the double spacing: 0.66 and 0.693.
    double tripleSpacing;
};

// The second case is there to catch sizes that are fixed numbers in the builder where they should
// follow the radius.
const std::array<SRadiusCase, 2> kRadiusCases{{
    {"", 2.0, {1.0, 2.0, 2.0, 2.0, 2.5}, {2.0, 3.0, 3.0, 3.0, 3.5}, 0.33, 0.66},
    {" / carbon 2.1", 2.1, {1.0, 2.1, 2.0, 2.0, 2.5}, {2.0, 3.1, 3.0, 3.0, 3.5}, 0.3465, 0.693},
}};

// Bonds an atom of each element makes, counting every rod of a multiple bond.
constexpr std::array<int, CMolecule::kElementCount> kValence{1, 4, 3, 2, 1};

using ModelStep = void (*)(CSceneBuilder&);

// The order matters: the radius is set after the reset, so the reset cannot overwrite it, and
// before the build, which sizes atoms, labels and bond spacing by it.
void Build(int trial, CMolecule& scene, double carbonRadius = 2.0) {
    ResetSceneDefaults(scene);
    scene.m_dRadiusC = carbonRadius;
    BuildTrialScene(trial, scene);
}

CPos At(const SXyz& p) {
    return CPos::XYZ(p.x, p.y, p.z);
}

// Used with kExact or kThreeDecimals in place of ==, since a computed position seldom equals a
// listed one bit for bit.
double Distance(const CPos& a, const CPos& b) {
    return (a - b).Length();
}

double Dot(const CPos& a, const CPos& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Right-handed, so swapping the arguments flips the sign. chairPuckering depends on that sign.
CPos Cross(const CPos& a, const CPos& b) {
    return CPos::XYZ(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

// Neither vector may have zero length, or the division yields NaN and the comparison fails. The
// clamp is for straight angles: rounding can push the cosine of opposite vectors slightly below
// -1, where acos returns NaN instead of 180 degrees.
double AngleDegrees(const CPos& u, const CPos& v) {
    return RadiansToDegrees(
        std::acos(std::clamp(Dot(u, v) / (u.Length() * v.Length()), -1.0, 1.0)));
}

// Three decimals, the form of the tables here, so that a place in a failure message can be
// compared with them directly.
QString Text(const CPos& p) {
    return QStringLiteral("(%1, %2, %3)")
        .arg(p.x, 0, 'f', 3)
        .arg(p.y, 0, 'f', 3)
        .arg(p.z, 0, 'f', 3);
}

// Every element atom of the scene, in the lists' order H, C, N, O, Br.
struct SSceneAtom {
    // The number that ElementList and ElementSymbol take, also the index into atomRadius,
    // labelDistance and kValence.
    int element;
    int index; // in its element list
    CPos pos;
    double radius;
    // Makes names such as "C[1] (4.330, 2.500, 0.000)" for failure messages. The index counts from
    // 0 within the element, as in the rows of positions_data.
    QString Name() const {
        return QStringLiteral("%1[%2] %3")
            .arg(QLatin1String(ElementSymbol(element)))
            .arg(index)
            .arg(Text(pos));
    }
};

// An atom's place in the returned vector is the id that rods, bonds and valence counts use from
// here on. In acetylene, with two hydrogens and two carbons, ids 0 and 1 are the hydrogens, 2 and
// 3 the carbons. Ids hold for this one scene and vector.
std::vector<SSceneAtom> SceneAtoms(const CMolecule& scene) {
    std::vector<SSceneAtom> atoms;
    for (int e = 0; e < CMolecule::kElementCount; ++e) {
        // Restarts for each element, unlike the position in the returned vector.
        int index = 0;
        for (const auto& atom : scene.ElementList(e))
            atoms.push_back({e, index++, atom->m_pos, atom->m_dRadius});
    }
    return atoms;
}

// Returns the index of the closest atom, the lowest one on a tie, and -1 for an empty vector.
// Callers index with the result at once, so they need a scene that has atoms.
int NearestAtom(const std::vector<SSceneAtom>& atoms, const CPos& p) {
    int nearest = -1;
    for (int i = 0; i < static_cast<int>(atoms.size()); ++i) {
        // The test for nearest < 0 comes first, so atoms[-1] is never read on the first round.
        if (nearest < 0 || Distance(atoms[i].pos, p) < Distance(atoms[nearest].pos, p))
            nearest = i;
    }
    return nearest;
}

// A rod laid back onto the bond it draws: the atoms nearest its ends and how far it is shifted
// off the axis between them.
struct SRodOnBond {
    // Index into the SceneAtoms vector, and never greater than b. Equal indexes mean that both rod
    // ends are nearest to the same atom, which bonds reports.
    int a;
    int b;
    // Offset of the rod's end at atom a from that atom's centre; shiftTo is the same at atom b.
    // Both are zero for a rod on the axis.
    CPos shiftFrom;
    CPos shiftTo;
    // The rod's own length, kept apart from the distance between its atoms so that bonds can check
    // the two separately.
    double length;
    // Taken from the list that held the rod, not from a colour of the rod itself.
    bool white;
};

// Rods carry end points but no atom ids, so the ends are matched by distance. This works for
// shifted rods too: the largest shift is 0.693, while bonded atoms are at least 5 apart, so an end
// stays nearest to its own atom.
std::vector<SRodOnBond> RodsOnBonds(const CMolecule& scene, const std::vector<SSceneAtom>& atoms) {
    std::vector<SRodOnBond> rods;
    // A white rod is in the highlight list instead of the plain one, so both lists are needed to
    // see the whole molecule.
    for (const CRodList* list : {&scene.m_listRods, &scene.m_listHighlightRods}) {
        for (const auto& rod : *list) {
            int a = NearestAtom(atoms, rod->m_posFrom);
            int b = NearestAtom(atoms, rod->m_posTo);
            CPos from = rod->m_posFrom;
            CPos to = rod->m_posTo;
            // Puts the lower index first, so that rods drawn in opposite directions fall under one
            // bond. The end points are swapped along with the indexes; otherwise each shift would
            // be measured from the wrong atom. A rod from atom 5 to atom 2 is stored as 2 and 5.
            if (a > b) {
                std::swap(a, b);
                std::swap(from, to);
            }
            rods.push_back({a, b, from - atoms[a].pos, to - atoms[b].pos, rod->Length(),
                            list == &scene.m_listHighlightRods});
        }
    }
    return rods;
}

using CBondMap = std::map<std::pair<int, int>, std::vector<SRodOnBond>>;

// Groups by the pair of atom indexes, which RodsOnBonds has put in order. The size of a group is
// the bond's order, since a double bond is two rods. A group exists only once it has a rod, so
// front() is valid.
CBondMap Bonds(const std::vector<SRodOnBond>& rods) {
    CBondMap bonds;
    for (const SRodOnBond& rod : rods)
        bonds[{rod.a, rod.b}].push_back(rod);
    return bonds;
}

// Accepts the elements in either order. The bond's order plays no part: single, double and triple
// bonds are all 5 long, and carbon to bromine alone is 6.25.
double ExpectedBondLength(int e1, int e2) {
    const bool carbonBromine =
        (e1 == kCarbon && e2 == kBromine) || (e1 == kBromine && e2 == kCarbon);
    return carbonBromine ? 6.25 : 5.0;
}

// Gathers every failed check of one row so that a report names them all, not just the first.
class CProblems {
public:
    // Records the failure and returns, so the caller goes on. Where the next step would use a bad
    // index, the caller has to skip it with its own continue. The text is built even when the
    // check passes, so it must not depend on the failure.
    void Expect(bool ok, const QString& what) {
        if (!ok)
            m_list << what;
    }
    bool IsEmpty() const { return m_list.isEmpty(); }
    // One failure per line, indented to stand under the first. A test passes constData() of this
    // temporary straight to QVERIFY2, because the pointer dies with the temporary.
    QByteArray Report() const { return m_list.join(QStringLiteral("\n    ")).toUtf8(); }

private:
    QStringList m_list;
};

// Remembers each question the builder asks, with what the scene held at that moment.
enum class ETarget { kAtom, kLabel };

} // namespace

// Lets these types be columns for addColumn and QFETCH. The macro has to stand at global scope,
// outside the unnamed namespace, and before the first use of the type as a column.
Q_DECLARE_METATYPE(ETarget)
Q_DECLARE_METATYPE(CPos)
Q_DECLARE_METATYPE(ModelStep)

class TestTrialCatalogue : public QObject {
    Q_OBJECT

    static void AddTrialRows() {
        // The row holds just the index; the test looks the expectation up in kExpected. The tests
        // with one row per trial share this through their _data functions.
        QTest::addColumn<int>("trial");
        for (int i = 0; i < static_cast<int>(kExpected.size()); ++i)
            QTest::newRow(kExpected[i].name) << i;
    }

    // One row for each pair of trial and radius case, 85 * 2 = 170 in all. The column order must
    // match the order of the << values.
    static void AddTrialRowsForEachRadius() {
        QTest::addColumn<int>("trial");
        QTest::addColumn<int>("radiusCase");
        for (int r = 0; r < static_cast<int>(kRadiusCases.size()); ++r) {
            for (int i = 0; i < static_cast<int>(kExpected.size()); ++i) {
                // Gives "Water Atom" for the default radius and "Water Atom / carbon 2.1" for the
                // other.
                const QByteArray name = QByteArray(kExpected[i].name) + kRadiusCases[r].suffix;
                QTest::newRow(name.constData()) << i << r;
            }
        }
    }

private slots:
    // The other tests use an index into kExpected as a trial index. If the two tables differ in
    // length, failures elsewhere may merely follow from this one.
    void tableHasEveryTrial() { QCOMPARE(kTrialCount, static_cast<int>(kExpected.size())); }

    void namesKindsAndAnswers_data() { AddTrialRows(); }
    // Checks the same facts twice, first in the trial table and then in the built scene, because
    // the build has to carry them over.
    void namesKindsAndAnswers() {
        QFETCH(int, trial);
        const SExpectedTrial& expected = kExpected[trial];
        const STrial& row = Trial(trial);
        // The table holds UTF-16 text and the expectations are UTF-8, so both are converted to
        // QString before they are compared.
        QCOMPARE(QString::fromUtf16(row.trialName), QString::fromUtf8(expected.name));
        QCOMPARE(row.kind, expected.kind);
        QCOMPARE(row.correctAnswer, expected.answer);

        CMolecule scene;
        Build(trial, scene);
        QCOMPARE(scene.m_strName, QString::fromUtf8(expected.molecule));
        QCOMPARE(scene.m_strTrialName, QString::fromUtf8(expected.name));
        QCOMPARE(scene.m_nCorrectAnswer, expected.answer);
    }

    void foundByItsName_data() { AddTrialRows(); }
    // The search must return the very index of the row. Two trials of the same name would fail
    // here, since one name leads to one index.
    void foundByItsName() {
        QFETCH(int, trial);
        QCOMPARE(FindTrial(QString::fromUtf8(kExpected[trial].name)), trial);
    }

    void unknownNameFindsNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        // The picker's label of an existing trial, which is not its name: the name is "Water
        // Angle".
        QTest::newRow("picker label") << QStringLiteral("Water - Angle");
        // Differs from an existing name in case alone, so the search has to be case sensitive.
        QTest::newRow("other case") << QStringLiteral("water angle");
    }
    void unknownNameFindsNothing() {
        QFETCH(QString, name);
        QCOMPARE(FindTrial(name), -1);
    }

    // The picker lists the trial name with " - " before its question word.
    void labelFollowsTrialName_data() { AddTrialRows(); }
    // Derives the label from the name: "Acetone A Angle" becomes "Acetone A - Angle", and "Acetic
    // Acid Hybridization B" becomes "Acetic Acid - Hybridization B".
    void labelFollowsTrialName() {
        QFETCH(int, trial);
        QString expected = QString::fromUtf8(kExpected[trial].name);
        // The lookahead keeps the question word out of the match, so that replace exchanges the
        // space alone.
        const QRegularExpression questionWord(QStringLiteral(" (?=(Angle|Atom|Hybridization)\\b)"));
        // A name must contain exactly one such place. With none the label would get no dash, and
        // with two it would get a second one.
        QCOMPARE(expected.count(questionWord), 1);
        expected.replace(questionWord, QStringLiteral(" - "));
        QCOMPARE(QString::fromUtf16(Trial(trial).label), expected);
    }

    // Strictly ascending, so equal labels fail as well. QString's < compares code units, which
    // puts digits before letters and makes the pentene trials the first. A new trial therefore
    // goes in at its sorted place, and the indexes after it shift, including those written as
    // numbers in the tables below.
    void indexesFollowLabelOrder() {
        for (int i = 1; i < kTrialCount; ++i) {
            const QString before = QString::fromUtf16(Trial(i - 1).label);
            const QString after = QString::fromUtf16(Trial(i).label);
            QVERIFY2(before < after, qPrintable(before + QStringLiteral(" / ") + after));
        }
    }

    void answerLabels_data() {
        QTest::addColumn<int>("trial");
        QTest::addColumn<QString>("answer");
        // Index 4 is the row's place in kExpected, counted from 0. The atoms of this trial are
        // drawn at 120 degrees, yet the answer is "109°".
        QTest::newRow("Acetic Acid Angle A") << 4 << QStringLiteral("109°");
        QTest::newRow("Cis-1,2-dibromocyclohexane A Hybridization") << 41 << QStringLiteral("p");
        QTest::newRow("Propane Angle") << 72 << QStringLiteral("109°");
        QTest::newRow("Pyridine Hybridization B") << 78 << QStringLiteral("sp2");
        QTest::newRow("Trans-1,2-dibromocyclohexane Hybridization") << 80 << QStringLiteral("p");
        QTest::newRow("Water Angle") << 83 << QStringLiteral("109°");
    }
    // Follows the index to the text the user reads. Reordering the answers of a question kind
    // would pass namesKindsAndAnswers, which compares numbers, but fails here.
    void answerLabels() {
        QFETCH(int, trial);
        QFETCH(QString, answer);
        const STrial& row = Trial(trial);
        QCOMPARE(QuestionKind(row.kind).answers.at(row.correctAnswer), answer);
    }

    // Each label carries its atom's symbol and sits at its element's label distance; labels are
    // appended right after their atoms, so the k-th "C" label belongs to the k-th carbon.
    void atomsAndLabels_data() { AddTrialRowsForEachRadius(); }
    // Checks sizes and distances but not directions: a label at the right distance on the wrong
    // side passes here. positions covers the direction for selected labels.
    void atomsAndLabels() {
        QFETCH(int, trial);
        QFETCH(int, radiusCase);
        const SRadiusCase& radii = kRadiusCases[radiusCase];
        CMolecule scene;
        Build(trial, scene, radii.carbonRadius);
        const std::vector<SSceneAtom> atoms = SceneAtoms(scene);
        CProblems problems;
        // Not a reason to stop: the loops below cope with too many or too few labels and add
        // details to the report.
        problems.Expect(scene.m_listLabels.size() == atoms.size(),
                        QStringLiteral("%1 labels for %2 atoms")
                            .arg(scene.m_listLabels.size())
                            .arg(atoms.size()));
        for (const SSceneAtom& atom : atoms) {
            problems.Expect(std::abs(atom.radius - radii.atomRadius[atom.element]) < kExact,
                            atom.Name() + QStringLiteral(" has radius %1").arg(atom.radius));
        }
        // Labels met so far, per element. The label list mixes elements, in benzene for instance
        // C1, H1, C2, H2, so a label's place in the list says nothing about its atom's index.
        std::array<int, CMolecule::kElementCount> seen{};
        for (const auto& label : scene.m_listLabels) {
            int element = -1;
            for (int e = 0; e < CMolecule::kElementCount; ++e) {
                // The whole text must equal the symbol, so a label with a number or a space added
                // is reported as unknown.
                if (label->m_szText == QLatin1String(ElementSymbol(e)))
                    element = e;
            }
            if (element < 0) {
                problems.Expect(false, QStringLiteral("label text \"%1\"").arg(label->m_szText));
                continue;
            }
            const CAtomList& list = scene.ElementList(element);
            // Counts the label even when no atom is left for it, so that further surplus labels
            // are reported under numbers of their own.
            const int k = seen[element]++;
            // Without this check a surplus label would read past the end of the atom list.
            if (k >= static_cast<int>(list.size())) {
                problems.Expect(
                    false,
                    QStringLiteral("%1 label %2 without its atom").arg(label->m_szText).arg(k));
                continue;
            }
            // The atom's centre is the reference, so the expected distance includes its radius. A
            // carbon of radius 2.1 has its label 3.1 away.
            const double d = Distance(label->m_pos, list[k]->m_pos);
            problems.Expect(std::abs(d - radii.labelDistance[element]) < kExact,
                            QStringLiteral("%1 label %2 at %3 is %4 from its atom %5")
                                .arg(label->m_szText)
                                .arg(k)
                                .arg(Text(label->m_pos))
                                .arg(d)
                                .arg(Text(list[k]->m_pos)));
        }
        QVERIFY2(problems.IsEmpty(), problems.Report().constData());
    }

    // Rods lie on the axis between two atoms or are moved off it, both ends alike, by the spacing
    // of their bond's order; lengths follow the elements, and every atom makes its element's
    // number of bonds.
    void bonds_data() { AddTrialRowsForEachRadius(); }
    // Works in three passes: single rods, then rods grouped into bonds, then the number of rods at
    // each atom. Failures are gathered over all three.
    void bonds() {
        QFETCH(int, trial);
        QFETCH(int, radiusCase);
        const SRadiusCase& radii = kRadiusCases[radiusCase];
        CMolecule scene;
        Build(trial, scene, radii.carbonRadius);
        const std::vector<SSceneAtom> atoms = SceneAtoms(scene);
        const std::vector<SRodOnBond> rods = RodsOnBonds(scene, atoms);
        CProblems problems;
        // Parallel to atoms and starting at 0, so that an atom no rod reaches is reported in the
        // last loop.
        std::vector<int> valence(atoms.size(), 0);
        for (const SRodOnBond& rod : rods) {
            const SSceneAtom& a = atoms[rod.a];
            const SSceneAtom& b = atoms[rod.b];
            const QString bond = a.Name() + QStringLiteral(" - ") + b.Name();
            // Such a rod joins nothing. It is left out of the valence counts, which it would raise
            // by two at one atom.
            if (rod.a == rod.b) {
                problems.Expect(false, QStringLiteral("a rod with both ends at ") + a.Name());
                continue;
            }
            // Counts rods, not neighbours: the carbon of carbon dioxide has two neighbours but
            // four rods, which matches its valence of 4.
            ++valence[rod.a];
            ++valence[rod.b];
            const double expected = ExpectedBondLength(a.element, b.element);
            // Checks the atoms and then the rod itself. The two can differ, for instance when the
            // atoms are placed well but the rod stops short.
            problems.Expect(std::abs(Distance(a.pos, b.pos) - expected) < kExact,
                            bond + QStringLiteral(": atoms %1 apart").arg(Distance(a.pos, b.pos)));
            problems.Expect(std::abs(rod.length - expected) < kExact,
                            bond + QStringLiteral(": rod %1 long").arg(rod.length));
            // Equal shifts at both ends mean the rod was moved as a whole. A rod shifted by 0.33
            // at one end and -0.33 at the other would cross the axis.
            problems.Expect(Distance(rod.shiftFrom, rod.shiftTo) < kExact,
                            bond + QStringLiteral(": rod not parallel to the bond"));
        }
        for (const auto& [ends, group] : Bonds(rods)) {
            const QString bond =
                atoms[ends.first].Name() + QStringLiteral(" - ") + atoms[ends.second].Name();
            std::vector<double> offsets;
            for (const SRodOnBond& rod : group) {
                offsets.push_back(rod.shiftFrom.Length());
                // highlights looks at the first rod of a bond to decide whether the bond is white,
                // and relies on this check for the rest.
                problems.Expect(rod.white == group.front().white,
                                bond + QStringLiteral(": rods of one bond in both colours"));
            }
            // The order of rods within a bond is free. Sorting lines the offsets up with the
            // ascending lists below.
            std::sort(offsets.begin(), offsets.end());
            // Keyed by the number of rods. At carbon radius 2.0 a double bond expects 0.33 twice,
            // a triple bond 0 and then 0.66 twice. Each list must stay ascending and as long as
            // its key, because the loop below indexes it by rod.
            const std::map<std::size_t, std::vector<double>> kOffsets{
                {1, {0.0}},
                {2, {radii.doubleSpacing, radii.doubleSpacing}},
                {3, {0.0, radii.tripleSpacing, radii.tripleSpacing}}};
            const auto expected = kOffsets.find(group.size());
            // Four or more rods between the same two atoms, such as a bond drawn twice over, have
            // no expected offsets to compare with.
            if (expected == kOffsets.end()) {
                problems.Expect(false, bond + QStringLiteral(": %1 rods").arg(group.size()));
                continue;
            }
            for (std::size_t i = 0; i < offsets.size(); ++i) {
                problems.Expect(std::abs(offsets[i] - expected->second[i]) < kExact,
                                bond + QStringLiteral(": a rod %1 off the axis").arg(offsets[i]));
            }
            // The outer rods of a double or triple bond lie on opposite sides of the axis.
            CPos sum;
            // Lengths alone do not tell the side: two rods both at +0.33 pass the offsets above,
            // but sum to 0.66 here, while +0.33 and -0.33 cancel. The sum relies on a default CPos
            // being the zero vector.
            for (const SRodOnBond& rod : group)
                sum += rod.shiftFrom;
            problems.Expect(sum.Length() < kExact, bond + QStringLiteral(": rods off centre"));
        }
        for (std::size_t i = 0; i < atoms.size(); ++i) {
            problems.Expect(valence[i] == kValence[atoms[i].element],
                            atoms[i].Name() + QStringLiteral(" has %1 bond rods").arg(valence[i]));
        }
        QVERIFY2(problems.IsEmpty(), problems.Report().constData());
    }

    // Angle trials: two white bonds meeting at the asked atom at the angle as built, no sphere.
    // The other trials: one sphere on the asked atom, with its radius, and no white rods.
    void highlights_data() { AddTrialRowsForEachRadius(); }
    // Finds the asked atom from the drawing alone and then compares it with kExpected, so a
    // highlight on the wrong one of several equal atoms is caught by its position.
    void highlights() {
        QFETCH(int, trial);
        QFETCH(int, radiusCase);
        const SExpectedTrial& expected = kExpected[trial];
        CMolecule scene;
        Build(trial, scene, kRadiusCases[radiusCase].carbonRadius);
        const std::vector<SSceneAtom> atoms = SceneAtoms(scene);

        if (expected.kind != kAngleQuestion) {
            QVERIFY(scene.m_listHighlightRods.empty());
            // Also guards front() below, since a failed QCOMPARE leaves the function.
            QCOMPARE(scene.m_listHighlightAtoms.size(), std::size_t{1});
            const CAtom& sphere = *scene.m_listHighlightAtoms.front();
            // The sphere has no link to an atom, so it is matched by place. The next check demands
            // that it lies exactly on that atom and not merely near it.
            const SSceneAtom& marked = atoms[NearestAtom(atoms, sphere.m_pos)];
            QVERIFY2(Distance(marked.pos, sphere.m_pos) < kExact, qPrintable(Text(sphere.m_pos)));
            QCOMPARE(marked.element, expected.focusElement);
            // None of the four answers fits a hydrogen.
            QVERIFY(expected.kind != kHybridizationQuestion || marked.element != kHydrogen);
            // The sphere has the size of the atom it marks, also when the carbon radius is
            // changed.
            QCOMPARE(sphere.m_dRadius, kRadiusCases[radiusCase].atomRadius[marked.element]);
            QVERIFY2(Distance(sphere.m_pos, At(expected.focus)) < kThreeDecimals,
                     qPrintable(Text(sphere.m_pos)));
            return;
        }

        QVERIFY(scene.m_listHighlightAtoms.empty());
        // At least two and not exactly two, because a multiple bond turns white as a whole: the
        // angle at the carbon of carbon dioxide has four white rods.
        QVERIFY(scene.m_listHighlightRods.size() >= 2);
        std::vector<std::pair<int, int>> white;
        // Grouping reduces white rods to white bonds. One rod is enough to tell the colour, as
        // bonds checks that a bond has a single one.
        for (const auto& [ends, group] : Bonds(RodsOnBonds(scene, atoms))) {
            if (group.front().white)
                white.push_back(ends);
        }
        // The two entries read next exist only if this holds.
        QCOMPARE(white.size(), std::size_t{2});
        const auto [a1, b1] = white[0];
        const auto [a2, b2] = white[1];
        // Two different bonds can share one atom at most, because the indexes in a pair are
        // ordered. With bonds (0, 2) and (2, 3), a1 = 0 matches neither end, b1 = 2 matches a2,
        // and so the shared atom is 2. Bonds without a common atom give -1.
        const int shared = (a1 == a2 || a1 == b2) ? a1 : (b1 == a2 || b1 == b2) ? b1 : -1;
        QVERIFY2(shared >= 0, "the white bonds do not meet");
        // The far end of each white bond. In the example of (0, 2) and (2, 3) these are 0 and 3.
        const int end1 = a1 == shared ? b1 : a1;
        const int end2 = a2 == shared ? b2 : a2;
        const SSceneAtom& vertex = atoms[shared];
        QCOMPARE(vertex.element, expected.focusElement);
        QVERIFY2(Distance(vertex.pos, At(expected.focus)) < kThreeDecimals,
                 qPrintable(vertex.Name()));
        // Both vectors start at the shared atom. With one of them reversed the result would be the
        // supplement, 60 instead of 120.
        const double angle =
            AngleDegrees(atoms[end1].pos - vertex.pos, atoms[end2].pos - vertex.pos);
        QVERIFY2(std::abs(angle - expected.angle) < kAngleTolerance,
                 qPrintable(QStringLiteral("%1° between %2 and %3")
                                .arg(angle)
                                .arg(atoms[end1].Name(), atoms[end2].Name())));
    }

    // States the radii as plain numbers, apart from kRadiusCases. None of the marked atoms is a
    // carbon: the bromine rows would fail if the sphere took carbon's 2.0.
    void sphereRadius_data() {
        QTest::addColumn<int>("trial");
        QTest::addColumn<double>("radius");
        QTest::newRow("Ammonia Atom") << 27 << 2.0;
        QTest::newRow("Cis-1,2-dibromocyclohexane A Hybridization") << 41 << 2.5;
        QTest::newRow("Trans-1,2-dibromocyclohexane Hybridization") << 80 << 2.5;
        QTest::newRow("Water Atom") << 84 << 2.0;
    }
    void sphereRadius() {
        QFETCH(int, trial);
        QFETCH(double, radius);
        CMolecule scene;
        Build(trial, scene);
        // Must come before front(), which needs a sphere in the list.
        QCOMPARE(scene.m_listHighlightAtoms.size(), std::size_t{1});
        QCOMPARE(scene.m_listHighlightAtoms.front()->m_dRadius, radius);
    }

    // The builder replaces the names and the answer the scene held with the trial's.
    void sceneHoldsTheNewNames_data() { AddTrialRows(); }
    // Build cannot be used here: the old values have to be set after the reset and before the
    // trial is built, or the reset could clear them and hide a name the builder forgot to replace.
    void sceneHoldsTheNewNames() {
        QFETCH(int, trial);
        const SExpectedTrial& expected = kExpected[trial];
        CMolecule scene;
        ResetSceneDefaults(scene);
        scene.m_strName = QStringLiteral("previous molecule");
        scene.m_strTrialName = QStringLiteral("previous trial");
        // No trial has -1 as its answer, so a value left over is sure to be noticed.
        scene.m_nCorrectAnswer = -1;
        BuildTrialScene(trial, scene);
        QCOMPARE(scene.m_strName, QString::fromUtf8(expected.molecule));
        QCOMPARE(scene.m_strTrialName, QString::fromUtf8(expected.name));
        QCOMPARE(scene.m_nCorrectAnswer, expected.answer);
    }

    // A builder replaces whatever the scene held: building over another trial gives the same
    // scene as building into an empty one.
    void rebuildReplacesScene_data() { AddTrialRows(); }
    // Compares list sizes, and positions for the labels. Leftover atoms, rods or spheres would
    // show as larger counts.
    void rebuildReplacesScene() {
        QFETCH(int, trial);
        CMolecule fresh;
        Build(trial, fresh);
        CMolecule reused;
        // The modulo gives the last trial a predecessor too: 84 is built over trial 0.
        Build((trial + 1) % kTrialCount, reused);
        Build(trial, reused);
        for (int e = 0; e < CMolecule::kElementCount; ++e)
            QCOMPARE(reused.ElementList(e).size(), fresh.ElementList(e).size());
        // Besides being a check, this keeps the index into the reused list in range in the loop at
        // the end.
        QCOMPARE(reused.m_listLabels.size(), fresh.m_listLabels.size());
        QCOMPARE(reused.m_listRods.size(), fresh.m_listRods.size());
        QCOMPARE(reused.m_listHighlightRods.size(), fresh.m_listHighlightRods.size());
        QCOMPARE(reused.m_listHighlightAtoms.size(), fresh.m_listHighlightAtoms.size());
        // Both scenes run through the same calculation, so the positions must agree exactly.
        // QCOMPARE leaves no tolerance when one of the doubles is 0.0.
        for (std::size_t i = 0; i < fresh.m_listLabels.size(); ++i)
            QCOMPARE(Distance(reused.m_listLabels[i]->m_pos, fresh.m_listLabels[i]->m_pos), 0.0);
    }

    void listSizes_data() {
        QTest::addColumn<int>("trial");
        // In element order. The sizes of the whole list are compared at once, so a failure shows
        // where two elements were exchanged.
        QTest::addColumn<QList<int>>("elements"); // H, C, N, O, Br
        // White and plain rods together. The number is half the sum of the atoms' valences:
        // acetone has (6 * 1 + 3 * 4 + 1 * 2) / 2 = 10, benzene (6 * 1 + 6 * 4) / 2 = 15.
        QTest::addColumn<int>("rods");
        // The rods of the two white bonds: 2 for two single bonds, 3 for a single and a double
        // one, 4 for a single and a triple or for two double ones.
        QTest::addColumn<int>("whiteRods");
        QTest::addColumn<int>("spheres");
        QTest::newRow("Acetone A Angle") << 10 << QList<int>{6, 3, 0, 1, 0} << 10 << 3 << 0;
        // The white bonds are C-H with one rod and the triple bond with three; the one rod left is
        // the other C-H.
        QTest::newRow("Acetylene Angle") << 16 << QList<int>{2, 2, 0, 0, 0} << 5 << 4 << 0;
        QTest::newRow("Benzene Angle") << 28 << QList<int>{6, 6, 0, 0, 0} << 15 << 3 << 0;
        QTest::newRow("Benzonitrile Angle A") << 31 << QList<int>{5, 7, 1, 0, 0} << 18 << 4 << 0;
        // Both double bonds are white, so no plain rod is left and the two counts agree.
        QTest::newRow("Carbon Dioxide Angle") << 37 << QList<int>{0, 1, 0, 2, 0} << 4 << 4 << 0;
        QTest::newRow("Cis-1,2-dibromocyclohexane A Angle")
            << 40 << QList<int>{10, 6, 0, 0, 2} << 18 << 2 << 0;
        QTest::newRow("Cis-1,2-dibromocyclohexane B Angle")
            << 42 << QList<int>{10, 6, 0, 0, 2} << 18 << 2 << 0;
        QTest::newRow("Cis-1,3-dibromocyclohexane A Atom")
            << 43 << QList<int>{10, 6, 0, 0, 2} << 18 << 0 << 1;
        QTest::newRow("Cis-1,3-dibromocyclohexane B Atom")
            << 45 << QList<int>{10, 6, 0, 0, 2} << 18 << 0 << 1;
        QTest::newRow("Cyclohexane Angle") << 46 << QList<int>{12, 6, 0, 0, 0} << 18 << 2 << 0;
        QTest::newRow("Isopropylidenecyclohexane Angle")
            << 63 << QList<int>{16, 9, 0, 0, 0} << 26 << 2 << 0;
        QTest::newRow("Methylbutane Angle") << 69 << QList<int>{12, 5, 0, 0, 0} << 16 << 2 << 0;
        QTest::newRow("Pyridine Angle") << 75 << QList<int>{5, 5, 1, 0, 0} << 14 << 3 << 0;
        QTest::newRow("Trans-1,2-dibromocyclohexane Angle")
            << 79 << QList<int>{10, 6, 0, 0, 2} << 18 << 2 << 0;
        QTest::newRow("Trans-1,3-dibromocyclohexane Atom")
            << 81 << QList<int>{10, 6, 0, 0, 2} << 18 << 0 << 1;
        QTest::newRow("3,4-dimethyl-1-pentene Angle")
            << 0 << QList<int>{14, 7, 0, 0, 0} << 21 << 3 << 0;
        QTest::newRow("Water Atom") << 84 << QList<int>{2, 0, 0, 1, 0} << 2 << 0 << 1;
    }
    void listSizes() {
        QFETCH(int, trial);
        QFETCH(QList<int>, elements);
        QFETCH(int, rods);
        QFETCH(int, whiteRods);
        QFETCH(int, spheres);
        CMolecule scene;
        Build(trial, scene);
        QList<int> actual;
        for (int e = 0; e < CMolecule::kElementCount; ++e)
            actual << static_cast<int>(scene.ElementList(e).size());
        QCOMPARE(actual, elements);
        // A white rod stands in the highlight list alone, so the sum counts no rod twice.
        QCOMPARE(static_cast<int>(scene.m_listRods.size() + scene.m_listHighlightRods.size()),
                 rods);
        QCOMPARE(static_cast<int>(scene.m_listHighlightRods.size()), whiteRods);
        QCOMPARE(static_cast<int>(scene.m_listHighlightAtoms.size()), spheres);
    }

    // Single atoms and labels at known places; an atom is named by its element list and its
    // index there, a label by its index in the label list.
    void positions_data() {
        QTest::addColumn<int>("trial");
        QTest::addColumn<ETarget>("target");
        QTest::addColumn<int>("element");
        QTest::addColumn<int>("index");
        // A place is passed as three doubles, which need no metatype of their own, and rejoined in
        // positions.
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("z");
        // The order of the << values must be that of the columns above. The two helpers keep it in
        // one place for all rows.
        const auto atom = [](const char* name, int trial, int element, int index, SXyz p) {
            QTest::newRow(name) << trial << ETarget::kAtom << element << index << p.x << p.y << p.z;
        };
        const auto label = [](const char* name, int trial, int index, SXyz p) {
            // The element is -1 because a label is found by its index in the common label list.
            // positions does not read it for a label.
            QTest::newRow(name) << trial << ETarget::kLabel << -1 << index << p.x << p.y << p.z;
        };
        // Small molecules
        atom("Water O", 83, kOxygen, 0, {0, 0, 0});
        // The bond is sqrt(1.252² + 4.841²) = 5.000 long.
        atom("Water H1", 83, kHydrogen, 0, {0, -1.252, 4.841});
        atom("Water H2", 83, kHydrogen, 1, {4.192, -1.252, -2.420});
        // On the line of the bond, 2 beyond the hydrogen and so 7 from the oxygen: the atom's
        // place times 7 / 5, or 4.841 * 1.4 = 6.777.
        label("Water H1 label", 83, 0, {0, -1.753, 6.777});
        label("Water H2 label", 83, 1, {5.869, -1.753, -3.389});
        label("Water O label", 83, 2, {0, 3, 0});
        label("Ethylene H1 label", 57, 0, {6, 6.062, 0});
        label("Ethylene H2 label", 57, 1, {6, -6.062, 0});
        label("Ethane H6 label", 54, 7, {-5.715, -4.837, 3.299});
        atom("Propane C1", 72, kCarbon, 1, {4.071, -2.904, 0});
        atom("Propane H3", 72, kHydrogen, 2, {8.166, -0.036, 0});
        // Carbonyl, ether and amine compounds
        atom("Acetic Acid O2", 4, kOxygen, 1, {-4.330, 2.5, 0});
        atom("Acetone A C2", 10, kCarbon, 1, {4.330, -2.5, 0});
        atom("Acetone A H1", 10, kHydrogen, 0, {8.132, 0.747, 0});
        atom("Acetone B C2", 13, kCarbon, 1, {4.330, -2.5, 0});
        // Acetone A and B agree in the place of C2 but not in how its hydrogens are turned: here
        // the first two lie in front of and behind the plane z = 0, while in A the first lies
        // within it.
        atom("Acetone B H1", 13, kHydrogen, 0, {6.954, -1.294, 4.082});
        atom("Acetone B H2", 13, kHydrogen, 1, {6.954, -1.294, -4.082});
        atom("Acetone B H3", 13, kHydrogen, 2, {3.419, -7.416, 0});
        atom("Dimethyl Ether C2", 49, kCarbon, 1, {0, -1.252, 4.841});
        atom("Dimethyl Ether H4", 49, kHydrogen, 3, {0, -6.233, 5.277});
        label("Dimethyl Ether H4 label", 49, 6, {0, -8.225, 5.451});
        atom("Dimethyl Ether H5", 49, kHydrogen, 4, {4.082, 0.612, 7.047});
        label("Dimethyl Ether H5 label", 49, 7, {5.715, 1.357, 7.929});
        atom("Aminopropanone N", 19, kNitrogen, 0, {-3.231, 7.378, 0});
        atom("Aminopropanone H6", 19, kHydrogen, 5, {-0.576, 8.303, 4.134});
        label("Aminopropanone C1 label", 19, 6, {-4.330, -0.5, 0});
        label("Aminopropanone H6 label", 19, 10, {0.487, 8.674, 5.788});
        label("Aminopropanone H7 label", 19, 11, {0.487, 8.674, -5.788});
        // Aromatic rings
        atom("Benzene C1", 28, kCarbon, 0, {0, 5, 0});
        atom("Benzene C4", 28, kCarbon, 3, {0, -5, 0});
        atom("Benzene H1", 28, kHydrogen, 0, {0, 10, 0});
        // Ring carbons have their labels 3 towards the ring's centre, so at 5 - 3 = 2 from it. For
        // C2 that is (2 * 0.866, 2 * 0.5) = (1.732, 1).
        label("Benzene C1 label", 28, 0, {0, 2, 0});
        label("Benzene C2 label", 28, 2, {1.732, 1, 0});
        // The hydrogen's label points outwards, at 10 + 2 = 12 from the ring's centre: (10.392,
        // 6).
        label("Benzene H2 label", 28, 3, {10.392, 6, 0});
        atom("Pyridine N1", 75, kNitrogen, 0, {0, -5, 0});
        label("Pyridine N1 label", 75, 6, {0, -2, 0});
        atom("Benzonitrile C7", 31, kCarbon, 1, {0, 10, 0});
        atom("Benzonitrile N", 31, kNitrogen, 0, {0, 15, 0});
        // Set off to the side, unlike the nitrogen's, because bonds run along the y axis on both
        // sides of this carbon.
        label("Benzonitrile C7 label", 31, 1, {3, 10, 0});
        label("Benzonitrile N label", 31, 2, {0, 18, 0});
        // Six-membered saturated rings: the chair, then its variants
        const std::array<std::pair<const char*, SXyz>, 6> ring{{
            {"R1", {0, 0, 0}},
            {"R2", {4.130, -1.504, 2.384}},
            {"R3", {4.130, -6.504, 2.384}},
            {"R4", {0, -8.007, 4.769}},
            {"R5", {-4.130, -6.504, 2.384}},
            {"R6", {-4.130, -1.504, 2.384}},
        }};
        // In the order of the hydrogen list, as the loop below uses the array index as list index.
        // Ring carbon i, counted from 0, has the hydrogens 2 * i and 2 * i + 1.
        const std::array<std::pair<const char*, SXyz>, 12> hydrogens{{
            {"H1a", {0, 5, 0}},
            {"H1b", {0, -1.504, -4.769}},
            {"H2a", {4.130, 0.215, 7.080}},
            {"H2b", {8.259, 0.219, 0.153}},
            {"H3a", {4.130, -8.007, -2.384}},
            {"H3b", {8.036, -7.735, 5.252}},
            {"H4a", {0, -6.504, 9.537}},
            {"H4b", {0, -13.007, 4.769}},
            {"H5a", {-4.130, -8.007, -2.384}},
            {"H5b", {-8.036, -7.735, 5.252}},
            {"H6a", {-4.130, 0.215, 7.080}},
            {"H6b", {-8.259, 0.219, 0.153}},
        }};
        // The array index doubles as the index in the carbon list, so the entries of ring must
        // stay in the order R1 to R6.
        for (int i = 0; i < static_cast<int>(ring.size()); ++i) {
            const QByteArray name = QByteArray("Cyclohexane ") + ring[i].first;
            atom(name.constData(), 46, kCarbon, i, ring[i].second);
        }
        for (int i = 0; i < static_cast<int>(hydrogens.size()); ++i) {
            const QByteArray name = QByteArray("Cyclohexane ") + hydrogens[i].first;
            atom(name.constData(), 46, kHydrogen, i, hydrogens[i].second);
        }
        label("Cyclohexane R2 label", 46, 3, {1.532, -3.004, 2.384});
        atom("Cis-1,2-dibromocyclohexane A Br on C1", 40, kBromine, 0, {0, -1.879, -5.961});
        // This carbon lies at the place of R6, and the bromine replaces its H6b: the step from R6
        // to H6b, (-4.129, 1.723, -2.231), times 1.25 ends here.
        atom("Cis-1,2-dibromocyclohexane A Br on C2", 40, kBromine, 1, {-9.292, 0.649, -0.405});
        // The same place as H3a in cyclohexane but index 3 instead of 4, because the bromine on C1
        // has taken the place of H1b in front of it.
        atom("Cis-1,2-dibromocyclohexane A H3a", 40, kHydrogen, 3, {4.130, -8.007, -2.384});
        atom("Isopropylidenecyclohexane C8", 63, kCarbon, 0, {4.330, 4.118, -6.261});
        atom("Isopropylidenecyclohexane C9", 63, kCarbon, 1, {-4.330, 4.118, -6.261});
        // The ring's first carbon has index 2 here, as C8 and C9 come before it. List order is the
        // order of placing, not that of the carbon numbers.
        atom("Isopropylidenecyclohexane R1", 63, kCarbon, 2, {0, 0, 0});
        atom("Isopropylidenecyclohexane C7", 63, kCarbon, 3, {0, 2.868, -4.096});
        label("Isopropylidenecyclohexane C8 label", 63, 0, {6.928, 4.868, -7.560});
        // Branched chains
        atom("Methylbutane Cm", 69, kCarbon, 2, {4.082, -1.669, 2.357});
        atom("Methylbutane C3", 69, kCarbon, 3, {-4.082, -1.669, 2.357});
        atom("Methylbutane C4", 69, kCarbon, 4, {-4.082, -6.669, 2.357});
        label("Methylbutane C2 label", 69, 4, {0, 0, 3});
        atom("3,4-dimethyl-1-pentene H on C2", 0, kHydrogen, 0, {-8.164, 8.114, 0.143});
        // C2 comes before C1 in the carbon list, so the index does not follow the number in the
        // name.
        atom("3,4-dimethyl-1-pentene C2", 0, kCarbon, 0, {-4.082, 6.669, -2.357});
        atom("3,4-dimethyl-1-pentene C1", 0, kCarbon, 1, {-4.082, 6.669, -7.357});
        atom("3,4-dimethyl-1-pentene first H on C1", 0, kHydrogen, 1, {-8.164, 8.114, -9.857});
        atom("3,4-dimethyl-1-pentene second H on C1", 0, kHydrogen, 2, {0, 5.224, -9.857});
        atom("3,4-dimethyl-1-pentene C3m", 0, kCarbon, 2, {4.082, 6.669, -2.357});
        atom("3,4-dimethyl-1-pentene C3", 0, kCarbon, 3, {0, 5, 0});
        atom("3,4-dimethyl-1-pentene C4", 0, kCarbon, 4, {0, 0, 0});
        // 3 from its carbon along z, at -2.357 + 3 = 0.643. The label of C1 points the other way,
        // to -7.357 - 3 = -10.357.
        label("3,4-dimethyl-1-pentene C2 label", 0, 1, {-4.082, 6.669, 0.643});
        label("3,4-dimethyl-1-pentene C1 label", 0, 2, {-4.082, 6.669, -10.357});
    }
    void positions() {
        QFETCH(int, trial);
        QFETCH(ETarget, target);
        QFETCH(int, element);
        QFETCH(int, index);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, z);
        CMolecule scene;
        Build(trial, scene);
        CPos actual;
        if (target == ETarget::kAtom) {
            const CAtomList& list = scene.ElementList(element);
            // An index past the end fails the row here instead of reading outside the list; the
            // label branch has the same guard.
            QVERIFY(index < static_cast<int>(list.size()));
            actual = list[index]->m_pos;
        } else {
            QVERIFY(index < static_cast<int>(scene.m_listLabels.size()));
            actual = scene.m_listLabels[index]->m_pos;
        }
        // The three differences are judged together as one distance, and a failure prints the
        // place that was found.
        QVERIFY2(Distance(actual, CPos::XYZ(x, y, z)) < kThreeDecimals, qPrintable(Text(actual)));
    }

    // Rods of multiple bonds at known places; the order of rods is free, so each is looked up.
    void rods_data() {
        QTest::addColumn<int>("trial");
        QTest::addColumn<CPos>("from");
        QTest::addColumn<CPos>("to");
        // The places are converted with At, because the columns are of type CPos. The direction in
        // which a rod is written here does not matter.
        const auto rod = [](const char* name, int trial, SXyz from, SXyz to) {
            QTest::newRow(name) << trial << At(from) << At(to);
        };
        // Two rods of one double bond, moved by 0.33 to either side in y. The lines of the other
        // bond start at the same points and run the opposite way.
        rod("Carbon Dioxide C=O1 +y", 37, {0, 0.33, 0}, {5, 0.33, 0});
        rod("Carbon Dioxide C=O1 -y", 37, {0, -0.33, 0}, {5, -0.33, 0});
        rod("Carbon Dioxide C=O2 +y", 37, {0, 0.33, 0}, {-5, 0.33, 0});
        rod("Carbon Dioxide C=O2 -y", 37, {0, -0.33, 0}, {-5, -0.33, 0});
        rod("Hydrogen Cyanide C#N +y", 60, {0, 0.66, 0}, {5, 0.66, 0});
        rod("Hydrogen Cyanide C#N -y", 60, {0, -0.66, 0}, {5, -0.66, 0});
        // The shift is not at right angles to the bond: it is 0.33 along y, while the bond slopes
        // down by 30 degrees. Measured across, the rod is 0.33 * cos(30°) = 0.286 off the axis.
        rod("Benzene C1=C2 +y", 28, {0, 5.33, 0}, {4.330, 2.83, 0});
        rod("Benzene C1=C2 -y", 28, {0, 4.67, 0}, {4.330, 2.17, 0});
        // This bond runs along y, so its rods are moved along x instead: -4.330 + 0.33 = -4.0 and
        // -4.330 - 0.33 = -4.660.
        rod("Benzene C5=C6 +x", 28, {-4.0, -2.5, 0}, {-4.0, 2.5, 0});
        rod("Benzene C5=C6 -x", 28, {-4.660, -2.5, 0}, {-4.660, 2.5, 0});
        // The middle rod of a triple bond stays on the axis; the two outer ones follow with 0.66
        // to either side.
        rod("Benzonitrile C7#N", 31, {0, 10, 0}, {0, 15, 0});
        rod("Benzonitrile C7#N +x", 31, {0.66, 10, 0}, {0.66, 15, 0});
        rod("Benzonitrile C7#N -x", 31, {-0.66, 10, 0}, {-0.66, 15, 0});
        rod("Isopropylidenecyclohexane R1=C7 +x", 63, {0.33, 0, 0}, {0.33, 2.868, -4.096});
        rod("Isopropylidenecyclohexane R1=C7 -x", 63, {-0.33, 0, 0}, {-0.33, 2.868, -4.096});
        // The shift is slanted, (0.110, 0.311, 0) from the carbon at (-4.082, 6.669), and again
        // 0.33 long.
        rod("3,4-dimethyl-1-pentene C1=C2 +S", 0, {-3.972, 6.980, -2.357}, {-3.972, 6.980, -7.357});
        rod("3,4-dimethyl-1-pentene C1=C2 -S", 0, {-4.192, 6.358, -2.357}, {-4.192, 6.358, -7.357});
    }
    void rods() {
        QFETCH(int, trial);
        QFETCH(CPos, from);
        QFETCH(CPos, to);
        CMolecule scene;
        Build(trial, scene);
        int matches = 0;
        // A listed rod may be white or plain depending on the trial, so both lists are searched.
        for (const CRodList* list : {&scene.m_listRods, &scene.m_listHighlightRods}) {
            for (const auto& rod : *list) {
                // A rod may have been built from either of its atoms, so both directions count as
                // the same rod.
                const bool forward = Distance(rod->m_posFrom, from) < kThreeDecimals &&
                                     Distance(rod->m_posTo, to) < kThreeDecimals;
                const bool backward = Distance(rod->m_posFrom, to) < kThreeDecimals &&
                                      Distance(rod->m_posTo, from) < kThreeDecimals;
                matches += (forward || backward) ? 1 : 0;
            }
        }
        // 0 means the rod is missing or misplaced, 2 that it was drawn twice. Neighbouring rods
        // are too far apart for both to fall within the tolerance.
        QCOMPARE(matches, 1);
    }

    // The ring carbons alternate above and below the ring's mean plane; the plane through R1,
    // R3 and R5 is parallel to it.
    void chairPuckering() {
        CMolecule scene;
        Build(46, scene);
        const CAtomList& ring = scene.m_listC;
        // The indexes 0 to 5 used below rely on this. They are taken to follow the ring, R1 to R6.
        QCOMPARE(ring.size(), std::size_t{6});
        // The direction, not just the plane, depends on the order of the two factors. Exchanging
        // them would turn the normal round and with it the signs of all heights below.
        CPos normal = Cross(ring[2]->m_pos - ring[0]->m_pos, ring[4]->m_pos - ring[0]->m_pos);
        // At length 1, the dot product with the normal is a height in builder units.
        normal = (1.0 / normal.Length()) * normal;
        QVERIFY2(Distance(normal, CPos::XYZ(0, -0.344, -0.939)) < kThreeDecimals,
                 qPrintable(Text(normal)));
        CPos centre;
        // The mean of the six carbons is a point on the mean plane, so heights measured from it
        // are positive on one side and negative on the other.
        for (const auto& atom : ring)
            centre += (1.0 / 6.0) * atom->m_pos;
        for (int i = 0; i < 6; ++i) {
            const double height = Dot(ring[i]->m_pos - centre, normal);
            // R1, R3 and R5 have the even indexes and lie on the side the normal points to. For
            // R1: (0, 4.004, -2.384) from the centre, times (0, -0.344, -0.939), gives about
            // 0.861.
            const double expected = i % 2 == 0 ? 0.861 : -0.861;
            QVERIFY2(std::abs(height - expected) < kThreeDecimals,
                     qPrintable(QStringLiteral("R%1 at %2").arg(i + 1).arg(height)));
        }
    }

    // A mistake in a model's construction stops the build instead of drawing a stray atom or a
    // rod to nowhere.
    void builderRejectsModelMistakes_data() {
        // Each mistake is a lambda without captures, which is what lets it convert to the plain
        // function pointer ModelStep.
        QTest::addColumn<ModelStep>("mistake");
        // Atom 0 exists, so the failure has to come from the missing partner, atom 1.
        QTest::newRow("bond to an atom not placed") << ModelStep{[](CSceneBuilder& b) {
            b.Atom(0, kCarbon, CPos(), 0, 0);
            b.Single(0, 1);
        }};
        QTest::newRow("position of an atom not placed")
            << ModelStep{[](CSceneBuilder& b) { b.Position(3); }};
        QTest::newRow("negative id")
            << ModelStep{[](CSceneBuilder& b) { b.Atom(-1, kHydrogen, CPos(), 0, 0); }};
        // The second call differs in element and place, so it is the repeated id alone that must
        // be refused.
        QTest::newRow("atom placed twice") << ModelStep{[](CSceneBuilder& b) {
            b.Atom(0, kCarbon, CPos(), 0, 0);
            b.Atom(0, kHydrogen, CPos::XYZ(0, 5, 0), 0, 0);
        }};
    }
    void builderRejectsModelMistakes() {
        QFETCH(ModelStep, mistake);
        CMolecule scene;
        // The builder is made outside the checked expression, so an exception from its constructor
        // would not pass for the expected one. Scene and builder are new for each row, and no atom
        // is left from the one before.
        CSceneBuilder builder(scene, Sphere(0));
        // Types derived from std::logic_error are accepted too. Another exception, or none, fails
        // the row.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, mistake(builder));
    }
};

// Creates no application object, so tests added here must not need an event loop or anything else
// that depends on one. The .moc include below is needed because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_APPLESS_MAIN(TestTrialCatalogue)
#include "tst_trialcatalogue.moc"
