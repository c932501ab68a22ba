#include "ReportDateFilter.h"
#include "ReportTables.h"
#include "ReportTexts.h"
#include "ReportWindow.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QHeaderView>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

// The report's window on two files that the real quellix wrote: filtered by a student and by
// dates, sorted, exported in both formats, and read again as a file grows.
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

SClassReport FixtureReport() {
    CResultsMerge merge;
    for (const QString& file : FixtureFiles())
        merge.AddFile(file);
    return BuildClassReport(merge.Result(), {});
}

// What the rows of a table are about, top to bottom.
QStringList RowKeys(const CReportWindow& window, CReportWindow::ETable table) {
    const QAbstractItemModel* model = window.Table(table)->model();
    QStringList keys;
    for (int row = 0; row < model->rowCount(); ++row)
        keys << model->index(row, 0).data(CReportTables::kRowKeyRole).toString();
    return keys;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

    // The two files, the second one's sessions a month and a half later.
    QStringList TwoMonths() const {
        const QString later = m_dir.filePath(QStringLiteral("later.csv"));
        QFile file(later);
        if (file.open(QIODevice::WriteOnly))
            file.write(ReadAll(FixtureFiles().back()).replace("2026-12-15", "2027-02-03"));
        return {FixtureFiles().front(), later};
    }

private slots:
    // A year's files read as a list: a file a row, named as the report names them.
    void filesListed() {
        CReportWindow window;
        window.show();
        window.OpenFiles(TwoMonths());
        QVERIFY(WaitShown(window));
        const QAbstractItemModel* model = window.Table(CReportWindow::kOverview)->model();
        QCOMPARE(model->index(0, 0).data().toString(), CReportTexts::tr("Files read"));
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("class-a.csv"));
        QCOMPARE(model->index(1, 0).data().toString(), QString());
        QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral("later.csv"));
        QCOMPARE(model->index(2, 0).data().toString(), CReportTexts::tr("Sessions"));
    }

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

    // A cell that sorts by a number shows it right-aligned, every other cell left.
    void numbersRightAligned() {
        CReportWindow window;
        window.OpenFiles(FixtureFiles());
        QVERIFY(WaitShown(window));
        int numbers = 0;
        for (int table = 0; table < CReportWindow::kTableCount; ++table) {
            const QAbstractItemModel* model = window.Table(CReportWindow::ETable(table))->model();
            for (int row = 0; row < model->rowCount(); ++row) {
                for (int column = 0; column < model->columnCount(); ++column) {
                    const QModelIndex cell = model->index(row, column);
                    const int type = cell.data(Qt::UserRole).typeId();
                    const bool number = type == QMetaType::Int || type == QMetaType::Double;
                    const auto alignment = cell.data(Qt::TextAlignmentRole).value<Qt::Alignment>();
                    QVERIFY2(alignment.testFlag(Qt::AlignRight) == number,
                             qPrintable(cell.data().toString()));
                    numbers += number;
                }
            }
        }
        QVERIFY(numbers > 0);
    }

    // Each table opens sorted, its header showing by what: the hardest trials hardest first, as
    // the PDF and the page list them, the others by name.
    void sortedAtFirst_data() {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("keys");
        const SClassReport report = FixtureReport();
        QStringList students;
        for (const SStudentReport& student : report.students)
            students << student.name;
        QList<SNamedAccuracy> kinds = report.kinds;
        std::sort(kinds.begin(), kinds.end(), [](const auto& a, const auto& b) {
            return CReportTexts::KindTitle(a.name).localeAwareCompare(
                       CReportTexts::KindTitle(b.name)) < 0;
        });
        QStringList kindNames;
        for (const SNamedAccuracy& kind : kinds)
            kindNames << kind.name;
        QStringList molecules;
        for (const SNamedAccuracy& molecule : report.molecules)
            molecules << molecule.name;
        QStringList trials;
        for (const STrialReport& trial : report.hardest)
            trials << trial.trialName;
        QTest::newRow("students by name") << int(CReportWindow::kStudents) << 0 << students;
        QTest::newRow("question kinds by name") << int(CReportWindow::kKinds) << 0 << kindNames;
        QTest::newRow("molecules by name") << int(CReportWindow::kMolecules) << 0 << molecules;
        QTest::newRow("hardest trials hardest first")
            << int(CReportWindow::kHardest) << 2 << trials;
    }

    void sortedAtFirst() {
        QFETCH(int, table);
        QFETCH(int, column);
        QFETCH(QStringList, keys);
        QVERIFY(keys.size() > 1);
        CReportWindow window;
        window.OpenFiles(FixtureFiles());
        QVERIFY(WaitShown(window));
        const QHeaderView* header = window.Table(CReportWindow::ETable(table))->horizontalHeader();
        QVERIFY(header->isSortIndicatorShown());
        QCOMPARE(header->sortIndicatorSection(), column);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        QCOMPARE(RowKeys(window, CReportWindow::ETable(table)), keys);
    }

    // A lesson going on: the table stays sorted as the user sorted it, on the row they chose.
    void sortKeptWhenAFileGrows() {
        const QString growing = m_dir.filePath(QStringLiteral("sorted.csv"));
        QFile::remove(growing);
        QVERIFY(QFile::copy(FixtureFiles().front(), growing));
        QFile::setPermissions(growing, QFile::ReadOwner | QFile::WriteOwner);
        CReportWindow window;
        window.show();
        window.OpenFiles({growing});
        QVERIFY(WaitShown(window));
        QTableView* view = window.Table(CReportWindow::kStudents);
        view->sortByColumn(2, Qt::DescendingOrder);
        const int rows = view->model()->rowCount();
        QVERIFY(rows > 1);
        view->selectionModel()->setCurrentIndex(view->model()->index(rows - 1, 1),
                                                QItemSelectionModel::ClearAndSelect |
                                                    QItemSelectionModel::Rows);
        const QString chosen = RowKeys(window, CReportWindow::kStudents).back();

        QByteArray more = ReadAll(FixtureFiles().back());
        more.remove(0, more.indexOf('\n') + 1);
        QFile file(growing);
        QVERIFY(file.open(QIODevice::Append));
        file.write(more);
        file.close();
        QVERIFY(WaitShown(window));

        QAbstractItemModel* model = view->model();
        QVERIFY(model->rowCount() > rows);
        QCOMPARE(view->horizontalHeader()->sortIndicatorSection(), 2);
        QCOMPARE(view->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        for (int row = 1; row < model->rowCount(); ++row)
            QVERIFY(model->index(row - 1, 2).data(Qt::UserRole).toDouble() >=
                    model->index(row, 2).data(Qt::UserRole).toDouble());
        QCOMPARE(view->currentIndex().siblingAtColumn(0).data(CReportTables::kRowKeyRole),
                 QVariant(chosen));
        QCOMPARE(view->currentIndex().column(), 1);
        QCOMPARE(view->selectionModel()->selectedRows().size(), 1);
    }

    // At any day, the date filters' calendars open at the data's first date and its last.
    void dateFiltersFromTheData() {
        CReportWindow window;
        window.show();
        window.OpenFiles(TwoMonths());
        QVERIFY(WaitShown(window));
        const SReportOverview& all = window.Report().overview;
        QVERIFY(all.first.month() != all.last.month());
        const QList<QPair<CReportDateFilter*, QDate>> filters{{window.SinceFilter(), all.first},
                                                              {window.UntilFilter(), all.last}};
        for (const auto& [filter, opensAt] : filters) {
            QVERIFY(!filter->Filter().isValid());
            // The arrow at the edit's right end opens the calendar.
            QTest::mouseClick(filter, Qt::LeftButton, {},
                              QPoint(filter->width() - 5, filter->height() / 2));
            QCalendarWidget* calendar = filter->calendarWidget();
            QTRY_VERIFY(calendar->isVisible());
            QCOMPARE(calendar->yearShown(), opensAt.year());
            QCOMPARE(calendar->monthShown(), opensAt.month());
            calendar->window()->close();
        }
    }

    // A date typed over "any day", as a user clicks into the filter and types, counts once it is
    // finished with Enter.
    void typedDateFilters_data() {
        QTest::addColumn<bool>("since");
        QTest::addColumn<QString>("format");
        QTest::newRow("since the later session") << true << "yyyy-MM-dd";
        QTest::newRow("until the earlier one") << false << "yyyy-MM-dd";
        QTest::newRow("digits only") << true << "yyyyMMdd";
    }

    void typedDateFilters() {
        QFETCH(bool, since);
        QFETCH(QString, format);
        CReportWindow window;
        window.show();
        window.OpenFiles(TwoMonths());
        QVERIFY(WaitShown(window));
        const SReportOverview all = window.Report().overview;
        CReportDateFilter* filter = since ? window.SinceFilter() : window.UntilFilter();
        const QDate typed = since ? all.last.addDays(-1) : all.first.addDays(1);
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::mouseClick(filter, Qt::LeftButton, {}, QPoint(10, filter->height() / 2));
        QTest::keyClicks(filter, typed.toString(format));
        QTest::keyClick(filter, Qt::Key_Enter);
        QCOMPARE(filter->Filter(), typed);
        const SReportOverview& shown = window.Report().overview;
        QCOMPARE(shown.first, since ? all.last : all.first);
        QCOMPARE(shown.last, since ? all.last : all.first);
        QVERIFY(shown.accuracy.answers > 0);
        QVERIFY(shown.accuracy.answers < all.accuracy.answers);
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
