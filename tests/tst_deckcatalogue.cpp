// A teacher's deck as the catalogue that the drill asks: its askable rows in the file's order,
// named as the built-in trials are, their right buttons, and their scenes.

#include "SceneFingerprint.h"

#include "deck/DeckCatalogue.h"
#include "deck/DeckScene.h"
#include "trials/QuestionKinds.h"

#include <QtTest>

namespace {

// The catalogue is built on the first call and then shared by the tests, so the deck is read and
// checked once. It comes back const, so no test can change what the next one sees.
const CDeckCatalogue& Fixture() {
    static const CDeckCatalogue catalogue(
        CheckDeckFile(QStringLiteral(QUELLIX_DECK_FIXTURES "/catalogue.csv")));
    return catalogue;
}

// ForEachElementAtom has no count to return, so the callback adds one for each atom it is handed.
// The result is compared with the atoms column of the table.
int SceneAtomCount(const CMolecule& scene) {
    int count = 0;
    scene.ForEachElementAtom([&count](const CAtom&) { ++count; });
    return count;
}

} // namespace

class TestDeckCatalogue : public QObject {
    Q_OBJECT

private slots:
    // Names repeated within a question are lettered in the file's order; the bad row is left
    // out without moving the others.
    void askableRowsAsTrials_data() {
        // The columns must keep the names and types that QFETCH asks for below, and each row gives
        // its values in this order. That is why the question kinds are cast to int.
        QTest::addColumn<int>("trial");
        QTest::addColumn<QString>("trialName");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("molecule");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("atoms");
        QTest::newRow("worked-out angle") << 0 << "Water Angle"
                                          << "Water - Angle"
                                          << "Water" << int(kAngleQuestion) << 1 << 3;
        QTest::newRow("worked-out bonded atoms") << 1 << "Water Atom"
                                                 << "Water - Atom"
                                                 << "Water" << int(kBondedAtomsQuestion) << 1 << 3;
        QTest::newRow("straight angle") << 2 << "Carbon dioxide Angle"
                                        << "Carbon dioxide - Angle"
                                        << "Carbon dioxide" << int(kAngleQuestion) << 3 << 3;
        QTest::newRow("worked-out hybridization")
            << 3 << "Ethene Hybridization"
            << "Ethene - Hybridization"
            << "Ethene" << int(kHybridizationQuestion) << 1 << 6;
        // Ethene has three rows, but letters go by molecule and question together: its two angle
        // rows become A and B, while its single hybridization row gets no letter.
        QTest::newRow("first of two angles") << 4 << "Ethene Angle A"
                                             << "Ethene - Angle A"
                                             << "Ethene" << int(kAngleQuestion) << 2 << 6;
        QTest::newRow("second of two angles") << 5 << "Ethene Angle B"
                                              << "Ethene - Angle B"
                                              << "Ethene" << int(kAngleQuestion) << 2 << 6;
        QTest::newRow("after the bad row") << 6 << "Water Hybridization"
                                           << "Water - Hybridization"
                                           << "Water" << int(kHybridizationQuestion) << 0 << 3;
    }
    void askableRowsAsTrials() {
        QFETCH(int, trial);
        QFETCH(QString, trialName);
        QFETCH(QString, label);
        QFETCH(QString, molecule);
        QFETCH(int, kind);
        QFETCH(int, answer);
        QFETCH(int, atoms);
        // The calls go through the interface, so what is tested is what a user of any trial
        // catalogue sees.
        const ITrialCatalogue& catalogue = Fixture();
        QCOMPARE(catalogue.Count(), 7);
        QCOMPARE(catalogue.TrialName(trial), trialName);
        QCOMPARE(catalogue.Label(trial), label);
        QCOMPARE(catalogue.MoleculeName(trial), molecule);
        QCOMPARE(catalogue.Kind(trial), kind);
        QCOMPARE(catalogue.CorrectAnswer(trial), answer);
        // Find has to undo TrialName, which works only while no two trials share a name.
        QCOMPARE(catalogue.Find(trialName), trial);

        CMolecule scene;
        ResetSceneDefaults(scene);
        catalogue.BuildScene(trial, scene);
        QCOMPARE(SceneAtomCount(scene), atoms);
        QCOMPARE(scene.m_strName, molecule);
        QCOMPARE(scene.m_strTrialName, trialName);
        QCOMPARE(scene.m_nCorrectAnswer, answer);
    }

    // The catalogue draws each row as the deck's own scene builder does, over whatever the
    // scene held.
    void sceneIsTheDecksScene() {
        // The deck is checked a second time because the expected scene needs the row and its
        // geometry themselves, to pass to BuildDeckScene without the catalogue.
        const SDeckCheck check =
            CheckDeckFile(QStringLiteral(QUELLIX_DECK_FIXTURES "/catalogue.csv"));
        // Index 2 means the same row here and in the catalogue, since the row left out comes later
        // in the file.
        const SRowCheck& row = check.rows.at(2);
        CMolecule expected;
        ResetSceneDefaults(expected);
        QCOMPARE(BuildDeckScene(row.row, row.geometry, expected), QString());

        CMolecule scene;
        ResetSceneDefaults(scene);
        // Water is drawn first and the scene is not reset after it. Atoms or rods left over from
        // it would make the fingerprint differ from that of the scene drawn once.
        Fixture().BuildScene(0, scene);
        Fixture().BuildScene(2, scene);
        QCOMPARE(SceneFingerprint(scene), SceneFingerprint(expected));
    }

    // Past Z the letters go on as a spreadsheet's columns do.
    void manyRowsOfOneNameKeepDistinctNames() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile deck(folder.filePath(QStringLiteral("many.csv")));
        QVERIFY(deck.open(QIODevice::WriteOnly));
        // Twenty-eight equal rows use up the 26 single letters and leave two over, so indices 26
        // and 27 show the step from Z to AA and AB.
        deck.write("name,structure,question,atoms,answer\n" +
                   QByteArray("Water,[OH2:1],bonded_atoms,1,\n").repeated(28));
        // Closing writes out the buffered rows before CheckDeckFile opens the file by its name.
        deck.close();
        const CDeckCatalogue catalogue(CheckDeckFile(deck.fileName()));
        QCOMPARE(catalogue.Count(), 28);
        QCOMPARE(catalogue.TrialName(0), QStringLiteral("Water Atom A"));
        QCOMPARE(catalogue.TrialName(25), QStringLiteral("Water Atom Z"));
        QCOMPARE(catalogue.TrialName(26), QStringLiteral("Water Atom AA"));
        QCOMPARE(catalogue.TrialName(27), QStringLiteral("Water Atom AB"));
    }

    void badRowIsLeftOutWithItsReason() {
        const QList<SDeckError>& leftOut = Fixture().LeftOut();
        QCOMPARE(leftOut.size(), 1);
        // Lines are counted from 1 with the header included, so this is a place in the file and
        // not an index into the trials.
        QCOMPARE(leftOut.front().line, 8);
        QCOMPARE(leftOut.front().name, QStringLiteral("Broken"));
        QVERIFY(!leftOut.front().reason.isEmpty());
    }

    void indexOutsideIsRefused() {
        // The seven trials have indices 0 to 6, so 7 is the first one past the end. TrialName must
        // throw for it rather than return an empty name.
        QVERIFY(!Fixture().Contains(7));
        QVERIFY(!Fixture().Contains(-1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Fixture().TrialName(7));
    }
};

// The guiless main makes a QCoreApplication, so the test runs without a display. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDeckCatalogue)
#include "tst_deckcatalogue.moc"
