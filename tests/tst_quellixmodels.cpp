/*
 * Tests the command-line tool that prints the trial models and checks or exports decks, both by
 * calling its functions in this process and by running the built executable through QProcess.
 * Expected scenes are built here through the same library calls, and the printed JSON is then
 * compared with them item by item, in order, by CompareScene. Data-driven slots take their rows
 * from the slot of the same name ending in _data. Deck exports are kept in m_exported, so that
 * rows about the same fixture share one process run. The build has to define QUELLIX_MODELS_PATH
 * and QUELLIX_DECK_FIXTURES as string literals.
 */
#include "ModelsCommand.h"
#include "ModelsTool.h"
#include "TextFormat.h"
#include "TrialWriters.h"

#include "deck/DeckReader.h"
#include "deck/DeckScene.h"
#include "deck/RdkitModel.h"
#include "scene/Element.h"
#include "scene/ElementTable.h"
#include "scene/Molecule.h"
#include "trials/QuestionKinds.h"
#include "trials/TrialTable.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>
#include <QtTest>

#include <cmath>

namespace {

// Rounding to six decimals moves a value by at most 5e-7, so this bound accepts a correctly
// printed number and still refuses one that is off in the fifth decimal.
constexpr double kPrinted = 1e-6; // six decimals

// What one run left behind, whether called in this process by Run or started by RunProcess. A
// status of -1 comes from RunProcess alone and marks a process that did not end normally.
struct SRun {
    int status;
    QString out;
    QString err;
};

// Calls the tool's entry point without a process. The streams point into run and are still alive
// when it is returned, so both are flushed first and the strings are complete when the caller gets
// them.
SRun Run(const QStringList& args) {
    SRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = RunModels(args, out, err);
    out.flush();
    err.flush();
    return run;
}

bool Near(const QJsonValue& value, double expected) {
    return value.isDouble() && std::abs(value.toDouble() - expected) < kPrinted;
}

// Reads a position written as three named members. A member that is absent comes back undefined,
// which Near refuses.
bool SamePosition(const QJsonObject& object, const CPos& p) {
    return Near(object.value(QLatin1String("x")), p.x) &&
           Near(object.value(QLatin1String("y")), p.y) &&
           Near(object.value(QLatin1String("z")), p.z);
}

// Reads a position written as a bare array, the form used for rod ends. A value that is no array
// turns into an empty one and fails on its size before any element is read.
bool SameTriple(const QJsonValue& value, const CPos& p) {
    const QJsonArray a = value.toArray();
    return a.size() == 3 && Near(a.at(0), p.x) && Near(a.at(1), p.y) && Near(a.at(2), p.z);
}

// The keys of each object's first level, in the order the text gives them.
QStringList TopLevelKeys(const QString& text) {
    // Exactly two spaces must stand between the line start and the quote, so indentation tells the
    // levels apart: '  "atoms": ' gives atoms, while a key indented by four spaces is passed over.
    // The multiline option lets ^ match after every newline and not only at the start of the text.
    static const QRegularExpression key(QStringLiteral("^  \"(\\w+)\": "),
                                        QRegularExpression::MultilineOption);
    QStringList keys;
    for (const QRegularExpressionMatch& match : key.globalMatch(text))
        keys << match.captured(1);
    return keys;
}

// The expected order of the scene's keys, which follow the keys describing the trial or the deck
// row. Its size is also used to count the keys of a whole export, so a key added to the scene
// output has to be added here.
const QStringList kSceneKeys{"atoms", "highlightAtoms", "labels", "rods", "highlightRods"};

// An atom paired with the symbol the JSON should give it. The pointer is borrowed from the
// molecule, which must outlive the list.
struct SSceneAtom {
    QString element;
    const CAtom* atom;
};

// The atoms in the order they are written: the five elements' lists, then the others'.
std::vector<SSceneAtom> SceneAtoms(const CMolecule& scene) {
    std::vector<SSceneAtom> atoms;
    // The same index picks the list and its symbol, so the lists and the symbol table have to keep
    // the same order.
    for (int e = 0; e < CMolecule::kElementCount; ++e) {
        for (const auto& atom : scene.ElementList(e))
            atoms.push_back({QLatin1String(ElementSymbol(e)), atom.get()});
    }
    // These atoms carry only an atomic number, so the symbol is looked up. The result is
    // dereferenced directly, which makes it a precondition that each of them has an entry in the
    // element table.
    for (const auto& atom : scene.m_listOtherAtoms)
        atoms.push_back(
            {QLatin1String(FindElementStyle(atom->m_nAtomicNumber)->symbol), atom.get()});
    return atoms;
}

// Compares by index, so the order of the rods and the direction of each one count: a rod with its
// ends swapped is a difference. Equal sizes are established first, which keeps rods[i] in range.
bool SameRods(const QJsonValue& value, const CRodList& rods) {
    const QJsonArray array = value.toArray();
    if (array.size() != static_cast<int>(rods.size()))
        return false;
    for (int i = 0; i < array.size(); ++i) {
        const QJsonObject rod = array.at(i).toObject();
        if (!SameTriple(rod.value(QLatin1String("from")), rods[i]->m_posFrom) ||
            !SameTriple(rod.value(QLatin1String("to")), rods[i]->m_posTo))
            return false;
    }
    return true;
}

// Gives status -1 and empty texts if the program cannot be started, crashes or takes longer than
// 60 seconds, so a comparison with an expected exit code of 0 or 2 fails. Output is decoded as
// UTF-8 because the answers contain the degree sign.
SRun RunProcess(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(QUELLIX_MODELS_PATH), args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, {}, {}};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// An empty name gives the fixture folder itself, not a file; deckJsonLeavesOut replaces the path
// in that case.
QString DeckFixture(const QString& name) {
    return QStringLiteral(QUELLIX_DECK_FIXTURES "/") + name;
}

// A scene's atoms, highlight spheres, labels and rods as json must give them.
void CompareScene(const QJsonObject& json, const CMolecule& scene) {
    // A failing QCOMPARE or QVERIFY returns from this helper only, not from the test that called
    // it. The failure is still recorded, but the caller would carry on, so the callers make this
    // their last step. In here, a wrong size returns before the loop that would index past the
    // shorter list.
    const QJsonArray atoms = json.value(QLatin1String("atoms")).toArray();
    const std::vector<SSceneAtom> sceneAtoms = SceneAtoms(scene);
    QCOMPARE(atoms.size(), static_cast<qsizetype>(sceneAtoms.size()));
    for (int i = 0; i < atoms.size(); ++i) {
        const QJsonObject object = atoms.at(i).toObject();
        QCOMPARE(object.value(QLatin1String("element")).toString(), sceneAtoms[i].element);
        QVERIFY(SamePosition(object, sceneAtoms[i].atom->m_pos));
        QVERIFY(Near(object.value(QLatin1String("radius")), sceneAtoms[i].atom->m_dRadius));
    }

    // Highlight spheres are compared by position and radius only; no element is looked for in
    // them.
    const QJsonArray spheres = json.value(QLatin1String("highlightAtoms")).toArray();
    QCOMPARE(spheres.size(), static_cast<int>(scene.m_listHighlightAtoms.size()));
    for (int i = 0; i < spheres.size(); ++i) {
        const CAtom& sphere = *scene.m_listHighlightAtoms[i];
        QVERIFY(SamePosition(spheres.at(i).toObject(), sphere.m_pos));
        QVERIFY(Near(spheres.at(i).toObject().value(QLatin1String("radius")), sphere.m_dRadius));
    }

    // The text of a label must match exactly, while its position has the tolerance of the printed
    // decimals.
    const QJsonArray labels = json.value(QLatin1String("labels")).toArray();
    QCOMPARE(labels.size(), static_cast<int>(scene.m_listLabels.size()));
    for (int i = 0; i < labels.size(); ++i) {
        const QJsonObject label = labels.at(i).toObject();
        QCOMPARE(label.value(QLatin1String("text")).toString(), scene.m_listLabels[i]->m_szText);
        QVERIFY(SamePosition(label, scene.m_listLabels[i]->m_pos));
    }

    QVERIFY(SameRods(json.value(QLatin1String("rods")), scene.m_listRods));
    QVERIFY(SameRods(json.value(QLatin1String("highlightRods")), scene.m_listHighlightRods));
}

// The scene of the deck row called name, built here as the drill would build it.
bool BuildRowScene(const QString& deck, const QString& name, CMolecule& scene) {
    // The first row with the name decides, and a later one of the same name is not looked at. The
    // loop binds to a member of the returned temporary, which keeps the whole result alive until
    // the loop ends.
    for (const SDeckRow& row : ReadDeckFile(deck).rows) {
        if (row.name != name)
            continue;
        // The defaults are set before building, so that the scene starts from the same state
        // whatever the caller passed in. BuildDeckScene returns a message, and an empty one counts
        // as success.
        ResetSceneDefaults(scene);
        return BuildDeckScene(row, ModelMolecule(row).geometry, scene).isEmpty();
    }
    // Reached when no row has the name, for instance because the reader reported that line as an
    // error instead of returning a row.
    return false;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, on a single object, and calls a
// slot once per row of its _data partner. A failing row ends only that call, and the rows after it
// still run.
class TestQuellixModels : public QObject {
    Q_OBJECT

private slots:
    // Accepted rows give -1 as the trial where the option takes no index. Refused rows hold 0 for
    // action and trial merely to fill the columns, as the test returns before reading them. The
    // rows for 84 and 85 pin both sides of the upper bound: 85 trials, numbered from 0.
    void parseArguments_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("trial");
        // The actions travel through the table as int, a type Qt Test can store and print in a
        // failure message without further declarations.
        const int help = static_cast<int>(EModelsAction::kHelp);
        const int list = static_cast<int>(EModelsAction::kList);
        const int json = static_cast<int>(EModelsAction::kJson);
        const int xyz = static_cast<int>(EModelsAction::kXyz);
        QTest::newRow("help") << QStringList{"--help"} << true << help << -1;
        QTest::newRow("list") << QStringList{"--list"} << true << list << -1;
        QTest::newRow("json of the first trial") << QStringList{"--json", "0"} << true << json << 0;
        QTest::newRow("xyz of the last trial") << QStringList{"--xyz", "84"} << true << xyz << 84;
        QTest::newRow("nothing") << QStringList{} << false << 0 << 0;
        QTest::newRow("unknown option") << QStringList{"--frob"} << false << 0 << 0;
        QTest::newRow("index without option") << QStringList{"5"} << false << 0 << 0;
        QTest::newRow("json without index") << QStringList{"--json"} << false << 0 << 0;
        QTest::newRow("index past the end") << QStringList{"--json", "85"} << false << 0 << 0;
        QTest::newRow("negative index") << QStringList{"--xyz", "-1"} << false << 0 << 0;
        QTest::newRow("index not a number") << QStringList{"--json", "water"} << false << 0 << 0;
        QTest::newRow("list with an argument") << QStringList{"--list", "3"} << false << 0 << 0;
        QTest::newRow("two indexes") << QStringList{"--xyz", "1", "2"} << false << 0 << 0;
    }
    void parseArguments() {
        QFETCH(QStringList, args);
        QFETCH(bool, valid);
        QFETCH(int, action);
        QFETCH(int, trial);
        const SModelsCommand command = ParseModelsArguments(args);
        // An empty error text is what marks a command as accepted. Action and trial are compared
        // only then, so nothing is demanded of them after a refusal.
        QCOMPARE(command.error.isEmpty(), valid);
        if (!valid)
            return;
        QCOMPARE(static_cast<int>(command.action), action);
        QCOMPARE(command.trial, trial);
    }

    // A deck is checked with --deck FILE --check or exported with --deck FILE --json, in either
    // order, and nothing else beside.
    void parseDeckArguments_data() {
        // Here the error column also tells whether the arguments are valid: an empty text means
        // accepted, and any other must be matched word for word.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("action");
        const int check = static_cast<int>(EModelsAction::kCheckDeck);
        const int json = static_cast<int>(EModelsAction::kDeckJson);
        QTest::newRow("deck, then check")
            << QStringList{"--deck", "a.csv", "--check"} << QString() << check;
        QTest::newRow("check, then deck")
            << QStringList{"--check", "--deck", "a.csv"} << QString() << check;
        QTest::newRow("deck, then json")
            << QStringList{"--deck", "a.csv", "--json"} << QString() << json;
        QTest::newRow("json, then deck")
            << QStringList{"--json", "--deck", "a.csv"} << QString() << json;
        QTest::newRow("deck alone") << QStringList{"--deck", "a.csv"}
                                    << QStringLiteral("--deck needs --check or --json") << 0;
        QTest::newRow("check without deck")
            << QStringList{"--check"} << QStringLiteral("--check needs --deck FILE") << 0;
        // The word after --deck is an option, and it must not be swallowed as a file name.
        QTest::newRow("deck without a file")
            << QStringList{"--deck", "--check"} << QStringLiteral("--deck needs a deck file") << 0;
        // Without a deck, --json takes a trial index; beside --deck it takes none, so the 3 is
        // left over and reported.
        QTest::newRow("json with a deck and a trial")
            << QStringList{"--deck", "a.csv", "--json", "3"}
            << QStringLiteral("unexpected argument '3'") << 0;
        QTest::newRow("check and json")
            << QStringList{"--deck", "a.csv", "--check", "--json"}
            << QStringLiteral("--check and --json do not go together") << 0;
        QTest::newRow("an extra argument") << QStringList{"--deck", "a.csv", "--check", "b.csv"}
                                           << QStringLiteral("unexpected argument 'b.csv'") << 0;
        // The complaint has to name the option that does not belong, although a complete and valid
        // deck command follows it.
        QTest::newRow("another option first")
            << QStringList{"--list", "--deck", "a.csv", "--check"}
            << QStringLiteral("unexpected argument '--list'") << 0;
    }
    void parseDeckArguments() {
        QFETCH(QStringList, args);
        QFETCH(QString, error);
        QFETCH(int, action);
        const SModelsCommand command = ParseModelsArguments(args);
        // Comparing the text covers both directions: a valid command that yields an error fails,
        // and so does an invalid one that yields none.
        QCOMPARE(command.error, error);
        if (!error.isEmpty())
            return;
        QCOMPARE(static_cast<int>(command.action), action);
        // Holds for every accepted row because each of them names a.csv, before or after the other
        // option. A new accepted row must use the same name.
        QCOMPARE(command.deck, QStringLiteral("a.csv"));
    }

    void jsonStringRoundTrips_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QStringLiteral("Water Angle");
        QTest::newRow("quote and backslash") << QStringLiteral("say \"C\\O\"");
        QTest::newRow("control characters") << QStringLiteral("a\nb\tc\rd") + QChar(0x01);
        QTest::newRow("degree sign") << QStringLiteral("120°");
    }
    void jsonStringRoundTrips() {
        QFETCH(QString, text);
        QJsonParseError error;
        // A QJsonDocument holds an array or an object at its top level, so the string is wrapped
        // in brackets and read back as element 0. Going through Qt's parser checks the meaning of
        // the escapes and leaves their spelling open.
        const QJsonDocument doc =
            QJsonDocument::fromJson(('[' + JsonString(text) + ']').toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(doc.array().at(0).toString(), text);
    }

    // Covers padding (5 becomes 5.000000), rounding (4.330127018922193 becomes 4.330127) and
    // values that vanish at six decimals.
    void fixedNumber_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 5.0 << QStringLiteral("5.000000");
        QTest::newRow("negative") << -1.2519 << QStringLiteral("-1.251900");
        QTest::newRow("rounded") << 4.330127018922193 << QStringLiteral("4.330127");
        QTest::newRow("tiny positive") << 6.1e-17 << QStringLiteral("0.000000");
        // Ordinary fixed formatting keeps the sign of a negative value that rounds to zero and
        // prints -0.000000. The expected text has no sign, so residues of trigonometry such as
        // -6.1e-17 look the same as a true zero.
        QTest::newRow("tiny negative") << -6.1e-17 << QStringLiteral("0.000000");
    }
    void fixedNumber() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(FixedNumber(value), text);
    }

    // Samples from the start, the middle and the end of the list, with tabs between the fields.
    // Since the first field is the trial's index, these rows also show that the lines follow the
    // order of the table.
    void listLines_data() {
        QTest::addColumn<int>("trial");
        QTest::addColumn<QString>("line");
        QTest::newRow("first") << 0
                               << QStringLiteral("0\t3,4-dimethyl-1-pentene - Angle\t0\t2\t120°");
        QTest::newRow("pyridine nitrogen")
            << 78 << QStringLiteral("78\tPyridine - Hybridization B\t2\t1\tsp2");
        QTest::newRow("last") << 84 << QStringLiteral("84\tWater - Atom\t1\t1\t2");
    }
    void listLines() {
        QFETCH(int, trial);
        QFETCH(QString, line);
        const QStringList lines = TrialListText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // One line per trial. The check comes before the lookup, so lines.at(trial) cannot run
        // past the end of a list that is too short.
        QCOMPARE(lines.size(), kTrialCount);
        QCOMPARE(lines.at(trial), line);
    }

    // One row for every trial in the table, named after the trial, so a failure tells which one it
    // was and a new trial is covered without a change here.
    void jsonMatchesScene_data() {
        QTest::addColumn<int>("trial");
        for (int i = 0; i < kTrialCount; ++i)
            QTest::newRow(QString::fromUtf16(Trial(i).trialName).toUtf8().constData()) << i;
    }
    void jsonMatchesScene() {
        QFETCH(int, trial);
        CMolecule scene;
        // The test builds the scene itself and hands the same object to the writer, so the
        // comparison concerns the writing alone and not how the scene is made.
        BuildStandardTrial(trial, scene);
        const QString text = TrialJson(trial, scene);
        QJsonParseError error;
        // A failed parse gives an empty object. The error is therefore checked before any value is
        // read, so that a syntax error is reported as such and not as a wrong index.
        const QJsonObject json = QJsonDocument::fromJson(text.toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);

        QCOMPARE(json.value(QLatin1String("index")).toInt(), trial);
        QCOMPARE(json.value(QLatin1String("name")).toString(), scene.m_strName);
        QCOMPARE(json.value(QLatin1String("trial")).toString(), scene.m_strTrialName);
        QCOMPARE(json.value(QLatin1String("label")).toString(),
                 QString::fromUtf16(Trial(trial).label));
        QCOMPARE(json.value(QLatin1String("kind")).toInt(), Trial(trial).kind);
        QCOMPARE(json.value(QLatin1String("answer")).toInt(), scene.m_nCorrectAnswer);

        // Key order has to be taken from the raw text, because QJsonObject sorts its keys and
        // loses the order in which they were written.
        QCOMPARE(TopLevelKeys(text),
                 QStringList({"index", "name", "trial", "label", "kind", "answer"}) + kSceneKeys);
        CompareScene(json, scene);
    }

    // Apart from index, kind and answer every number is printed with six decimals.
    void jsonKeepsSixDecimals() {
        CMolecule scene;
        BuildStandardTrial(83, scene);
        QString text = TrialJson(83, scene);
        // The three whole numbers go first, while the quoted keys that identify them are still
        // there. Removing the strings first would leave bare integers that fail the six-decimal
        // pattern.
        text.remove(QRegularExpression(QStringLiteral("\"(index|kind|answer)\": \\d+")));
        // Takes out every quoted string, keys included, so that digits in names or labels are not
        // taken for numbers. The second alternative steps over escaped characters, so an escaped
        // quote does not end the match early.
        text.remove(QRegularExpression(QStringLiteral("\"(?:[^\"\\\\]|\\\\.)*\"")));
        // Broader than the format allowed, on purpose of the check below: 1e-05 is caught whole
        // and then refused, where a narrow pattern would pick out acceptable pieces or skip it.
        const QRegularExpression number(QStringLiteral("[-+0-9.eE]+"));
        // Without a count, the loop would pass on a text in which nothing matched. Water gives 12
        // numbers for atoms, 9 for labels and 12 for rods, 33 in all.
        int count = 0;
        for (const QRegularExpressionMatch& match : number.globalMatch(text)) {
            QVERIFY2(QRegularExpression(QStringLiteral("^-?\\d+\\.\\d{6}$"))
                         .match(match.captured())
                         .hasMatch(),
                     qPrintable(match.captured()));
            ++count;
        }
        // Water: 3 atoms and 3 labels of 3 coordinates (+ radius), 2 white rods of 6.
        QCOMPARE(count, 3 * 4 + 3 * 3 + 2 * 6);
    }

    // The elements stand in the order of the molecule's element lists, hydrogen before carbon, and
    // not in the order of a formula. The last row has 10 H, 6 C and 2 Br, so 18 atoms and 21
    // pieces after splitting.
    void xyz_data() {
        QTest::addColumn<int>("trial");
        QTest::addColumn<QStringList>("elements");
        QTest::newRow("Water Angle") << 83 << QStringList{"H", "H", "O"};
        QTest::newRow("Hydrogen Cyanide Atom") << 61 << QStringList{"H", "C", "N"};
        QTest::newRow("Trans-1,3-dibromocyclohexane Atom")
            << 81 << QStringList{"H", "H", "H", "H", "H", "H", "H", "H",  "H",
                                 "H", "C", "C", "C", "C", "C", "C", "Br", "Br"};
    }
    void xyz() {
        QFETCH(int, trial);
        QFETCH(QStringList, elements);
        CMolecule scene;
        BuildStandardTrial(trial, scene);
        // Empty parts are kept here, so the final newline shows up as an empty last piece. Water's
        // 3 atoms thus give 6 pieces: count, comment, three atoms and the empty one.
        const QStringList lines = TrialXyz(scene).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), elements.size() + 3); // count, comment, atoms, final newline
        QCOMPARE(lines.at(0), QString::number(elements.size()));
        QCOMPARE(lines.at(1), QString::fromUtf16(Trial(trial).trialName));
        QVERIFY(lines.last().isEmpty());
        std::vector<const CAtom*> atoms;
        // Collects the atoms of the element lists but not those of m_listOtherAtoms. The rows must
        // therefore name trials whose atoms are all in these lists, since atoms[i] is read for
        // each expected element.
        for (int e = 0; e < CMolecule::kElementCount; ++e) {
            for (const auto& atom : scene.ElementList(e))
                atoms.push_back(atom.get());
        }
        for (int i = 0; i < elements.size(); ++i) {
            // Splitting at single spaces makes the separator part of the test: two spaces in a row
            // would give an empty fifth field and fail the count.
            const QStringList fields = lines.at(i + 2).split(QLatin1Char(' '));
            QCOMPARE(fields.size(), 4);
            QCOMPARE(fields.at(0), elements.at(i));
            const CPos& p = atoms[i]->m_pos;
            QVERIFY(std::abs(fields.at(1).toDouble() - p.x) < kPrinted);
            QVERIFY(std::abs(fields.at(2).toDouble() - p.y) < kPrinted);
            QVERIFY(std::abs(fields.at(3).toDouble() - p.z) < kPrinted);
        }
    }

    // Usage errors go to err with status 2 and leave out empty; everything else succeeds.
    void runStatus_data() {
        // The same kinds of usage error as in parseArguments, seen one level up, where they turn
        // into a status and a text on the right stream.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::newRow("help") << QStringList{"--help"} << 0;
        QTest::newRow("list") << QStringList{"--list"} << 0;
        QTest::newRow("json") << QStringList{"--json", "37"} << 0;
        QTest::newRow("xyz") << QStringList{"--xyz", "37"} << 0;
        QTest::newRow("nothing") << QStringList{} << 2;
        QTest::newRow("unknown option") << QStringList{"--frob"} << 2;
        QTest::newRow("index past the end") << QStringList{"--xyz", "85"} << 2;
        QTest::newRow("index not a number") << QStringList{"--json", "one"} << 2;
    }
    void runStatus() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        const SRun run = Run(args);
        QCOMPARE(run.status, status);
        // Tested in both directions: a failure must print nothing to out, and a success must print
        // something there and nothing to err.
        QCOMPARE(run.out.isEmpty(), status != 0);
        QCOMPARE(run.err.isEmpty(), status == 0);
    }

    // The options are listed by hand together with the argument names the help shows, so a new
    // option is checked only once it is added here.
    void helpNamesEveryOption() {
        const QString usage = Run({QStringLiteral("--help")}).out;
        for (const char* option :
             {"--list", "--json N", "--xyz N", "--deck FILE", "--check", "--help"})
            QVERIFY2(usage.contains(QLatin1String(option)), option);
    }

    // The check of a deck, run as a process: every row on the standard output; each row that
    // cannot be asked, named by file and line, on the standard error with status 2.
    void checkDeck_data() {
        // An empty deck stands for the teacher.csv fixture, and other contents are written to a
        // temporary file. DECK in the expected error text is replaced by the path, which is known
        // only when the test runs. The texts include RDKit's own messages and computed angles, so
        // a different RDKit may call for new expectations.
        QTest::addColumn<QByteArray>("deck");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QByteArray header = "name,structure,question,atoms,answer\n";
        // Aniline is doubtful yet can be asked, because the row carries the teacher's answer sp3.
        // The doubt is still printed, but it does not affect the status, which stays 0.
        QTest::newRow("every row can be asked")
            << QByteArray() << 0
            << QStringLiteral(
                   "line 2 (Carbon dioxide): angle 1 2 3: 180° (MMFF)\n"
                   "line 3 (Formaldehyde): hybridization 1: sp2 (MMFF)\n"
                   "line 4 (Ammonium): bonded_atoms 1: 4 (MMFF)\n"
                   "line 5 (Aniline N): hybridization 7: sp2 (MMFF), key sp3 (the key wins)\n"
                   "  doubt: RDKit calls N sp2, but its optimised geometry is sp3 (its bond "
                   "angles add up to 339.6°)\n"
                   "4 of 4 rows can be asked.\n")
            << QString();
        // The same aniline with its last field empty is refused. One refused row is enough for
        // status 2, even though the water row after it can be asked.
        QTest::newRow("a doubtful row without a key")
            << header + "Aniline N,c1ccccc1[NH2:7],hybridization,7,\n"
                        "Water,[H:1][O:2][H:3],angle,1 2 3,109\n"
            << 2
            << QStringLiteral(
                   "line 2 (Aniline N): hybridization 7: sp2 (MMFF)\n"
                   "  doubt: RDKit calls N sp2, but its optimised geometry is sp3 (its bond "
                   "angles add up to 339.6°)\n"
                   "  cannot be asked: it is doubtful and needs the teacher's answer\n"
                   "line 3 (Water): angle 1 2 3: 109° (MMFF), key agrees\n"
                   "1 of 2 rows can be asked.\n")
            << QStringLiteral("quellix-models: DECK: line 2 (Aniline N): it is doubtful and "
                              "needs the teacher's answer\n");
        // Two different failures: a structure that cannot be parsed, and a row that is read but
        // refused. The first still counts in the total, hence 0 of 2. Where a row has two reasons,
        // the standard output gives each its own line, while the standard error joins them with a
        // semicolon.
        QTest::newRow("a bad row and a refused one")
            << header + "Broken,C(C,bonded_atoms,1,\n"
                        "Sulfur hexafluoride,[S:1](F)(F)(F)(F)(F)F,bonded_atoms,1,\n"
            << 2
            << QStringLiteral(
                   "line 2 (Broken): error: RDKit cannot parse the SMILES 'C(C': SMILES Parse "
                   "Error: extra open parentheses for input: 'C(C'\n"
                   "line 3 (Sulfur hexafluoride): bonded_atoms 1: 6 (no 3D model)\n"
                   "  doubt: it is hypervalent (S with 6 electron domains): RDKit's labels and "
                   "geometry do not hold for it\n"
                   "  cannot be asked: there is no 3D model to show: RDKit finds no 3D embedding "
                   "for it\n"
                   "  cannot be asked: the answer 6 is not a button (1, 2, 3, 4)\n"
                   "0 of 2 rows can be asked.\n")
            << QStringLiteral("quellix-models: DECK: line 2 (Broken): RDKit cannot parse the "
                              "SMILES 'C(C': SMILES Parse Error: extra open parentheses for "
                              "input: 'C(C'\n"
                              "quellix-models: DECK: line 3 (Sulfur hexafluoride): there is no 3D "
                              "model to show: RDKit finds no 3D embedding for it; the answer 6 is "
                              "not a button (1, 2, 3, 4)\n");
        // The water row stands where the header should be and is not read as data, so the total is
        // 0. The message concerns the file as a whole and has no line number.
        QTest::newRow("no header")
            << QByteArray("Water,[OH2:1],bonded_atoms,1,\n") << 2
            << QStringLiteral("0 of 0 rows can be asked.\n")
            << QStringLiteral("quellix-models: DECK: the first line must be the header "
                              "name,structure,question,atoms,answer\n");
    }
    void checkDeck() {
        QFETCH(QByteArray, deck);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // The folder is deleted with its contents when the test returns, which is after the
        // process has been waited for.
        QTemporaryDir folder;
        QString path = QStringLiteral(QUELLIX_DECK_FIXTURES "/teacher.csv");
        if (!deck.isEmpty()) {
            path = folder.filePath(QStringLiteral("deck.csv"));
            // The file lives in this inner block so that its destructor closes it, and writes out
            // what is buffered, before the program is started on the same path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(deck);
        }
        QProcess process;
        process.start(QStringLiteral(QUELLIX_MODELS_PATH),
                      {QStringLiteral("--deck"), path, QStringLiteral("--check")});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), out);
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
                 QString(err).replace(QLatin1String("DECK"), path));
        QCOMPARE(process.exitCode(), status);
    }

    // An exported deck, run as a process: one JSON array of the rows that can be asked, each
    // with its question, the asked answer and the scene the drill would show.
    void deckJson_data() {
        // The element lists are in alphabetical order because the test sorts what it reads before
        // comparing. Carbon dioxide has 4 rods for two double bonds, and chloromethane has 4 for
        // four single ones.
        QTest::addColumn<QString>("deck");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("elements");
        QTest::addColumn<int>("rods"); // red and white together: one per unit of bond order
        QTest::newRow("carbon dioxide")
            << QStringLiteral("scenes.csv") << QStringLiteral("Carbon dioxide")
            << QStringLiteral("angle") << QStringLiteral("180°") << QStringList{"C", "O", "O"} << 4;
        QTest::newRow("chloromethane, an element beyond the five")
            << QStringLiteral("scenes.csv") << QStringLiteral("Chloromethane")
            << QStringLiteral("bonded_atoms") << QStringLiteral("1")
            << QStringList{"C", "Cl", "H", "H", "H"} << 4;
        QTest::newRow("dichloromethane")
            << QStringLiteral("scenes.csv") << QStringLiteral("Dichloromethane")
            << QStringLiteral("angle") << QStringLiteral("109°")
            << QStringList{"C", "Cl", "Cl", "H", "H"} << 4;
        // The 17 rods of aniline are 9 for the ring with its three double bonds, 1 for the bond to
        // nitrogen, 5 for the hydrogens on the ring and 2 for those on nitrogen.
        QTest::newRow("aniline from a MOL file, the key wins")
            << QStringLiteral("teacher.csv") << QStringLiteral("Aniline N")
            << QStringLiteral("hybridization") << QStringLiteral("sp3")
            << QStringList{"C", "C", "C", "C", "C", "C", "H", "H", "H", "H", "H", "H", "H", "N"}
            << 17;
    }
    void deckJson() {
        QFETCH(QString, deck);
        QFETCH(QString, name);
        QFETCH(QString, question);
        QFETCH(QString, answer);
        QFETCH(QStringList, elements);
        QFETCH(int, rods);
        const QString path = DeckFixture(deck);
        // The program runs only for the first row that needs this deck; later rows reuse the
        // result. The status is not compared here because scenes.csv holds doubtful rows, which
        // deckJsonLeavesOut expects to end in status 2.
        if (!m_exported.contains(path))
            m_exported.insert(path, RunProcess({"--deck", path, "--json"}));
        const SRun& run = m_exported[path];
        QJsonParseError error;
        const QJsonArray rows = QJsonDocument::fromJson(run.out.toUtf8(), &error).array();
        QCOMPARE(error.error, QJsonParseError::NoError);
        // The first six keys found belong to the first exported row and show the order in which a
        // row begins.
        QCOMPARE(TopLevelKeys(run.out).mid(0, 6),
                 QStringList({"line", "name", "kind", "question", "answer", "answerLabel"}));
        // Each row contributes 6 keys of its own and 5 of the scene, so the 4 rows of teacher.csv
        // must give 44. A key that is missing, extra or indented differently in any row changes
        // the total.
        QCOMPARE(TopLevelKeys(run.out).size(), rows.size() * (6 + kSceneKeys.size()));

        const auto found = std::find_if(rows.cbegin(), rows.cend(), [&](const QJsonValue& row) {
            return row.toObject().value(QLatin1String("name")).toString() == name;
        });
        // Must come before the iterator is used, since a row left out of the export would leave it
        // at the end.
        QVERIFY(found != rows.cend());
        const QJsonObject json = found->toObject();
        const int kind = json.value(QLatin1String("kind")).toInt();
        QCOMPARE(QuestionKind(kind).name, question);
        QCOMPARE(json.value(QLatin1String("question")).toString(), question);
        QCOMPARE(json.value(QLatin1String("answerLabel")).toString(), answer);
        // The export gives the answer twice, as an index and as a label. Looking the index up in
        // the answers of the row's kind shows that the two agree.
        QCOMPARE(QuestionKind(kind).answers.at(json.value(QLatin1String("answer")).toInt()),
                 answer);

        // Only which elements occur, and how often, is compared here; the order of the atoms is
        // left to CompareScene.
        QStringList written;
        for (const QJsonValue& atom : json.value(QLatin1String("atoms")).toArray())
            written << atom.toObject().value(QLatin1String("element")).toString();
        written.sort();
        QCOMPARE(written, elements);
        QCOMPARE(json.value(QLatin1String("rods")).toArray().size() +
                     json.value(QLatin1String("highlightRods")).toArray().size(),
                 rods);

        // The scene is modelled again in this process and must agree with the exported one to
        // within kPrinted, so the modelling has to give the same geometry on each run.
        CMolecule scene;
        QVERIFY(BuildRowScene(path, name, scene));
        CompareScene(json, scene);
    }

    // Each row left out of the export is named on the standard error, with status 2; what is
    // printed stays one JSON array, and every row is either in it or named.
    void deckJsonLeavesOut_data() {
        // Either a fixture is named or the deck's bytes are given. The named texts leave out the
        // program name and the path, which the test puts in front. An empty list means that every
        // row is exported and the status is 0.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QByteArray>("deck"); // where there is no fixture
        QTest::addColumn<QStringList>("named");
        const QByteArray header = "name,structure,question,atoms,answer\n";
        QTest::newRow("every row exported")
            << QStringLiteral("teacher.csv") << QByteArray() << QStringList();
        QTest::newRow("doubtful rows without a key")
            << QStringLiteral("scenes.csv") << QByteArray()
            << QStringList{"line 8 (Hydrogen sulfide): it is doubtful and needs the teacher's "
                           "answer",
                           "line 12 (Thiophene): it is doubtful and needs the teacher's answer",
                           "line 17 (Thiophene angle): it is doubtful and needs the teacher's "
                           "answer"};
        QTest::newRow("a bad row, a refused one and one the scene cannot draw")
            << QString()
            << header + "Water,[H:1][O:2][H:3],angle,1 2 3,\n"
                        "Broken,C(C,bonded_atoms,1,\n"
                        "Sulfur hexafluoride,[S:1](F)(F)(F)(F)(F)F,bonded_atoms,1,\n"
                        "Tin chloride,[Cl:1][Sn](Cl)(Cl)Cl,bonded_atoms,1,\n"
            << QStringList{"line 3 (Broken): RDKit cannot parse the SMILES 'C(C': SMILES Parse "
                           "Error: extra open parentheses for input: 'C(C'",
                           "line 4 (Sulfur hexafluoride): there is no 3D model to show: RDKit "
                           "finds no 3D embedding for it; the answer 6 is not a button (1, 2, 3, "
                           "4)",
                           "line 5 (Tin chloride): the scene cannot draw element 50"};
        QTest::newRow("no header")
            << QString() << QByteArray("Water,[OH2:1],bonded_atoms,1,\n")
            << QStringList{
                   "the first line must be the header name,structure,question,atoms,answer"};
    }
    void deckJsonLeavesOut() {
        QFETCH(QString, fixture);
        QFETCH(QByteArray, deck);
        QFETCH(QStringList, named);
        QTemporaryDir folder;
        QString path = DeckFixture(fixture);
        if (fixture.isEmpty()) {
            path = folder.filePath(QStringLiteral("deck.csv"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(deck);
        }
        const SRun run = RunProcess({"--deck", path, "--json"});
        // Any message at all means status 2, even when other rows were exported successfully.
        QCOMPARE(run.status, named.isEmpty() ? 0 : 2);
        QStringList expected;
        for (const QString& line : named)
            expected << QStringLiteral("quellix-models: %1: %2\n").arg(path, line);
        // The whole error text is compared, so the messages must come in the order of the deck,
        // and nothing else may be printed among them.
        QCOMPARE(run.err, expected.join(QString()));

        QJsonParseError error;
        // Parsed even when rows were refused: the standard output has to remain valid JSON, with
        // an empty array if nothing could be exported.
        const QJsonArray rows = QJsonDocument::fromJson(run.out.toUtf8(), &error).array();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QList<int> lines;
        for (const QJsonValue& row : rows)
            lines << row.toObject().value(QLatin1String("line")).toInt();
        // Picks the line number out of a message. The message about a missing header does not
        // begin this way and so adds no number.
        static const QRegularExpression namedLine(QStringLiteral("^line (\\d+) "));
        for (const QString& line : named) {
            const QRegularExpressionMatch match = namedLine.match(line);
            if (match.hasMatch())
                lines << match.captured(1).toInt();
        }
        // Exported and named lines are put together and sorted, so they can be compared with the
        // deck read directly. As lists keep duplicates, a row that is both exported and named
        // fails, just like one that is neither. The deck with tin chloride gives 2 from the export
        // and 3, 4, 5 from the messages.
        std::sort(lines.begin(), lines.end());
        const SDeckFile read = ReadDeckFile(path);
        QList<int> every;
        for (const SDeckRow& row : read.rows)
            every << row.line;
        for (const SDeckError& rowError : read.errors) {
            // Errors about the file as a whole carry no positive line number and stand for no row,
            // so they are left out, matching the messages that namedLine does not match.
            if (rowError.line > 0)
                every << rowError.line;
        }
        std::sort(every.begin(), every.end());
        QCOMPARE(lines, every);
    }

    // Only the beginning of the message is compared, because the reason after the colon may differ
    // between systems.
    void checkDeckThatCannotBeRead() {
        QProcess process;
        process.start(QStringLiteral(QUELLIX_MODELS_PATH),
                      {QStringLiteral("--deck"), QStringLiteral("/nonexistent/deck.csv"),
                       QStringLiteral("--check")});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 2);
        QVERIFY(QString::fromUtf8(process.readAllStandardError())
                    .startsWith(
                        QLatin1String("quellix-models: /nonexistent/deck.csv: cannot read it: ")));
    }

    // The program built in this tree, run as a process.
    void binary_data() {
        // A line count of -1 means that the number of lines is not checked. In the rows with
        // status 2, the first line and the count are unused, since the test returns once it has
        // checked the error output.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<int>("lines");
        QTest::newRow("help") << QStringList{"--help"} << 0
                              << QStringLiteral("Usage: quellix-models OPTION") << -1;
        QTest::newRow("list") << QStringList{"--list"} << 0
                              << QStringLiteral("0\t3,4-dimethyl-1-pentene - Angle\t0\t2\t120°")
                              << 85;
        // Five lines for water: the atom count, the comment and three atoms. The empty piece after
        // the final newline is dropped here, unlike in the test of TrialXyz.
        QTest::newRow("xyz") << QStringList{"--xyz", "83"} << 0 << QStringLiteral("3") << 5;
        QTest::newRow("json") << QStringList{"--json", "83"} << 0 << QStringLiteral("{") << -1;
        QTest::newRow("nothing") << QStringList{} << 2 << QString() << 0;
        QTest::newRow("unknown option") << QStringList{"--frob"} << 2 << QString() << 0;
        QTest::newRow("json without index") << QStringList{"--json"} << 2 << QString() << 0;
        QTest::newRow("index past the end") << QStringList{"--json", "85"} << 2 << QString() << 0;
        QTest::newRow("negative index") << QStringList{"--xyz", "-1"} << 2 << QString() << 0;
        QTest::newRow("index not a number") << QStringList{"--xyz", "x"} << 2 << QString() << 0;
        QTest::newRow("deck without check")
            << QStringList{"--deck", "a.csv"} << 2 << QString() << 0;
        QTest::newRow("deck json without a deck file")
            << QStringList{"--deck", "--json"} << 2 << QString() << 0;
    }
    void binary() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, firstLine);
        QFETCH(int, lines);
        QProcess process;
        process.start(QStringLiteral(QUELLIX_MODELS_PATH), args);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), status);
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        const QString err = QString::fromUtf8(process.readAllStandardError());
        // A usage error must leave the standard output empty, so that a caller who redirects it to
        // a file does not get half a result.
        if (status != 0) {
            QVERIFY(out.isEmpty());
            QVERIFY(err.startsWith(QLatin1String("quellix-models: ")));
            return;
        }
        QVERIFY(err.isEmpty());
        const QStringList outLines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // value(0) gives an empty string when there are no lines, so missing output shows up as a
        // failed comparison and not as an access out of range.
        QCOMPARE(outLines.value(0), firstLine);
        if (lines >= 0)
            QCOMPARE(outLines.size(), lines);
    }

    // The bytes go to the parser undecoded. It expects UTF-8, so this also covers the encoding the
    // program writes, which a comparison of strings inside this process would not.
    void binaryJsonParses() {
        QProcess process;
        process.start(QStringLiteral(QUELLIX_MODELS_PATH),
                      {QStringLiteral("--json"), QStringLiteral("83")});
        QVERIFY(process.waitForFinished(60000));
        QJsonParseError error;
        const QJsonObject json =
            QJsonDocument::fromJson(process.readAllStandardOutput(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(json.value(QLatin1String("trial")).toString(), QStringLiteral("Water Angle"));
        QCOMPARE(json.value(QLatin1String("atoms")).toArray().size(), 3);
    }

private:
    // Keyed by the full path. It lasts from row to row because Qt Test uses one test object for
    // the whole run; a run that failed is kept as well and is not tried again.
    QHash<QString, SRun> m_exported; // the export of each deck fixture, run once
};

// Creates a QCoreApplication, so the tests need no display. The include that follows is required
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestQuellixModels)
#include "tst_quellixmodels.moc"
