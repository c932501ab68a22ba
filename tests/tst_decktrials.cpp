// A deck given to the drill: its trials and the pool the filters leave, or the complaints that
// stop the drill, each naming the program, the deck and the row.

#include "deck/DeckTrials.h"

#include <QtTest>

#include <optional>

namespace {

using Pool = std::vector<int>;
using Filter = std::optional<QString>;

// The macro is joined to "/" while compiling, so the build has to define it as a string literal
// naming the folder of the fixture decks.
QString Fixture(const char* name) {
    return QStringLiteral(QUELLIX_DECK_FIXTURES "/") + QString::fromUtf8(name);
}

} // namespace

// Lets addColumn and QFETCH carry an optional string, in which an unset value means no filter at
// all.
Q_DECLARE_METATYPE(Filter)

class TestDeckTrials : public QObject {
    Q_OBJECT

private slots:
    // The rows check each filter alone and then the two together: "angle" leaves trials 0 and 2,
    // "Water" leaves 0 and 1, so both leave only what they share, trial 0.
    void askableDeck_data() {
        QTest::addColumn<Filter>("questions");
        QTest::addColumn<Filter>("molecules");
        QTest::addColumn<Pool>("pool");
        const Filter none;
        QTest::newRow("every row") << none << none << Pool{0, 1, 2, 3};
        QTest::newRow("a kind") << Filter("angle") << none << Pool{0, 2};
        QTest::newRow("a molecule") << none << Filter("Water") << Pool{0, 1};
        QTest::newRow("both") << Filter("angle") << Filter("Water") << Pool{0};
    }
    void askableDeck() {
        QFETCH(Filter, questions);
        QFETCH(Filter, molecules);
        QFETCH(Pool, pool);
        const SDeckTrials loaded = LoadDeckTrials(QStringLiteral("quellix"), Fixture("askable.csv"),
                                                  {std::nullopt, questions, molecules});
        QCOMPARE(loaded.complaints, QString());
        QVERIFY(loaded.trials);
        // The filters narrow the pool and not the trials: the count is still 4 when the pool holds
        // a single index, so pool entries stay valid as indices into the whole deck.
        QCOMPARE(loaded.trials->Count(), 4);
        QCOMPARE(loaded.pool, pool);
    }

    // Nothing is drilled: the complaints say why, line by line.
    void deckRefused_data() {
        QTest::addColumn<QString>("deck");
        QTest::addColumn<Filter>("molecules");
        QTest::addColumn<QString>("complaint"); // the start of the one line
        const QString bad = Fixture("catalogue.csv");
        QTest::newRow("a row that cannot be asked")
            << bad << Filter() << QStringLiteral("quellix: %1: line 8 (Broken): ").arg(bad);
        const QString missing = Fixture("no-such-deck.csv");
        QTest::newRow("no such file")
            << missing << Filter() << QStringLiteral("quellix: %1: cannot read it: ").arg(missing);
        // This deck loads in the other test, so the complaint can come only from the filter. Water
        // has two rows there but is listed once.
        QTest::newRow("a molecule not in the deck")
            << Fixture("askable.csv") << Filter("Methane")
            << QStringLiteral("quellix: Unknown molecule 'Methane' in --molecules. The molecules "
                              "are Water, Carbon dioxide, Ethene.");
    }
    void deckRefused() {
        QFETCH(QString, deck);
        QFETCH(Filter, molecules);
        QFETCH(QString, complaint);
        const SDeckTrials loaded = LoadDeckTrials(QStringLiteral("quellix"), deck,
                                                  {std::nullopt, std::nullopt, molecules});
        QVERIFY(!loaded.trials);
        QVERIFY(loaded.pool.empty());
        // Only the start is compared, which leaves open the reason given after the last colon.
        QVERIFY2(loaded.complaints.startsWith(complaint), qPrintable(loaded.complaints));
        // One newline, and that at the very end, means exactly one complete line.
        QCOMPARE(loaded.complaints.count(QLatin1Char('\n')), 1);
        QVERIFY(loaded.complaints.endsWith(QLatin1Char('\n')));
    }
};

QTEST_GUILESS_MAIN(TestDeckTrials)
#include "tst_decktrials.moc"
