/*
 * Tests the geometry of a molecule scene and the table of element looks. The scene tests fill
 * lists of a CMolecule by hand, call Center() to move the middle of the atoms' bounding box to the
 * origin, then Normalize() to shrink or grow the scene until the farthest atom centre lies 0.5
 * from the origin. Normalize() measures from the origin, so Center() has to come first for a scene
 * that is off centre. The table tests look up styles by atomic number and compare them with the
 * scene defaults and with each other.
 */
#include "scene/Element.h"
#include "scene/ElementTable.h"
#include "scene/Material.h"
#include "scene/Molecule.h"

#include <QtTest>

namespace {

// The list owns the atom; the returned pointer is only for looking at it later. It survives
// further additions, since the list holds unique_ptrs and growing it moves the pointers, not the
// atoms, but it dangles once the list is emptied.
CAtom* AddAtom(CAtomList& list, double x, double y, double z, double radius) {
    list.push_back(std::make_unique<CAtom>(CPos::XYZ(x, y, z), radius));
    return list.back().get();
}

// Puts one item into each list that the test of Empty() checks, so that none of those checks can
// pass merely because its list was empty from the start.
void FillEveryList(CMolecule& m) {
    AddAtom(m.m_listH, 1, 0, 0, 1.0);
    AddAtom(m.m_listC, 2, 0, 0, 2.0);
    AddAtom(m.m_listN, 3, 0, 0, 2.0);
    AddAtom(m.m_listO, 4, 0, 0, 2.0);
    AddAtom(m.m_listBr, 5, 0, 0, 2.5);
    m.m_listOtherAtoms.push_back(std::make_unique<CElementAtom>(CPos::XYZ(6, 0, 0), 2.25, 16));
    AddAtom(m.m_listHighlightAtoms, 2, 0, 0, 2.0);
    m.m_listLabels.push_back(std::make_unique<CLabel>(CPos(), QStringLiteral("H")));
    m.m_listRods.push_back(std::make_unique<CRod>(CPos(), CPos::XYZ(1, 0, 0)));
    m.m_listHighlightRods.push_back(std::make_unique<CRod>(CPos(), CPos::XYZ(0, 1, 0)));
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name, which then runs once per row. Each test builds its own CMolecule, so none
// depends on another's scene.
class TestMolecule : public QObject {
    Q_OBJECT

private slots:
    void defaultsOfEveryTrial() {
        CMolecule m;
        // A value other than the default, so that the 1.0 expected below can only come from the
        // reset.
        m.m_dScale = 0.1;
        ResetSceneDefaults(m);
        const std::array<double, CMolecule::kElementCount> radii{1.0, 2.0, 2.0, 2.0, 2.5};
        for (int e = 0; e < CMolecule::kElementCount; ++e)
            QCOMPARE(m.ElementRadius(e), radii[e]);
        QCOMPARE(m.m_dScale, 1.0);
    }

    void emptyDeletesEverythingAndKeepsTheRest() {
        CMolecule m;
        ResetSceneDefaults(m);
        m.m_strName = QStringLiteral("Water");
        m.m_strTrialName = QStringLiteral("Water Angle");
        m.m_nCorrectAnswer = 3;
        // Differs from the default of 1.0, so an Empty() that also reset the scale would be
        // noticed.
        m.m_dScale = 0.25;
        FillEveryList(m);
        m.Empty();
        for (int e = 0; e < CMolecule::kElementCount; ++e)
            QVERIFY(m.ElementList(e).empty());
        QVERIFY(m.m_listOtherAtoms.empty());
        QVERIFY(m.m_listHighlightAtoms.empty());
        QVERIFY(m.m_listLabels.empty());
        QVERIFY(m.m_listRods.empty());
        QVERIFY(m.m_listHighlightRods.empty());
        QCOMPARE(m.m_strName, QStringLiteral("Water"));
        QCOMPARE(m.m_strTrialName, QStringLiteral("Water Angle"));
        QCOMPARE(m.m_nCorrectAnswer, 3);
        QCOMPARE(m.m_dScale, 0.25);
        QCOMPARE(m.m_dRadiusBr, 2.5);
        m.Empty(); // an empty scene stays empty
        QVERIFY(m.m_listH.empty());
    }

    // The box runs from -1 to 3 with its middle at 1, so the atoms move to 2 and -2. The farthest
    // distance is then 2, which gives the scale 0.5 / 2 = 0.25 and the positions 0.5 and -0.5.
    // Radii take no part: they neither widen the box nor get scaled.
    void centerAndNormalizeTwoAtoms() {
        CMolecule m;
        CAtom* h = AddAtom(m.m_listH, 3, 0, 0, 1.0);
        CAtom* o = AddAtom(m.m_listO, -1, 0, 0, 2.0);
        m.Center();
        QCOMPARE(h->m_pos.x, 2.0);
        QCOMPARE(o->m_pos.x, -2.0);
        m.Normalize();
        QCOMPARE(m.m_dScale, 0.25);
        QCOMPARE(h->m_pos.x, 0.5);
        QCOMPARE(o->m_pos.x, -0.5);
        QCOMPARE(h->m_dRadius, 1.0);
        QCOMPARE(o->m_dRadius, 2.0);
    }

    void centerUsesTheBoxNotTheCentroid_data() {
        QTest::addColumn<QList<double>>("xs");
        QTest::addColumn<QList<double>>("expected");
        QTest::newRow("all negative") << QList<double>{-3, -1} << QList<double>{-1, 1};
        // The middle of the box is (0 + 10) / 2 = 5, whereas the mean of the three positions is
        // about 3.67; only the former gives -5, -4 and 5.
        QTest::newRow("lopsided") << QList<double>{0, 1, 10} << QList<double>{-5, -4, 5};
        QTest::newRow("single atom") << QList<double>{7} << QList<double>{0};
    }

    void centerUsesTheBoxNotTheCentroid() {
        QFETCH(QList<double>, xs);
        QFETCH(QList<double>, expected);
        CMolecule m;
        for (double x : xs)
            AddAtom(m.m_listC, x, 2 * x, -x, 2.0);
        m.Center();
        for (int i = 0; i < xs.size(); ++i) {
            QCOMPARE(m.m_listC[i]->m_pos.x, expected[i]);
            QCOMPARE(m.m_listC[i]->m_pos.y, 2 * expected[i]);
            QCOMPARE(m.m_listC[i]->m_pos.z, -expected[i]);
        }
    }

    void onlyElementAtomsDecideTheBoxAndScale() {
        CMolecule m;
        AddAtom(m.m_listH, 3, 0, 0, 1.0);
        AddAtom(m.m_listO, -1, 0, 0, 2.0);
        // Far outside the box of the two element atoms: if it counted, the middle would be at 50
        // instead of 1. As it is, it goes from 101 to 100 and then, times 0.25, to 25.
        CAtom* far = AddAtom(m.m_listHighlightAtoms, 101, 0, 0, 2.0);
        m.m_listLabels.push_back(std::make_unique<CLabel>(CPos::XYZ(41, 0, 0), "O"));
        m.m_listRods.push_back(std::make_unique<CRod>(CPos::XYZ(-9, 0, 0), CPos::XYZ(21, 0, 0)));
        m.m_listHighlightRods.push_back(
            std::make_unique<CRod>(CPos::XYZ(1, 0, 0), CPos::XYZ(1, 4, 0)));
        m.Center();
        m.Normalize();
        QCOMPARE(m.m_dScale, 0.25);
        // Everything is moved by -1 and scaled by 0.25, but nothing of it changed the box.
        QCOMPARE(far->m_pos.x, 25.0);
        QCOMPARE(m.m_listLabels[0]->m_pos.x, 10.0);
        QCOMPARE(m.m_listRods[0]->m_posFrom.x, -2.5);
        QCOMPARE(m.m_listRods[0]->m_posTo.x, 5.0);
        QCOMPARE(m.m_listHighlightRods[0]->m_posTo.y, 1.0);
        QCOMPARE(far->m_dRadius, 2.0);
    }

    // A scene of a teacher's molecule may hold atoms of other elements: they count as atoms.
    void otherElementsDecideTheBoxAndScale() {
        CMolecule m;
        AddAtom(m.m_listC, 1, 0, 0, 2.0);
        // With this atom the box runs from -3 to 1, so everything moves by +1. Were it left out,
        // the carbon atom would be alone in the box and land at 0 instead of 2.
        m.m_listOtherAtoms.push_back(std::make_unique<CElementAtom>(CPos::XYZ(-3, 0, 0), 2.25, 17));
        m.Center();
        QCOMPARE(m.m_listC[0]->m_pos.x, 2.0);
        QCOMPARE(m.m_listOtherAtoms[0]->m_pos.x, -2.0);
        m.Normalize();
        QCOMPARE(m.m_dScale, 0.25);
        QCOMPARE(m.m_listOtherAtoms[0]->m_pos.x, -0.5);
        QCOMPARE(m.m_listOtherAtoms[0]->m_nAtomicNumber, 17);
    }

    // The five elements of the built-in trials look in the element table as they always have.
    void builtInElementsKeepTheirLooks_data() {
        QTest::addColumn<int>("element");
        for (int e = 0; e < CMolecule::kElementCount; ++e)
            QTest::newRow(ElementSymbol(e)) << e;
    }
    void builtInElementsKeepTheirLooks() {
        QFETCH(int, element);
        CMolecule m;
        ResetSceneDefaults(m);
        const int number = AtomicNumber(element);
        // The list index and the atomic number must convert into each other without loss, since
        // the scene's lists go by the former and the table by the latter.
        QCOMPARE(ElementOfAtomicNumber(number), element);
        const SElementStyle* style = FindElementStyle(number);
        QVERIFY(style);
        QCOMPARE(QLatin1String(style->symbol), QLatin1String(ElementSymbol(element)));
        QCOMPARE(style->radius, m.ElementRadius(element));
        const SMaterial& material = kMoleculeMaterials.at(static_cast<std::size_t>(element));
        for (int c = 0; c < 3; ++c)
            QCOMPARE(style->colour[c], material.diffuse[c]);
    }

    void elementTableByAtomicNumber_data() {
        QTest::addColumn<int>("atomicNumber");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("hydrogen") << 1 << "H";
        QTest::newRow("boron") << 5 << "B";
        QTest::newRow("fluorine") << 9 << "F";
        QTest::newRow("sodium") << 11 << "Na";
        QTest::newRow("silicon") << 14 << "Si";
        QTest::newRow("phosphorus") << 15 << "P";
        QTest::newRow("sulfur") << 16 << "S";
        QTest::newRow("chlorine") << 17 << "Cl";
        QTest::newRow("iron") << 26 << "Fe";
        QTest::newRow("bromine") << 35 << "Br";
        QTest::newRow("krypton") << 36 << "Kr";
        QTest::newRow("iodine") << 53 << "I";
        QTest::newRow("xenon") << 54 << "Xe";
        // An empty symbol marks a number for which the lookup must return null.
        QTest::newRow("none below hydrogen") << 0 << "";
        QTest::newRow("none past krypton but iodine and xenon") << 37 << "";
        QTest::newRow("none past xenon") << 55 << "";
    }
    void elementTableByAtomicNumber() {
        QFETCH(int, atomicNumber);
        QFETCH(QString, symbol);
        const SElementStyle* style = FindElementStyle(atomicNumber);
        if (symbol.isEmpty()) {
            QVERIFY(!style);
            // The checks below dereference the style, so a row without an entry ends here.
            return;
        }
        QVERIFY(style);
        QCOMPARE(style->atomicNumber, atomicNumber);
        QCOMPARE(QString::fromLatin1(style->symbol), symbol);
        QVERIFY(style->radius >= 1.0 && style->radius <= 3.0);
        QCOMPARE(ElementMaterial(atomicNumber).diffuse[0], style->colour[0]);
    }

    // Every element from hydrogen to krypton; a colour of its own, unlike the bonds' red.
    void elementTableIsComplete() {
        for (int z = 1; z <= 36; ++z)
            QVERIFY2(FindElementStyle(z), qPrintable(QString::number(z)));
        for (const SElementStyle& a : kElementStyles) {
            QVERIFY(a.colour != (std::array<float, 3>{1.0f, 0.0f, 0.0f}));
            for (const SElementStyle& b : kElementStyles) {
                if (&a != &b) {
                    QVERIFY2(a.colour != b.colour, a.symbol);
                    // Wrapped in QLatin1String to compare the characters; comparing the bare
                    // pointers would only tell whether they have the same address.
                    QVERIFY2(QLatin1String(a.symbol) != QLatin1String(b.symbol), a.symbol);
                }
            }
        }
    }

    // The atom at (3, 4, 0) is 5 from the origin, so the scale is 0.5 / 5 = 0.1. Center() is not
    // called, so the carbon atom stays at the origin and the distance is that of the nitrogen atom
    // alone.
    void normalizeFarthestAtHalf() {
        CMolecule m;
        AddAtom(m.m_listC, 0, 0, 0, 2.0);
        CAtom* n = AddAtom(m.m_listN, 3, 4, 0, 2.0);
        m.Normalize();
        QCOMPARE(m.m_dScale, 0.1);
        QVERIFY(std::abs(n->m_pos.Length() - 0.5) < 1e-12);
    }

    // In the first row there is no atom to span a box; in the second the farthest distance is 0,
    // and dividing 0.5 by it would give an infinite scale. Both must leave the scale at 1.0 and
    // the highlight atom where it was.
    void degenerateScenesStayFinite_data() {
        QTest::addColumn<bool>("withAtomAtOrigin");
        QTest::newRow("no element atoms") << false;
        QTest::newRow("one atom at the origin") << true;
    }

    void degenerateScenesStayFinite() {
        QFETCH(bool, withAtomAtOrigin);
        CMolecule m;
        if (withAtomAtOrigin)
            AddAtom(m.m_listO, 0, 0, 0, 2.0);
        CAtom* sphere = AddAtom(m.m_listHighlightAtoms, 1, 2, 3, 2.0);
        m.Center();
        m.Normalize();
        QCOMPARE(m.m_dScale, 1.0);
        QCOMPARE(sphere->m_pos.x, 1.0);
        QCOMPARE(sphere->m_pos.z, 3.0);
    }
};

// The guiless main creates no GUI application, so these tests run without a display.
QTEST_GUILESS_MAIN(TestMolecule)
#include "tst_molecule.moc"
