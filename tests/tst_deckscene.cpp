// A teacher's molecule drawn as the built-in trials are: its atoms, labels and rods from the
// model in builder units, what the row asks marked, and turned so that it faces the viewer.

#include "DeckFixture.h"
#include "deck/DeckReader.h"
#include "deck/DeckScene.h"
#include "deck/RdkitModel.h"
#include "scene/ElementTable.h"
#include "scene/Molecule.h"
#include "trials/QuestionKinds.h"
#include "trials/SceneBuilder.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

Q_DECLARE_METATYPE(SMoleculeGeometry)

namespace {

constexpr double kTolerance = 1e-6;
// The bisector of an angle within a few degrees of 180°, in builder units.
constexpr double kNearlyStraight = 0.5;
// The sine of the largest angle a model's planar group stands off its plane by.
constexpr double kNearlyPlanar = 0.02;

struct SSceneAtom {
    int atomicNumber = 0;
    const CAtom* atom = nullptr;
};

// The scene's atoms in the model's order: each list keeps the order they were placed in.
std::vector<SSceneAtom> SceneAtoms(const CMolecule& scene, const SMoleculeGeometry& geometry) {
    std::vector<std::size_t> taken(CMolecule::kElementCount + 1, 0);
    std::vector<SSceneAtom> atoms;
    for (const SModelAtom& model : geometry.atoms) {
        const int element = ElementOfAtomicNumber(model.atomicNumber);
        const CAtom* atom = element >= 0 ? scene.ElementList(element).at(taken[element]++).get()
                                         : scene.m_listOtherAtoms.at(taken.back()++).get();
        atoms.push_back({model.atomicNumber, atom});
    }
    return atoms;
}

int RodsBetween(const CRodList& rods, const CPos& a, const CPos& b) {
    int count = 0;
    for (const auto& rod : rods) {
        const CPos mid = 0.5 * (rod->m_posFrom + rod->m_posTo);
        const CPos bondMid = 0.5 * (a + b);
        const bool sameLine = std::abs(rod->Length() - (b - a).Length()) < kTolerance &&
                              (mid - bondMid).Length() < 1.0;
        count += sameLine ? 1 : 0;
    }
    return count;
}

double Dot(const CPos& a, const CPos& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

} // namespace

class TestDeckScene : public QObject {
    Q_OBJECT

private slots:
    // Every atom of the model is in the scene, each in its element's list with its radius and
    // label, and the mean bond is the builder's.
    void atomsAndLabels_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Carbon dioxide", "Formaldehyde", "Ammonium", "Water",
                                 "Hydrogen sulfide", "Chloromethane", "Benzene", "Thiophene"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void atomsAndLabels() {
        QFETCH(QString, name);
        const SDeckRow row = FixtureRow(name);
        const SMoleculeFacts facts = ModelMolecule(row);
        QCOMPARE(facts.error, QString());
        CMolecule scene;
        ResetSceneDefaults(scene);
        QCOMPARE(BuildDeckScene(row, facts.geometry, scene), QString());
        QCOMPARE(scene.m_strName, name);
        const auto atoms = SceneAtoms(scene, facts.geometry);
        std::size_t placed = scene.m_listOtherAtoms.size();
        for (int e = 0; e < CMolecule::kElementCount; ++e)
            placed += scene.ElementList(e).size();
        QCOMPARE(placed, atoms.size());
        QCOMPARE(scene.m_listLabels.size(), atoms.size());
        for (std::size_t i = 0; i < atoms.size(); ++i) {
            const SElementStyle* style = FindElementStyle(atoms[i].atomicNumber);
            const int element = ElementOfAtomicNumber(atoms[i].atomicNumber);
            QCOMPARE(atoms[i].atom->m_dRadius,
                     element >= 0 ? scene.ElementRadius(element) : style->radius);
            // The label is its element's, beside the atom.
            QCOMPARE(scene.m_listLabels[i]->m_szText, QString::fromLatin1(style->symbol));
            const double labelDistance =
                (scene.m_listLabels[i]->m_pos - atoms[i].atom->m_pos).Length();
            QVERIFY(std::abs(labelDistance - scene.m_dRadiusH - atoms[i].atom->m_dRadius) <
                    kTolerance);
        }
        // Each label in the picture's plane through its atom, clear of the atom's bonds as they
        // are seen: with n bonds, some gap between them is 360°/n wide.
        for (std::size_t i = 0; i < atoms.size(); ++i) {
            const CPos label = scene.m_listLabels[i]->m_pos - atoms[i].atom->m_pos;
            QVERIFY(std::abs(label.z) < kTolerance);
            std::vector<CPos> seen;
            for (const SModelBond& bond : facts.geometry.bonds) {
                if (bond.from != int(i) && bond.to != int(i))
                    continue;
                const int other = bond.from == int(i) ? bond.to : bond.from;
                const CPos b = atoms[other].atom->m_pos - atoms[i].atom->m_pos;
                if (std::hypot(b.x, b.y) > 0.1 * b.Length())
                    seen.push_back(CPos::XYZ(b.x, b.y, 0.0));
            }
            for (const CPos& b : seen) {
                const double cosine = Dot(b, label) / (b.Length() * label.Length());
                const double degrees = std::acos(std::clamp(cosine, -1.0, 1.0)) * 180.0 / kPi;
                QVERIFY2(degrees >= 180.0 / seen.size() - kTolerance,
                         qPrintable(QString::number(degrees)));
            }
        }
        for (const auto& other : scene.m_listOtherAtoms)
            QVERIFY(ElementOfAtomicNumber(other->m_nAtomicNumber) < 0);
        double sum = 0.0;
        for (const SModelBond& bond : facts.geometry.bonds)
            sum += (atoms[bond.to].atom->m_pos - atoms[bond.from].atom->m_pos).Length();
        QVERIFY(std::abs(sum / facts.geometry.bonds.size() - kBondLength) < kTolerance);
        // The asked atom, or the angle's vertex, is where the built-in models put theirs.
        const int centre = facts.geometry.asked.at(row.kind == kAngleQuestion ? 1 : 0);
        QVERIFY(atoms[centre].atom->m_pos.Length() < kTolerance);
    }

    // The elements a teacher's molecules hold are all in the element table, under the symbol
    // RDKit gives them, and the scene draws every one.
    void elementsOfSamples_data() {
        QTest::addColumn<QByteArray>("row");
        QTest::newRow("boron, fluorine") << QByteArray("BF3,F[B:1](F)F,hybridization,1,");
        QTest::newRow("silicon") << QByteArray("Silane,[SiH4:1],bonded_atoms,1,");
        QTest::newRow("phosphorus") << QByteArray("Phosphine,[PH3:1],hybridization,1,");
        QTest::newRow("sulfur") << QByteArray("Thiol,C[SH:1],hybridization,1,");
        QTest::newRow("chlorine") << QByteArray("Chloroform,Cl[CH:1](Cl)Cl,bonded_atoms,1,");
        QTest::newRow("bromine") << QByteArray("Bromomethane,C[Br:1],bonded_atoms,1,");
        QTest::newRow("iodine") << QByteArray("Iodomethane,C[I:1],bonded_atoms,1,");
        QTest::newRow("selenium") << QByteArray("Hydrogen selenide,[SeH2:1],hybridization,1,");
        QTest::newRow("lithium") << QByteArray("Methyllithium,C[Li:1],bonded_atoms,1,");
        QTest::newRow("nitrogen, oxygen")
            << QByteArray("Nitromethane,C[N+:1](=O)[O-],hybridization,1,");
    }
    void elementsOfSamples() {
        QFETCH(QByteArray, row);
        const SDeckFile deck = ReadDeck("name,structure,question,atoms,answer\n" + row, {});
        QCOMPARE(deck.rows.size(), 1);
        const SMoleculeFacts facts = ModelMolecule(deck.rows.first());
        QCOMPARE(facts.error, QString());
        QVERIFY(!facts.geometry.atoms.isEmpty());
        for (const SModelAtom& atom : facts.geometry.atoms)
            QVERIFY2(FindElementStyle(atom.atomicNumber),
                     qPrintable(QString::number(atom.atomicNumber)));
        const int asked = facts.geometry.atoms.at(facts.geometry.asked.first()).atomicNumber;
        QCOMPARE(QString::fromLatin1(FindElementStyle(asked)->symbol), facts.atoms.first().element);
        CMolecule scene;
        ResetSceneDefaults(scene);
        QCOMPARE(BuildDeckScene(deck.rows.first(), facts.geometry, scene), QString());
        QCOMPARE(scene.m_listLabels.size(), std::size_t(facts.geometry.atoms.size()));
    }

    // Each bond as many rods as its order, shifted square to it; the angle's bonds white, with
    // the angle's plane square to the view; or the asked atom in the sphere, with its bonds
    // spread across the view and leaning towards the viewer.
    void rodsAndMarks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rods");
        QTest::addColumn<int>("whiteRods");
        QTest::newRow("carbon dioxide") << "Carbon dioxide" << 0 << 4;
        QTest::newRow("water") << "Water" << 0 << 2;
        QTest::newRow("methane") << "Methane" << 2 << 2;
        QTest::newRow("ammonia's angle") << "Ammonia angle" << 1 << 2;
        QTest::newRow("hydrogen sulfide") << "Hydrogen sulfide" << 0 << 2;
        QTest::newRow("hydrogen cyanide") << "Hydrogen cyanide" << 0 << 4;
        QTest::newRow("formaldehyde") << "Formaldehyde" << 4 << 0;
        QTest::newRow("ammonium") << "Ammonium" << 4 << 0;
        QTest::newRow("ammonia") << "Ammonia" << 3 << 0;
        QTest::newRow("chloromethane") << "Chloromethane" << 4 << 0;
        QTest::newRow("benzene") << "Benzene" << 15 << 0;
    }
    void rodsAndMarks() {
        QFETCH(QString, name);
        QFETCH(int, rods);
        QFETCH(int, whiteRods);
        const SDeckRow row = FixtureRow(name);
        const SMoleculeFacts facts = ModelMolecule(row);
        CMolecule scene;
        ResetSceneDefaults(scene);
        QCOMPARE(BuildDeckScene(row, facts.geometry, scene), QString());
        QCOMPARE(static_cast<int>(scene.m_listRods.size()), rods);
        QCOMPARE(static_cast<int>(scene.m_listHighlightRods.size()), whiteRods);
        const auto atoms = SceneAtoms(scene, facts.geometry);
        for (const SModelBond& bond : facts.geometry.bonds) {
            const CPos a = atoms[bond.from].atom->m_pos;
            const CPos b = atoms[bond.to].atom->m_pos;
            QCOMPARE(RodsBetween(scene.m_listRods, a, b) +
                         RodsBetween(scene.m_listHighlightRods, a, b),
                     bond.order);
        }
        const QList<int>& asked = facts.geometry.asked;
        if (row.kind == kAngleQuestion) {
            QVERIFY(scene.m_listHighlightAtoms.empty());
            // The angle's plane square to the view: its bonds run across the picture.
            for (const auto& rod : scene.m_listHighlightRods) {
                const CPos along = rod->m_posTo - rod->m_posFrom;
                QVERIFY2(std::abs(along.z) < kTolerance, qPrintable(QString::number(along.z)));
            }
            for (const int end : {asked[0], asked[2]}) {
                const CPos bond = atoms[end].atom->m_pos - atoms[asked[1]].atom->m_pos;
                // Every rod of the angle's bonds is white.
                const CPos vertex = atoms[asked[1]].atom->m_pos;
                QCOMPARE(RodsBetween(scene.m_listRods, vertex, atoms[end].atom->m_pos), 0);
                QVERIFY(std::abs(bond.z) < kTolerance);
            }
            // The angle opens downwards, as the built-in water does (unless it is nearly
            // straight), and the vertex's other bonds lean behind it.
            const CPos vertex = atoms[asked[1]].atom->m_pos;
            const CPos bisector =
                (atoms[asked[0]].atom->m_pos - vertex) + (atoms[asked[2]].atom->m_pos - vertex);
            QVERIFY(bisector.y < 0.0 || bisector.Length() < kNearlyStraight);
            double behind = 0.0;
            for (const SModelBond& bond : facts.geometry.bonds) {
                const int other = bond.from == asked[1] ? bond.to : bond.from;
                if ((bond.from == asked[1] || bond.to == asked[1]) && other != asked[0] &&
                    other != asked[2])
                    behind += atoms[other].atom->m_pos.z;
            }
            QVERIFY(behind < kTolerance);
            return;
        }
        QCOMPARE(scene.m_listHighlightAtoms.size(), std::size_t(1));
        const CAtom& sphere = *scene.m_listHighlightAtoms.front();
        const CAtom& marked = *atoms[asked[0]].atom;
        QVERIFY((sphere.m_pos - marked.m_pos).Length() < kTolerance);
        QCOMPARE(sphere.m_dRadius, marked.m_dRadius);
        // Its bonds spread least along the view and lean towards the viewer.
        CPos spread;
        CPos lean;
        for (const SModelBond& bond : facts.geometry.bonds) {
            if (bond.from != asked[0] && bond.to != asked[0])
                continue;
            const int other = bond.from == asked[0] ? bond.to : bond.from;
            const CPos u = (1.0 / kBondLength) * (atoms[other].atom->m_pos - marked.m_pos);
            spread += CPos::XYZ(u.x * u.x, u.y * u.y, u.z * u.z);
            lean += u;
        }
        QVERIFY2(spread.z <= spread.x + 0.05 && spread.z <= spread.y + 0.05,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(spread.x).arg(spread.y).arg(spread.z)));
        QVERIFY(lean.z >= -kTolerance);
    }

    // A double bond's two rods lie in the plane of a neighbouring bond; with none beside it,
    // across the picture.
    void doubleBondShifts_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("carbon dioxide") << "Carbon dioxide";
        QTest::newRow("formaldehyde") << "Formaldehyde";
        QTest::newRow("formaldehyde's oxygen") << "Formaldehyde O";
        QTest::newRow("propene's methyl") << "Propene";
    }
    void doubleBondShifts() {
        QFETCH(QString, name);
        const SDeckRow row = FixtureRow(name);
        const SMoleculeFacts facts = ModelMolecule(row);
        CMolecule scene;
        ResetSceneDefaults(scene);
        QCOMPARE(BuildDeckScene(row, facts.geometry, scene), QString());
        const auto atoms = SceneAtoms(scene, facts.geometry);
        std::vector<const CRod*> rods;
        for (const CRodList* list : {&scene.m_listRods, &scene.m_listHighlightRods})
            for (const auto& rod : *list)
                rods.push_back(rod.get());
        for (const SModelBond& bond : facts.geometry.bonds) {
            if (bond.order != 2)
                continue;
            const CPos a = atoms[bond.from].atom->m_pos;
            const CPos b = atoms[bond.to].atom->m_pos;
            const CPos along = (1.0 / kBondLength) * (b - a);
            std::vector<CPos> shifts;
            for (const CRod* rod : rods) {
                const CPos shift = 0.5 * (rod->m_posFrom + rod->m_posTo) - 0.5 * (a + b);
                if (shift.Length() < 1.0)
                    shifts.push_back(shift);
            }
            QCOMPARE(shifts.size(), std::size_t(2));
            QVERIFY((shifts[0] + shifts[1]).Length() < kTolerance);
            QVERIFY(std::abs(shifts[0].Length() - 0.165 * scene.m_dRadiusC) < kTolerance);
            QVERIFY(std::abs(Dot(shifts[0], along)) < kTolerance);
            // In the plane of the bond and a neighbouring one, where one stands off its line.
            CPos normal;
            for (const SModelBond& other : facts.geometry.bonds) {
                if (&other == &bond || (other.from != bond.from && other.to != bond.from))
                    continue;
                const int n = other.from == bond.from ? other.to : other.from;
                const CPos u = atoms[n].atom->m_pos - a;
                const CPos c =
                    CPos::XYZ(u.y * along.z - u.z * along.y, u.z * along.x - u.x * along.z,
                              u.x * along.y - u.y * along.x);
                if (c.Length() > 0.5)
                    normal = c;
            }
            if (normal.Length() > 0.0)
                QVERIFY(std::abs(Dot(shifts[0], normal)) <
                        kNearlyPlanar * shifts[0].Length() * normal.Length());
            else
                QVERIFY(std::abs(shifts[0].z) < kTolerance);
        }
    }

    // Sulfur and chlorine are not drawn as any of the five: their own list, radius and colour.
    void otherElementsKeepTheirElement_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("atomicNumber");
        QTest::newRow("sulfur") << "Hydrogen sulfide" << 16;
        QTest::newRow("chlorine") << "Chloromethane" << 17;
        QTest::newRow("aromatic sulfur") << "Thiophene" << 16;
    }
    void otherElementsKeepTheirElement() {
        QFETCH(QString, name);
        QFETCH(int, atomicNumber);
        const SDeckRow row = FixtureRow(name);
        CMolecule scene;
        ResetSceneDefaults(scene);
        QCOMPARE(BuildDeckScene(row, ModelMolecule(row).geometry, scene), QString());
        QCOMPARE(scene.m_listOtherAtoms.size(), std::size_t(1));
        const CElementAtom& atom = *scene.m_listOtherAtoms.front();
        QCOMPARE(atom.m_nAtomicNumber, atomicNumber);
        QCOMPARE(atom.m_dRadius, FindElementStyle(atomicNumber)->radius);
        QVERIFY(atom.m_dRadius > scene.m_dRadiusC);
    }

    // What cannot be drawn says why, and leaves the scene empty.
    void refusals_data() {
        QTest::addColumn<SMoleculeGeometry>("geometry");
        QTest::addColumn<QString>("reason");
        const SModelAtom hydrogen{1, 1.0, 0.0, 0.0};
        const SModelAtom oxygen{8, 0.0, 0.0, 0.0};
        const SModelAtom caesium{55, 0.0, 0.0, 0.0};
        const QList<SModelBond> bonds{{1, 0, 1}, {1, 2, 1}};
        QTest::newRow("no model") << SMoleculeGeometry{} << "no 3D model";
        QTest::newRow("an element without a colour")
            << SMoleculeGeometry{{hydrogen, caesium, hydrogen}, bonds, {0, 1, 2}} << "element 55";
        QTest::newRow("an atom short for the angle")
            << SMoleculeGeometry{{hydrogen, oxygen, hydrogen}, bonds, {1}} << "names 1 atoms";
    }
    void refusals() {
        QFETCH(SMoleculeGeometry, geometry);
        QFETCH(QString, reason);
        const SDeckRow row = FixtureRow(QStringLiteral("Water"));
        CMolecule scene;
        ResetSceneDefaults(scene);
        scene.m_listH.push_back(std::make_unique<CAtom>(CPos(), 1.0));
        const QString refusal = BuildDeckScene(row, geometry, scene);
        QVERIFY2(refusal.contains(reason), qPrintable(refusal));
        QVERIFY(scene.m_listH.empty());
        QVERIFY(scene.m_listOtherAtoms.empty());
    }
};

QTEST_GUILESS_MAIN(TestDeckScene)
#include "tst_deckscene.moc"
