/*
 * Sends decks through reading, modelling, answering and drawing, and checks after each stage that
 * the results agree with one another. Survives reads a deck and passes its first short rows to
 * ModelsOrRefuses; both return an empty string when all is well and otherwise say what is wrong,
 * which the tests turn into a failure. A refused row therefore passes, as long as the refusal is
 * consistent. The fixed table and the timed mutations share this path and one folder of molecule
 * files, which initTestCase checks before either runs.
 */
#include "ByteMutation.h"

#include "deck/DeckAnswers.h"
#include "deck/DeckReader.h"
#include "deck/DeckScene.h"
#include "deck/RdkitModel.h"
#include "scene/Molecule.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// No deck crashes the reader, the model or the scene, and each row is either modelled or says
// why not: hostile decks and SMILES as a table, then seeded random mutations of real decks and
// of SMILES for a fixed time (QUELLIX_FUZZ_SECONDS, 3 by default; the sanitizer run gives it 60).
// RDKit's embedding grows fast with a molecule, so only the first rows of a deck are modelled,
// and only short structures. A failing input is saved for replay.
namespace {

constexpr int kModelledRows = 3;
// Characters of a structure that is modelled: a few dozen atoms at most in a mutated deck, a
// long chain among the hostile ones.
constexpr int kMutatedLength = 24;
// The long chain of the table has 37 characters, so it is modelled under this limit but would be
// skipped under the one for mutated decks.
constexpr int kHostileLength = 48;

const QByteArray kHeader = "name,structure,question,atoms,answer\n";

// A file that cannot be opened gives empty bytes, not an error, so a test that depends on the
// contents has to check for that itself.
QByteArray Fixture(const QString& name) {
    QFile file(QStringLiteral(QUELLIX_DECK_FIXTURES "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Bytes that matter to CSV and to SMILES: quotes, separators, line ends, NUL, bytes that are not
// UTF-8, brackets, bonds, ring closures, charges, atom maps far beyond any molecule, and paths
// of the molecule files the folder holds.
const QList<QByteArray> kSpecials{
    "\"",       ",",           "\n",          "\r\n", QByteArray(1, '\0'),
    "\xFF",     "\xC3",        "[",           "]",    "(",
    ")",        "=",           "#",           "1",    "%99",
    "@",        "+",           "-",           ".",    ":",
    ":99999",   ":2147483647", "99999999999", "[Xe]", "[*]",
    "c",        "Cl",          ".mol",        "../",  "fifo.mol",
    "zero.mol", "angle",       "1 2 3"};

// SMILES to mutate into a row of their own.
const QList<QByteArray> kSmiles{"[O:1]=[C:2]=[O:3]",
                                "[H:1][O:2][H:3]",
                                "c1cc[cH:1]cc1",
                                "[Cl:1][CH2:2][Cl:3]",
                                "C=C[CH3:1]",
                                "[NH4+:1]",
                                "[S:1](F)(F)(F)(F)(F)F",
                                "[C:99999]",
                                "C1CC",
                                "[Xe:1]",
                                "[*:1]C",
                                "aniline.mol"};

const QList<QByteArray> kQuestions{"angle", "bonded_atoms", "hybridization", ""};
// Besides usable lists these hold an atom far out of range, zero, no atom at all, and one atom
// named twice.
const QList<QByteArray> kAtoms{"1", "2", "1 2 3", "3 2 1", "99999", "0", "", "1 1 2"};

// A folder of molecule files beside the deck: real ones, and a FIFO, a device, a folder and
// garbage by the names a deck gives molecule files; one more lies outside it.
class CMoleculeFolder {
public:
    // The folders come first because opening a file for writing does not create the folder it lies
    // in.
    CMoleculeFolder() {
        QDir root(m_root.path());
        root.mkdir(QStringLiteral("deck"));
        root.mkdir(QStringLiteral("deck/dir.mol"));
        for (const char* name : {"aniline.mol", "aniline.sdf"})
            Write(QStringLiteral("deck/") + QLatin1String(name), Fixture(QLatin1String(name)));
        // This lies beside the deck's folder, not in it, so that a deck can name a file that
        // exists by going up one level.
        Write(QStringLiteral("outside.mol"), Fixture(QStringLiteral("aniline.mol")).left(200));
        Write(QStringLiteral("deck/garbage.mol"), QByteArray(300, '\x7F'));
        Write(QStringLiteral("deck/empty.sdf"), {});
        // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so
        // code that simply opened it would hang.
        m_fifo = mkfifo(QFile::encodeName(Path(QStringLiteral("fifo.mol"))).constData(), 0600) == 0;
        // The link has the name of a molecule file but leads to a device without an end; reading
        // it to the end would never finish.
        m_device = QFile::link(QStringLiteral("/dev/zero"), Path(QStringLiteral("zero.mol")));
    }

    QString Path(const QString& name) const {
        return m_root.filePath(QStringLiteral("deck/") + name);
    }
    // The empty name leaves just the folder's own path, which ReadDeck gets along with the deck's
    // bytes.
    QString Deck() const { return Path({}); }
    // The FIFO and the link can fail on some file systems. Without them the rows that name them
    // would test only a missing file.
    bool Ready() const { return m_root.isValid() && m_fifo && m_device; }

private:
    void Write(const QString& name, const QByteArray& bytes) {
        QFile file(m_root.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    // The folder and all in it are removed when this member is destroyed.
    QTemporaryDir m_root;
    bool m_fifo = false;
    bool m_device = false;
};

// What the fuzz reached, to see that it gets past the reader.
struct SReached {
    int models = 0;
    int scenes = 0;
};

// The row modelled, answered and drawn, or refused with a reason; what comes out hangs together.
QString ModelsOrRefuses(const SDeckRow& row, SReached& reached) {
    // A molecule that is refused outright has nothing further to check, so it counts as passed.
    const SMoleculeFacts facts = ModelMolecule(row);
    if (!facts.error.isEmpty())
        return {};
    // There is one entry of facts for each atom the row names: a row asking about 1 2 3 needs
    // three.
    if (facts.atoms.size() != row.atoms.size())
        return QStringLiteral("facts of %1 atoms for %2")
            .arg(facts.atoms.size())
            .arg(row.atoms.size());
    // A molecule can be understood and still have no 3D model; noModel then holds the reason. Its
    // answer is still worked out below.
    const bool hasModel = facts.noModel.isEmpty();
    reached.models += hasModel ? 1 : 0;
    const SMoleculeGeometry& geometry = facts.geometry;
    if (hasModel && (geometry.atoms.isEmpty() || geometry.asked.size() != row.atoms.size()))
        return QStringLiteral("a model without its atoms");
    const SRowAnswer answer = WorkOutAnswer(row, facts);
    if (answer.CanBeAsked() && answer.Asked().isEmpty())
        return QStringLiteral("asked without an answer");
    CMolecule scene;
    ResetSceneDefaults(scene);
    // The scene is tried even without a model, because the builder has to report a problem then
    // instead of drawing nothing silently.
    const QString problem = BuildDeckScene(row, geometry, scene);
    if (!hasModel && problem.isEmpty())
        return QStringLiteral("a scene without a model");
    reached.scenes += problem.isEmpty() ? 1 : 0;
    int atoms = 0;
    scene.ForEachElementAtom([&atoms](const CAtom&) { ++atoms; });
    // Each atom of the model must be drawn once: a water model of three atoms with a scene of two
    // would mean that one was lost.
    if (problem.isEmpty() && atoms != geometry.atoms.size())
        return QStringLiteral("a scene of %1 atoms for %2").arg(atoms).arg(geometry.atoms.size());
    return {};
}

// Reads the deck and models its first rows no longer than modelledLength; what is wrong, or
// empty.
QString Survives(const QByteArray& bytes, const QString& folder, int modelledLength,
                 SReached& reached) {
    const SDeckFile deck = ReadDeck(bytes, folder);
    // Even an empty deck must give something back, or a teacher would see neither questions nor a
    // reason.
    if (deck.rows.isEmpty() && deck.errors.isEmpty())
        return QStringLiteral("neither rows nor errors");
    for (const SDeckError& error : deck.errors) {
        if (error.line < 0 || error.reason.isEmpty())
            return QStringLiteral("an error without its reason, line %1").arg(error.line);
    }
    int modelled = 0;
    for (const SDeckRow& row : deck.rows) {
        if (row.line < 2 || row.name.isEmpty() || row.structure.isEmpty() || row.atoms.isEmpty())
            return QStringLiteral("line %1 read without its fields").arg(row.line);
        // Skipping a row, rather than leaving the loop, keeps the check of the fields above
        // running for all the rows. Of ten thousand rows three are modelled, yet each is checked.
        if (modelled == kModelledRows || row.structure.size() > modelledLength)
            continue;
        ++modelled;
        const QString wrong = ModelsOrRefuses(row, reached);
        if (!wrong.isEmpty())
            return QStringLiteral("line %1: %2").arg(row.line).arg(wrong);
    }
    return {};
}

// The list must not be empty. The upper bound is exclusive, so the index stays inside.
QByteArray Pick(const QList<QByteArray>& list, QRandomGenerator& random) {
    return list.at(random.bounded(int(list.size())));
}

// A deck of one row around a mutated SMILES.
QByteArray SmilesDeck(QRandomGenerator& random) {
    // Only the structure is mutated; the name stays fixed, and the question and atoms come from
    // short lists that hold valid and invalid values.
    return kHeader + "Fuzz," + Mutate(Pick(kSmiles, random), random, kSpecials) + ',' +
           Pick(kQuestions, random) + ',' + Pick(kAtoms, random) + ",\n";
}

} // namespace

class TestDeckFuzz : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the other tests and skips them if it fails.
    void initTestCase() { QVERIFY(m_folder.Ready()); }

    void hostile_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray real = Fixture(QStringLiteral("scenes.csv"));
        QVERIFY(!real.isEmpty());
        // The fixed seed makes the same noise in every run, so a failing row of this table can be
        // repeated as it is.
        QRandomGenerator random(26);
        QByteArray noise(4096, '\0');
        for (char& byte : noise)
            byte = char(random.bounded(256));
        QByteArray chain("[CH3:1]");
        for (int i = 0; i < 30; ++i)
            chain += 'C';
        QByteArray manyRows = kHeader;
        for (int i = 0; i < 10000; ++i)
            manyRows += "Water " + QByteArray::number(i) + ",[OH2:1],bonded_atoms,1,\n";
        // Each call puts its own header in front, so one call gives a whole deck of one row.
        const auto row = [](const QByteArray& cells) { return kHeader + cells + '\n'; };

        QTest::newRow("empty") << QByteArray();
        QTest::newRow("header only") << kHeader;
        QTest::newRow("random bytes") << noise;
        QTest::newRow("random bytes after the header") << kHeader + noise;
        QTest::newRow("cut inside a row") << real.left(real.size() / 2);
        // The real rows follow the open quote, with as many bytes cut off their front as the
        // header has. In CSV an open quote takes in commas and line ends until the next quote.
        QTest::newRow("a quote left open")
            << kHeader + "\"Water,[OH2:1],bonded_atoms,1,\n" + real.mid(kHeader.size());
        QTest::newRow("a quote inside a SMILES") << row("Water,[OH\"2:1],bonded_atoms,1,");
        QTest::newRow("empty cells") << row(",,,,") + row(",,,,,,");
        // The length is given because a QByteArray made from a plain C string would stop at the
        // first NUL and hold only Wa.
        QTest::newRow("NUL bytes in every cell")
            << row(QByteArray("Wa\0ter,[OH2\0:1],bond\0ed_atoms,1\0,\0", 35));
        // With over a million characters this is far past the limit for modelling, so it tries the
        // reader alone.
        QTest::newRow("1 MB structure")
            << row("Big," + QByteArray(1 << 20, 'C') + ",bonded_atoms,1,");
        QTest::newRow("ten thousand rows") << manyRows;
        QTest::newRow("a long chain") << row("Chain," + chain + ",hybridization,1,");
        QTest::newRow("atom map 99999") << row("Map,[C:99999],bonded_atoms,99999,");
        // This is the largest value a 32-bit int holds. The next two rows go past it, first in the
        // structure and then in the atoms column, as each is a number of its own to read.
        QTest::newRow("largest atom map") << row("Map,[C:2147483647],bonded_atoms,2147483647,");
        QTest::newRow("atom map past int") << row("Map,[C:99999999999],bonded_atoms,1,");
        QTest::newRow("atom number past int") << row("Map,[C:1],bonded_atoms,99999999999,");
        QTest::newRow("a ring left open") << row("Ring,C1C[CH2:1],hybridization,1,");
        QTest::newRow("xenon alone") << row("Xenon,[Xe:1],hybridization,1,");
        QTest::newRow("xenon alone, an angle") << row("Xenon,[Xe:1],angle,1 2 3,");
        QTest::newRow("xenon tetrafluoride") << row("XeF4,[F:1][Xe:2](F)(F)[F:3],angle,1 2 3,");
        QTest::newRow("a dummy atom") << row("Dummy,[*:1]C,bonded_atoms,1,");
        QTest::newRow("a dummy atom as a vertex") << row("Dummy,[H:1][*:2][H:3],angle,1 2 3,");
        QTest::newRow("ions apart") << row("Salt,[Na+:1].[Cl-:2],bonded_atoms,1,");
        QTest::newRow("a bare proton") << row("Proton,[H+:1],hybridization,1,");
        QTest::newRow("a hydrogen molecule") << row("H2,[H:1][H:2],bonded_atoms,1,");
        QTest::newRow("an impossible charge") << row("Charge,[C+5:1],bonded_atoms,1,");
        QTest::newRow("aromatic that cannot be") << row("Ring,c1c[cH:1]1,hybridization,1,");
        QTest::newRow("two-digit ring closure") << row("Ring,C%99C[CH2:1]%99,hybridization,1,");
        QTest::newRow("atoms not bonded in an angle")
            << row("Water,[H:1]O[H:2].[H:3],angle,1 2 3,");
        QTest::newRow("a MOL file outside") << row("Outside,../outside.mol,bonded_atoms,1,");
        QTest::newRow("a MOL file far outside")
            << row("Outside,../../../../../../../../etc/passwd.mol,bonded_atoms,1,");
        QTest::newRow("an absolute MOL path") << row("Absolute,/nonexistent/x.mol,bonded_atoms,1,");
        QTest::newRow("a MOL path to a FIFO") << row("FIFO,fifo.mol,bonded_atoms,1,");
        QTest::newRow("a MOL path to a device") << row("Device,zero.mol,bonded_atoms,1,");
        QTest::newRow("a MOL path to a folder") << row("Folder,dir.mol,bonded_atoms,1,");
        QTest::newRow("a MOL file of garbage") << row("Garbage,garbage.mol,bonded_atoms,1,");
        QTest::newRow("an empty SDF file") << row("Empty,empty.sdf,bonded_atoms,1,");
        QTest::newRow("an atom past the MOL file") << row("Aniline,aniline.mol,bonded_atoms,99,");
    }

    void hostile() {
        QFETCH(QByteArray, bytes);
        // The counts are not looked at here, since many of these decks rightly reach no model.
        SReached reached;
        const QString wrong = Survives(bytes, m_folder.Deck(), kHostileLength, reached);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    void mutations() {
        const QList<QByteArray> decks{Fixture(QStringLiteral("teacher.csv")),
                                      Fixture(QStringLiteral("scenes.csv"))};
        QVERIFY(!decks.front().isEmpty());
        // An unset or unreadable variable gives 0, which the loop below turns into 3 seconds.
        const int seconds = qEnvironmentVariableIntValue("QUELLIX_FUZZ_SECONDS");
        // The seed differs from run to run, so repeated runs try new inputs. It is printed on
        // success and on failure alike.
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        QElapsedTimer timer;
        timer.start();
        int runs = 0;
        SReached reached;
        // The 64-bit factor keeps a large number of seconds from overflowing. The clock is read
        // only between inputs, so a slow one can run past the end.
        while (timer.elapsed() < 1000LL * (seconds > 0 ? seconds : 3)) {
            // Even runs mutate a whole deck and odd ones a single SMILES. Halving the run number
            // makes the decks alternate too: run 0 takes the first, run 2 the second, run 4 the
            // first again.
            const QByteArray input =
                runs % 2 == 0 ? Mutate(decks.at(runs / 2 % decks.size()), random, kSpecials)
                              : SmilesDeck(random);
            ++runs;
            const QString wrong = Survives(input, m_folder.Deck(), kMutatedLength, reached);
            if (!wrong.isEmpty()) {
                // The name is fixed, so a later failure overwrites the file of an earlier one.
                QFile failing(QDir::temp().filePath(QStringLiteral("deck-fuzz-failing.csv")));
                if (failing.open(QIODevice::WriteOnly))
                    failing.write(input);
                // The last two texts go into one call, which fills both places at once, so a
                // percent sign in the first is not taken for a place to fill.
                QFAIL(qPrintable(QStringLiteral("seed %1, run %2: %3; see %4")
                                     .arg(seed)
                                     .arg(runs)
                                     .arg(wrong, failing.fileName())));
            }
        }
        // These counts are only printed, not checked; low ones show that most inputs were refused
        // early.
        qInfo("%d decks from seed %u: %d rows modelled, %d drawn", runs, seed, reached.models,
              reached.scenes);
    }

private:
    // Made with the test object and kept until it goes, so every deck of both tests sees the same
    // files.
    CMoleculeFolder m_folder;
};

QTEST_GUILESS_MAIN(TestDeckFuzz)
#include "tst_deckfuzz.moc"
