/*
 * Prints class reports of made-up data through CReportWriters::WritePdf and judges the PDF by the
 * text that pdftotext and the page count that pdfinfo read back from it. An SShape goes through
 * ReportOf, StudentOf and NameOf to an SClassReport; these use neither clock nor chance, so a test
 * can build the same report again and look for its values in the pages. Pdf writes a shape's file
 * on first use and hands it to later tests by the data row's name, so one name has to mean one
 * shape throughout. The column widths test asks CPdfTable directly.
 */
#include "PdfTable.h"
#include "ReportTexts.h"
#include "ReportWriters.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <numeric>

// The PDF of classes of several sizes, made in the test and read back with pdftotext -layout:
// a lesson, a term of long names, a student of a thousand blocks, names that wrap, and a year.
namespace {

const QStringList kFirstNames{"Tariq",      "Anneliese", "Bartholomew", "Chiamaka", "Dmitri",
                              "Evangeline", "Fionnuala", "Giovanni",    "Hyacinth", "Ignatius"};
const QStringList kLastNames{"Haddad-Featherstonehaugh", "Oyelaran-Wolstenholme",
                             "Vandenberghe-Kowalczyk",   "Nakamura-Throckmorton",
                             "Abernethy-Szczepanski",    "Montgomery-Achterberg"};
const QStringList kKinds{"angle", "bonded_atoms", "hybridization"};

enum class ENames { Short, Long, Wrapping };

struct SShape {
    int students = 0;
    int blocks = 0;
    ENames names = ENames::Short;
};

// The first name changes fastest, the last name after 10 students, the initial after 60. Student
// 73 gets first name 3, last name 7 % 6 = 1 and initial 73 / 60 = 1: "Chiamaka B.
// Oyelaran-Wolstenholme". Short leaves the last name out, so student 10 would be named like
// student 0, and that kind suits at most ten students.
QString NameOf(int i, ENames names) {
    const QString first = kFirstNames.at(i % kFirstNames.size());
    const QString last = kLastNames.at(i / kFirstNames.size() % kLastNames.size());
    const QChar initial(char16_t(u'A' + i / (kFirstNames.size() * kLastNames.size()) % 26));
    switch (names) {
    case ENames::Short:
        return first + u' ' + initial;
    case ENames::Long:
        return first + u' ' + initial + QStringLiteral(". ") + last;
    case ENames::Wrapping:
        break;
    }
    return first + u' ' + initial + QStringLiteral(". Maximilian Alexander von ") + last +
           QStringLiteral(" und ") + kLastNames.at((i + 1) % kLastNames.size()) +
           QStringLiteral(" zu ") + kLastNames.at((i + 2) % kLastNames.size());
}

// Derives a student's figures from i and the shape. With kLesson student 2 has 3 * 10 + 2 = 32
// answers, 18 of them right, and a median time of 3.5. Block 5 of a longer shape falls in lesson 5
// / 4 + 1 = 2, on 2026-03-05, three days after the first; the blocks are thus in order of date.
SStudentReport StudentOf(int i, const SShape& shape) {
    SStudentReport student;
    student.name = NameOf(i, shape.names);
    // Told apart by their answers: no two rows of the table alike.
    student.total = SAccuracy{shape.blocks * 10 + i, shape.blocks * 6, 1.5 + i % 7};
    // The % 11 keeps the right answers between 0 and the 10 given. For student 2, "angle" with its
    // five letters gets 7, "bonded_atoms" 14 % 11 = 3.
    for (const QString& kind : kKinds)
        student.kinds << SNamedAccuracy{kind, SAccuracy{10, (i + int(kind.size())) % 11, 2.0}};
    // Four blocks a lesson, a lesson every third day.
    for (int b = 0; b < shape.blocks; ++b)
        student.blocks << SStudentBlock{(i * 7 + b * 3) % 11, b / 4 + 1,
                                        QDate(2026, 3, 2).addDays(b / 4 * 3)};
    return student;
}

// The overview, the kinds and the molecules are set here, not summed up from the students. Tests
// call this a second time for their expected values, hence the same shape must give the same
// report.
SClassReport ReportOf(const SShape& shape) {
    SClassReport report;
    for (int i = 0; i < shape.students; ++i)
        report.students << StudentOf(i, shape);
    report.overview.files = {"4a/quellix.csv", "4b/quellix.csv", "4c/quellix.csv"};
    report.overview.students = shape.students;
    report.overview.sessions = shape.students * 2;
    report.overview.accuracy = SAccuracy{shape.students * shape.blocks * 10, 1, 1.5};
    report.overview.first = QDate(2025, 9, 1);
    report.overview.last = QDate(2026, 7, 15);
    for (const QString& kind : kKinds)
        report.kinds << SNamedAccuracy{kind, SAccuracy{100, 61, 2.5}};
    // Compound-1 to Compound-40, with 0 to 39 right of 50 and medians from 1.0 to 4.9. Some names
    // are the beginnings of longer ones, which chartsWhole has to allow for when it counts them.
    for (int m = 0; m < 40; ++m)
        report.molecules << SNamedAccuracy{QStringLiteral("Compound-%1").arg(m + 1),
                                           SAccuracy{50, m, 1.0 + m / 10.0}};
    STrialReport trial{QStringLiteral("Water Angle"), -1,
                       QStringLiteral("angle"),       QStringLiteral("109°"),
                       SAccuracy{12, 3, 2.0},         {}};
    trial.shares = {{QStringLiteral("90°"), 9, 75, false}, {QStringLiteral("109°"), 3, 25, true}};
    report.hardest << trial;
    report.leftOutCount = 2;
    report.leftOut = {{QStringLiteral("4a/quellix.csv"), 7, QStringLiteral("no date")},
                      {QStringLiteral("4b/quellix.csv"), 9, QStringLiteral("no trial")}};
    return report;
}

// Gives an empty text when the program does not start, runs beyond two minutes or ends with an
// error. That leaves the callers without pages or without a match, and their next QVERIFY fails.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The pages' text as laid out, one entry a page.
QStringList PagesText(const QString& pdf) {
    QStringList pages =
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
            .split(u'\f');
    // pdftotext ends each page with a form feed, so the split leaves an empty piece after the
    // last: two pages give three pieces. At most one piece goes; an empty page in the middle
    // stays, and the page numbers hold. A failed Run leaves an empty list.
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Single words, since a header may wrap between them and its lines then stand apart in the text.
QStringList HeaderWords() {
    QStringList words;
    for (const QString& header :
         {CReportTexts::tr("Student"), CReportTexts::tr("Answers"), CReportTexts::tr("Accuracy"),
          CReportTexts::tr("Median time"), CReportTexts::tr("First to last block")})
        words << header.split(u' ');
    for (const QString& kind : kKinds)
        words << CReportTexts::KindTitle(kind).split(u' ');
    return words;
}

// The first line of a student's row: it begins with the name and ends with the row's last cell.
QRegularExpression RowStart(const SStudentReport& student) {
    const QString change = student.blocks.size() < 2
                               ? QStringLiteral("–")
                               : CReportTexts::Change(student.BlockChange());
    // Asks for the first name alone, as the rest of a long one may stand on later lines. The
    // answers tell apart people of one first name: in kTerm student 0 has 480, student 10 has 490.
    // All texts go into one arg call, which does not search what it has filled in for further
    // place marks.
    return QRegularExpression(
        QStringLiteral("^\\s*(%1.*?)\\s+%2\\s+%3\\s.*%4\\s*$")
            .arg(QRegularExpression::escape(student.name.section(u' ', 0, 0)),
                 QRegularExpression::escape(QLocale().toString(student.total.answers)),
                 QRegularExpression::escape(CReportTexts::Percent(student.total.Percent())),
                 QRegularExpression::escape(change)));
}

struct SRowFound {
    // Counted from 0; -1 when the row is not found.
    int page = -1;
    int line = -1;
    QString name; // the name as the row's lines on that page hold it
    QString firstLine;
};

// The row on the page fromPage or after.
SRowFound FindRow(const QList<QStringList>& pages, const SStudentReport& student, int fromPage) {
    const QRegularExpression start = RowStart(student);
    for (qsizetype p = fromPage; p < pages.size(); ++p) {
        const QStringList& lines = pages.at(p);
        for (qsizetype l = 0; l < lines.size(); ++l) {
            const QRegularExpressionMatch match = start.match(lines.at(l));
            if (!match.hasMatch())
                continue;
            SRowFound found{int(p), int(l), match.captured(1).simplified(),
                            match.captured(1).simplified()};
            // A name that wraps goes on in the lines below, on this page only; a line may end
            // after a hyphen.
            for (qsizetype more = l + 1;
                 found.name.size() < student.name.size() && more < lines.size(); ++more)
                found.name += (found.name.endsWith(u'-') ? QString() : QStringLiteral(" ")) +
                              lines.at(more).simplified();
            return found;
        }
    }
    return {};
}

const SShape kLesson{4, 3, ENames::Short};
const SShape kTerm{30, 48, ENames::Long};
const SShape kThousandBlocks{1, 1000, ENames::Long};
const SShape kWrapping{60, 5, ENames::Wrapping};
const SShape kYear{800, 125, ENames::Long};

} // namespace

// QTest carries the shape in a QVariant, from addColumn to QFETCH. The macro has to stand outside
// the namespace and after the complete type.
Q_DECLARE_METATYPE(SShape)

class TestReportPdf : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QMap<QString, QString> m_pdfs; // by the data row's name, each made once

    // The PDF of a shape, made on first use.
    QString Pdf(const SShape& shape) {
        // The key is the data tag and not the shape: "a lesson" written for studentRows is the
        // file that chartsWhole and pageCount read. A tag given to another shape would bring up
        // the wrong PDF.
        const QString name = QString::fromUtf8(QTest::currentDataTag());
        if (!m_pdfs.contains(name)) {
            const QString path = m_dir.filePath(QString::number(m_pdfs.size()) + ".pdf");
            const QString error = CReportWriters::WritePdf(path, ReportOf(shape), {});
            if (!error.isEmpty())
                qWarning("%s", qPrintable(error));
            m_pdfs.insert(name, path);
        }
        return m_pdfs.value(name);
    }

    static void AddShapes(std::initializer_list<std::pair<const char*, SShape>> shapes) {
        QTest::addColumn<SShape>("shape");
        for (const auto& [name, shape] : shapes)
            QTest::newRow(name) << shape;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed (poppler-utils)");
    }

    // Each student's row whole on one page, the name on one line where it fits the text's width;
    // every page of the table begins with the header, its words whole.
    void studentRows_data() {
        AddShapes({{"a lesson", kLesson},
                   {"a term of long names", kTerm},
                   {"names that wrap", kWrapping},
                   {"a year", kYear}});
    }

    void studentRows() {
        QFETCH(SShape, shape);
        QList<QStringList> pages;
        for (const QString& page : PagesText(Pdf(shape)))
            pages << page.split(u'\n');
        QVERIFY(!pages.isEmpty());
        QMap<int, int> firstRowLine; // by page
        int fromPage = 0;            // the rows in the students' order
        for (const SStudentReport& student : ReportOf(shape).students) {
            const SRowFound row = FindRow(pages, student, fromPage);
            QVERIFY2(row.page >= 0, qPrintable(student.name));
            QCOMPARE(row.name, student.name);
            // Long names are expected whole on one line; the wrapping ones are checked joined,
            // just above.
            if (shape.names != ENames::Wrapping)
                QCOMPARE(row.firstLine, student.name);
            if (!firstRowLine.contains(row.page))
                firstRowLine.insert(row.page, row.line);
            // The next search starts on this page, not after it, as several rows share a page; a
            // student placed on an earlier page is not found and fails the test.
            fromPage = row.page;
        }
        for (auto page = firstRowLine.cbegin(); page != firstRowLine.cend(); ++page) {
            const QString above = pages.at(page.key()).mid(0, page.value()).join(u'\n');
            // White space or an end of the text is asked for on both sides, so a word broken
            // across two lines does not count.
            for (const QString& word : HeaderWords())
                QVERIFY2(above.contains(
                             QRegularExpression(QStringLiteral("(^|\\s)%1(\\s|$)").arg(word))),
                         qPrintable(QStringLiteral("%1 on page %2").arg(word).arg(page.key() + 1)));
        }
    }

    // Every chart fits the page: each student's chart shows its last bar's label and says what a
    // bar stands for, and the molecules' charts show every molecule.
    void chartsWhole_data() {
        AddShapes({{"a lesson", kLesson},
                   {"a term of long names", kTerm},
                   {"a student of a thousand blocks", kThousandBlocks},
                   {"a year", kYear}});
    }

    void chartsWhole() {
        QFETCH(SShape, shape);
        const QString text = PagesText(Pdf(shape)).join(u'\n');
        const QStringList lines = text.split(u'\n');
        const SClassReport report = ReportOf(shape);
        qsizetype from = 0;
        for (const SStudentReport& student : report.students) {
            const SProgress progress = StudentProgress(student.blocks);
            // The look-ahead passes over a number followed by a percent sign: for a last bar
            // labelled 25, "25 %" is not its label.
            const QRegularExpression last(
                QStringLiteral("(^|\\s)%1(\\s(?!\\s*%)|$)")
                    .arg(QRegularExpression::escape(
                        CReportTexts::ProgressLabel(progress.unit, progress.bars.back()))));
            const QString caption = CReportTexts::ProgressCaption(
                progress.unit, progress.bars.front().first, progress.bars.back().last);
            // A line with the name and nothing else is the chart's title; a row of the table has
            // further cells behind the name.
            const qsizetype title = lines.indexOf(
                QRegularExpression(
                    QStringLiteral("^\\s*%1\\s*$").arg(QRegularExpression::escape(student.name))),
                from);
            QVERIFY2(title >= 0, qPrintable(student.name));
            QVERIFY2(lines.mid(title + 1, 6).join(u'\n').contains(last),
                     qPrintable(student.name + u'\n' + lines.mid(title, 7).join(u'\n')));
            // The caption may run over lines, so eight lines are joined and their white space made
            // single before the search.
            QVERIFY2(lines.mid(title + 1, 8).join(u' ').simplified().contains(caption),
                     qPrintable(caption + u'\n' + lines.mid(title, 9).join(u'\n')));
            // Charts have to follow in the students' order, for the search does not go back.
            from = title + 1;
        }
        const QString kinds =
            text.section(CReportTexts::KindsTitle(), 1).section(CReportTexts::HardestTitle(), 0, 0);
        // Each name stands exactly twice there. The white space around it keeps Compound-1 from
        // being counted in Compound-10.
        for (const SNamedAccuracy& molecule : report.molecules)
            QCOMPARE(kinds.count(
                         QRegularExpression(QStringLiteral("(^|\\s)%1(\\s|$)").arg(molecule.name))),
                     2);
    }

    // About a page for every ten students, and a few for the rest of the report.
    void pageCount_data() {
        AddShapes({{"a lesson", kLesson}, {"a term of long names", kTerm}, {"a year", kYear}});
    }

    void pageCount() {
        QFETCH(SShape, shape);
        const QRegularExpressionMatch pages =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                .match(Run(QStringLiteral("pdfinfo"), {Pdf(shape)}));
        QVERIFY(pages.hasMatch());
        // An upper bound: 10 pages for a lesson, 13 for a term of 30 students, 90 for a year of
        // 800.
        QVERIFY2(pages.captured(1).toInt() <= shape.students / 10 + 10,
                 qPrintable(pages.captured(1)));
    }

    // Columns as wide as their texts need: a name whole, numbers to the right, headers wrapped
    // between words, and a smaller font where a single word is wider than the page.
    void tableColumns_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("smaller"); // the font made smaller
        QTest::newRow("room for all") << 500.0 << "Tariq Haddad-Featherstonehaugh" << false;
        QTest::newRow("headers wrap, the name does not")
            << 240.0 << "Tariq Haddad-Featherstonehaugh" << false;
        QTest::newRow("a word wider than the width")
            << 200.0 << "Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch" << true;
    }

    void tableColumns() {
        QFETCH(double, width);
        QFETCH(QString, name);
        QFETCH(bool, smaller);
        const QStringList counts{"5", "1,000", "87"};
        SPdfTable table{{{"Student", false, true},
                         {"Answers given in all", true},
                         {"Accuracy in all sessions", true}},
                        {}};
        for (const QString& count : counts)
            table.rows << QStringList{name, count, count + QStringLiteral(" %")};
        constexpr int kPoints = 9;
        const CPdfTable laidOut(table, width, kPoints);
        QCOMPARE(laidOut.Font().pixelSize() < kPoints, smaller);
        const QList<double>& widths = laidOut.Widths();
        // The hundredth allows for rounding in the sum of the widths.
        QVERIFY(std::accumulate(widths.cbegin(), widths.cend(), 0.0) <= width + 0.01);
        const QFontMetricsF metrics(laidOut.Font());
        QFont boldFont = laidOut.Font();
        boldFont.setBold(true);
        for (qsizetype c = 0; c < table.columns.size(); ++c) {
            for (const QString& word : table.columns.at(c).header.split(u' '))
                QVERIFY2(QFontMetricsF(boldFont).horizontalAdvance(word) < widths.at(c),
                         qPrintable(word));
        }
        if (!smaller)
            QVERIFY(metrics.horizontalAdvance(name) < widths.at(0));
        // Numbers end at one right edge and begin where their lengths put them.
        for (int column : {1, 2}) {
            QSet<double> ends;
            QSet<double> starts;
            for (const QStringList& row : table.rows) {
                const double left = laidOut.TextLeft(column, row.at(column));
                starts << left;
                // Rounded to hundredths, or the last digits of the sums could make one edge look
                // like several.
                ends << std::round((left + metrics.horizontalAdvance(row.at(column))) * 100);
            }
            QCOMPARE(ends.size(), 1);
            QCOMPARE(starts.size(), counts.size());
        }
    }
};

// Fonts need a GUI application, which QTEST_MAIN makes; the moc file is included since the class
// is declared in a .cpp.
QTEST_MAIN(TestReportPdf)
#include "tst_reportpdf.moc"
