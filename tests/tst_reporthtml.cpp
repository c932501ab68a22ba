#include "HeadlessChromium.h"
#include "ReportHtml.h"
#include "ReportTexts.h"

#include "report/ClassReport.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// The report as a web page: written piece by piece, and in chromium no wider than the window,
// whatever the class's size, with its numbers right-aligned.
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
        report.students << student;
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

QImage Molecule(int) {
    QImage image(480, 480, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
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
    QString InBrowser(const SClassReport& report, const QByteArray& frame) {
        QFile page(m_dir.filePath(QStringLiteral("report.html")));
        if (!page.open(QIODevice::WriteOnly) || !WriteHtmlPage(page, report, &Molecule).isEmpty())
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
        QTest::newRow("a lesson") << 25 << 3;
        QTest::newRow("a term of 30 students") << 30 << 48;
        QTest::newRow("one student, 1000 blocks") << 1 << 1000;
        QTest::newRow("800 students") << 800 << 4;
    }

    void fitsTheWindow() {
        QFETCH(int, students);
        QFETCH(int, blocks);
        const QString dom = InBrowser(Class(students, blocks), R"(<!DOCTYPE html><html><body>
<iframe id="w1280" src="report.html" style="width:1280px;height:900px;border:0"></iframe>
<iframe id="w800" src="report.html" style="width:800px;height:900px;border:0"></iframe>
<pre id="out">waiting</pre>
<script>
function measure(id) {
  var d = document.getElementById(id).contentDocument;
  var root = d.documentElement;
  var wide = Array.from(d.body.querySelectorAll('*')).filter(function (e) {
    return e.getBoundingClientRect().right > root.clientWidth;
  });
  return id + ' ' + root.scrollWidth + ' ' + root.clientWidth + ' ' + d.querySelectorAll('svg').length +
    ' ' + (wide.length ? wide[0].tagName : 'none');
}
window.onload = function () {
  document.getElementById('out').textContent = [measure('w1280'), measure('w800')].join(';');
};
</script></body></html>)");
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
var number = /^([+\u2212]?[\d,.]+( %| s| points)?|\u2013)$/;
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
        // Five overview numbers; each student's answers, accuracy, time, kinds and change.
        QCOMPARE(found.captured(1).toInt(), 5 + 3 * (3 + kKinds.size() + 1));
        QVERIFY2(found.captured(2) == QStringLiteral("0"), qPrintable(found.captured(3)));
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
