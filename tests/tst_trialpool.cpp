// The pool the drill draws from, as the command line's --trials, --questions and --molecules
// shape it: each filter alone, their intersection, and each mistake with the text that names it.

#include "FakeCatalogue.h"
#include "TrialIndex.h"
#include "common/Language.h"
#include "drill/TrialPool.h"
#include "trials/TableCatalogue.h"

#include <QtTest>

#include <optional>

namespace {

using Pool = std::vector<int>;
using Filter = std::optional<QString>;

// The trials asking one kind: 0 angle, 1 bonded atoms, 2 hybridization.
Pool OfKind(int kind, int first = 0, int last = kTrialCount - 1) {
    // Both bounds are inclusive, and the walk goes upwards, so the result is already in ascending
    // order. The tests compare vectors element by element, so that order matters.
    Pool trials;
    for (int i = first; i <= last; ++i) {
        if (Trial(i).kind == kind)
            trials.push_back(i);
    }
    return trials;
}

// Looks trials up by name so a row needn't spell out indexes. The sort lets a row list names in
// any order: Water's trials are 83 and 84 and Methane's start at 66, yet a row below names Water
// first.
Pool Named(std::initializer_list<const char*> names) {
    Pool trials;
    for (const char* name : names)
        trials.push_back(TrialIndex(name));
    std::sort(trials.begin(), trials.end());
    return trials;
}

} // namespace

// Qt Test carries each column's value through the meta-type system, so these two types must be
// declared to it before addColumn and QFETCH use them.
Q_DECLARE_METATYPE(Filter)
Q_DECLARE_METATYPE(Pool)

class TestTrialPool : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after every row, pass or fail. The installed language outlives a row, so
    // without the reset a German row would leave the later English texts and names to be matched
    // in German.
    void cleanup() { InstallLanguage(QStringLiteral("en")); }

    void pool_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<Filter>("trials");
        QTest::addColumn<Filter>("questions");
        QTest::addColumn<Filter>("molecules");
        QTest::addColumn<Pool>("pool");

        const QString en = QStringLiteral("en");
        // An empty optional stands for an option that was not given. That differs from Filter(""),
        // an option given with nothing in it, which is a mistake.
        const Filter none;
        // With no filter at all the pool is 0-45, not the whole catalogue; "all" has to be asked
        // for, as a row below does.
        QTest::newRow("no filter: trials 0-45") << en << none << none << none << TrialSpan(0, 45);
        QTest::newRow("one index") << en << Filter("83") << none << none << Pool{83};
        // Entries are joined, sorted and stripped of duplicates: 40-44 and 42-46 merge into 40-46,
        // and 1 already lies in 0-2. A space after a comma is allowed.
        QTest::newRow("indexes, ranges and overlaps, unordered")
            << en << Filter("83, 40-44,0-2,1,42-46") << none << none
            << Pool{0, 1, 2, 40, 41, 42, 43, 44, 45, 46, 83};
        QTest::newRow("a range of one") << en << Filter("84-84") << none << none << Pool{84};
        QTest::newRow("all") << en << Filter("all") << none << none << TrialSpan(0, 84);
        // A kind or a molecule given without --trials searches every trial, not just the default
        // 0-45, so trials above 45 are expected here too.
        QTest::newRow("a kind starts from all 85")
            << en << none << Filter("angle") << none << OfKind(0);
        Pool atomsAndHybridization = OfKind(1);
        for (const int trial : OfKind(2))
            atomsAndHybridization.push_back(trial);
        // The second kind was appended after the first, while the pool comes back in index order
        // whatever kinds were asked for.
        std::sort(atomsAndHybridization.begin(), atomsAndHybridization.end());
        QTest::newRow("two kinds")
            << en << none << Filter("bonded_atoms,hybridization") << none << atomsAndHybridization;
        QTest::newRow("molecules in English, in any case")
            << en << none << none << Filter("water,METHANE, Acetic acid")
            << Named({"Water Angle", "Water Atom", "Methane Angle", "Methane Atom",
                      "Methane Hybridization", "Acetic Acid Angle A", "Acetic Acid Angle B",
                      "Acetic Acid Angle C", "Acetic Acid Atom", "Acetic Acid Hybridization A",
                      "Acetic Acid Hybridization B"});
        // A plain split at commas would give "3", "4-dimethyl-1-pentene" and "Water". The name has
        // to be recognized whole: it brings trials 0-3, and Water brings 83 and 84.
        QTest::newRow("names with commas of their own")
            << en << none << none << Filter("3,4-dimethyl-1-pentene,Water")
            << Pool{0, 1, 2, 3, 83, 84};
        QTest::newRow("a name shared by two models")
            << en << none << none << Filter("Acetone") << TrialSpan(10, 15);
        QTest::newRow("molecules in German")
            << QStringLiteral("de") << none << none << Filter("wasser,3,4-Dimethylpent-1-en")
            << Pool{0, 1, 2, 3, 83, 84};
        // English names stay valid under another language. The reverse does not hold: "Wasser" is
        // unknown while English is installed.
        QTest::newRow("English names while German is spoken")
            << QStringLiteral("de") << none << none << Filter("Water") << Pool{83, 84};
        QTest::newRow("trials and a kind")
            << en << Filter("46-84") << Filter("angle") << none << OfKind(0, 46, 84);
        // Methane has trials 66-68 and Water 83-84, but only 68 among them asks for hybridization.
        QTest::newRow("a kind and molecules")
            << en << none << Filter("hybridization") << Filter("Methane,Water") << Pool{68};
        // From Methane's 66-68 and Water's 83-84, the kinds drop 68 and the range 0-70 drops 83
        // and 84, which leaves 66 and 67.
        QTest::newRow("all three") << en << Filter("0-70") << Filter("angle,bonded_atoms")
                                   << Filter("Methane,Water") << Pool{66, 67};
    }

    void pool() {
        QFETCH(QString, language);
        QFETCH(Filter, trials);
        QFETCH(Filter, questions);
        QFETCH(Filter, molecules);
        QFETCH(Pool, pool);
        // The language must be in place before the pool is made, since molecule names are matched
        // against it.
        InstallLanguage(language);
        const STrialPool made = MakeTrialPool({trials, questions, molecules}, BuiltInTrials());
        // Checked before the trials, so that an unexpected mistake shows its text instead of just
        // a differing pool.
        QCOMPARE(made.error, QString());
        QCOMPARE(made.trials, pool);
    }

    void mistake_data() {
        QTest::addColumn<Filter>("trials");
        QTest::addColumn<Filter>("questions");
        QTest::addColumn<Filter>("molecules");
        QTest::addColumn<QString>("error");

        const Filter none;
        // The placeholder takes the offending entry alone, not the whole list: "1,two" is reported
        // as 'two'.
        const QString notIndex =
            QStringLiteral("'%1' in --trials is neither a trial index nor a range such as 0-45.");
        QTest::newRow("index out of range") << Filter("0-45,85") << none << none
                                            << "There is no trial 85: the trials run from 0 to 84.";
        // The start, 80, is valid, so the text names the end that is not.
        QTest::newRow("range ending out of range")
            << Filter("80-90") << none << none
            << "There is no trial 90: the trials run from 0 to 84.";
        QTest::newRow("negative index") << Filter("-1") << none << none << notIndex.arg("-1");
        QTest::newRow("not a number") << Filter("1,two") << none << none << notIndex.arg("two");
        QTest::newRow("open range") << Filter("5-") << none << none << notIndex.arg("5-");
        QTest::newRow("empty entry") << Filter("1,,2") << none << none << notIndex.arg("");
        // An empty list counts as one empty entry and fails, rather than falling back to the
        // default pool.
        QTest::newRow("empty list") << Filter("") << none << none << notIndex.arg("");
        QTest::newRow("backward range")
            << Filter("45-0") << none << none << "The range 45-0 in --trials runs backwards.";
        QTest::newRow("unknown kind")
            << none << Filter("angle,bonds") << none
            << "Unknown question kind 'bonds' in --questions. The kinds are angle, bonded_atoms, "
               "hybridization.";
        // Kinds must match in case, unlike molecule names.
        QTest::newRow("a kind in another case")
            << none << Filter("Angle") << none
            << "Unknown question kind 'Angle' in --questions. The kinds are angle, bonded_atoms, "
               "hybridization.";
        // Each filter is valid alone; only their intersection is empty. The text repeats just the
        // options given, so --molecules does not appear.
        QTest::newRow("empty pool")
            << Filter("83-84") << Filter("hybridization") << none
            << "No trial matches all of --trials 83-84 --questions hybridization: the pool is "
               "empty.";
        QTest::newRow("empty pool of molecules and a kind")
            << none << Filter("hybridization") << Filter("Water")
            << "No trial matches all of --questions hybridization --molecules Water: the pool is "
               "empty.";
    }

    void mistake() {
        QFETCH(Filter, trials);
        QFETCH(Filter, questions);
        QFETCH(Filter, molecules);
        QFETCH(QString, error);
        const STrialPool made = MakeTrialPool({trials, questions, molecules}, BuiltInTrials());
        QCOMPARE(made.error, error);
        // A mistake never comes with a partial pool, even when other entries were valid, as in
        // "0-45,85".
        QVERIFY(made.trials.empty());
    }

    // The mistake names the molecule not found, whatever comes around it, and lists the names.
    void unknownMolecule_data() {
        QTest::addColumn<QString>("molecules");
        QTest::addColumn<QString>("unknown");
        QTest::newRow("alone") << "Unobtainium"
                               << "Unobtainium";
        // The valid name's own commas must not shift the blame: the text has to quote "Watter",
        // not "3".
        QTest::newRow("after a name with commas") << "3,4-dimethyl-1-pentene,Watter"
                                                  << "Watter";
        // A molecule must be named in full; the beginning of "Acetic Acid" is not enough.
        QTest::newRow("part of a name") << "Acetic"
                                        << "Acetic";
        QTest::newRow("a German name while English is spoken") << "Wasser"
                                                               << "Wasser";
    }

    void unknownMolecule() {
        QFETCH(QString, molecules);
        QFETCH(QString, unknown);
        const STrialPool made =
            MakeTrialPool({std::nullopt, std::nullopt, molecules}, BuiltInTrials());
        QVERIFY(made.trials.empty());
        // Only the start is compared, because the full list of molecules follows it. The whole
        // text is printed on failure.
        QVERIFY2(made.error.startsWith(
                     QStringLiteral("Unknown molecule '%1' in --molecules. The molecules are ")
                         .arg(unknown)),
                 qPrintable(made.error));
        QVERIFY(made.error.contains(QStringLiteral("Acetic Acid, ")));
        QVERIFY(made.error.contains(QStringLiteral("3,4-dimethyl-1-pentene")));
    }

    // Another catalogue's trials: all of them without filters, and the filters, the ranges and
    // the names in the mistakes are its own.
    void poolOfAnotherCatalogue_data() {
        QTest::addColumn<Filter>("trials");
        QTest::addColumn<Filter>("questions");
        QTest::addColumn<Filter>("molecules");
        QTest::addColumn<Pool>("pool");
        QTest::addColumn<QString>("error");
        const Filter none;
        // This catalogue has three trials, and without filters all of them are in the pool.
        QTest::newRow("no filter") << none << none << none << Pool{0, 1, 2} << QString();
        QTest::newRow("all") << Filter("all") << none << none << Pool{0, 1, 2} << QString();
        QTest::newRow("a kind") << none << Filter("hybridization") << none << Pool{2} << QString();
        QTest::newRow("a molecule") << none << none << Filter("ozone") << Pool{0, 1} << QString();
        // Index 3 exists among the built-in trials, so this fails only if the limit is taken from
        // the catalogue passed in.
        QTest::newRow("beyond the last") << Filter("0-3") << none << none << Pool{}
                                         << "There is no trial 3: the trials run from 0 to 2.";
        QTest::newRow("a built-in molecule")
            << none << none << Filter("Water") << Pool{}
            << "Unknown molecule 'Water' in --molecules. The molecules are Ozone, Silane.";
    }
    void poolOfAnotherCatalogue() {
        QFETCH(Filter, trials);
        QFETCH(Filter, questions);
        QFETCH(Filter, molecules);
        QFETCH(Pool, pool);
        QFETCH(QString, error);
        InstallLanguage(QStringLiteral("en"));
        const STrialPool made = MakeTrialPool({trials, questions, molecules}, SmallDeck());
        QCOMPARE(made.error, error);
        QCOMPARE(made.trials, pool);
    }
};

// Runs the tests with a core application, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestTrialPool)
#include "tst_trialpool.moc"
