#include "scene/Molecule.h"

#include <QtTest>

namespace {

CAtom* AddAtom(CAtomList& list, double x, double y, double z, double radius) {
    list.push_back(std::make_unique<CAtom>(CPos::XYZ(x, y, z), radius));
    return list.back().get();
}

void FillEveryList(CMolecule& m) {
    AddAtom(m.m_listH, 1, 0, 0, 1.0);
    AddAtom(m.m_listC, 2, 0, 0, 2.0);
    AddAtom(m.m_listN, 3, 0, 0, 2.0);
    AddAtom(m.m_listO, 4, 0, 0, 2.0);
    AddAtom(m.m_listBr, 5, 0, 0, 2.5);
    AddAtom(m.m_listHighlightAtoms, 2, 0, 0, 2.0);
    m.m_listLabels.push_back(std::make_unique<CLabel>(CPos(), QStringLiteral("H")));
    m.m_listRods.push_back(std::make_unique<CRod>(CPos(), CPos::XYZ(1, 0, 0)));
    m.m_listHighlightRods.push_back(std::make_unique<CRod>(CPos(), CPos::XYZ(0, 1, 0)));
}

} // namespace

class TestMolecule : public QObject {
    Q_OBJECT

private slots:
    void defaultsOfEveryTrial() {
        CMolecule m;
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
        m.m_dScale = 0.25;
        FillEveryList(m);
        m.Empty();
        for (int e = 0; e < CMolecule::kElementCount; ++e)
            QVERIFY(m.ElementList(e).empty());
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

    void normalizeFarthestAtHalf() {
        CMolecule m;
        AddAtom(m.m_listC, 0, 0, 0, 2.0);
        CAtom* n = AddAtom(m.m_listN, 3, 4, 0, 2.0);
        m.Normalize();
        QCOMPARE(m.m_dScale, 0.1);
        QVERIFY(std::abs(n->m_pos.Length() - 0.5) < 1e-12);
    }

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

QTEST_GUILESS_MAIN(TestMolecule)
#include "tst_molecule.moc"
