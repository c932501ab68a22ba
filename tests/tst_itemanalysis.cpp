#include "drill/Scoring.h"
#include "report/ClassReport.h"
#include "report/ResultsMerge.h"
#include "results/ResultsSchema.h"
#include "trials/TableCatalogue.h"
#include "trials/TrialTable.h"

#include <QtTest>

#include <cmath>

namespace {

struct SAnswerGiven {
    const char* trialName;
    int chosen; // the button, 0 to 3
    double seconds = 1.0;
};

// A small class, worked out by hand. One lesson on 2 March 2026, the students written Eve first
// so that the merge numbers them against their names' order:
//   Water Angle (109°, the second of 90° 109° 120° 180°): Ann, Ben and Cem right in 2, 3, 4 s,
//     Dia 90° in 6 s, Eve 120° in 9 s: 3 of 5 right, median 4 s.
//   Ammonia Atom: all five right.
//   Methane Hybridization (sp3): Ann and Ben right, Cem sp2, Dia sp; met by four students only.
//   Ethylene Angle (120°): Ann 120° 120° 120°, Ben and Cem 120° 120° 90°, Dia 120° 90° 109°,
//     Eve 90° 90° 180° 90°: 8 of 16 right; 90° 6 times, 109° once, 180° once.
// Right in all: Ann 6 of 6, Ben 5, Cem 4, Dia 2 (33 %), Eve 1 (17 %).
// Gus answers only Methane Atom ("4"), ten a lesson on 9 to 14 March, right 9 9 8 8 6 6 and "3"
// otherwise: 46 of 60 (77 %).
QList<SResultsRow> ClassRows() {
    QList<SResultsRow> rows;
    const auto lesson = [&rows](const char* student, QDate day,
                                const QList<SAnswerGiven>& answers) {
        const QDateTime start(day, QTime(9, 0), QTimeZone(3600));
        int number = 0;
        for (const SAnswerGiven& given : answers) {
            ++number;
            rows << MakeResultsRow(IsoTimeWithOffset(start), QString::fromUtf8(student), number,
                                   start.addSecs(number * 10),
                                   ScoreAnswer(BuiltInTrials(),
                                               FindTrial(QString::fromUtf8(given.trialName)),
                                               given.chosen, given.seconds));
        }
    };
    const QDate day(2026, 3, 2);
    const char* water = "Water Angle";
    const char* ammonia = "Ammonia Atom";
    const char* methane = "Methane Hybridization";
    const char* ethylene = "Ethylene Angle";
    lesson(
        "Eve", day,
        {{water, 2, 9}, {ammonia, 2}, {ethylene, 0}, {ethylene, 0}, {ethylene, 3}, {ethylene, 0}});
    lesson(
        "Dia", day,
        {{water, 0, 6}, {ammonia, 2}, {methane, 2}, {ethylene, 2}, {ethylene, 0}, {ethylene, 1}});
    lesson(
        "Cem", day,
        {{water, 1, 4}, {ammonia, 2}, {methane, 1}, {ethylene, 2}, {ethylene, 2}, {ethylene, 0}});
    lesson(
        "Ben", day,
        {{water, 1, 3}, {ammonia, 2}, {methane, 0}, {ethylene, 2}, {ethylene, 2}, {ethylene, 0}});
    lesson(
        "Ann", day,
        {{water, 1, 2}, {ammonia, 2}, {methane, 0}, {ethylene, 2}, {ethylene, 2}, {ethylene, 2}});
    // Gus's lessons written the last first: his lessons count in the order they started.
    const int gusRight[] = {9, 9, 8, 8, 6, 6};
    for (int i = 5; i >= 0; --i) {
        QList<SAnswerGiven> answers;
        for (int answer = 0; answer < 10; ++answer)
            answers << SAnswerGiven{"Methane Atom", answer < gusRight[i] ? 3 : 2};
        lesson("Gus", QDate(2026, 3, 9 + i), answers);
    }
    return rows;
}

SClassReport Report(const SReportFilter& filter = {}) {
    CResultsMerge merge;
    merge.Add(QStringLiteral("4b.csv"), SResultsContent{{}, ClassRows(), {}, {}});
    return BuildClassReport(merge.Result(), filter);
}

const SItemReport& Item(const SClassReport& report, const QString& trialName) {
    const auto item =
        std::find_if(report.items.cbegin(), report.items.cend(), [&](const SItemReport& candidate) {
            return candidate.trialName == trialName;
        });
    if (item == report.items.cend())
        qFatal("no item %s", qPrintable(trialName));
    return *item;
}

// "label count × percent %", the right one starred, and who chose a wrong one.
QStringList Answers(const SItemReport& item) {
    QStringList answers;
    for (const SItemAnswer& answer : item.answers)
        answers << QStringLiteral("%1%2 %3 × %4 % %5")
                       .arg(answer.label, answer.correct ? QStringLiteral("*") : QString())
                       .arg(answer.count)
                       .arg(answer.percent)
                       .arg(answer.students.join(QLatin1Char(',')));
    return answers;
}

QStringList HelpNames(const SClassReport& report) {
    QStringList names;
    for (const SStudentHelp& help : report.needingHelp)
        names << help.name;
    return names;
}

} // namespace

class TestItemAnalysis : public QObject {
    Q_OBJECT

    const SClassReport m_report = Report();

private slots:
    // Every trial answered, the lowest share right first; a tie by the trial's name.
    void facility() {
        QStringList items;
        for (const SItemReport& item : m_report.items)
            items << QStringLiteral("%1 %2/%3")
                         .arg(item.trialName)
                         .arg(item.facility.correct)
                         .arg(item.facility.answers);
        QCOMPARE(items, (QStringList{"Ethylene Angle 8/16", "Methane Hybridization 2/4",
                                     "Water Angle 3/5", "Methane Atom 46/60", "Ammonia Atom 5/5"}));
        const SItemReport& water = Item(m_report, QStringLiteral("Water Angle"));
        QCOMPARE(water.trial, FindTrial(QStringLiteral("Water Angle")));
        QCOMPARE(water.question, QStringLiteral("angle"));
        QCOMPARE(water.correctAnswer, QStringLiteral("109°"));
        QCOMPARE(water.facility.Percent(), 60);
        QCOMPARE(water.facility.medianSeconds, 4.0);
    }

    // Water Angle, each student's share right on it against that on their five other answers:
    //   Ann 1 and 5/5, Ben 1 and 4/5, Cem 1 and 3/5, Dia 0 and 2/5, Eve 0 and 1/5.
    // Means 0.6 and 0.6; deviations 0.4 0.4 0.4 -0.6 -0.6 and 0.4 0.2 0 -0.2 -0.4;
    // products summed 0.6, squares 1.2 and 0.4: r = 0.6 / sqrt(0.48) = sqrt(3) / 2.
    // Counting Water Angle among the others would give 6/6 5/6 4/6 2/6 1/6 and r = 0.924.
    void discrimination() {
        const SItemReport& water = Item(m_report, QStringLiteral("Water Angle"));
        QCOMPARE(water.discriminationStudents, 5);
        QVERIFY(water.discrimination);
        QCOMPARE(*water.discrimination, std::sqrt(3.0) / 2);
    }

    void noDiscrimination_data() {
        QTest::addColumn<QString>("trialName");
        QTest::addColumn<int>("students");
        QTest::newRow("all right") << "Ammonia Atom" << 5;
        QTest::newRow("four students") << "Methane Hybridization" << 4;
        QTest::newRow("a student with nothing else to compare") << "Methane Atom" << 0;
    }

    void noDiscrimination() {
        QFETCH(QString, trialName);
        const SItemReport& item = Item(m_report, trialName);
        QTEST(item.discriminationStudents, "students");
        QVERIFY(!item.discrimination);
    }

    // Whole products decide, not rounded percents: 34.9 % is hard though it shows as 35 %.
    void flags_data() {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("answers");
        QTest::addColumn<double>("discrimination"); // NaN for none
        QTest::addColumn<int>("flags");
        const double none = std::nan("");
        QTest::newRow("35 % is not hard") << 7 << 20 << 0.5 << 0;
        QTest::newRow("34.9 % is") << 349 << 1000 << 0.5 << int(kItemHard);
        QTest::newRow("95 % is not easy") << 19 << 20 << 0.5 << 0;
        QTest::newRow("95.1 % is") << 951 << 1000 << 0.5 << int(kItemEasy);
        QTest::newRow("all right") << 5 << 5 << none << int(kItemEasy);
        QTest::newRow("0.15 tells apart well enough") << 1 << 2 << 0.15 << 0;
        QTest::newRow("0.149 needs a look") << 1 << 2 << 0.149 << int(kItemWeakDiscrimination);
        QTest::newRow("a negative one too") << 1 << 2 << -0.4 << int(kItemWeakDiscrimination);
        QTest::newRow("none known: no look asked") << 1 << 2 << none << 0;
        QTest::newRow("hard and needing a look")
            << 1 << 10 << 0.0 << int(kItemHard | kItemWeakDiscrimination);
    }

    void flags() {
        QFETCH(int, correct);
        QFETCH(int, answers);
        QFETCH(double, discrimination);
        const std::optional<double> index =
            std::isnan(discrimination) ? std::nullopt : std::optional(discrimination);
        QTEST(int(ItemFlags(SAccuracy{answers, correct, 1.0}, index)), "flags");
    }

    void flagsOnTheItems() {
        QCOMPARE(int(Item(m_report, QStringLiteral("Ammonia Atom")).flags), int(kItemEasy));
        QCOMPARE(int(Item(m_report, QStringLiteral("Water Angle")).flags), 0);
    }

    // All four answers, those never chosen too; who chose a wrong one at least once, by name.
    void answers_data() {
        QTest::addColumn<QString>("trialName");
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("Water Angle") << "Water Angle"
                                     << QStringList{"90° 1 × 20 % Dia", "109°* 3 × 60 % ",
                                                    "120° 1 × 20 % Eve", "180° 0 × 0 % "};
        QTest::newRow("Ethylene Angle")
            << "Ethylene Angle"
            << QStringList{"90° 6 × 38 % Ben,Cem,Dia,Eve", "109° 1 × 6 % Dia", "120°* 8 × 50 % ",
                           "180° 1 × 6 % Eve"};
        QTest::newRow("Methane Hybridization")
            << "Methane Hybridization"
            << QStringList{"sp3* 2 × 50 % ", "sp2 1 × 25 % Cem", "sp 1 × 25 % Dia", "p 0 × 0 % "};
    }

    void answers() {
        QFETCH(QString, trialName);
        QTEST(Answers(Item(m_report, trialName)), "answers");
    }

    void needingHelp() {
        QCOMPARE(HelpNames(m_report), (QStringList{"Dia", "Eve", "Gus"}));
        const SStudentHelp& dia = m_report.needingHelp.at(0);
        QCOMPARE(int(dia.reasons), int(kHelpLowAccuracy));
        QCOMPARE(dia.total.Percent(), 33);
        QCOMPARE(dia.weakestKind.name, QStringLiteral("hybridization")); // 0 of 1; angle 1 of 4
        QCOMPARE(dia.firstLessons.lessons, 0);
        QCOMPARE(m_report.needingHelp.at(1).weakestKind.name, QStringLiteral("angle"));
        // Gus: 18 of 20 in his first two lessons, 12 of 20 in his last two.
        const SStudentHelp& gus = m_report.needingHelp.at(2);
        QCOMPARE(int(gus.reasons), int(kHelpFalling));
        QCOMPARE(gus.firstLessons.lessons, 2);
        QCOMPARE(gus.firstLessons.correct, 18);
        QCOMPARE(gus.lastLessons.correct, 12);
        QCOMPARE(gus.Fall(), 30.0);
        QCOMPARE(gus.weakestKind.name, QStringLiteral("bonded_atoms"));
    }

    // A student's lessons, each right of ten answers unless answers are given, against the
    // threshold; reasons as EHelpReasons.
    void helpRule_data() {
        QTest::addColumn<QList<int>>("right");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("belowPercent");
        QTest::addColumn<int>("reasons");
        const int low = kHelpLowAccuracy;
        const int falling = kHelpFalling;
        QTest::newRow("60 % is not below 60") << QList{60} << QList{100} << 60 << 0;
        QTest::newRow("59.5 % is, though it rounds to 60") << QList{119} << QList{200} << 60 << low;
        QTest::newRow("below a threshold asked for") << QList{65} << QList{100} << 70 << low;
        QTest::newRow("a fall of 20 points")
            << QList{8, 8, 7, 7, 6, 6} << QList<int>{} << 60 << falling;
        QTest::newRow("19.5 points are none")
            << QList{80, 80, 70, 70, 61, 60} << QList{100, 100, 100, 100, 100, 100} << 60 << 0;
        QTest::newRow("five lessons are too few")
            << QList{10, 10, 10, 5, 5} << QList<int>{} << 60 << 0;
        // Thirds of whole lessons: two and two, the middle three left out.
        QTest::newRow("seven lessons")
            << QList{10, 10, 0, 10, 10, 8, 8} << QList<int>{} << 60 << falling;
        QTest::newRow("a rise") << QList{6, 6, 7, 7, 9, 9} << QList<int>{} << 60 << 0;
        // 4 of 20 then 6 of 20 right: a rise, though the lessons' percents fall from 58 to 30.
        QTest::newRow("by answers, not the lessons' mean")
            << QList{1, 3, 9, 9, 3, 3} << QList{1, 19, 10, 10, 10, 10} << 0 << 0;
        QTest::newRow("both") << QList{6, 6, 5, 5, 3, 3} << QList<int>{} << 60 << (low | falling);
    }

    void helpRule() {
        QFETCH(QList<int>, right);
        QFETCH(QList<int>, answers);
        QFETCH(int, belowPercent);
        SStudentReport student;
        student.name = QStringLiteral("Ann");
        for (qsizetype i = 0; i < right.size(); ++i) {
            const int given = answers.isEmpty() ? 10 : answers.at(i);
            student.lessons << SStudentLesson{QDate(2026, 3, 2).addDays(i), given, right.at(i)};
            student.total.answers += given;
            student.total.correct += right.at(i);
        }
        const QList<SStudentHelp> help =
            StudentsNeedingHelp({student}, SHelpOptions{belowPercent, kHelpFallPoints});
        QTEST(help.isEmpty() ? 0 : int(help.front().reasons), "reasons");
    }

    void oneStudent() {
        const SClassReport report = Report(SReportFilter{QStringLiteral("Dia"), {}, {}});
        QCOMPARE(report.items.size(), 4);
        const SItemReport& water = Item(report, QStringLiteral("Water Angle"));
        QCOMPARE(water.facility.answers, 1);
        QCOMPARE(water.discriminationStudents, 1);
        QVERIFY(!water.discrimination);
        QCOMPARE(Answers(water), (QStringList{"90° 1 × 100 % Dia", "109°* 0 × 0 % ",
                                              "120° 0 × 0 % ", "180° 0 × 0 % "}));
        QCOMPARE(HelpNames(report), QStringList{"Dia"});
    }

    // From 10 March: Gus's last five lessons only, 37 of 50 right, too few for a fall.
    void dates() {
        const SClassReport report = Report(SReportFilter{{}, QDate(2026, 3, 10), {}});
        QCOMPARE(report.items.size(), 1);
        QCOMPARE(report.items.front().facility.correct, 37);
        QCOMPARE(report.students.front().lessons.size(), 5);
        QVERIFY(report.needingHelp.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestItemAnalysis)
#include "tst_itemanalysis.moc"
