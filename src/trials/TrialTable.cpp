/*
 * Holds the built-in trials as one constant table and turns a row of it into a scene. A row joins
 * a question and its answer to a molecule model and to the highlight on the atom or the two bonds
 * asked about, so several rows can share one model. Callers reach a row by its index, or ask
 * FindTrial() for the index of a stored name. BuildTrialModel() empties a scene and lets the row's
 * model fill it; BuildTrialScene() then adds the names and the answer.
 */
#include "TrialTable.h"

#include "AromaticRings.h"
#include "BranchedChains.h"
#include "CarbonylCompounds.h"
#include "QuestionKinds.h"
#include "SaturatedRings.h"
#include "SmallMolecules.h"

#include <iterator>
#include <stdexcept>

namespace {

// Short names for the table's kind column. An angle row highlights two bonds that share an atom,
// which may stand on either side of a pair: Acetic Acid Angle A has O2 second in one bond and
// first in the other. The answer follows the shape at the shared atom: 1 where it has four
// electron pairs, as in water, ammonia and methane, 2 where it is trigonal, as in benzene, and 3
// where it is linear, as in acetylene. No angle row has answer 0.
constexpr int A = kAngleQuestion;
// The answer of such a row is the number of atoms bonded to the marked one, less 1: water's oxygen
// has two hydrogens and answer 1, ammonia's nitrogen three and answer 2, methane's carbon four and
// answer 3. Neighbours count, not bond orders: the carbon of carbon dioxide has two double bonds
// but two neighbours, so its answer is 1.
constexpr int B = kBondedAtomsQuestion;
// Here 0 goes with sp3 atoms such as methane's carbon, 1 with sp2 such as benzene's and 2 with sp
// such as acetylene's; 3 stands only in the two rows that mark chair::H1b. An answer cannot be
// carried over from another kind: methane's carbon has 0 here, 3 in its atom row and 1 in its
// angle row.
constexpr int Y = kHybridizationQuestion;

// clang-format off
const STrial kTrials[] = {
    {u"3,4-dimethyl-1-pentene Angle", u"3,4-dimethyl-1-pentene - Angle", A, 2, &dimethylpentene::kModel,
     WhiteBonds({dimethylpentene::C1, dimethylpentene::C2}, {dimethylpentene::C1, dimethylpentene::H1a})},
    {u"3,4-dimethyl-1-pentene Atom", u"3,4-dimethyl-1-pentene - Atom", B, 3, &dimethylpentene::kModel,
     Sphere(dimethylpentene::C3)},
    {u"3,4-dimethyl-1-pentene Hybridization A", u"3,4-dimethyl-1-pentene - Hybridization A", Y, 1,
     &dimethylpentene::kModel, Sphere(dimethylpentene::C2)},
    {u"3,4-dimethyl-1-pentene Hybridization B", u"3,4-dimethyl-1-pentene - Hybridization B", Y, 0,
     &dimethylpentene::kModel, Sphere(dimethylpentene::C3m)},

    {u"Acetic Acid Angle A", u"Acetic Acid - Angle A", A, 1, &acetic_acid::kModel,
     WhiteBonds({acetic_acid::C1, acetic_acid::O2}, {acetic_acid::O2, acetic_acid::H4})},
    {u"Acetic Acid Angle B", u"Acetic Acid - Angle B", A, 2, &acetic_acid::kModel,
     WhiteBonds({acetic_acid::C1, acetic_acid::C2}, {acetic_acid::C1, acetic_acid::O1})},
    {u"Acetic Acid Angle C", u"Acetic Acid - Angle C", A, 1, &acetic_acid::kModel,
     WhiteBonds({acetic_acid::C1, acetic_acid::C2}, {acetic_acid::C2, acetic_acid::H1})},
    {u"Acetic Acid Atom", u"Acetic Acid - Atom", B, 2, &acetic_acid::kModel, Sphere(acetic_acid::C1)},
    {u"Acetic Acid Hybridization A", u"Acetic Acid - Hybridization A", Y, 1, &acetic_acid::kModel,
     Sphere(acetic_acid::C1)},
    {u"Acetic Acid Hybridization B", u"Acetic Acid - Hybridization B", Y, 0, &acetic_acid::kModel,
     Sphere(acetic_acid::C2)},

    {u"Acetone A Angle", u"Acetone A - Angle", A, 2, &acetone::kModelA,
     WhiteBonds({acetone::C1, acetone::O}, {acetone::C1, acetone::C2})},
    {u"Acetone A Atom", u"Acetone A - Atom", B, 2, &acetone::kModelA, Sphere(acetone::C1)},
    {u"Acetone A Hybridization", u"Acetone A - Hybridization", Y, 1, &acetone::kModelA,
     Sphere(acetone::C1)},
    {u"Acetone B Angle", u"Acetone B - Angle", A, 1, &acetone::kModelB,
     WhiteBonds({acetone::C2, acetone::H1}, {acetone::C2, acetone::H2})},
    {u"Acetone B Atom", u"Acetone B - Atom", B, 3, &acetone::kModelB, Sphere(acetone::C2)},
    {u"Acetone B Hybridization", u"Acetone B - Hybridization", Y, 0, &acetone::kModelB,
     Sphere(acetone::C2)},

    {u"Acetylene Angle", u"Acetylene - Angle", A, 3, &acetylene::kModel,
     WhiteBonds({acetylene::C1, acetylene::H1}, {acetylene::C1, acetylene::C2})},
    {u"Acetylene Atom", u"Acetylene - Atom", B, 1, &acetylene::kModel, Sphere(acetylene::C1)},
    {u"Acetylene Hybridization", u"Acetylene - Hybridization", Y, 2, &acetylene::kModel,
     Sphere(acetylene::C1)},

    {u"Aminopropanone Angle A", u"Aminopropanone - Angle A", A, 1, &aminopropanone::kModel,
     WhiteBonds({aminopropanone::N, aminopropanone::H6}, {aminopropanone::N, aminopropanone::H7})},
    {u"Aminopropanone Angle B", u"Aminopropanone - Angle B", A, 1, &aminopropanone::kModel,
     WhiteBonds({aminopropanone::C2, aminopropanone::C1}, {aminopropanone::C1, aminopropanone::N})},
    {u"Aminopropanone Angle C", u"Aminopropanone - Angle C", A, 2, &aminopropanone::kModel,
     WhiteBonds({aminopropanone::C3, aminopropanone::C2}, {aminopropanone::C2, aminopropanone::C1})},
    {u"Aminopropanone Atom A", u"Aminopropanone - Atom A", B, 2, &aminopropanone::kModel,
     Sphere(aminopropanone::C2)},
    {u"Aminopropanone Atom B", u"Aminopropanone - Atom B", B, 3, &aminopropanone::kModel,
     Sphere(aminopropanone::C3)},
    {u"Aminopropanone Hybridization A", u"Aminopropanone - Hybridization A", Y, 1,
     &aminopropanone::kModel, Sphere(aminopropanone::C2)},
    {u"Aminopropanone Hybridization B", u"Aminopropanone - Hybridization B", Y, 0,
     &aminopropanone::kModel, Sphere(aminopropanone::C3)},

    {u"Ammonia Angle", u"Ammonia - Angle", A, 1, &ammonia::kModel,
     WhiteBonds({ammonia::N, ammonia::H1}, {ammonia::N, ammonia::H2})},
    {u"Ammonia Atom", u"Ammonia - Atom", B, 2, &ammonia::kModel, Sphere(ammonia::N)},

    {u"Benzene Angle", u"Benzene - Angle", A, 2, &benzene::kModel,
     WhiteBonds({benzene::C1, benzene::C2}, {benzene::C2, benzene::C3})},
    {u"Benzene Atom", u"Benzene - Atom", B, 2, &benzene::kModel, Sphere(benzene::C1)},
    {u"Benzene Hybridization", u"Benzene - Hybridization", Y, 1, &benzene::kModel,
     Sphere(benzene::C1)},

    {u"Benzonitrile Angle A", u"Benzonitrile - Angle A", A, 3, &benzonitrile::kModel,
     WhiteBonds({benzonitrile::C1, benzonitrile::C7}, {benzonitrile::C7, benzonitrile::N})},
    {u"Benzonitrile Angle B", u"Benzonitrile - Angle B", A, 2, &benzonitrile::kModel,
     WhiteBonds({benzonitrile::C1, benzonitrile::C7}, {benzonitrile::C1, benzonitrile::C2})},
    {u"Benzonitrile Atom A", u"Benzonitrile - Atom A", B, 1, &benzonitrile::kModel,
     Sphere(benzonitrile::C7)},
    {u"Benzonitrile Atom B", u"Benzonitrile - Atom B", B, 2, &benzonitrile::kModel,
     Sphere(benzonitrile::C2)},
    {u"Benzonitrile Hybridization A", u"Benzonitrile - Hybridization A", Y, 2, &benzonitrile::kModel,
     Sphere(benzonitrile::C7)},
    {u"Benzonitrile Hybridization B", u"Benzonitrile - Hybridization B", Y, 1, &benzonitrile::kModel,
     Sphere(benzonitrile::C1)},

    {u"Carbon Dioxide Angle", u"Carbon Dioxide - Angle", A, 3, &carbon_dioxide::kModel,
     WhiteBonds({carbon_dioxide::C, carbon_dioxide::O1}, {carbon_dioxide::C, carbon_dioxide::O2})},
    {u"Carbon Dioxide Atom", u"Carbon Dioxide - Atom", B, 1, &carbon_dioxide::kModel,
     Sphere(carbon_dioxide::C)},
    {u"Carbon Dioxide Hybridization", u"Carbon Dioxide - Hybridization", Y, 2,
     &carbon_dioxide::kModel, Sphere(carbon_dioxide::C)},

    {u"Cis-1,2-dibromocyclohexane A Angle", u"Cis-1,2-dibromocyclohexane A - Angle", A, 1,
     &cis_1_2_dibromocyclohexane::kModelA, WhiteBonds({chair::R1, chair::H1a}, {chair::R1, chair::H1b})},
    {u"Cis-1,2-dibromocyclohexane A Hybridization", u"Cis-1,2-dibromocyclohexane A - Hybridization", Y, 3,
     &cis_1_2_dibromocyclohexane::kModelA, Sphere(chair::H1b)},
    {u"Cis-1,2-dibromocyclohexane B Angle", u"Cis-1,2-dibromocyclohexane B - Angle", A, 1,
     &cis_1_2_dibromocyclohexane::kModelB, WhiteBonds({chair::R2, chair::H2a}, {chair::R2, chair::H2b})},
    {u"Cis-1,3-dibromocyclohexane A Atom", u"Cis-1,3-dibromocyclohexane A - Atom", B, 0,
     &cis_1_3_dibromocyclohexane::kModelA, Sphere(chair::H1b)},
    {u"Cis-1,3-dibromocyclohexane A Hybridization", u"Cis-1,3-dibromocyclohexane A - Hybridization", Y, 0,
     &cis_1_3_dibromocyclohexane::kModelA, Sphere(chair::R2)},
    {u"Cis-1,3-dibromocyclohexane B Atom", u"Cis-1,3-dibromocyclohexane B - Atom", B, 3,
     &cis_1_3_dibromocyclohexane::kModelB, Sphere(chair::R1)},

    {u"Cyclohexane Angle", u"Cyclohexane - Angle", A, 1, &cyclohexane::kModel,
     WhiteBonds({chair::R1, chair::R2}, {chair::R2, chair::R3})},
    {u"Cyclohexane Atom", u"Cyclohexane - Atom", B, 3, &cyclohexane::kModel, Sphere(chair::R2)},
    {u"Cyclohexane Hybridization", u"Cyclohexane - Hybridization", Y, 0, &cyclohexane::kModel,
     Sphere(chair::R2)},

    {u"Dimethyl Ether Angle A", u"Dimethyl Ether - Angle A", A, 1, &dimethyl_ether::kModel,
     WhiteBonds({dimethyl_ether::C1, dimethyl_ether::H1}, {dimethyl_ether::O, dimethyl_ether::C1})},
    {u"Dimethyl Ether Angle B", u"Dimethyl Ether - Angle B", A, 1, &dimethyl_ether::kModel,
     WhiteBonds({dimethyl_ether::O, dimethyl_ether::C1}, {dimethyl_ether::O, dimethyl_ether::C2})},
    {u"Dimethyl Ether Atom A", u"Dimethyl Ether - Atom A", B, 1, &dimethyl_ether::kModel,
     Sphere(dimethyl_ether::O)},
    {u"Dimethyl Ether Atom B", u"Dimethyl Ether - Atom B", B, 3, &dimethyl_ether::kModel,
     Sphere(dimethyl_ether::C2)},
    {u"Dimethyl Ether Hybridization", u"Dimethyl Ether - Hybridization", Y, 0, &dimethyl_ether::kModel,
     Sphere(dimethyl_ether::C2)},

    {u"Ethane Angle", u"Ethane - Angle", A, 1, &ethane::kModel,
     WhiteBonds({ethane::C1, ethane::H1}, {ethane::C1, ethane::C2})},
    {u"Ethane Atom", u"Ethane - Atom", B, 3, &ethane::kModel, Sphere(ethane::C1)},
    {u"Ethane Hybridization", u"Ethane - Hybridization", Y, 0, &ethane::kModel, Sphere(ethane::C1)},

    {u"Ethylene Angle", u"Ethylene - Angle", A, 2, &ethylene::kModel,
     WhiteBonds({ethylene::C1, ethylene::H1}, {ethylene::C1, ethylene::H2})},
    {u"Ethylene Atom", u"Ethylene - Atom", B, 2, &ethylene::kModel, Sphere(ethylene::C1)},
    {u"Ethylene Hybridization", u"Ethylene - Hybridization", Y, 1, &ethylene::kModel,
     Sphere(ethylene::C1)},

    {u"Hydrogen Cyanide Angle", u"Hydrogen Cyanide - Angle", A, 3, &hydrogen_cyanide::kModel,
     WhiteBonds({hydrogen_cyanide::C, hydrogen_cyanide::N}, {hydrogen_cyanide::C, hydrogen_cyanide::H})},
    {u"Hydrogen Cyanide Atom", u"Hydrogen Cyanide - Atom", B, 1, &hydrogen_cyanide::kModel,
     Sphere(hydrogen_cyanide::C)},
    {u"Hydrogen Cyanide Hybridization", u"Hydrogen Cyanide - Hybridization", Y, 2,
     &hydrogen_cyanide::kModel, Sphere(hydrogen_cyanide::C)},

    // The ring carbon is double-bonded to a carbon with two methyl groups: an isopropylidene.
    {u"Isopropylidenecyclohexane Angle", u"Isopropylidenecyclohexane - Angle", A, 1,
     &isopropylidenecyclohexane::kModel, WhiteBonds({chair::R4, chair::H4a}, {chair::R4, chair::H4b})},
    {u"Isopropylidenecyclohexane Atom", u"Isopropylidenecyclohexane - Atom", B, 3,
     &isopropylidenecyclohexane::kModel, Sphere(chair::R2)},
    {u"Isopropylidenecyclohexane Hybridization", u"Isopropylidenecyclohexane - Hybridization", Y, 1,
     &isopropylidenecyclohexane::kModel, Sphere(chair::R1)},

    {u"Methane Angle", u"Methane - Angle", A, 1, &methane::kModel,
     WhiteBonds({methane::C, methane::H1}, {methane::C, methane::H2})},
    {u"Methane Atom", u"Methane - Atom", B, 3, &methane::kModel, Sphere(methane::C)},
    {u"Methane Hybridization", u"Methane - Hybridization", Y, 0, &methane::kModel, Sphere(methane::C)},

    {u"Methylbutane Angle", u"Methylbutane - Angle", A, 1, &methylbutane::kModel,
     WhiteBonds({methylbutane::C2, methylbutane::C1}, {methylbutane::C2, methylbutane::Cm})},
    {u"Methylbutane Atom", u"Methylbutane - Atom", B, 3, &methylbutane::kModel, Sphere(methylbutane::C1)},
    {u"Methylbutane Hybridization", u"Methylbutane - Hybridization", Y, 0, &methylbutane::kModel,
     Sphere(methylbutane::C2)},

    {u"Propane Angle", u"Propane - Angle", A, 1, &propane::kModel,
     WhiteBonds({propane::C2, propane::C1}, {propane::C2, propane::C3})},
    {u"Propane Atom", u"Propane - Atom", B, 3, &propane::kModel, Sphere(propane::C2)},
    {u"Propane Hybridization", u"Propane - Hybridization", Y, 0, &propane::kModel, Sphere(propane::C2)},

    {u"Pyridine Angle", u"Pyridine - Angle", A, 2, &pyridine::kModel,
     WhiteBonds({pyridine::C4, pyridine::H4}, {pyridine::C4, pyridine::C3})},
    {u"Pyridine Atom", u"Pyridine - Atom", B, 2, &pyridine::kModel, Sphere(pyridine::C4)},
    {u"Pyridine Hybridization A", u"Pyridine - Hybridization A", Y, 1, &pyridine::kModel,
     Sphere(pyridine::C4)},
    // The ring nitrogen of pyridine is sp2.
    {u"Pyridine Hybridization B", u"Pyridine - Hybridization B", Y, 1, &pyridine::kModel,
     Sphere(pyridine::N1)},

    {u"Trans-1,2-dibromocyclohexane Angle", u"Trans-1,2-dibromocyclohexane - Angle", A, 1,
     &trans_1_2_dibromocyclohexane::kModel, WhiteBonds({chair::R1, chair::H1a}, {chair::R1, chair::H1b})},
    // The bromine of C1, as in the cis isomer: a hydrogen has none of the four hybridizations.
    {u"Trans-1,2-dibromocyclohexane Hybridization", u"Trans-1,2-dibromocyclohexane - Hybridization", Y, 3,
     &trans_1_2_dibromocyclohexane::kModel, Sphere(chair::H1b)},
    {u"Trans-1,3-dibromocyclohexane Atom", u"Trans-1,3-dibromocyclohexane - Atom", B, 0,
     &trans_1_3_dibromocyclohexane::kModel, Sphere(chair::H1b)},
    {u"Trans-1,3-dibromocyclohexane Hybridization", u"Trans-1,3-dibromocyclohexane - Hybridization", Y, 0,
     &trans_1_3_dibromocyclohexane::kModel, Sphere(chair::R4)},

    {u"Water Angle", u"Water - Angle", A, 1, &water::kModel,
     WhiteBonds({water::O, water::H1}, {water::O, water::H2})},
    {u"Water Atom", u"Water - Atom", B, 1, &water::kModel, Sphere(water::O)},
};
// clang-format on
// A missing row would otherwise be left empty, without a model to build.
static_assert(std::size(kTrials) == kTrialCount);

} // namespace

// The other functions that take an index get their row through here. The index is the row's place
// in the table, so a new row needs a higher kTrialCount and shifts the rows after it. One inserted
// before index 45 would push the row now there, Cis-1,3-dibromocyclohexane B Atom, out of the
// drawn pool unless kDrawnTrialCount grows as well.
const STrial& Trial(int index) {
    // With 85 rows, 0 and 84 pass while -1 and 85 throw. This also catches the -1 of a failed
    // FindTrial() when it is passed on unchecked.
    if (index < 0 || index >= kTrialCount)
        throw std::out_of_range("no trial with this index");
    return kTrials[index];
}

// Compares the stored name, not the label, and exactly, letter case and spaces included: "Water
// Angle" gives 83, "Water - Angle" gives -1.
int FindTrial(const QString& trialName) {
    // Scans in table order, so of two rows with the same name only the first could be found; names
    // must stay distinct.
    for (int i = 0; i < kTrialCount; ++i) {
        if (trialName == QString::fromUtf16(kTrials[i].trialName))
            return i;
    }
    return -1;
}

// The highlight comes from the row, not from the model: water::kModel is built with two white
// bonds for Water Angle and with a sphere on O for Water Atom. The scene's names and answer are
// not set here.
void BuildTrialModel(int index, CMolecule& scene) {
    // Looked up before the scene is touched, so an index out of range throws while the old content
    // is still there.
    const STrial& trial = Trial(index);
    scene.Empty();
    // The builder gets the highlight before the model runs, because a model function takes only
    // the builder and is told nothing of the question.
    CSceneBuilder builder(scene, trial.highlight);
    // Called through the row's pointers with no test for null, so every row must name a model that
    // has a build function.
    trial.model->build(builder);
    // Comes after the model function, once the molecule has been built. It is called for every
    // kind of trial, angle rows included; what the highlight means for it is left to the builder.
    builder.AddHighlightSphere();
}

// Fills the same three fields as ITrialCatalogue::BuildScene(), which reads them from its virtual
// methods instead of a row. A further field stored with the scene has to be added in both to keep
// them alike.
void BuildTrialScene(int index, CMolecule& scene) {
    const STrial& trial = Trial(index);
    BuildTrialModel(index, scene);
    // Set after the build, which starts by emptying the scene, so that step cannot overwrite them.
    // Trial 83 stores "Water Angle" and answer 1; the molecule's name comes from the model, so
    // both water rows store the same one.
    scene.m_strName = QString::fromUtf16(trial.model->name);
    scene.m_strTrialName = QString::fromUtf16(trial.trialName);
    scene.m_nCorrectAnswer = trial.correctAnswer;
}
