// What a screen reader is told of the molecule view, which it cannot see: worked out by hand from
// each model's atoms and what its trial marks.

#include "TrialIndex.h"
#include "scene/Molecule.h"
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
        BuildTrialScene(index, scene, nullptr);
        QCOMPARE(SceneAccessibleName(index), name);
        QCOMPARE(SceneAccessibleDescription(scene), description);
    }

    // Answers are button indexes; the labels are the question kind's.
    void tellsTheVerdict_data() {
        QTest::addColumn<QString>("trial");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("right angle") << "Water Angle" << 1 << "Right: 109°.";
        QTest::newRow("wrong angle")
            << "Water Angle" << 0 << "Wrong: you chose 90°; the right answer is 109°.";
        QTest::newRow("right count") << "Methane Atom" << 3 << "Right: 4.";
        QTest::newRow("wrong hybridization")
            << "Acetylene Hybridization" << 0 << "Wrong: you chose sp3; the right answer is sp.";
        QTest::newRow("last button") << "Acetylene Angle" << 3 << "Right: 180°.";
    }
    void tellsTheVerdict() {
        QFETCH(QString, trial);
        QFETCH(int, chosen);
        QFETCH(QString, verdict);
        const int index = TrialIndex(qPrintable(trial));
        QCOMPARE(SceneVerdict(index, Trial(index).correctAnswer, chosen), verdict);
    }
};

QTEST_GUILESS_MAIN(TestSceneDescription)
#include "tst_scenedescription.moc"
