/*
 * Checks what becomes of results files on their way into a class report. The cases build their
 * rows with the functions that score and write an answer, then spoil single cells or line ends by
 * replacing bytes. Most go through Merge, which feeds the texts as files held in memory to a
 * CResultsMerge, and then compare the answers kept, the lines left out and the error. The merged
 * answers of the last cases go on into BuildClassReport, for unknown trials and for filters by
 * student and date. The shortening of file paths to distinct names is tested on its own.
 */
#include "drill/Scoring.h"
#include "report/ClassReport.h"
#include "report/FileNames.h"
#include "report/ResultsMerge.h"
#include "results/ResultsCsv.h"
#include "results/ResultsSchema.h"
#include "trials/TableCatalogue.h"

#include <QtTest>

namespace {

const QByteArray kHeader = CsvLine(ResultsColumnNames());

// A line as the writer writes it: a session of 2 March 2026 (day of month as given), trial 83
// (Water Angle, 109° right) answered with button chosen.
QByteArray Row(const QString& student, int answer, int chosen = 1, int day = 2) {
    // The offset is fixed at one hour, so the bytes of a row do not depend on the time zone of the
    // machine. An answer's number is also its second: answer 2 is given at 09:00:02.000, which the
    // replacements further down rely on.
    const QDateTime start(QDate(2026, 3, day), QTime(9, 0), QTimeZone(3600));
    return CsvLine(ResultsRowCells(MakeResultsRow(IsoTimeWithOffset(start), student, answer,
                                                  start.addSecs(answer),
                                                  ScoreAnswer(BuiltInTrials(), 83, chosen, 1.5))));
}

QByteArray Lf(QByteArray text) {
    return text.replace("\r\n", "\n");
}

using Files = QList<QByteArray>;

QStringList LeftOutTexts(const SMergedResults& merged) {
    QStringList texts;
    // Gives "class-b.csv:3 reason", the form the expected texts have. The reason is put in last,
    // so that a percent sign in it is not taken for a place to fill.
    for (const SLeftOutLine& line : merged.leftOut)
        texts << QStringLiteral("%1:%2 %3").arg(line.file).arg(line.line).arg(line.reason);
    return texts;
}

// Names the files by their place in the list, class-a.csv, class-b.csv and so on; the expected
// messages count on these names.
SMergedResults Merge(const Files& files) {
    CResultsMerge merge;
    for (qsizetype i = 0; i < files.size(); ++i) {
        QBuffer file;
        // The data must be set before the buffer is opened, as QBuffer ignores setData while it is
        // open.
        file.setData(files.at(i));
        file.open(QIODevice::ReadOnly);
        merge.Add(QStringLiteral("class-%1.csv").arg(QChar(char16_t(u'a' + i))), file);
    }
    return merge.TakeResult();
}

// 256 MiB of zeros, as a sparse file reads, counting the bytes asked of it.
class CZeros : public QIODevice {
public:
    CZeros() { open(QIODevice::ReadOnly); }
    qint64 size() const override { return m_nSize; }
    qint64 m_nRead = 0;

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        // At the end of the zeros this comes to 0, so the device never gives more than its size.
        const qint64 count = std::min(maxSize, m_nSize - pos());
        std::fill_n(data, count, '\0');
        m_nRead += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 m_nSize = 256LL << 20;
};

} // namespace

// A test table keeps its values as QVariants, so the type has to be known to Qt's meta-type
// system. The macro belongs outside the anonymous namespace.
Q_DECLARE_METATYPE(SReportFilter)

class TestReportInput : public QObject {
    Q_OBJECT

private slots:
    void merge_data() {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QStringList>("students"); // of the rows taken, in order
        QTest::addColumn<QStringList>("leftOut");
        // Only the beginning of the message; empty when no error may be reported.
        QTest::addColumn<QString>("error");

        const QByteArray ann = kHeader + Row("Ann", 1) + Row("Ann", 2);
        QTest::newRow("one file") << Files{ann} << QStringList{"Ann", "Ann"} << QStringList{}
                                  << QString();
        QTest::newRow("byte-order mark and LF alone")
            << Files{"\xEF\xBB\xBF" + Lf(ann)} << QStringList{"Ann", "Ann"} << QStringList{}
            << QString();
        QTest::newRow("quoted name with comma, quote and line break")
            << Files{kHeader + Row("Doe, \"J\"\r\nJane", 1)} << QStringList{"Doe, \"J\"\r\nJane"}
            << QStringList{} << QString();
        // A spreadsheet would take a name beginning with an equals sign for a formula. However the
        // writer stores it, the merged name must be the one given.
        QTest::newRow("neutralised cell shown as given")
            << Files{kHeader + Row("=1+1;-2", 1)} << QStringList{"=1+1;-2"} << QStringList{}
            << QString();
        // A repeat from another file is dropped without a word, whereas one within the same file
        // is listed as left out.
        QTest::newRow("the same file twice counts once")
            << Files{ann, ann} << QStringList{"Ann", "Ann"} << QStringList{} << QString();
        QTest::newRow("a copy that grew adds its new rows")
            << Files{ann, ann + Row("Ann", 3)} << QStringList{"Ann", "Ann", "Ann"} << QStringList{}
            << QString();
        // All three rows are answer 1; they stay apart because Ben is another student and Ann's
        // second row, of 3 March, belongs to another session.
        QTest::newRow("same answer number, other student or session counts")
            << Files{kHeader + Row("Ann", 1), kHeader + Row("Ben", 1) + Row("Ann", 1, 1, 3)}
            << QStringList{"Ann", "Ben", "Ann"} << QStringList{} << QString();
        QTest::newRow("a deck's trial numbered past the built-in ones")
            << Files{kHeader + Row("Ann", 1).replace(",83,", ",120,")} << QStringList{"Ann"}
            << QStringList{} << QString();
        QTest::newRow("bad rows named by file and line")
            << Files{ann, kHeader + Row("Ben", 1) + Row("Ben", 2).left(40) + "\r\n" +
                              Row("Ben", 3).replace(",83,", ",x,")}
            << QStringList{"Ann", "Ann", "Ben"}
            << QStringList{"class-b.csv:3 4 fields instead of 11",
                           "class-b.csv:4 no valid value in trial"}
            << QString();
        // Read quickly, as the drill writes them, or by the schema: the same rows are left out.
        QTest::newRow("values the drill never writes")
            << Files{kHeader + Row("Ben", 1).replace(",1.500", ",inf") +
                     Row("Ben", 2).replace(",1.500", ",86400.000") +
                     Row("Ben", 3).replace(",83,", ",-1,") +
                     Row("Ben", 4).replace("109°,1,", "banana,1,") +
                     Row("Ben", 5).replace("109°,1,", "109°,0,") + Row("Ben", 6)}
            << QStringList{"Ben"}
            << QStringList{"class-a.csv:2 no valid value in response_s",
                           "class-a.csv:3 no valid value in response_s",
                           "class-a.csv:4 no valid value in trial",
                           "class-a.csv:5 chosen_answer banana is none of the answers to angle",
                           "class-a.csv:6 correct is 0, but the chosen answer 109° and the right "
                           "one 109° say otherwise"}
            << QString();
        QTest::newRow("an answer repeated in a file is told")
            << Files{kHeader + Row("Ann", 1) + Row("Ann", 2) + Row("Ann", 1)}
            << QStringList{"Ann", "Ann"}
            << QStringList{"class-a.csv:4 answer 1 again, as on line 2"} << QString();
        QTest::newRow("an answer with other values in the same file")
            << Files{kHeader + Row("Ann", 1) + Row("Ann", 1, 2)} << QStringList{"Ann"}
            << QStringList{"class-a.csv:2 answer 1 is also on class-a.csv, line 3, with other "
                           "values; the one given first counts"}
            << QString();
        QTest::newRow("a foreign file is named, the others still count")
            << Files{ann, "name,score\r\nAnn,3\r\n"} << QStringList{"Ann", "Ann"} << QStringList{}
            << "class-b.csv is not a results file of Quellix";
        // The length is given because the first byte is zero and would end a C string at once. The
        // message has to begin with the second file, not with the empty first one.
        QTest::newRow("empty file and random bytes")
            << Files{QByteArray(), QByteArray("\0\xff\"\x1f,\r", 6)} << QStringList{}
            << QStringList{} << "class-b.csv is not a results file of Quellix";
    }

    void merge() {
        QFETCH(Files, files);
        QFETCH(QStringList, students);
        QFETCH(QStringList, leftOut);
        QFETCH(QString, error);
        const SMergedResults merged = Merge(files);
        QStringList read;
        for (const SMergedAnswer& answer : merged.answers)
            read << merged.StudentOf(answer);
        QCOMPARE(read, students);
        QCOMPARE(LeftOutTexts(merged), leftOut);
        // Every string starts with the empty one, so startsWith alone would let an unexpected
        // error pass; a case without an error therefore asks for an empty message.
        QVERIFY2(error.isEmpty() ? merged.error.isEmpty() : merged.error.startsWith(error),
                 qPrintable(merged.error));
    }

    // A trial name the program does not know is kept, under its own name.
    // A file that does not begin with the header is refused after its first bytes, whatever its
    // size: 256 MiB of zeros are not read to their end.
    void foreignRefusedByItsStart() {
        CZeros zeros;
        CResultsMerge merge;
        merge.Add(QStringLiteral("sparse.csv"), zeros);
        QVERIFY2(merge.Result().error.startsWith(
                     QStringLiteral("sparse.csv is not a results file of Quellix")),
                 qPrintable(merge.Result().error));
        // 64 KiB is one part in 4096 of the device. It leaves room for reading in blocks, since
        // the count holds all that was asked of the device, not only what the merge looked at.
        QVERIFY2(zeros.m_nRead <= 64 * 1024, qPrintable(QString::number(zeros.m_nRead)));
    }

    void shortestDistinctNames_data() {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("base names differ")
            << QStringList{"/s/4b/a.csv", "/s/4c/b.csv"} << QStringList{"a.csv", "b.csv"};
        QTest::newRow("classes' folders")
            << QStringList{"/s/4b/quellix.csv", "/s/4c/quellix.csv", "/s/week.csv"}
            << QStringList{"4b/quellix.csv", "4c/quellix.csv", "week.csv"};
        // The first two still agree in 4b/q.csv and need a third part; the last is already
        // distinct with two, so each path grows only as far as it must.
        QTest::newRow("schools' folders")
            << QStringList{"/s/4b/q.csv", "/t/4b/q.csv", "/t/4c/q.csv"}
            << QStringList{"s/4b/q.csv", "t/4b/q.csv", "4c/q.csv"};
        // Both paths lead to the same file, so no number of folders could tell them apart, and the
        // base name is enough.
        QTest::newRow("the same file twice")
            << QStringList{"/s/4b/q.csv", "/s/4b/../4b/q.csv"} << QStringList{"q.csv", "q.csv"};
    }

    void shortestDistinctNames() {
        QFETCH(QStringList, paths);
        QFETCH(QStringList, names);
        QCOMPARE(ShortestDistinctNames(paths), names);
    }

    // An answer with other values in two files: the one given first by its time counts, and the
    // other is told with both places, whatever the order of the files.
    void conflictTheSameEitherWay() {
        const QByteArray a = kHeader + Row("Ann", 1, 1) + Row("Ann", 2);
        // Given half a second earlier than a's, with another button.
        const QByteArray b = kHeader + Row("Ann", 1, 2).replace("09:00:01.000", "09:00:00.500");
        // One text for each order of the files, holding the answer that counted and the lines left
        // out, so that a single comparison covers both.
        QStringList seen;
        for (const bool aFirst : {true, false}) {
            CResultsMerge merge;
            for (const auto& [name, bytes] :
                 aFirst ? QList{std::pair("a.csv", a), std::pair("b.csv", b)}
                        : QList{std::pair("b.csv", b), std::pair("a.csv", a)}) {
                QBuffer file;
                file.setData(bytes);
                file.open(QIODevice::ReadOnly);
                merge.Add(QString::fromLatin1(name), file);
            }
            const SMergedResults& merged = merge.Result();
            // Answer 1 counts once although both files have it, and a's answer 2 is the other.
            QCOMPARE(merged.answers.size(), 2);
            const auto first = std::find_if(merged.answers.cbegin(), merged.answers.cend(),
                                            [](const SMergedAnswer& x) { return x.answer == 1; });
            // The chosen answer is stored as an index into the texts of the merged results.
            seen << merged.texts.at(first->chosenAnswer) + u'|' + LeftOutTexts(merged).join(u'|');
        }
        QCOMPARE(seen.front(), seen.back());
        QCOMPARE(seen.front(),
                 QStringLiteral("120°|a.csv:2 answer 1 is also on b.csv, line 2, with "
                                "other values; the one given first counts"));
    }

    void unknownTrialKept() {
        QByteArray row = Row("Ann", 1);
        // The row keeps number 83, which is Water Angle among the built-in trials, so the report
        // must go by the name in the file and not by the number.
        row.replace("Water Angle", "Ozone Angle");
        const SClassReport report = BuildClassReport(Merge({kHeader + row}), {});
        QCOMPARE(report.molecules.size(), 1);
        QCOMPARE(report.molecules.front().name, QStringLiteral("Ozone Angle"));
    }

    // A part of the filter left empty does not restrict anything.
    void filter_data() {
        QTest::addColumn<SReportFilter>("filter");
        QTest::addColumn<int>("answers");
        // Ann on the 2nd (2 answers) and the 4th (1), Ben on the 3rd (1).
        QTest::newRow("none") << SReportFilter{} << 4;
        QTest::newRow("student") << SReportFilter{"Ann", {}, {}} << 3;
        QTest::newRow("since, inclusive") << SReportFilter{{}, QDate(2026, 3, 3), {}} << 2;
        QTest::newRow("until, inclusive") << SReportFilter{{}, {}, QDate(2026, 3, 3)} << 3;
        // The same date at both ends still leaves that whole day, because both ends are inclusive:
        // of Ann's three answers, the one of 4 March.
        QTest::newRow("student and one day")
            << SReportFilter{"Ann", QDate(2026, 3, 4), QDate(2026, 3, 4)} << 1;
        QTest::newRow("nobody") << SReportFilter{"Cleo", {}, {}} << 0;
    }

    void filter() {
        QFETCH(SReportFilter, filter);
        QFETCH(int, answers);
        // Ann's row of 4 March is answer 1 again but in a session of its own, so the merge keeps
        // all four rows.
        const SMergedResults merged = Merge(
            {kHeader + Row("Ann", 1) + Row("Ann", 2) + Row("Ben", 1, 1, 3) + Row("Ann", 1, 1, 4)});
        QCOMPARE(BuildClassReport(merged, filter).overview.accuracy.answers, answers);
    }
};

// Needs no window system, as nothing here draws.
QTEST_GUILESS_MAIN(TestReportInput)
#include "tst_reportinput.moc"
