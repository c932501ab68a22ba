#include "ReportWindow.h"

#include <QComboBox>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

// The report's window on two files that the real quellix wrote: filtered by a student, exported
// in both formats, and read again as a file grows.
namespace {

const QString kFixtures = QStringLiteral(QUELLIX_REPORT_FIXTURES);

QStringList FixtureFiles() {
    return {kFixtures + QStringLiteral("/class-a.csv"), kFixtures + QStringLiteral("/class-b.csv")};
}

bool WaitShown(CReportWindow& window) {
    QSignalSpy shown(&window, &CReportWindow::ReportShown);
    return shown.wait(20000);
}

int Rows(const CReportWindow& window, CReportWindow::ETable table) {
    return window.Table(table)->model()->rowCount();
}

QString PdfText(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    pdftotext.waitForFinished();
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

} // namespace

class TestReportWindow : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void filterAndExport() {
        CReportWindow window;
        window.show();
        window.OpenFiles(FixtureFiles());
        QVERIFY(WaitShown(window));
        QCOMPARE(Rows(window, CReportWindow::kStudents), 4);
        QCOMPARE(window.Report().overview.accuracy.answers, 40);
        // All students, then the four by name.
        QComboBox* student = window.StudentFilter();
        QCOMPARE(student->count(), 5);
        student->setCurrentIndex(student->findText(QStringLiteral("Cleo Ejemplo")));
        QCOMPARE(Rows(window, CReportWindow::kStudents), 1);
        QCOMPARE(window.Report().overview.accuracy.answers, 10);

        const QString pdf = m_dir.filePath(QStringLiteral("cleo.pdf"));
        const QString html = m_dir.filePath(QStringLiteral("cleo.html"));
        QCOMPARE(window.ExportPdf(pdf), QString());
        QCOMPARE(window.ExportHtml(html), QString());
        const QString text = PdfText(pdf);
        QVERIFY(text.contains(QStringLiteral("Cleo Ejemplo")));
        QVERIFY(!text.contains(QStringLiteral("Ann Example")));
        QFile page(html);
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QByteArray bytes = page.readAll();
        QVERIFY(bytes.contains("Cleo Ejemplo"));
        QVERIFY(!bytes.contains("Ann Example"));
    }

    // Sorting a column sorts by the number, not by the text.
    void sortsByNumber() {
        CReportWindow window;
        window.OpenFiles(FixtureFiles());
        QVERIFY(WaitShown(window));
        QTableView* view = window.Table(CReportWindow::kMolecules);
        view->sortByColumn(1, Qt::DescendingOrder);
        QAbstractItemModel* model = view->model();
        for (int row = 1; row < model->rowCount(); ++row)
            QVERIFY(model->index(row - 1, 1).data(Qt::UserRole).toInt() >=
                    model->index(row, 1).data(Qt::UserRole).toInt());
    }

    void foreignFileNamed() {
        const QString foreign = m_dir.filePath(QStringLiteral("marks.csv"));
        QFile file(foreign);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("name,score\r\n");
        file.close();
        const QString growing = m_dir.filePath(QStringLiteral("lesson.csv"));
        QFile::remove(growing);
        QVERIFY(QFile::copy(FixtureFiles().front(), growing));
        QFile::setPermissions(growing, QFile::ReadOwner | QFile::WriteOwner);
        CReportWindow window;
        QStringList shown;
        window.m_fnShowError = [&shown](const QString& message) { shown << message; };
        window.OpenFiles(QStringList{growing, FixtureFiles().back(), foreign});
        QVERIFY(WaitShown(window));
        QVERIFY2(window.ReadError().startsWith(QStringLiteral("marks.csv is not a results file")),
                 qPrintable(window.ReadError()));
        QCOMPARE(Rows(window, CReportWindow::kStudents), 4); // the others still count
        // The lesson goes on: each change is read, and the mistake stays a line, not a box.
        for (int change = 0; change < 3; ++change) {
            QFile file(growing);
            QVERIFY(file.open(QIODevice::Append));
            file.write("\r\n");
            file.close();
            QVERIFY(WaitShown(window));
        }
        QVERIFY(shown.isEmpty());
        QVERIFY(window.ReadError().startsWith(QStringLiteral("marks.csv is not a results file")));
    }

    // The drill's file removed and made anew: the window reads it again when it is back.
    void followsAFileThatComesBack() {
        const QString path = m_dir.filePath(QStringLiteral("back.csv"));
        QFile::remove(path);
        QVERIFY(QFile::copy(FixtureFiles().front(), path));
        CReportWindow window;
        window.OpenFiles({path});
        QVERIFY(WaitShown(window));
        const int answers = window.Report().overview.accuracy.answers;
        QVERIFY(answers > 0);
        QVERIFY(QFile::remove(path));
        QVERIFY(WaitShown(window));
        QVERIFY(window.ReadError().contains(QStringLiteral("back.csv cannot be read")));
        QVERIFY(QFile::copy(FixtureFiles().front(), path));
        QVERIFY(WaitShown(window));
        QCOMPARE(window.Report().overview.accuracy.answers, answers);
        QVERIFY(window.ReadError().isEmpty());
    }

    // A lesson going on: the file grows and the window shows the new answers.
    void readsAgainWhenAFileGrows() {
        const QString growing = m_dir.filePath(QStringLiteral("growing.csv"));
        QFile::remove(growing);
        QVERIFY(QFile::copy(FixtureFiles().front(), growing));
        QFile::setPermissions(growing, QFile::ReadOwner | QFile::WriteOwner);
        CReportWindow window;
        window.OpenFiles({growing});
        QVERIFY(WaitShown(window));
        const int before = window.Report().overview.accuracy.answers;
        QFile other(FixtureFiles().back());
        QVERIFY(other.open(QIODevice::ReadOnly));
        QByteArray rows = other.readAll();
        rows.remove(0, rows.indexOf('\n') + 1); // without the header
        QFile file(growing);
        QVERIFY(file.open(QIODevice::Append));
        file.write(rows);
        file.close();
        QVERIFY(WaitShown(window));
        QCOMPARE(window.Report().overview.accuracy.answers, before + rows.count('\n'));
    }
};

QTEST_MAIN(TestReportWindow)
#include "tst_reportwindow.moc"
