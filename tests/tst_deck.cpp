// A teacher's deck: molecules whose answers were worked out by hand, the doubts RDKit's models
// must raise, and decks that are wrong in one place each.

#include "deck/DeckAnswers.h"
#include "deck/DeckReader.h"
#include "deck/RdkitModel.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// How many of each: atoms by atomic number, bonds by order.
using Counts = QMap<int, int>;

// The line break is needed because rows are appended directly to this.
const QByteArray kHeader = "name,structure,question,atoms,answer\n";

SDeckFile Deck(const QByteArray& rows) {
    return ReadDeck(kHeader + rows, QStringLiteral(QUELLIX_DECK_FIXTURES));
}

} // namespace

// The tests follow a row through its stages: ReadDeck() splits and checks the text,
// ModelMolecule() builds the 3D model and its facts, WorkOutAnswer() compares the two and decides
// on doubts and refusals. A row can fail in either of the first two, as an entry in the deck's
// errors or as the error of its facts. badFile() stops after the first stage, geometry() and
// badRows() after the second, and workedOut() goes through all three.
class TestDeck : public QObject {
    Q_OBJECT

private slots:
    void workedOut_data();
    void workedOut();
    void geometry_data();
    void geometry();
    void badRows_data();
    void badRows();
    void badFile_data();
    void badFile();
};

// Each row: the deck's fields, the answer worked out and the one asked, the force field, and a
// piece of the doubt and of the refusal each must carry (empty: none at all).
void TestDeck::workedOut_data() {
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QString>("workedOut");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("forceField");
    QTest::addColumn<QString>("doubt");
    QTest::addColumn<QString>("refusal");
    // An empty doubt or refusal demands that there is none; an empty force field means the
    // molecule was not optimised.
    const QString none;
    const QString mmff = QStringLiteral("MMFF");
    const QString uff = QStringLiteral("UFF");
    // A doubted answer may not be asked on the program's word alone. The rows with this refusal
    // leave the last field empty; where the teacher's answer fills it, this refusal is gone.
    const QString needsKey = QStringLiteral("needs the teacher's answer");
    const QString hypervalent = QStringLiteral("hypervalent");

    // The numbers in the atoms field are the atom maps written in the SMILES, and the middle one
    // is the angle's vertex. The trailing comma leaves the teacher's answer empty.
    QTest::newRow("water H-O-H") << QByteArray("Water,[H:1][O:2][H:3],angle,1 2 3,") << "109°"
                                 << "109°" << mmff << none << none;
    // The hydrogens are written as part of the oxygen and not as atoms of their own, yet both have
    // to be counted.
    QTest::newRow("water O bonded atoms") << QByteArray("Water,[OH2:1],bonded_atoms,1,") << "2"
                                          << "2" << mmff << none << none;
    QTest::newRow("ammonia H-N-H")
        << QByteArray("Ammonia,[H:1][N:2]([H:3])[H],angle,1 2 3,") << "109°"
        << "109°" << mmff << none << none;
    QTest::newRow("ammonia N") << QByteArray("Ammonia,[NH3:1],hybridization,1,") << "sp3"
                               << "sp3" << mmff << none << none;
    QTest::newRow("methane H-C-H")
        << QByteArray("Methane,[H:1][C:2]([H:3])([H])[H],angle,1 2 3,") << "109°"
        << "109°" << mmff << none << none;
    QTest::newRow("ammonium N bonded atoms")
        << QByteArray("Ammonium,[NH4+:1],bonded_atoms,1,") << "4"
        << "4" << mmff << none << none;
    QTest::newRow("hydronium O") << QByteArray("Hydronium,[OH3+:1],hybridization,1,") << "sp3"
                                 << "sp3" << mmff << none << none;
    QTest::newRow("hydronium O bonded atoms")
        << QByteArray("Hydronium,[OH3+:1],bonded_atoms,1,") << "3"
        << "3" << mmff << none << none;
    QTest::newRow("carbon dioxide O=C=O")
        << QByteArray("Carbon dioxide,[O:1]=[C:2]=[O:3],angle,1 2 3,") << "180°"
        << "180°" << mmff << none << none;
    QTest::newRow("hydrogen cyanide H-C#N")
        << QByteArray("Hydrogen cyanide,[H:1][C:2]#[N:3],angle,1 2 3,") << "180°"
        << "180°" << mmff << none << none;
    // The one row that expects UFF, which stands in here for MMFF.
    QTest::newRow("boron trifluoride F-B-F, UFF")
        << QByteArray("Boron trifluoride,[F:1][B:2]([F:3])F,angle,1 2 3,") << "120°"
        << "120°" << uff << none << none;
    QTest::newRow("formaldehyde C")
        << QByteArray("Formaldehyde,[CH2:1]=O,hybridization,1,") << "sp2"
        << "sp2" << mmff << none << none;
    QTest::newRow("ethene H-C=C") << QByteArray("Ethene,[H:1][C:2](=[C:3])[H],angle,1 2 3,")
                                  << "120°"
                                  << "120°" << mmff << none << none;
    QTest::newRow("ethyne C") << QByteArray("Ethyne,[CH:1]#C,hybridization,1,") << "sp"
                              << "sp" << mmff << none << none;
    // Two double bonds and no lone pair leave the central carbon two electron domains, hence the
    // straight angle.
    QTest::newRow("allene's central C")
        << QByteArray("Allene,[CH2:1]=[C:2]=[CH2:3],angle,1 2 3,") << "180°"
        << "180°" << mmff << none << none;
    // Unlike ammonia's nitrogen, this one shares its lone pair with the C=O beside it. Label and
    // optimised geometry agree on sp2, so there is no doubt.
    QTest::newRow("amide N") << QByteArray("Acetamide,CC(=O)[NH2:1],hybridization,1,") << "sp2"
                             << "sp2" << mmff << none << none;
    QTest::newRow("amide H-N-H") << QByteArray("Acetamide,CC(=O)[N:2]([H:1])[H:3],angle,1 2 3,")
                                 << "120°"
                                 << "120°" << mmff << none << none;
    // The ring squeezes the angle far from its vertex's ideal.
    QTest::newRow("cyclopropane C-C-C")
        << QByteArray("Cyclopropane,[CH2:1]1[CH2:2][CH2:3]1,angle,1 2 3,") << "90°"
        << "90°" << mmff << "but an sp3 vertex's ideal angle is 109°" << needsKey;
    // RDKit calls these conjugated atoms sp2, but the force field bends or folds them.
    QTest::newRow("aniline N") << QByteArray("Aniline,c1ccccc1[NH2:1],hybridization,1,") << "sp2"
                               << "sp2" << mmff << "optimised geometry is sp3" << needsKey;
    // The same atom with the teacher's sp3: the worked-out answer stays sp2 and the doubt stays as
    // well, but sp3 is asked and nothing is refused.
    QTest::newRow("aniline N, keyed")
        << QByteArray("Aniline,c1ccccc1[NH2:1],hybridization,1,sp3") << "sp2"
        << "sp3" << mmff << "optimised geometry is sp3" << none;
    // Without atom maps, the 7 is the atom's position in the file.
    QTest::newRow("aniline N from a MOL file")
        << QByteArray("Aniline,aniline.mol,hybridization,7,") << "sp2"
        << "sp2" << mmff << "optimised geometry is sp3" << needsKey;
    // The nitrogen has three neighbours whether it is flat or pyramidal, so the doubt about its
    // shape does not touch this question.
    QTest::newRow("aniline N from an SDF file")
        << QByteArray("Aniline,aniline.sdf,bonded_atoms,7,") << "3"
        << "3" << mmff << none << none;
    QTest::newRow("phenol O") << QByteArray("Phenol,c1ccccc1[OH:1],hybridization,1,") << "sp2"
                              << "sp2" << mmff << "optimised geometry is sp3" << needsKey;
    // Together with the next row this shows that doubts belong to the atom asked about and not to
    // the molecule: the C=O oxygen raises none, the O-H oxygen does.
    QTest::newRow("acetic acid C=O")
        << QByteArray("Acetic acid,CC(=[O:1])O,hybridization,1,") << "sp2"
        << "sp2" << mmff << none << none;
    QTest::newRow("acetic acid O-H")
        << QByteArray("Acetic acid,CC(=O)[OH:1],hybridization,1,") << "sp2"
        << "sp2" << mmff << "optimised geometry is sp3" << needsKey;
    // Labelled sp3, but the force field flattens it.
    QTest::newRow("methyl anion C") << QByteArray("Methyl anion,[CH3-:1],hybridization,1,") << "sp3"
                                    << "sp3" << mmff << "optimised geometry is sp2" << needsKey;
    // Neither force field knows germanium in a double bond.
    QTest::newRow("germene Ge, not optimised")
        << QByteArray("Germene,[GeH2:1]=C,bonded_atoms,1,") << "3"
        << "3" << none << "neither MMFF nor UFF has parameters for it" << needsKey;
    // Beyond the octet: RDKit embeds neither, and their answers are no buttons.
    QTest::newRow("SF6 bonded atoms")
        << QByteArray("Sulfur hexafluoride,[S:1](F)(F)(F)(F)(F)F,bonded_atoms,1,") << "6"
        << "6" << none << "hypervalent (S with 6 electron domains)"
        << "the answer 6 is not a button (1, 2, 3, 4)";
    // Six bonds make six electron domains, hence sp3d2, an answer the hybridization buttons do not
    // offer.
    QTest::newRow("SF6 S") << QByteArray(
                                  "Sulfur hexafluoride,[S:1](F)(F)(F)(F)(F)F,hybridization,1,")
                           << "sp3d2"
                           << "sp3d2" << none << hypervalent << "the answer sp3d2 is not a button";
    // Without a model there is no angle to measure, so the worked-out answer is empty. The
    // teacher's 90 becomes 90°, a valid button, but it cannot replace the missing model, and the
    // row is still refused.
    QTest::newRow("SF6 F-S-F, keyed")
        << QByteArray("Sulfur hexafluoride,[F:1][S:2]([F:3])(F)(F)(F)F,angle,1 2 3,90") << ""
        << "90°" << none << hypervalent << "no 3D model to show";
    // Chlorine has seven valence electrons; three go into bonds and four form two lone pairs,
    // which gives 3 + 2 = 5 domains.
    QTest::newRow("ClF3 Cl") << QByteArray("Chlorine trifluoride,F[Cl:1](F)F,hybridization,1,")
                             << "sp3d"
                             << "sp3d" << none << "Cl with 5 electron domains"
                             << "the answer sp3d is not a button";
    // Here the answer 3 is a button and the teacher confirms it, so the missing 3D model is what
    // remains to refuse the row.
    QTest::newRow("ClF3 bonded atoms")
        << QByteArray("Chlorine trifluoride,F[Cl:1](F)F,bonded_atoms,1,3") << "3"
        << "3" << none << hypervalent << "no 3D model to show";
}

void TestDeck::workedOut() {
    QFETCH(QByteArray, row);
    QFETCH(QString, workedOut);
    QFETCH(QString, asked);
    QFETCH(QString, forceField);
    QFETCH(QString, doubt);
    QFETCH(QString, refusal);
    const SDeckFile deck = Deck(row);
    // value(0) gives an empty error for an empty list, where first() must not be called, so the
    // message can be built even when the check passes. Checking this first also shows the reader's
    // reason before first() is used on the rows.
    QVERIFY2(deck.errors.isEmpty(), qPrintable(deck.errors.value(0).reason));
    const SMoleculeFacts facts = ModelMolecule(deck.rows.first());
    QVERIFY2(facts.error.isEmpty(), qPrintable(facts.error));
    QCOMPARE(facts.forceField, forceField);
    const SRowAnswer answer = WorkOutAnswer(deck.rows.first(), facts);
    // workedOut stays the program's own result even when the teacher's answer differs; Asked()
    // gives the one put to the student. The keyed aniline row has sp2 and sp3.
    QCOMPARE(answer.workedOut, workedOut);
    QCOMPARE(answer.Asked(), asked);
    const QString doubts = answer.doubts.join(QLatin1Char('\n'));
    // The empty case needs its own test: every string contains the empty string, so contains()
    // alone would let unexpected doubts pass. The refusals below are treated alike.
    QVERIFY2(doubt.isEmpty() ? doubts.isEmpty() : doubts.contains(doubt), qPrintable(doubts));
    const QString refusals = answer.refusals.join(QLatin1Char('\n'));
    QVERIFY2(refusal.isEmpty() ? refusals.isEmpty() : refusals.contains(refusal),
             qPrintable(refusals));
}

// Each bad row is named by its line and says what is wrong; the good row beside it stays.
// Each row: the deck's fields, the atomic numbers of the row's atoms, every atom's atomic number
// counted, and the bonds counted by order. Aromatic rings come as Kekulé forms.
void TestDeck::geometry_data() {
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QList<int>>("asked");
    QTest::addColumn<Counts>("elements");
    QTest::addColumn<Counts>("orders");
    QTest::newRow("carbon dioxide")
        << QByteArray("Carbon dioxide,[O:1]=[C:2]=[O:3],angle,1 2 3,") << QList<int>{8, 6, 8}
        << Counts{{6, 1}, {8, 2}} << Counts{{2, 2}};
    // The SMILES names two heavy atoms; the model has to add both hydrogens as atoms, giving two
    // single C-H bonds beside the double one.
    QTest::newRow("hydrogens added to formaldehyde")
        << QByteArray("Formaldehyde,[CH2:1]=O,hybridization,1,") << QList<int>{6}
        << Counts{{1, 2}, {6, 1}, {8, 1}} << Counts{{1, 2}, {2, 1}};
    QTest::newRow("hydrogen cyanide")
        << QByteArray("Hydrogen cyanide,[H:1][C:2]#[N:3],angle,1 2 3,") << QList<int>{1, 6, 7}
        << Counts{{1, 1}, {6, 1}, {7, 1}} << Counts{{1, 1}, {3, 1}};
    // Six C-H bonds and three of the ring bonds are single, 6 + 3 = 9, and the other three ring
    // bonds are double. No bond may be left with an aromatic order.
    QTest::newRow("benzene as a Kekulé form")
        << QByteArray("Benzene,c1cc[cH:1]cc1,hybridization,1,") << QList<int>{6}
        << Counts{{1, 6}, {6, 6}} << Counts{{1, 9}, {2, 3}};
    // Five C-H, two N-H, one C-N and three ring bonds make 11 single bonds. The file's seven atoms
    // are the heavy ones, so the seven hydrogens are added.
    QTest::newRow("aniline from a MOL file, by position")
        << QByteArray("Aniline N,aniline.mol,hybridization,7,") << QList<int>{7}
        << Counts{{1, 7}, {6, 6}, {7, 1}} << Counts{{1, 11}, {2, 3}};
    // Five C-H, two C-S and one C-Cl bond make the eight single ones.
    QTest::newRow("sulfur and chlorine")
        << QByteArray("Chloro(methylthio)methane,CS[CH2:1]Cl,hybridization,1,") << QList<int>{6}
        << Counts{{1, 5}, {6, 2}, {16, 1}, {17, 1}} << Counts{{1, 8}};
}

void TestDeck::geometry() {
    QFETCH(QByteArray, row);
    QFETCH(QList<int>, asked);
    QFETCH(Counts, elements);
    QFETCH(Counts, orders);
    const SDeckFile deck = Deck(row);
    QCOMPARE(deck.errors.size(), 0);
    const SMoleculeFacts facts = ModelMolecule(deck.rows.first());
    QCOMPARE(facts.error, QString());
    const SMoleculeGeometry& geometry = facts.geometry;
    Counts counted;
    // operator[] inserts 0 for an element not met before, so the count starts at 1. Comparing
    // whole maps then also catches an element that should not be there.
    for (const SModelAtom& atom : geometry.atoms)
        ++counted[atom.atomicNumber];
    QCOMPARE(counted, elements);
    // The sizes are compared first because the loop below uses the expected list's indices on the
    // model's list. Its entries are in turn indices into the atoms, in the order of the row's
    // atoms field.
    QCOMPARE(geometry.asked.size(), asked.size());
    for (int i = 0; i < asked.size(); ++i)
        QCOMPARE(geometry.atoms.at(geometry.asked.at(i)).atomicNumber, asked.at(i));
    Counts bondOrders;
    for (const SModelBond& bond : geometry.bonds)
        ++bondOrders[bond.order];
    QCOMPARE(bondOrders, orders);
    // The optimised positions: every bond as long as such bonds are, 0.9 to 2 ångström.
    for (const SModelBond& bond : geometry.bonds) {
        const SModelAtom& a = geometry.atoms.at(bond.from);
        const SModelAtom& b = geometry.atoms.at(bond.to);
        const double length = std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
        // Atoms left on top of each other would have a distance of 0, and a badly stretched bond
        // would exceed the upper limit.
        QVERIFY2(length > 0.9 && length < 2.0, qPrintable(QString::number(length)));
    }
    // The angle the facts give is the one between the model's positions.
    if (asked.size() == 3) {
        // The order is that of the atoms field, end, vertex, end, so both vectors below start at
        // the second atom.
        const SModelAtom& end1 = geometry.atoms.at(geometry.asked.at(0));
        const SModelAtom& vertex = geometry.atoms.at(geometry.asked.at(1));
        const SModelAtom& end2 = geometry.atoms.at(geometry.asked.at(2));
        const std::array<double, 3> u{end1.x - vertex.x, end1.y - vertex.y, end1.z - vertex.z};
        const std::array<double, 3> w{end2.x - vertex.x, end2.y - vertex.y, end2.z - vertex.z};
        const double cosine = (u[0] * w[0] + u[1] * w[1] + u[2] * w[2]) /
                              (std::hypot(u[0], u[1], u[2]) * std::hypot(w[0], w[1], w[2]));
        // For a straight angle, as in carbon dioxide, rounding can push the cosine just below -1,
        // where acos() gives NaN and the comparison below would fail. The clamp keeps it in range.
        const double degrees = std::acos(std::clamp(cosine, -1.0, 1.0)) * 180.0 / M_PI;
        QVERIFY(std::abs(degrees - facts.angle) < 0.01);
    }
}

// The expected reasons are beginnings, so RDKit's longer messages need not be written out. Neither
// test nor table says which stage finds the fault; badRows() accepts both.
void TestDeck::badRows_data() {
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QString>("reason");
    QTest::newRow("SMILES RDKit cannot parse, with its message")
        << QByteArray("Broken,C(C,bonded_atoms,1,")
        << "RDKit cannot parse the SMILES 'C(C': SMILES Parse Error: extra open parentheses";
    QTest::newRow("missing atom map")
        << QByteArray("Water,[H:1][O:2][H:3],angle,1 4 3,") << "no atom carries the atom map 4";
    // Both the first hydrogen and the oxygen carry map 1, so the atom asked about would be
    // ambiguous.
    QTest::newRow("atom map on two atoms")
        << QByteArray("Water,[H:1][O:1][H:3],bonded_atoms,1,") << "two atoms carry the atom map 1";
    QTest::newRow("missing MOL file")
        << QByteArray("Lost,lost.mol,bonded_atoms,1,") << "there is no MOL or SDF file 'lost.mol'";
    // Positions count from 1, so 8 is the first one past the end; 7 is valid and used in
    // workedOut_data().
    QTest::newRow("MOL atom past the end") << QByteArray("Aniline,aniline.mol,bonded_atoms,8,")
                                           << "'aniline.mol' has no atom 8 (it has 7 atoms)";
    QTest::newRow("unknown question")
        << QByteArray("Water,[OH2:1],angel,1,") << "unknown question 'angel'";
    // The teacher's own answer has to be a button as well. This is caught before WorkOutAnswer(),
    // which badRows() does not call, while a worked-out sp3d is refused there.
    QTest::newRow("answer that is no button")
        << QByteArray("Water,[OH2:1],hybridization,1,sp3d")
        << "the answer 'sp3d' is not a button (sp3, sp2, sp, p)";
    QTest::newRow("angle with two atoms")
        << QByteArray("Water,[H:1][O:2][H:3],angle,1 2,") << "an angle needs three atoms";
    // The middle number makes hydrogen 1 the vertex. It is bonded to oxygen 2 but not to hydrogen
    // 3.
    QTest::newRow("angle ends not bonded to the vertex")
        << QByteArray("Water,[H:1][O:2][H:3],angle,2 1 3,") << "atom 3 is not bonded to atom 1";
    QTest::newRow("atom that is no number")
        << QByteArray("Water,[OH2:1],bonded_atoms,O,") << "'O' is not an atom number";
    // An empty answer still needs its comma; without it the row has four fields.
    QTest::newRow("too few fields")
        << QByteArray("Water,[OH2:1],bonded_atoms,1") << "it has 4 fields, a row needs 5";
    // The SMILES can be parsed, but its second carbon has five carbon neighbours. RDKit counts
    // atoms from 0 and therefore calls it atom 1.
    QTest::newRow("valence RDKit refuses")
        << QByteArray("Pentavalent carbon,[CH3:1]C(C)(C)(C)C,bonded_atoms,1,")
        << "RDKit cannot sanitise it: Explicit valence for atom # 1 C, 5";
    // This structure passes parsing and the valence check, and fails when coordinates are sought
    // for it, which makes it a test of the last error ModelMolecule() is expected to report here.
    QTest::newRow("no embedding found")
        << QByteArray("Impossible ring,[CH3:1][C@@]12CC[C@@]1(C)C2,bonded_atoms,1,")
        << "RDKit finds no 3D embedding for it";
}

void TestDeck::badRows() {
    QFETCH(QByteArray, row);
    QFETCH(QString, reason);
    const SDeckFile deck = Deck("Water,[OH2:1],bonded_atoms,1,\n" + row + '\n');
    QString found;
    for (const SDeckError& error : deck.errors) {
        QCOMPARE(error.line, 3);
        found = error.reason;
    }
    QCOMPARE(deck.rows.first().line, 2);
    // Reached for faults the reader does not see. The good row is modelled as well, and an error
    // on it would fail the line comparison.
    for (const SDeckRow& deckRow : deck.rows) {
        const SMoleculeFacts facts = ModelMolecule(deckRow);
        if (!facts.error.isEmpty()) {
            QCOMPARE(deckRow.line, 3);
            found = facts.error;
        }
    }
    // If neither stage complained, found is still empty and does not start with the reason, so a
    // bad row that slips through fails here.
    QVERIFY2(found.startsWith(reason), qPrintable(found));
}

void TestDeck::badFile_data() {
    // These texts are whole files and go straight to ReadDeck(), since Deck() would put a header
    // in front of them.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no header")
        << QByteArray("Water,[OH2:1],bonded_atoms,1,\n")
        << "the first line must be the header name,structure,question,atoms,answer";
    QTest::newRow("header alone") << kHeader << "the deck has no rows";
    QTest::newRow("empty file")
        << QByteArray() << "the first line must be the header name,structure,question,atoms,answer";
}

void TestDeck::badFile() {
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);
    const SDeckFile deck = ReadDeck(text, QStringLiteral(QUELLIX_DECK_FIXTURES));
    QVERIFY(deck.rows.isEmpty());
    QCOMPARE(deck.errors.size(), 1);
    QCOMPARE(deck.errors.first().line, 0);
    QCOMPARE(deck.errors.first().reason, reason);
}

QTEST_GUILESS_MAIN(TestDeck)
#include "tst_deck.moc"
