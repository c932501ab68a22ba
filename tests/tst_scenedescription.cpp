// What a screen reader is told of the molecule view, which it cannot see: worked out by hand from
// each model's atoms and what its trial marks.

#include "FakeCatalogue.h"
#include "TrialIndex.h"
#include "scene/Molecule.h"
#include "trials/SceneBuilder.h"
#include "trials/TableCatalogue.h"
#include "trials/TrialTable.h"
#include "view/SceneDescription.h"

#include <QtTest>

class TestSceneDescription : public QObject {
    Q_OBJECT

private slots:
    void describesTheTrial_data() {
        QTest::addColumn<QString>("trial");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("two bonds") << "Water Angle"
                                   << "Water: How large is the angle between the bonds?"
                                   << "3 atoms: O, H, H. Marked: the bonds O–H and O–H.";
        // Each C=O double bond is drawn as two rods; it is still one bond.
        QTest::newRow("double bonds") << "Carbon Dioxide Angle"
                                      << "Carbon Dioxide: How large is the angle between the bonds?"
                                      << "3 atoms: C, O, O. Marked: the bonds C–O and C–O.";
        QTest::newRow("an atom") << "Acetylene Atom"
                                 << "Acetylene: How many atoms are bonded to the atom?"
                                 << "4 atoms: C, C, H, H. Marked: the atom C.";
        QTest::newRow("a bromine")
            << "Trans-1,2-dibromocyclohexane Hybridization"
            << "Trans-1,2-dibromocyclohexane: What is the hybridization of the atom?"
            << "18 atoms: C, C, C, C, C, C, Br, Br, H, H, H, H, H, H, H, H, H, H. "
               "Marked: the atom Br.";
    }
    void describesTheTrial() {
        QFETCH(QString, trial);
        QFETCH(QString, name);
        QFETCH(QString, description);
        const int index = TrialIndex(qPrintable(trial));
        CMolecule scene;
        BuildTrialScene(index, scene);
        QCOMPARE(SceneAccessibleName(BuiltInTrials(), index), name);
        QCOMPARE(SceneAccessibleDescription(scene), description);
    }

    // A teacher's molecule may hold elements beyond the five: they are listed by atomic number
    // after the five's heavy atoms and before hydrogen, and named in what is marked.
    void describesOtherElements_data() {
        QTest::addColumn<QList<int>>("atomicNumbers"); // the first is bonded to all the others
        QTest::addColumn<int>("sphere");               // -1: the first two bonds are white
        QTest::addColumn<QString>("description");
        QTest::newRow("hydrogen sulfide")
            << QList<int>{16, 1, 1} << -1 << "3 atoms: S, H, H. Marked: the bonds S–H and S–H.";
        QTest::newRow("chloromethane")
            << QList<int>{6, 17, 1, 1, 1} << 1 << "5 atoms: C, Cl, H, H, H. Marked: the atom Cl.";
        QTest::newRow("by atomic number")
            << QList<int>{16, 17, 8, 6, 1} << -1
            << "5 atoms: C, O, S, Cl, H. Marked: the bonds S–Cl and O–S.";
    }
    void describesOtherElements() {
        QFETCH(QList<int>, atomicNumbers);
        QFETCH(int, sphere);
        QFETCH(QString, description);
        CMolecule scene;
        ResetSceneDefaults(scene);
        CSceneBuilder builder(scene, sphere < 0 ? WhiteBonds({0, 1}, {0, 2}) : Sphere(sphere));
        for (int i = 0; i < atomicNumbers.size(); ++i) {
            const CPos pos(90, i * kBondLength, i * 360.0 / atomicNumbers.size());
            builder.ElementAtom(i, atomicNumbers[i], pos, pos);
            if (i > 0)
                builder.Single(0, i);
        }
        builder.AddHighlightSphere();
        QCOMPARE(SceneAccessibleDescription(scene), description);
    }

    // Another catalogue's trial is named by its own molecule and question.
    void namesAnotherCatalogueTrial_data() {
        QTest::addColumn<int>("trial");
        QTest::addColumn<QString>("name");
        QTest::newRow("angle") << 0 << "Ozone: How large is the angle between the bonds?";
        QTest::newRow("hybridization") << 2 << "Silane: What is the hybridization of the atom?";
    }
    void namesAnotherCatalogueTrial() {
        QFETCH(int, trial);
        QFETCH(QString, name);
        QCOMPARE(SceneAccessibleName(SmallDeck(), trial), name);
    }

    // Answers are button indexes; the labels are the question kind's, of the trial in its own
    // catalogue.
    void tellsTheVerdict_data() {
        QTest::addColumn<bool>("ofDeck");
        QTest::addColumn<QString>("trial");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("right angle") << false << "Water Angle" << 1 << "Right: 109°.";
        QTest::newRow("wrong angle")
            << false << "Water Angle" << 0 << "Wrong: you chose 90°; the right answer is 109°.";
        QTest::newRow("right count") << false << "Methane Atom" << 3 << "Right: 4.";
        QTest::newRow("wrong hybridization") << false << "Acetylene Hybridization" << 0
                                             << "Wrong: you chose sp3; the right answer is sp.";
        QTest::newRow("last button") << false << "Acetylene Angle" << 3 << "Right: 180°.";
        QTest::newRow("another catalogue's count")
            << true << "Ozone Atom" << 3 << "Wrong: you chose 4; the right answer is 2.";
    }
    void tellsTheVerdict() {
        QFETCH(bool, ofDeck);
        QFETCH(QString, trial);
        QFETCH(int, chosen);
        QFETCH(QString, verdict);
        const ITrialCatalogue& trials = ofDeck ? SmallDeck() : BuiltInTrials();
        const int index = trials.Find(trial);
        QVERIFY(index >= 0);
        QCOMPARE(SceneVerdict(trials, index, trials.CorrectAnswer(index), chosen), verdict);
    }
};

QTEST_GUILESS_MAIN(TestSceneDescription)
#include "tst_scenedescription.moc"
