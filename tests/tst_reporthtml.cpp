#include "HeadlessChromium.h"
#include "ReportHtml.h"
#include "ReportLayout.h"
#include "ReportTexts.h"

#include "drill/Scoring.h"
#include "report/ClassGroups.h"
#include "report/ClassReport.h"
#include "report/ResultsMerge.h"
#include "results/ResultsSchema.h"
#include "trials/TableCatalogue.h"
#include "trials/TrialTable.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// The report as a web page: written piece by piece, and in chromium no wider than the window,
// whatever the class's size, with its numbers right-aligned; its sections hold what the report
// does, in the order and grouping the layout asks for.
namespace {

const QStringList kKinds{QStringLiteral("angle"), QStringLiteral("bonded_atoms"),
                         QStringLiteral("hybridization")};

SAccuracy Accuracy(int answers, int seed) {
    return {answers, answers * (seed % 7 + 2) / 10, 1.0 + seed % 13 / 3.0};
}

// A class of this many students, each with this many blocks, and a file named by a long path.
SClassReport Class(int students, int blocks) {
    SClassReport report;
    report.overview.files = {QStringLiteral("4b/quellix.csv"),
                             QStringLiteral("/home/teacher/").repeated(20) +
                                 QStringLiteral("quellix.csv")};
    report.overview.sessions = students;
    report.overview.students = students;
    report.overview.accuracy = Accuracy(students * blocks * kReportBlockLength, 3);
    report.overview.first = QDate(2026, 9, 1);
    report.overview.last = QDate(2027, 1, 31);
    for (int k = 0; k < kKinds.size(); ++k)
        report.kinds << SNamedAccuracy{kKinds.at(k), Accuracy(100, k)};
    for (int s = 0; s < students; ++s) {
        SStudentReport student;
        student.name = QStringLiteral("Student %1").arg(s + 1);
        student.total = Accuracy(blocks * 10, s);
        for (int k = 0; k < kKinds.size(); ++k)
            student.kinds << SNamedAccuracy{kKinds.at(k), Accuracy(blocks * 3, s + k)};
        // Four blocks a lesson, a lesson every third day.
        for (int b = 0; b < blocks; ++b)
            student.blocks << SStudentBlock{(s + b * 37) % 11, b / 4 + 1,
                                            QDate(2026, 9, 1).addDays(b / 4 * 3)};
        for (int lesson = 0; lesson * 4 < blocks; ++lesson)
            student.lessons << SStudentLesson{QDate(2026, 9, 1).addDays(lesson * 3), 40,
                                              (s + lesson) % 41, 2.5};
        report.students << student;
        if (s % 3 == 0)
            report.needingHelp << SStudentHelp{
                student.name, student.total, kHelpLowAccuracy | kHelpFalling,
                {2, 20, 18},  {2, 20, 10},   student.kinds.back()};
    }
    // Every trial, each wrong answer chosen by every student: the longest lists a class can make.
    QStringList everyone;
    for (const SStudentReport& student : std::as_const(report.students))
        everyone << student.name;
    for (int t = 0; t < kTrialCount; ++t) {
        SItemReport item;
        item.trial = t;
        item.question = QStringLiteral("angle");
        item.correctAnswer = QStringLiteral("109°");
        item.facility = Accuracy(students * 4, t);
        const char* labels[] = {"90°", "109°", "120°", "180°"};
        for (int a = 0; a < 4; ++a)
            item.answers[a] = SItemAnswer{QString::fromUtf8(labels[a]), students, 25, a == 1,
                                          a == 1 ? QStringList() : everyone};
        item.discrimination = t % 2 ? std::optional(0.1) : std::nullopt;
        item.flags = kItemHard | kItemWeakDiscrimination;
        report.items << item;
    }
    for (int m = 0; m < 40; ++m)
        report.molecules << SNamedAccuracy{QStringLiteral("Molecule %1").arg(m), Accuracy(50, m)};
    for (int t = 0; t < kHardestTrialCount; ++t)
        report.hardest << STrialReport{
            QString(),
            t,
            QStringLiteral("angle"),
            QStringLiteral("109°"),
            Accuracy(20, t),
            {{QStringLiteral("90°"), 12, 60, false}, {QStringLiteral("109°"), 8, 40, true}}};
    report.leftOutCount = 3;
    report.leftOut << SLeftOutLine{report.overview.files.back(), 7, QStringLiteral("no session")};
    return report;
}

QImage Molecule(const QString&) {
    QImage image(480, 480, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}

struct SAnswerGiven {
    const char* trialName;
    int chosen; // the button, 0 to 3
};

// Two classes' files, worked out by hand.
// 4a, one lesson on 2 March 2026:
//   Water Angle (109°, the second button): Ann, Ben and Cem right, Dia 90°, Eve 120°.
//   Ammonia Atom: all five right.
//   Methane Hybridization (sp3, the first): Ann and Ben right, Cem sp2, Dia sp.
//   Ethylene Angle (120°, the third): Ann right thrice, Ben and Cem twice and 90°, Dia once,
//     then 90° and 109°, Eve 90° 90° 180° 90°.
// 4b: Eve on 3 March, Methane Angle (109°) 90° twice and Ammonia Atom right twice; Gus answers
//   Methane Atom ten times a lesson on 9 to 14 March, right 9 9 8 8 6 6 times.
// Right in all: Ann 6 of 6, Ben 5 of 6, Cem 4 of 6, Dia 2 of 6, Eve 3 of 10, Gus 46 of 60 (77 %),
// his first two lessons 90 %, his last two 60 %: Dia and Eve are below 60 %, Gus fell 30 points.
// Methane Angle is right in none of its answers (hard), Ammonia Atom in all (easy).
SMergedResults TwoClasses() {
    QList<SResultsRow> rowsA;
    QList<SResultsRow> rowsB;
    const auto lesson = [](QList<SResultsRow>& rows, const char* student, QDate day,
                           const QList<SAnswerGiven>& answers) {
        const QDateTime start(day, QTime(9, 0), QTimeZone(3600));
        int number = 0;
        for (const SAnswerGiven& given : answers) {
            ++number;
            rows << MakeResultsRow(IsoTimeWithOffset(start), QString::fromUtf8(student), number,
                                   start.addSecs(number * 10),
                                   ScoreAnswer(BuiltInTrials(),
                                               FindTrial(QString::fromUtf8(given.trialName)),
                                               given.chosen, 1.0 + number));
        }
    };
    const QDate day(2026, 3, 2);
    const char* water = "Water Angle";
    const char* ammonia = "Ammonia Atom";
    const char* methane = "Methane Hybridization";
    const char* ethylene = "Ethylene Angle";
    lesson(rowsA, "Ann", day,
           {{water, 1}, {ammonia, 2}, {methane, 0}, {ethylene, 2}, {ethylene, 2}, {ethylene, 2}});
    lesson(rowsA, "Ben", day,
           {{water, 1}, {ammonia, 2}, {methane, 0}, {ethylene, 2}, {ethylene, 2}, {ethylene, 0}});
    lesson(rowsA, "Cem", day,
           {{water, 1}, {ammonia, 2}, {methane, 1}, {ethylene, 2}, {ethylene, 2}, {ethylene, 0}});
    lesson(rowsA, "Dia", day,
           {{water, 0}, {ammonia, 2}, {methane, 2}, {ethylene, 2}, {ethylene, 0}, {ethylene, 1}});
    lesson(rowsA, "Eve", day,
           {{water, 2}, {ammonia, 2}, {ethylene, 0}, {ethylene, 0}, {ethylene, 3}, {ethylene, 0}});
    lesson(rowsB, "Eve", day.addDays(1),
           {{"Methane Angle", 0}, {"Methane Angle", 0}, {ammonia, 2}, {ammonia, 2}});
    const int gusRight[] = {9, 9, 8, 8, 6, 6};
    for (int i = 0; i < 6; ++i) {
        QList<SAnswerGiven> answers;
        for (int answer = 0; answer < 10; ++answer)
            answers << SAnswerGiven{"Methane Atom", answer < gusRight[i] ? 3 : 2};
        lesson(rowsB, "Gus", QDate(2026, 3, 9 + i), answers);
    }
    CResultsMerge merge;
    merge.Add(QStringLiteral("4a.csv"), SResultsContent{{}, rowsA, {}, {}});
    merge.Add(QStringLiteral("4b.csv"), SResultsContent{{}, rowsB, {}, {}});
    return merge.TakeResult();
}

QString Page(const SClassReport& report, const SReportLayout& layout = {}) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!WriteHtmlPage(buffer, report, {}, layout).isEmpty())
        return {};
    return QString::fromUtf8(buffer.data());
}

QString Unescaped(QString html) {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    return html.replace(QStringLiteral("<br>"), QStringLiteral("\n"))
        .remove(tag)
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// The texts of the page's headings of one level, in order.
QStringList Headings(const QString& html, const QString& level) {
    QStringList titles;
    const QRegularExpression heading(QStringLiteral("<%1[^>]*>(.*?)</%1>").arg(level));
    for (const QRegularExpressionMatch& found : heading.globalMatch(html))
        titles << Unescaped(found.captured(1));
    return titles;
}

// What follows the heading with this title, up to the next heading of its level or a higher one;
// empty when there is no such heading.
QString Part(const QString& html, const QString& level, const QString& title) {
    const QRegularExpression heading(
        QStringLiteral("<%1[^>]*>%2</%1>")
            .arg(level, QRegularExpression::escape(title.toHtmlEscaped())));
    const QRegularExpressionMatch found = heading.match(html);
    if (!found.hasMatch())
        return {};
    const QRegularExpression next(QStringLiteral("<h[1-%1][ >]").arg(level.back()));
    const qsizetype end = html.indexOf(next, found.capturedEnd());
    return html.mid(found.capturedEnd(), end < 0 ? -1 : end - found.capturedEnd());
}

// The data rows of the index'th table in html, each as its cells' texts.
QList<QStringList> TableRows(const QString& html, int index = 0) {
    QList<QStringList> rows;
    const QStringList tables = html.split(QStringLiteral("<table"));
    if (index + 1 >= tables.size())
        return rows;
    const QString table = tables.at(index + 1).section(QStringLiteral("</table>"), 0, 0);
    // With or without the end tags, which HTML lets a cell and a row leave out.
    static const QRegularExpression rowPattern(QStringLiteral("<tr>(.*?)(?=</tr>|<tr>|$)"),
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cellPattern(QStringLiteral("<td[^>]*>(.*?)(?=</td>|<td|$)"),
                                                QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch& row : rowPattern.globalMatch(table)) {
        QStringList cells;
        for (const QRegularExpressionMatch& cell : cellPattern.globalMatch(row.captured(1)))
            cells << Unescaped(cell.captured(1));
        if (!cells.isEmpty())
            rows << cells;
    }
    return rows;
}

QStringList Column(const QList<QStringList>& rows, int column) {
    QStringList cells;
    for (const QStringList& row : rows)
        cells << row.value(column);
    return cells;
}

// A device that keeps each piece written to it.
class CPieces : public QIODevice {
public:
    QList<qint64> sizes;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override {
        sizes << size;
        return size;
    }
};

} // namespace

class TestReportHtml : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // The page of the report beside a frame page of the test's own, whose script writes what it
    // finds into its DOM; that DOM as chromium leaves it.
    QString InBrowser(const SClassReport& report, const QByteArray& frame,
                      const SReportLayout& layout = {}) {
        QFile page(m_dir.filePath(QStringLiteral("report.html")));
        if (!page.open(QIODevice::WriteOnly) ||
            !WriteHtmlPage(page, report, &Molecule, layout).isEmpty())
            return {};
        page.close();
        QFile framePage(m_dir.filePath(QStringLiteral("frame.html")));
        if (!framePage.open(QIODevice::WriteOnly))
            return {};
        framePage.write(frame);
        framePage.close();
        return ChromiumDom(framePage.fileName());
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        if (ChromiumPath().isEmpty())
            QSKIP("chromium is not installed (tools/setup.sh installs it)");
    }

    // In a window 1280 and 800 pixels wide, nothing is wider than the window: charts, tables,
    // names and paths.
    void fitsTheWindow_data() {
        QTest::addColumn<int>("students");
        QTest::addColumn<int>("blocks");
        QTest::addColumn<bool>("byClass");
        QTest::newRow("a lesson") << 25 << 3 << false;
        QTest::newRow("a term of 30 students") << 30 << 48 << false;
        QTest::newRow("one student, 1000 blocks") << 1 << 1000 << false;
        QTest::newRow("800 students") << 800 << 4 << false;
        QTest::newRow("two classes") << 30 << 12 << true;
    }

    void fitsTheWindow() {
        QFETCH(int, students);
        QFETCH(int, blocks);
        QFETCH(bool, byClass);
        SReportLayout layout;
        if (byClass)
            layout.classes = {{QStringLiteral("4a"), Class(students / 2, blocks)},
                              {QStringLiteral("Chemistry 11, second group, Tuesdays").repeated(3),
                               Class(students - students / 2, blocks)}};
        const QString dom = InBrowser(Class(students, blocks), R"(<!DOCTYPE html><html><body>
<iframe id="w1280" src="report.html" style="width:1280px;height:900px;border:0"></iframe>
<iframe id="w800" src="report.html" style="width:800px;height:900px;border:0"></iframe>
<pre id="out">waiting</pre>
<script>
function measure(id) {
  var d = document.getElementById(id).contentDocument;
  var root = d.documentElement;
  // Folded parts count as a reader opens them.
  d.querySelectorAll('details').forEach(function (e) { e.open = true; });
  var wide = Array.from(d.body.querySelectorAll('*')).filter(function (e) {
    return e.getBoundingClientRect().right > root.clientWidth;
  });
  return id + ' ' + root.scrollWidth + ' ' + root.clientWidth + ' ' + d.querySelectorAll('svg').length +
    ' ' + (wide.length ? wide[0].tagName : 'none');
}
window.onload = function () {
  document.getElementById('out').textContent = [measure('w1280'), measure('w800')].join(';');
};
</script></body></html>)",
                                      layout);
        const QRegularExpression measured(
            QStringLiteral("(w\\d+) (\\d+) (\\d+) (\\d+) (\\w+)(;|</pre>)"));
        int windows = 0;
        for (const QRegularExpressionMatch& found : measured.globalMatch(dom)) {
            ++windows;
            const QString what = found.captured(0);
            QVERIFY2(found.captured(2).toInt() <= found.captured(3).toInt(), qPrintable(what));
            QVERIFY2(found.captured(4).toInt() >= students, qPrintable(what));
            QCOMPARE(found.captured(5), QStringLiteral("none"));
        }
        QVERIFY2(windows == 2, qPrintable(dom.right(400)));
    }

    // Every cell that holds a number stands right, every other one left.
    void numbersRightAligned() {
        const QString dom = InBrowser(Class(3, 4), R"(<!DOCTYPE html><html><body>
<iframe id="r" src="report.html" style="width:1000px;height:900px"></iframe>
<pre id="out">waiting</pre>
<script>
var number = /^([+\u2212]?[\d,.]+( %| s| points)?|\d{4}-\d\d-\d\d|\u2013)$/;
window.onload = function () {
  var d = document.getElementById('r').contentDocument;
  var cells = Array.from(d.querySelectorAll('td'));
  var numbers = cells.filter(function (c) { return number.test(c.textContent); });
  var wrong = cells.filter(function (c) {
    return (d.defaultView.getComputedStyle(c).textAlign === 'right') !== number.test(c.textContent);
  });
  document.getElementById('out').textContent = 'numbers ' + numbers.length + ' wrong ' +
    wrong.length + ' first ' + (wrong.length ? wrong[0].textContent : '');
};
</script></body></html>)");
        const QRegularExpressionMatch found =
            QRegularExpression(QStringLiteral("numbers (\\d+) wrong (\\d+) first (.*)</pre>"))
                .match(dom);
        QVERIFY2(found.hasMatch(), qPrintable(dom.right(400)));
        // Five overview numbers; each student's answers, accuracy, time, kinds, change and last
        // lesson; the accuracy and change of each who needs help; each trial's answers, facility,
        // time and discrimination; each lesson's date, answers, accuracy and time.
        const SClassReport report = Class(3, 4);
        QCOMPARE(found.captured(1).toInt(), 5 + report.students.size() * (3 + kKinds.size() + 2) +
                                                report.needingHelp.size() * 2 +
                                                report.items.size() * 4 +
                                                report.students.size() * 4);
        QVERIFY2(found.captured(2) == QStringLiteral("0"), qPrintable(found.captured(3)));
    }

    // The students who need help, and nobody else, in a table right after the overview; with
    // the classes each is in when the report is grouped by file.
    void needingHelp_data() {
        QTest::addColumn<int>("below");
        QTest::addColumn<int>("fall");
        QTest::addColumn<bool>("byClass");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("classes");
        QTest::addColumn<QStringList>("changes");
        const QString none = QStringLiteral("–");
        QTest::newRow("by default")
            << kHelpBelowPercent << kHelpFallPoints << false << QStringList{"Dia", "Eve", "Gus"}
            << QStringList() << QStringList{none, none, QStringLiteral("\u221230 points")};
        QTest::newRow("by file") << kHelpBelowPercent << kHelpFallPoints << true
                                 << QStringList{"Dia", "Eve", "Gus"}
                                 << QStringList{"4a", "4a, 4b", "4b"}
                                 << QStringList{none, none, QStringLiteral("\u221230 points")};
        QTest::newRow("below 70 %, no fall")
            << 70 << 101 << false << QStringList{"Cem", "Dia", "Eve"} << QStringList()
            << QStringList{none, none, none};
        QTest::newRow("nobody") << 0 << 101 << false << QStringList() << QStringList()
                                << QStringList();
    }

    void needingHelp() {
        QFETCH(int, below);
        QFETCH(int, fall);
        QFETCH(bool, byClass);
        QFETCH(QStringList, names);
        QFETCH(QStringList, classes);
        QFETCH(QStringList, changes);
        const SMergedResults merged = TwoClasses();
        SReportLayout layout;
        layout.help = SHelpOptions{below, fall};
        if (byClass)
            layout.classes = BuildClassGroups(merged, {}, layout.help);
        const SClassReport report = BuildClassReport(merged, {}, layout.help);
        QStringList reported;
        for (const SStudentHelp& help : report.needingHelp)
            reported << help.name;
        QCOMPARE(reported, names);

        const QString page = Page(report, layout);
        const QStringList sections = Headings(page, QStringLiteral("h2"));
        QCOMPARE(sections.mid(0, 2),
                 (QStringList{CReportTexts::OverviewTitle(), CReportTexts::NeedingHelpTitle()}));
        const QString part = Part(page, QStringLiteral("h2"), CReportTexts::NeedingHelpTitle());
        QVERIFY(part.contains(CReportTexts::NeedingHelpIntro(layout.help).toHtmlEscaped()));
        QCOMPARE(part.contains(CReportTexts::NoOneNeedsHelp().toHtmlEscaped()), names.isEmpty());
        const QList<QStringList> rows = TableRows(part);
        QCOMPARE(Column(rows, 0), names);
        const int change = byClass ? 3 : 2;
        QCOMPARE(Column(rows, change), changes);
        if (byClass)
            QCOMPARE(Column(rows, 1), classes);
        for (int row = 0; row < rows.size(); ++row)
            QCOMPARE(rows.at(row).value(change + 2),
                     CReportTexts::HelpReasons(report.needingHelp.at(row), layout.help));
    }

    // Grouped by file, the classes side by side, then each class with its own students in place
    // of one list of them all; not grouped, no class at all.
    void classes_data() {
        QTest::addColumn<bool>("byClass");
        QTest::newRow("by file") << true;
        QTest::newRow("together") << false;
    }

    void classes() {
        QFETCH(bool, byClass);
        const SMergedResults merged = TwoClasses();
        SReportLayout layout;
        if (byClass)
            layout.classes = BuildClassGroups(merged, {});
        const SClassReport report = BuildClassReport(merged, {});
        const QString page = Page(report, layout);
        const QStringList sections = Headings(page, QStringLiteral("h2"));
        QCOMPARE(sections.contains(CReportTexts::ClassesTitle()), byClass);
        QCOMPARE(sections.contains(CReportTexts::StudentsTitle()), !byClass);
        const QStringList subtitles = Headings(page, QStringLiteral("h3"));
        QCOMPARE(subtitles.contains(CReportTexts::ClassTitle(QStringLiteral("4a"))), byClass);
        QCOMPARE(subtitles.contains(CReportTexts::ClassTitle(QStringLiteral("4b"))), byClass);
        if (!byClass) {
            const QString students =
                Part(page, QStringLiteral("h2"), CReportTexts::StudentsTitle());
            QCOMPARE(Column(TableRows(students), 0),
                     (QStringList{"Ann", "Ben", "Cem", "Dia", "Eve", "Gus"}));
            return;
        }
        const QString part = Part(page, QStringLiteral("h2"), CReportTexts::ClassesTitle());
        const QList<QStringList> compared = TableRows(part);
        QCOMPARE(Column(compared, 0), (QStringList{"4a", "4b"}));
        // Students, answers, accuracy; each kind; who needs help.
        QCOMPARE(Column(compared, 1), (QStringList{"5", "2"}));
        QCOMPARE(Column(compared, 2), (QStringList{"30", "64"}));
        QCOMPARE(Column(compared, 3),
                 (QStringList{CReportTexts::Percent(60), CReportTexts::Percent(75)}));
        QCOMPARE(compared.value(0).size(), 5 + report.kinds.size() + 1);
        QCOMPARE(Column(compared, 5 + report.kinds.size()), (QStringList{"2", "2"}));

        const QStringList classStudents[] = {{"Ann", "Ben", "Cem", "Dia", "Eve"}, {"Eve", "Gus"}};
        // Only Gus answered a whole block of ten in a lesson.
        const int classCharts[] = {0, 1};
        for (int c = 0; c < layout.classes.size(); ++c) {
            const QString ofClass = Part(page, QStringLiteral("h3"),
                                         CReportTexts::ClassTitle(layout.classes.at(c).name));
            // Its overview, then its students with their charts.
            QCOMPARE(Column(TableRows(ofClass, 1), 0), classStudents[c]);
            QCOMPARE(ofClass.count(QStringLiteral("<svg")), classCharts[c]);
        }
    }

    // A row for each trial answered, the lowest facility first, with its share right, its four
    // answers and its flags.
    void items() {
        const SClassReport report = BuildClassReport(TwoClasses(), {});
        const QString part = Part(Page(report), QStringLiteral("h2"), CReportTexts::ItemsTitle());
        QVERIFY(part.contains(CReportTexts::ItemsIntro().toHtmlEscaped()));
        const QList<QStringList> rows = TableRows(part);
        QCOMPARE(rows.size(), report.items.size());
        QCOMPARE(rows.size(), 6);
        for (int i = 0; i < rows.size(); ++i) {
            const SItemReport& item = report.items.at(i);
            const QStringList& row = rows.at(i);
            QCOMPARE(row.value(0), CReportTexts::TrialTitle(item));
            QCOMPARE(row.value(1), QString::number(item.facility.answers));
            QCOMPARE(row.value(2), CReportTexts::Percent(item.facility.Percent()));
            QCOMPARE(row.value(4), CReportTexts::Discrimination(item));
            QStringList answers;
            for (const SItemAnswer& answer : item.answers)
                answers << CReportTexts::ItemAnswer(answer);
            QCOMPARE(row.value(5), answers.join(u'\n'));
            QCOMPARE(row.value(6), CReportTexts::ItemFlags(item.flags));
        }
        const QStringList flags = Column(rows, 6);
        QCOMPARE(flags.first(), CReportTexts::ItemFlags(kItemHard));
        QCOMPARE(flags.last(), CReportTexts::ItemFlags(kItemEasy));
    }

    // Under each trial with a wrong answer chosen, who chose which; a crowd is cut short so that a
    // year's page stays small.
    void whoChose() {
        const SClassReport report = BuildClassReport(TwoClasses(), {});
        const QString page = Page(report);
        const QString part = Part(page, QStringLiteral("h2"), CReportTexts::WhoChoseTitle());
        const auto chosen = [&](const QString& trialName, int answer) {
            for (const SItemReport& item : report.items) {
                if (item.trialName == trialName)
                    return Unescaped(
                               Part(part, QStringLiteral("h3"), CReportTexts::TrialTitle(item)))
                        .split(u'\n', Qt::SkipEmptyParts)
                        .filter(item.answers.at(answer).label + QStringLiteral(" ("));
            }
            return QStringList();
        };
        QCOMPARE(chosen(QStringLiteral("Ethylene Angle"), 0),
                 QStringList{QStringLiteral("90° (6): Ben, Cem, Dia, Eve")});
        QCOMPARE(chosen(QStringLiteral("Ethylene Angle"), 1),
                 QStringList{QStringLiteral("109° (1): Dia")});
        QCOMPARE(chosen(QStringLiteral("Methane Angle"), 0),
                 QStringList{QStringLiteral("90° (2): Eve")});
        QCOMPARE(chosen(QStringLiteral("Water Angle"), 2),
                 QStringList{QStringLiteral("120° (1): Eve")});
        // The right answer, and a trial nobody got wrong, have no list.
        QCOMPARE(chosen(QStringLiteral("Ethylene Angle"), 2), QStringList());
        QVERIFY(!Headings(part, QStringLiteral("h3"))
                     .contains(CReportTexts::TrialTitle(QStringLiteral("Ammonia Atom"),
                                                        FindTrial(QStringLiteral("Ammonia Atom")),
                                                        QStringLiteral("bonded_atoms"))));

        const SClassReport crowd = Class(800, 4);
        const QString crowdPage = Page(crowd);
        QVERIFY(crowdPage.contains(QStringLiteral("Student 1, ")));
        QVERIFY(!crowdPage.contains(QStringLiteral("Student 800, ")));
        QVERIFY(!crowdPage.contains(QStringLiteral(", Student 800<")));
    }

    // The students' table and the lessons in the order asked, with each one's last lesson.
    void studentOrder_data() {
        QTest::addColumn<EStudentOrder>("order");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("by name") << EStudentOrder::kByName
                                 << QStringList{"Ann", "Ben", "Cem", "Dia", "Eve", "Gus"};
        QTest::newRow("by accuracy")
            << EStudentOrder::kByAccuracy << QStringList{"Eve", "Dia", "Cem", "Gus", "Ben", "Ann"};
    }

    void studentOrder() {
        QFETCH(EStudentOrder, order);
        QFETCH(QStringList, names);
        SReportLayout layout;
        layout.order = order;
        const QString page = Page(BuildClassReport(TwoClasses(), {}), layout);
        const QList<QStringList> rows =
            TableRows(Part(page, QStringLiteral("h2"), CReportTexts::StudentsTitle()));
        QCOMPARE(Column(rows, 0), names);
        const QHash<QString, QString> lastLessons{
            {QStringLiteral("Eve"), QStringLiteral("2026-03-03")},
            {QStringLiteral("Gus"), QStringLiteral("2026-03-14")}};
        for (const QStringList& row : rows)
            QCOMPARE(row.last(), lastLessons.value(row.first(), QStringLiteral("2026-03-02")));
        const QString lessons = Part(page, QStringLiteral("h2"), CReportTexts::LessonsTitle());
        QStringList summaries = Headings(lessons, QStringLiteral("summary"));
        for (QString& summary : summaries)
            summary = summary.section(QStringLiteral(" — "), 0, 0);
        QCOMPARE(summaries, names);
    }

    // Each student's lessons, folded under their name, with each lesson's date.
    void lessons_data() {
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QStringList>("accuracy");
        QTest::newRow("one lesson") << QStringLiteral("Ann — 1 lesson, 2026-03-02")
                                    << QStringList{"2026-03-02"} << QStringList{"100 %"};
        QTest::newRow("two classes")
            << QStringLiteral("Eve — 2 lessons, last 2026-03-03")
            << QStringList{"2026-03-02", "2026-03-03"} << QStringList{"17 %", "50 %"};
        QTest::newRow("six lessons") << QStringLiteral("Gus — 6 lessons, last 2026-03-14")
                                     << QStringList{"2026-03-09", "2026-03-10", "2026-03-11",
                                                    "2026-03-12", "2026-03-13", "2026-03-14"}
                                     << QStringList{"90 %", "90 %", "80 %", "80 %", "60 %", "60 %"};
    }

    void lessons() {
        QFETCH(QString, summary);
        QFETCH(QStringList, dates);
        QFETCH(QStringList, accuracy);
        const QString page = Page(BuildClassReport(TwoClasses(), {}));
        const QString part = Part(page, QStringLiteral("h2"), CReportTexts::LessonsTitle());
        const QString start = QStringLiteral("<summary>%1</summary>").arg(summary.toHtmlEscaped());
        const QString folded =
            part.mid(part.indexOf(start)).section(QStringLiteral("</details>"), 0, 0);
        QVERIFY2(part.contains(start), qPrintable(part.left(400)));
        const QList<QStringList> rows = TableRows(folded);
        QCOMPARE(Column(rows, 0), dates);
        QCOMPARE(Column(rows, 2), accuracy);
    }

    // A class's page reaches the file in pieces as it is made, not as one text at the end.
    void writtenInPieces() {
        CPieces device;
        QVERIFY(device.open(QIODevice::WriteOnly));
        QCOMPARE(WriteHtmlPage(device, Class(800, 4), &Molecule), QString());
        const qint64 page = std::accumulate(device.sizes.cbegin(), device.sizes.cend(), 0LL);
        const qint64 largest = *std::max_element(device.sizes.cbegin(), device.sizes.cend());
        QVERIFY2(largest * 50 < page,
                 qPrintable(QStringLiteral("%1 of %2").arg(largest).arg(page)));
    }

    // A year's page stays one to send and open: its size grows with the students, not with their
    // answers, at under 12 kB a student with a year's twelve lessons, so that a school's 840 stay
    // under 10 MB.
    void sizeByStudents() {
        CPieces device;
        QVERIFY(device.open(QIODevice::WriteOnly));
        QCOMPARE(WriteHtmlPage(device, Class(100, 48), &Molecule), QString());
        const qint64 page = std::accumulate(device.sizes.cbegin(), device.sizes.cend(), 0LL);
        QVERIFY2(page < 100 * 12000, qPrintable(QString::number(page)));
    }

    // The change from the first block to the last: a real minus sign, a plus, or none.
    void changeSigned_data() {
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("text");
        QTest::newRow("better") << 50.0 << QStringLiteral("+50 points");
        QTest::newRow("worse") << -30.4 << QStringLiteral("\u221230 points");
        QTest::newRow("the same") << -0.2 << QStringLiteral("0 points");
    }

    void changeSigned() {
        QFETCH(double, points);
        QFETCH(QString, text);
        QCOMPARE(CReportTexts::Change(points), text);
    }
};

QTEST_MAIN(TestReportHtml)
#include "tst_reporthtml.moc"
