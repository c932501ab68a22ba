/*
 * Checks the class report's figures, such as percentages, medians, rankings, progress bars and
 * filter choices, against small data worked out by hand. Rows are scored by ScoreAnswer, then pass
 * through CResultsMerge into BuildClassReport, either straight from memory or as CSV bytes read
 * back from a buffer. One unfiltered report over the whole class is shared by several tests, which
 * must leave it unchanged. Tests that need other rows, a filter or separate files build their own
 * merge, and expected numbers lean on the exact order of the rows made here.
 */
#include "drill/Scoring.h"
#include "report/ClassGroups.h"
#include "report/ClassReport.h"
#include "report/FilterChoices.h"
#include "report/ResultsMerge.h"
#include "report/StudentNames.h"
#include "results/ResultsCsv.h"
#include "results/ResultsSchema.h"
#include "trials/TableCatalogue.h"
#include "trials/TrialTable.h"

#include <QtTest>

namespace {

// A small class, worked out by hand:
//  Ann, 2 March: answers 1-10 Water Angle (109° right), chosen 109° ×4, 90° ×5, 120° ×1, in
//  1, 2, ..., 10 s; answers 11-20 Ammonia Atom (3 right), 3 ×9 and 4 ×1, 2 s each.
//  Ben, 3 March: Water Angle chosen 90°, 109°, 90° in 4, 6 and 8 s.
// Whole class: 14 of 23 right (61 %), median 2 s. Water Angle: 5 of 13 (38 %), median 6 s,
// 90° chosen 7 times (54 %), 109° 5 (38 %), 120° 1 (8 %). Ann's blocks: 40 % and 90 %.
QList<SResultsRow> ClassRows() {
    // The chosen values below are positions among a trial's answers: for Water Angle 0 is 90°, 1
    // is 109° and 2 is 120°; for Ammonia Atom 2 is the right answer 3, and 3 is the answer 4.
    const int water = FindTrial(QStringLiteral("Water Angle"));
    const int ammonia = FindTrial(QStringLiteral("Ammonia Atom"));
    const auto add = [](QList<SResultsRow>& rows, const QString& student, int day, int answer,
                        int trial, int chosen, double seconds) {
        // A fixed offset of one hour from UTC keeps the session's date and text the same whatever
        // the machine's time zone. Rows of one student with the same start form one lesson.
        const QDateTime start(QDate(2026, 3, day), QTime(9, 0), QTimeZone(3600));
        // An answer's own time lies ten seconds per answer number after the start, so answer 3
        // falls at 09:00:30.
        rows << MakeResultsRow(IsoTimeWithOffset(start), student, answer,
                               start.addSecs(answer * 10),
                               ScoreAnswer(BuiltInTrials(), trial, chosen, seconds));
    };
    QList<SResultsRow> rows;
    // Ben first: the report sorts by name.
    const int benChosen[] = {0, 1, 0};
    for (int i = 0; i < 3; ++i)
        add(rows, QStringLiteral("Ben"), 3, i + 1, water, benChosen[i], 4.0 + 2 * i);
    const int annWater[] = {1, 0, 1, 0, 1, 0, 1, 0, 0, 2};
    for (int i = 0; i < 10; ++i)
        add(rows, QStringLiteral("Ann"), 2, i + 1, water, annWater[i], i + 1.0);
    // i == 4 is answer 15, the one mistake. hardestNeedsFiveAnswersAndAMistake removes rows by
    // position, so reordering the rows here breaks that test.
    for (int i = 0; i < 10; ++i)
        add(rows, QStringLiteral("Ann"), 2, i + 11, ammonia, i == 4 ? 3 : 2, 2.0);
    return rows;
}

// The class in a file of each student's, read after a file that is not a results file and before
// a copy of Ben's: the files 0 to 3.
SMergedResults TwoClassesFiles() {
    const QList<SResultsRow> rows = ClassRows();
    CResultsMerge merge;
    const auto add = [&](const char* file, QByteArray bytes) {
        // QBuffer reads from bytes without copying it, so both must live until Add returns.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        merge.Add(QString::fromLatin1(file), buffer);
    };
    // Writes a slice of the rows as a file of its own, header first. Ben has rows 0 to 2 and Ann
    // rows 3 to 22, so the slices below hold one student each.
    const auto results = [&rows](qsizetype from, qsizetype count) {
        QByteArray bytes = CsvLine(ResultsColumnNames());
        for (const SResultsRow& row : rows.mid(from, count))
            bytes += CsvLine(ResultsRowCells(row));
        return bytes;
    };
    // A file that is rejected still takes a number, so 4b.csv is 1, 10a.csv 2 and the copy 3;
    // filterChoices_data counts on this order.
    add("marks.csv", "name,score\r\nAnn,3\r\n");
    add("4b.csv", results(0, 3));
    add("10a.csv", results(3, 20));
    add("4b-copy.csv", results(0, 3));
    return merge.TakeResult();
}

// Hands the merge content that is already parsed, so no CSV is involved, and adds three skipped
// lines for the leftOut test to find in the report.
SMergedResults Merged(const QList<SResultsRow>& rows) {
    SResultsContent content{{}, rows, {}, {}};
    for (int line : {7, 9, 12})
        content.skipped << SSkippedLine{line, QStringLiteral("why")};
    CResultsMerge merge;
    merge.Add(QStringLiteral("4b.csv"), content);
    return merge.TakeResult();
}

// Flattens the shares to text so that answer, count, percentage and order are compared at once.
// The last % in the pattern has no digit after it, so arg() leaves it standing.
QStringList Shares(const STrialReport& trial) {
    QStringList shares;
    for (const SAnswerShare& share : trial.shares)
        shares
            << QStringLiteral("%1 %2 × %3 %").arg(share.answer).arg(share.count).arg(share.percent);
    return shares;
}

} // namespace

// QTest runs the private slots in the order they are declared; a slot ending in _data fills the
// table that the slot of the same name is run on, once a row. m_report is built with the object,
// before the first test.
class TestReportStatistics : public QObject {
    Q_OBJECT

    SClassReport m_report = BuildClassReport(Merged(ClassRows()), {});

private slots:
    void median_data() {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<double>("median");
        QTest::newRow("none") << std::vector<double>{} << 0.0;
        QTest::newRow("one") << std::vector<double>{3.5} << 3.5;
        QTest::newRow("odd, unsorted") << std::vector<double>{9, 1, 4} << 4.0;
        // Sorted, the values are 1, 3, 8 and 10, so the median is (3 + 8) / 2 = 5.5. Without
        // sorting, the middle two would be 1 and 3.
        QTest::newRow("even: mean of the middle two") << std::vector<double>{8, 1, 3, 10} << 5.5;
    }

    void median() {
        QFETCH(std::vector<double>, values);
        QFETCH(double, median);
        QCOMPARE(MedianOf(values), median);
    }

    // 14 of 23 is 60.9 %, rounded to 61. The median is the twelfth of the 23 sorted times: one of
    // 1 s and eleven of 2 s fill the first twelve places. The first and last dates must come out
    // in order although Ben's later session is read first.
    void overview() {
        const SReportOverview& overview = m_report.overview;
        QCOMPARE(overview.files, QStringList{"4b.csv"});
        QCOMPARE(overview.sessions, 2);
        QCOMPARE(overview.students, 2);
        QCOMPARE(overview.accuracy.answers, 23);
        QCOMPARE(overview.accuracy.correct, 14);
        QCOMPARE(overview.accuracy.Percent(), 61);
        QCOMPARE(overview.accuracy.medianSeconds, 2.0);
        QCOMPARE(overview.first, QDate(2026, 3, 2));
        QCOMPARE(overview.last, QDate(2026, 3, 3));
    }

    // Ann's angle times run from 1 to 10 s, so their median is (5 + 6) / 2 = 5.5. Her two blocks
    // of ten have 4 and 9 right, which makes BlockChange 90 - 40 = 50 points. Both blocks belong
    // to lesson 1, since she had one session.
    void students() {
        QCOMPARE(m_report.students.size(), 2);
        const SStudentReport& ann = m_report.students.at(0);
        const SStudentReport& ben = m_report.students.at(1);
        QCOMPARE(ann.name, QStringLiteral("Ann"));
        QCOMPARE(ann.total.answers, 20);
        QCOMPARE(ann.total.Percent(), 65);
        QCOMPARE(ann.kinds.size(), 2);
        QCOMPARE(ann.kinds.at(0).name, QStringLiteral("angle"));
        QCOMPARE(ann.kinds.at(0).accuracy.Percent(), 40);
        QCOMPARE(ann.kinds.at(0).accuracy.medianSeconds, 5.5);
        QCOMPARE(ann.kinds.at(1).name, QStringLiteral("bonded_atoms"));
        QCOMPARE(ann.kinds.at(1).accuracy.Percent(), 90);
        QCOMPARE(ann.blocks.size(), 2);
        QCOMPARE(ann.blocks.at(0).correct, 4);
        QCOMPARE(ann.blocks.at(1).correct, 9);
        QCOMPARE(ann.blocks.at(1).lesson, 1);
        QCOMPARE(ann.blocks.at(1).date, QDate(2026, 3, 2));
        QCOMPARE(ann.BlockChange(), 50.0);
        QCOMPARE(ann.lessons.size(), 1);
        QCOMPARE(ann.lessons.front().answers, 20);
        QCOMPARE(ann.lessons.front().medianSeconds, 2.0);
        QCOMPARE(ben.lessons.size(), 1);
        QCOMPARE(ben.lessons.front().date, QDate(2026, 3, 3));
        QCOMPARE(ben.lessons.front().medianSeconds, 6.0);
        QCOMPARE(ben.name, QStringLiteral("Ben"));
        QCOMPARE(ben.total.Percent(), 33);
        QCOMPARE(ben.total.medianSeconds, 6.0);
        QVERIFY(ben.blocks.isEmpty()); // three answers: no whole block
        QCOMPARE(ben.BlockChange(), 0.0);
    }

    // A class a file: each class's report holds its own students' answers only, and a backup
    // copy of a file, whose answers all count already, is no class.
    void classesByFile() {
        const SMergedResults merged = TwoClassesFiles();
        const QList<SClassGroup> classes = BuildClassGroups(merged, {});
        QCOMPARE(classes.size(), 2);
        // Numbers within names in their order: 4b before 10a.
        QCOMPARE(classes.at(0).name, QStringLiteral("4b"));
        QCOMPARE(classes.at(1).name, QStringLiteral("10a"));
        const SClassReport& ben = classes.at(0).report;
        const SClassReport& ann = classes.at(1).report;
        QCOMPARE(ben.overview.files, QStringList{QStringLiteral("4b.csv")});
        QCOMPARE(ben.students.size(), 1);
        QCOMPARE(ben.students.front().name, QStringLiteral("Ben"));
        QCOMPARE(ben.overview.accuracy.answers, 3);
        QCOMPARE(ben.overview.accuracy.medianSeconds, 6.0);
        QCOMPARE(ann.students.size(), 1);
        QCOMPARE(ann.students.front().name, QStringLiteral("Ann"));
        QCOMPARE(ann.overview.accuracy.answers, 20);
        QCOMPARE(ann.overview.accuracy.Percent(), 65);
        // The filter's other parts still hold within a class.
        SReportFilter later;
        // Ann's session was on the 2nd, so from the 3rd on her class has no answers left and drops
        // out of the list instead of standing there empty.
        later.since = QDate(2026, 3, 3);
        const QList<SClassGroup> fromThird = BuildClassGroups(merged, later);
        QCOMPARE(fromThird.size(), 1);
        QCOMPARE(fromThird.front().name, QStringLiteral("4b"));
    }

    // The filters offer the students and the days the report of a class, or of all, holds.
    void filterChoices_data() {
        QTest::addColumn<int>("file");
        // -1 chooses no single file, so the answers of both classes count.
        QTest::newRow("all classes: Ben read first, listed last") << -1;
        QTest::newRow("Ben's class") << 1;
        QTest::newRow("Ann's class") << 2;
        QTest::newRow("a copy, its answers counted in Ben's") << 3;
        QTest::newRow("not a results file") << 0;
    }

    void filterChoices() {
        QFETCH(int, file);
        const SMergedResults merged = TwoClassesFiles();
        SReportFilter ofClass;
        ofClass.file = file;
        const SClassReport report = BuildClassReport(merged, ofClass);
        QStringList names;
        // The expected names are taken from the report itself, so the students offered and the
        // students reported cannot drift apart, in order as well as in content.
        for (const SStudentReport& student : report.students)
            names << student.name;
        QCOMPARE(StudentsWithAnswers(merged, file), names);
        const SClassReport all = BuildClassReport(merged, {});
        // SessionDays takes no file, so it is held against the unfiltered report whichever class
        // the row names.
        const SSessionDays days = SessionDays(merged);
        QCOMPARE(days.first, all.overview.first);
        QCOMPARE(days.last, all.overview.last);
    }

    // Water is asked about by angle alone and Ammonia by bonded atoms alone, so kinds and
    // molecules split the answers alike: 5 of 13 is 38 % and 9 of 10 is 90 %.
    void kindsAndMolecules() {
        QCOMPARE(m_report.kinds.size(), 2);
        QCOMPARE(m_report.kinds.at(0).accuracy.Percent(), 38);
        QCOMPARE(m_report.kinds.at(0).accuracy.medianSeconds, 6.0);
        QCOMPARE(m_report.kinds.at(1).accuracy.Percent(), 90);
        QCOMPARE(m_report.kinds.at(1).accuracy.medianSeconds, 2.0);
        QCOMPARE(m_report.molecules.size(), 2);
        QCOMPARE(m_report.molecules.at(0).name, QStringLiteral("Ammonia"));
        QCOMPARE(m_report.molecules.at(1).name, QStringLiteral("Water"));
        QCOMPARE(m_report.molecules.at(1).accuracy.Percent(), 38);
    }

    // The hardest first, each with its commonest wrong answer leading.
    void hardest() {
        QCOMPARE(m_report.hardest.size(), 2);
        const STrialReport& water = m_report.hardest.at(0);
        QCOMPARE(water.trialName, QStringLiteral("Water Angle"));
        QCOMPARE(water.trial, FindTrial(QStringLiteral("Water Angle")));
        QCOMPARE(water.correctAnswer, QStringLiteral("109°"));
        QCOMPARE(water.accuracy.Percent(), 38);
        QCOMPARE(water.accuracy.medianSeconds, 6.0);
        // Of 13 choices, 7 is 53.8 %, 5 is 38.5 % and 1 is 7.7 %, each rounded to a whole number.
        QCOMPARE(Shares(water), (QStringList{"90° 7 × 54 %", "109° 5 × 38 %", "120° 1 × 8 %"}));
        const STrialReport& ammonia = m_report.hardest.at(1);
        // The commonest wrong answer leads even when the right one was chosen more often, here 4
        // once before 3 nine times. Behind it the right answer may still precede a rarer wrong
        // one, as 109° does above.
        QCOMPARE(Shares(ammonia), (QStringList{"4 1 × 10 %", "3 9 × 90 %"}));
    }

    // A trial with fewer than five answers, or none wrong, is not among the hardest.
    void hardestNeedsFiveAnswersAndAMistake() {
        QList<SResultsRow> rows = ClassRows();
        rows.remove(0, 3 + 10); // Ben, and Ann's Water Angle
        rows.remove(5, 5);      // Ann's Ammonia Atom: answers 12 to 15 left, one wrong
        rows.removeFirst();
        // One wrong of four is 75 % right, harder than the 90 % that is listed with ten answers,
        // so it is the number of answers that keeps the trial out.
        QVERIFY(BuildClassReport(Merged(rows), {}).hardest.isEmpty());
        rows = ClassRows();
        rows.remove(0, 3 + 10);
        rows.removeAt(4); // Ammonia Atom: nine, all right
        QVERIFY(BuildClassReport(Merged(rows), {}).hardest.isEmpty());
    }

    // The finest unit with at most 30 bars; every block counted, the last one shown.
    void progress_data() {
        QTest::addColumn<int>("lessons");
        QTest::addColumn<int>("blocksPerLesson");
        QTest::addColumn<int>("daysApart");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("bars");
        QTest::addColumn<QDate>("lastBarStarts");
        // Lessons on Mondays from 5 January 2026, each block 3 of 10 right but the last 10.
        QTest::newRow("a lesson: blocks")
            << 1 << 4 << 7 << int(EProgressUnit::kBlock) << 4 << QDate(2026, 1, 5);
        QTest::newRow("thirty blocks still one by one")
            << 6 << 5 << 7 << int(EProgressUnit::kBlock) << 30 << QDate(2026, 2, 9);
        QTest::newRow("a term of 48 blocks: lessons")
            << 12 << 4 << 7 << int(EProgressUnit::kLesson) << 12 << QDate(2026, 3, 23);
        // The 40 lessons run from 5 January to 2 May and make 160 blocks, so blocks and lessons
        // both exceed 30, while the weeks come to 17. The last week begins on Monday 27 April, but
        // its first lesson is on the 29th: a bar starts at its first block's date.
        QTest::newRow("two lessons a week for a term: weeks")
            << 40 << 4 << 3 << int(EProgressUnit::kWeek) << 17 << QDate(2026, 4, 29);
        // 300 days touch 43 weeks, too many, but just the ten months from January to October.
        QTest::newRow("a year of daily lessons: months")
            << 300 << 3 << 1 << int(EProgressUnit::kMonth) << 10 << QDate(2026, 10, 1);
        // Lessons 120 days apart touch 33 calendar years, 2026 to 2058. That is more than 30, but
        // the year is the coarsest unit used here, so the bars stay at 33. The first lesson in
        // 2058 is on 18 March.
        QTest::newRow("1,000 blocks in decades: years")
            << 100 << 10 << 120 << int(EProgressUnit::kYear) << 33 << QDate(2058, 3, 18);
    }

    void progress() {
        QFETCH(int, lessons);
        QFETCH(int, blocksPerLesson);
        QFETCH(int, daysApart);
        QList<SStudentBlock> blocks;
        for (int lesson = 1; lesson <= lessons; ++lesson) {
            for (int block = 0; block < blocksPerLesson; ++block)
                blocks << SStudentBlock{3, lesson,
                                        QDate(2026, 1, 5).addDays((lesson - 1) * daysApart)};
        }
        // This block alone differs from the others, so a last bar that missed it would show 30 %.
        blocks.back().correct = 10;
        const SProgress progress = StudentProgress(blocks);
        QTEST(int(progress.unit), "unit");
        QTEST(int(progress.bars.size()), "bars");
        int counted = 0;
        for (const SProgressBar& bar : progress.bars)
            counted += bar.blocks;
        QCOMPARE(counted, blocks.size());
        const SProgressBar& last = progress.bars.back();
        QTEST(last.first, "lastBarStarts");
        QCOMPARE(last.last, blocks.back().date);
        // A block is ten answers, so a bar of n blocks has 3(n - 1) + 10 right of 10n. For a
        // lesson of four blocks that is 19 of 40, or 47.5 %; for a single block it is 100 %.
        QCOMPARE(last.Percent(), (3.0 * (last.blocks - 1) + 10) * 10 / last.blocks);
    }

    void closestNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("closest");
        // Case and accents aside, the text equals the first name and is one letter away from the
        // second, so both are found, the equal one first.
        QTest::newRow("case and accents")
            << "zoe müller" << QStringList{"Zoë Müller", "Zoe Miller"};
        QTest::newRow("a letter off") << "Ann Le" << QStringList{"Ann Lee"};
        QTest::newRow("a part of the name") << "Tariq" << QStringList{"Tariq Haddad"};
        QTest::newRow("nobody alike") << "Xavier" << QStringList{};
        // An empty text is a part of any string, so a plain search for parts of names would offer
        // everybody; the answer must be nobody.
        QTest::newRow("nothing asked") << "" << QStringList{};
    }

    void closestNames() {
        QFETCH(QString, name);
        QFETCH(QStringList, closest);
        const QStringList names{"Zoë Müller", "Zoe Miller", "Ann Lee", "Tariq Haddad"};
        QCOMPARE(ClosestNames(name, names), closest);
    }

    void leftOut() {
        QCOMPARE(m_report.leftOutCount, 3);
        QCOMPARE(m_report.leftOut.size(), 3);
        QCOMPARE(m_report.leftOut.at(2).line, 12);
    }
};

// Nothing here needs a widget, so a QCoreApplication is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(TestReportStatistics)
#include "tst_reportstatistics.moc"
