/*
 * Drives the report window as a user would and compares what its tables, panes and exported files
 * hold with the expected values. Reading ends in the ReportShown signal, so a test opens files or
 * changes one on disk, calls WaitShown and reads the tables after that; a changed filter shows at
 * once. Many expected values are built without the window, through CResultsMerge and
 * BuildClassReport, or from the answers written here. The tests share one temporary folder, so a
 * test that copies a file there removes an older one first.
 */
#include "ReportDateFilter.h"
#include "ReportTables.h"
#include "ReportTexts.h"
#include "ReportWindow.h"

#include "report/ClassGroups.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

// The report's window on two files that the real quellix wrote: filtered by a class, a student
// and by dates, sorted, exported in every format, and read again as a file grows; who needs help,
// each trial's answers and each student's lessons on small files written here.
namespace {

// The build has to define QUELLIX_REPORT_FIXTURES as a string literal, since QStringLiteral needs
// one at compile time.
const QString kFixtures = QStringLiteral(QUELLIX_REPORT_FIXTURES);

QStringList FixtureFiles() {
    return {kFixtures + QStringLiteral("/class-a.csv"), kFixtures + QStringLiteral("/class-b.csv")};
}

// Waits up to 20 s for the next ReportShown. The spy hears just what is emitted after it is made,
// so call this straight after the step that starts a reading, with no event loop run in between;
// otherwise the signal may already be gone and the wait runs out.
bool WaitShown(CReportWindow& window) {
    QSignalSpy shown(&window, &CReportWindow::ReportShown);
    return shown.wait(20000);
}

int Rows(const CReportWindow& window, CReportWindow::ETable table) {
    return window.Table(table)->model()->rowCount();
}

// Builds the report without a window, from the same files and with no filter, as the yardstick for
// what the window shows. A class is reproduced by passing its file alone.
SClassReport ReportOf(const QStringList& files, const SHelpOptions& help = {}) {
    CResultsMerge merge;
    for (const QString& file : files)
        merge.AddFile(file);
    return BuildClassReport(merge.Result(), {}, help);
}

SClassReport FixtureReport() {
    return ReportOf(FixtureFiles());
}

QStringList NamesOf(const QList<SStudentReport>& students) {
    QStringList names;
    for (const SStudentReport& student : students)
        names << student.name;
    return names;
}

// One answer to Water's angle, whose right answer is 109°.
struct SWaterAnswer {
    QString student;
    QString day; // the session's, as YYYY-MM-DD: a lesson a day
    QString chosen;
};

// The answers as the drill writes them, each day a session.
void WriteWaterAnswers(const QString& path, const QList<SWaterAnswer>& answers) {
    QFile file(path);
    // QVERIFY returns from the function it stands in, which is why this helper returns void. A
    // failure is recorded, but the calling test goes on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("session,student,answer,time,trial,trial_name,question,correct_answer,"
               "chosen_answer,correct,response_s\r\n");
    QHash<QString, int> numbers;
    for (const SWaterAnswer& answer : answers) {
        // Numbers a student's answers of a day from 1, as a key new to the hash starts at 0. The
        // number also becomes the seconds of the answer's time, so a student can have at most 59
        // answers a day here.
        const int number = ++numbers[answer.day + answer.student];
        // The first arg() fills %1 to %3 together, the next one %4, the lowest marker left, and
        // the last one %5 and %6. Ann's second answer of 14 December gets number 2, the time
        // 10:00:02, chosen 109° and correct 1. Names go in unquoted, so they must hold no comma or
        // quote.
        const QString line =
            QStringLiteral("%1T10:00:00.000+00:00,%2,%3,%1T10:00:%4.000+00:00,83,Water Angle,angle,"
                           "109°,%5,%6,1.000\r\n")
                .arg(answer.day, answer.student, QString::number(number))
                .arg(number, 2, 10, QLatin1Char('0'))
                .arg(answer.chosen, QString::number(int(answer.chosen == QStringLiteral("109°"))));
        file.write(line.toUtf8());
    }
}

// Each line of a gradebook after its header, as its first field: the student.
QStringList GradebookNames(const QByteArray& gradebook) {
    QStringList names;
    const QList<QByteArray> lines = gradebook.split('\n');
    // Starts at 1 to pass over the header. The blank check drops the empty piece that split()
    // leaves after the final line break. Cutting at the first comma suits the names used here,
    // which contain none.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!lines.at(i).trimmed().isEmpty())
            names << QString::fromUtf8(lines.at(i).split(',').front());
    }
    return names;
}

// Ann has lessons of 2, 1 and 3 answers on three days, Ben a single one. The days must stay in
// ascending order, because lessonsOfTheChosenStudent starts a new lesson whenever the day changes.
// Ben's row among Ann's shows that answers are picked by student.
const QList<SWaterAnswer> kLessons{
    {"Ann Example", "2026-12-14", "90°"},   {"Ann Example", "2026-12-14", "109°"},
    {"Ben Beispiel", "2026-12-14", "120°"}, {"Ann Example", "2026-12-15", "109°"},
    {"Ann Example", "2026-12-16", "109°"},  {"Ann Example", "2026-12-16", "90°"},
    {"Ann Example", "2026-12-16", "109°"},  {"Cleo Ejemplo", "2026-12-16", "109°"},
    {"Dana Exemple", "2026-12-16", "90°"}};

// What the rows of a table are about, top to bottom.
QStringList RowKeys(const CReportWindow& window, CReportWindow::ETable table) {
    // Reads the key kept under the first column, not the text displayed, so the result does not
    // depend on translation. The rows come in the order of the view's model, so the list also
    // shows how the table is sorted.
    const QAbstractItemModel* model = window.Table(table)->model();
    QStringList keys;
    for (int row = 0; row < model->rowCount(); ++row)
        keys << model->index(row, 0).data(CReportTables::kRowKeyRole).toString();
    return keys;
}

QByteArray ReadAll(const QString& path) {
    // Gives an empty array when the file cannot be opened, just as for an empty file.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString PdfText(const QString& path) {
    // Needs the pdftotext program on the path; "-" sends the text to standard output. simplified()
    // turns line breaks into single spaces, so a name broken over two lines is still found. If the
    // program does not start, the text is empty.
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
        // WriteOnly empties an older later.csv, so the file can be made anew for each test that
        // asks for it. Both dates have ten characters and stand in the same form, so the session
        // and answer times stay valid and only the day moves.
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
        // The label stands beside the first file alone, and the second file's row leaves it empty.
        // Sessions in row 2 shows that the two files took exactly two rows.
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
        // The filter works on answers already read, so the table is up to date when
        // setCurrentIndex returns and no WaitShown is needed. Waiting here would be for a signal
        // this test does not count on.
        QCOMPARE(Rows(window, CReportWindow::kStudents), 1);
        QCOMPARE(window.Report().overview.accuracy.answers, 10);

        const QString pdf = m_dir.filePath(QStringLiteral("cleo.pdf"));
        const QString html = m_dir.filePath(QStringLiteral("cleo.html"));
        // An export returns its error message, so an empty string means that the file was written.
        QCOMPARE(window.ExportPdf(pdf), QString());
        QCOMPARE(window.ExportHtml(html), QString());
        const QString text = PdfText(pdf);
        // The name that must be present is checked before the one that must not: an empty text
        // would lack Ann Example as well and prove nothing by itself.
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
        // Neighbours are compared by the raw value under UserRole. As text, 9 would come before 10
        // in descending order. Equal values may follow each other, hence >=.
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
                    // The type of the sort value decides which side is expected: int or double
                    // means right. A cell without an alignment of its own yields no flags, which
                    // counts as not right-aligned.
                    const int type = cell.data(Qt::UserRole).typeId();
                    const bool number = type == QMetaType::Int || type == QMetaType::Double;
                    const auto alignment = cell.data(Qt::TextAlignmentRole).value<Qt::Alignment>();
                    QVERIFY2(alignment.testFlag(Qt::AlignRight) == number,
                             qPrintable(cell.data().toString()));
                    numbers += number;
                }
            }
        }
        // Without this, tables that were empty or held text alone would pass the loop above with
        // no number ever checked.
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
        // The table is sorted by the titles it displays, so the kinds are put in the order of
        // their titles in the current language; the names in the report, such as bonded_atoms, may
        // sort differently. The other lists are used in the order the report gives them.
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
        // Column 2 in ascending order puts the lowest value at the top, which is what hardest
        // first comes to.
        QTest::newRow("hardest trials hardest first")
            << int(CReportWindow::kHardest) << 2 << trials;
        QStringList items;
        for (const SItemReport& item : report.items)
            items << item.trialName;
        QTest::newRow("every trial, the lowest facility first")
            << int(CReportWindow::kItems) << 2 << items;
    }

    void sortedAtFirst() {
        QFETCH(int, table);
        QFETCH(int, column);
        QFETCH(QStringList, keys);
        // A list of one key would be in order however the table was sorted.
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

    // The students the thresholds pick, as the window was given them.
    void needingHelpListed_data() {
        QTest::addColumn<int>("belowPercent");
        QTest::addColumn<int>("fallPoints");
        QTest::newRow("the usual thresholds") << kHelpBelowPercent << kHelpFallPoints;
        // No share of right answers exceeds 100 %, so a threshold of 101 picks every student,
        // whatever the fixtures hold.
        QTest::newRow("everyone below 101 %") << 101 << kHelpFallPoints;
        QTest::newRow("no one below 0 %") << 0 << 100;
    }

    void needingHelpListed() {
        QFETCH(int, belowPercent);
        QFETCH(int, fallPoints);
        const SHelpOptions options{belowPercent, fallPoints};
        QStringList names;
        // The loop may run over a member of the temporary report, because binding the member keeps
        // the whole report alive until the loop ends. A function call on the report that returned
        // a reference would not do so.
        for (const SStudentHelp& help : ReportOf(FixtureFiles(), options).needingHelp)
            names << help.name;
        // The thresholds go in with the constructor, before any file is read, and must be the ones
        // given to ReportOf; otherwise the two lists are picked by different rules.
        CReportWindow window({}, options);
        window.OpenFiles(FixtureFiles());
        QVERIFY(WaitShown(window));
        QCOMPARE(RowKeys(window, CReportWindow::kNeedingHelp), names);
        // For this row alone the expected list is also checked against all students, so that two
        // equally empty lists cannot pass.
        if (options.belowPercent > 100)
            QCOMPARE(names, NamesOf(window.Report().students));
    }

    // Choosing a trial shows who chose each wrong answer, the one that was right named nowhere.
    void whoChoseAWrongAnswer_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("chosen by two") << "90°" << QStringList{"Ann Example", "Dana Exemple"};
        QTest::newRow("chosen by one") << "120°" << QStringList{"Ben Beispiel"};
    }

    void whoChoseAWrongAnswer() {
        QFETCH(QString, answer);
        QFETCH(QStringList, names);
        const QString path = m_dir.filePath(QStringLiteral("chose.csv"));
        WriteWaterAnswers(path, {{"Ann Example", "2026-12-14", "90°"},
                                 {"Ben Beispiel", "2026-12-14", "120°"},
                                 {"Cleo Ejemplo", "2026-12-14", "109°"},
                                 {"Dana Exemple", "2026-12-14", "90°"}});
        CReportWindow window;
        window.show();
        window.OpenFiles({path});
        QVERIFY(WaitShown(window));
        QTableView* view = window.Table(CReportWindow::kItems);
        QCOMPARE(view->model()->rowCount(), 1);
        const QLabel* pane = window.WhoChosePane();
        // Before a trial is chosen the pane names nobody, so the names found later must come from
        // the selection.
        for (const QString& name : names)
            QVERIFY2(!pane->text().contains(name), qPrintable(pane->text()));
        // Does what a click on the row does: the cell becomes the current one and its whole row
        // the selection, replacing an earlier one.
        view->selectionModel()->setCurrentIndex(view->model()->index(0, 0),
                                                QItemSelectionModel::ClearAndSelect |
                                                    QItemSelectionModel::Rows);
        const QStringList lines = pane->text().split(u'\n');
        // Finds the answer's line by its opening, such as "90° (". With the bracket included, an
        // answer that merely begins with the same characters does not match. Looking in that line
        // alone shows that the names stand with their own answer.
        const auto line = std::find_if(lines.cbegin(), lines.cend(), [&](const QString& text) {
            return text.startsWith(answer + QStringLiteral(" ("));
        });
        QVERIFY2(line != lines.cend(), qPrintable(pane->text()));
        for (const QString& name : names)
            QVERIFY2(line->contains(name), qPrintable(*line));
        QVERIFY(!pane->text().contains(QStringLiteral("Cleo Ejemplo")));
        // The answer's cell names them too, when the pointer rests on it.
        QString tip;
        // The column is found by its text, such as "90°:", because the place of an answer among
        // the columns is not fixed here. If no cell matches, tip stays empty and the check below
        // fails.
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            const QModelIndex cell = view->model()->index(0, column);
            if (cell.data().toString().startsWith(answer + u':'))
                tip = cell.data(Qt::ToolTipRole).toString();
        }
        for (const QString& name : names)
            QVERIFY2(tip.contains(name), qPrintable(tip));
    }

    // Choosing a student shows their lessons, a row each in the order they sat them.
    void lessonsOfTheChosenStudent_data() {
        QTest::addColumn<QString>("student");
        QTest::newRow("three lessons") << "Ann Example";
        QTest::newRow("one lesson") << "Ben Beispiel";
    }

    void lessonsOfTheChosenStudent() {
        QFETCH(QString, student);
        QStringList days;
        QList<int> answers;
        // Works out the expected lessons from kLessons itself: for Ann the days 14, 15 and 16
        // December with 2, 1 and 3 answers, for Ben 14 December with 1.
        for (const SWaterAnswer& answer : kLessons) {
            if (answer.student != student)
                continue;
            if (days.isEmpty() || days.back() != answer.day) {
                days << answer.day;
                answers << 0;
            }
            ++answers.back();
        }
        const QString path = m_dir.filePath(QStringLiteral("lessons.csv"));
        WriteWaterAnswers(path, kLessons);
        CReportWindow window;
        window.show();
        window.OpenFiles({path});
        QVERIFY(WaitShown(window));
        // The model is fetched once, before a student is chosen, and read again after it, so the
        // window has to refill this model and not put another in its place.
        const QAbstractItemModel* lessons = window.LessonsTable()->model();
        QCOMPARE(lessons->rowCount(), 0);
        QTableView* students = window.Table(CReportWindow::kStudents);
        // indexOf gives -1 for a missing student, which the next line turns into a failure before
        // it is used as a row.
        const int row = int(RowKeys(window, CReportWindow::kStudents).indexOf(student));
        QVERIFY(row >= 0);
        students->selectionModel()->setCurrentIndex(students->model()->index(row, 0),
                                                    QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
        QCOMPARE(lessons->rowCount(), days.size());
        for (int lesson = 0; lesson < lessons->rowCount(); ++lesson) {
            QCOMPARE(lessons->index(lesson, 0).data().toString(), days.at(lesson));
            QCOMPARE(lessons->index(lesson, 1).data(Qt::UserRole).toInt(), answers.at(lesson));
        }
        // The last lesson stands in the student's row too.
        const QAbstractItemModel* model = students->model();
        // Looks for the column by its translated heading, from the right, and ends at -1 if there
        // is none.
        int last = model->columnCount() - 1;
        while (last >= 0 &&
               model->headerData(last, Qt::Horizontal) != CReportTexts::tr("Last lesson"))
            --last;
        QVERIFY(last >= 0);
        QCOMPARE(model->index(row, last).data().toString(), days.back());
    }

    // A class chosen: the report and the student filter hold that file's students only.
    void classFilter_data() {
        QTest::addColumn<int>("file");
        QTest::newRow("class-a") << 0;
        QTest::newRow("class-b") << 1;
    }

    void classFilter() {
        QFETCH(int, file);
        const QString path = FixtureFiles().at(file);
        // The names the class must show come from reading its file alone, so no student of the
        // other file can be among them unless they are in both.
        const QStringList names = NamesOf(ReportOf({path}).students);
        CReportWindow window;
        window.show();
        window.OpenFiles(FixtureFiles());
        QVERIFY(WaitShown(window));
        QComboBox* classes = window.ClassFilter();
        // A widget counts as visible only while its window is shown, so the show() above is needed
        // for this check.
        QVERIFY(classes->isVisible());
        QCOMPARE(classes->count(), 3);
        // The class must be a real part of the whole, or the comparison after choosing it would
        // hold with no filtering done.
        QVERIFY(RowKeys(window, CReportWindow::kStudents).size() > names.size());
        classes->setCurrentIndex(classes->findText(ClassName(QFileInfo(path).fileName())));
        QCOMPARE(RowKeys(window, CReportWindow::kStudents), names);
        // One entry more than the class has students, for the choice of all of them.
        QCOMPARE(window.StudentFilter()->count(), names.size() + 1);
        // Read again, the class stays chosen.
        window.OpenFiles({});
        // An empty list adds no file but still has the open ones read again and ReportShown sent.
        // The class and its students must survive that.
        QVERIFY(WaitShown(window));
        QCOMPARE(RowKeys(window, CReportWindow::kStudents), names);
    }

    void noClassFilterForOneFile() {
        CReportWindow window;
        window.show();
        window.OpenFiles({FixtureFiles().front()});
        QVERIFY(WaitShown(window));
        // The window is shown first because the filter would be invisible in a hidden window
        // whatever the number of files, and this check would then say nothing.
        QVERIFY(!window.ClassFilter()->isVisible());
    }

    // File > Export grades writes the grades of the students the filters show.
    void exportGrades_data() {
        QTest::addColumn<QString>("chosenClass");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("all classes") << QString() << FixtureFiles();
        QTest::newRow("one class") << "class-b" << QStringList{FixtureFiles().back()};
    }

    void exportGrades() {
        QFETCH(QString, chosenClass);
        QFETCH(QStringList, files);
        const QString path = m_dir.filePath(QStringLiteral("grades.csv"));
        // Both rows export to the same path, so the first one's gradebook is removed; otherwise it
        // could be taken for the second one's.
        QFile::remove(path);
        CReportWindow window;
        QStringList errors;
        // The two callbacks are set before the action is triggered: messages are collected in
        // errors and the path comes from the test, so nothing waits for a user.
        window.m_fnShowError = [&errors](const QString& message) { errors << message; };
        window.m_fnAskSavePath = [&path](const QString&, const QString&, const QString&) {
            return path;
        };
        window.OpenFiles(FixtureFiles());
        QVERIFY(WaitShown(window));
        if (!chosenClass.isEmpty())
            window.ClassFilter()->setCurrentIndex(window.ClassFilter()->findText(chosenClass));
        window.ExportGradesAction()->trigger();
        QCOMPARE(errors, QStringList());
        // Compares names and their order: with no class chosen the students of both files, with
        // class-b chosen those of its file alone.
        QCOMPARE(GradebookNames(ReadAll(path)), NamesOf(ReportOf(files).students));
    }

    // A gradebook is a .csv as the results are: one chosen in their place is not written over.
    void exportKeepsTheResults() {
        const QString results = m_dir.filePath(QStringLiteral("kept.csv"));
        // QFile::copy does not overwrite, so a file left over has to go first. There may be none,
        // which is why the result is not checked.
        QFile::remove(results);
        QVERIFY(QFile::copy(FixtureFiles().front(), results));
        // A copy takes over the permissions of its source, and the fixtures may be read-only.
        // Making it writable ensures that the window's own refusal, and not the file system, is
        // what keeps the results.
        QFile::setPermissions(results, QFile::ReadOwner | QFile::WriteOwner);
        CReportWindow window;
        QStringList errors;
        window.m_fnShowError = [&errors](const QString& message) { errors << message; };
        window.m_fnAskSavePath = [&results](const QString&, const QString&, const QString&) {
            return results;
        };
        window.OpenFiles({results});
        QVERIFY(WaitShown(window));
        window.ExportGradesAction()->trigger();
        // Exactly one message that names the file, and the bytes unchanged: the export must be
        // refused before the file is opened for writing, since opening would already empty it.
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.front().contains(QStringLiteral("kept.csv")), qPrintable(errors.front()));
        QCOMPARE(ReadAll(results), ReadAll(FixtureFiles().front()));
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
        // Neither the column nor the direction is the one the table opens with, so finding both
        // again later shows that the user's sorting was kept.
        view->sortByColumn(2, Qt::DescendingOrder);
        const int rows = view->model()->rowCount();
        QVERIFY(rows > 1);
        // The last row and column 1 are chosen because a selection reset to the top left cell
        // would then be noticed.
        view->selectionModel()->setCurrentIndex(view->model()->index(rows - 1, 1),
                                                QItemSelectionModel::ClearAndSelect |
                                                    QItemSelectionModel::Rows);
        // The chosen row is remembered by its key, as its position may change when new students
        // are sorted in.
        const QString chosen = RowKeys(window, CReportWindow::kStudents).back();

        QByteArray more = ReadAll(FixtureFiles().back());
        // Drops the header, so that the rows of the second file carry on the first one's and the
        // copy stays a single results file.
        more.remove(0, more.indexOf('\n') + 1);
        QFile file(growing);
        QVERIFY(file.open(QIODevice::Append));
        file.write(more);
        file.close();
        // The window notices the change on disk by itself; no call asks it to read again. The file
        // is closed before this, so all the rows have been written out.
        QVERIFY(WaitShown(window));

        QAbstractItemModel* model = view->model();
        QVERIFY(model->rowCount() > rows);
        QCOMPARE(view->horizontalHeader()->sortIndicatorSection(), 2);
        QCOMPARE(view->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        for (int row = 1; row < model->rowCount(); ++row)
            QVERIFY(model->index(row - 1, 2).data(Qt::UserRole).toDouble() >=
                    model->index(row, 2).data(Qt::UserRole).toDouble());
        // The current cell must still belong to the same student, in the same column and with one
        // row selected, wherever that row now stands.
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
        // With both ends in one month, a calendar that ignored the data's last date could still
        // open at the right page.
        QVERIFY(all.first.month() != all.last.month());
        const QList<QPair<CReportDateFilter*, QDate>> filters{{window.SinceFilter(), all.first},
                                                              {window.UntilFilter(), all.last}};
        for (const auto& [filter, opensAt] : filters) {
            // An invalid date stands for any day, so the calendar has no date of its own to open
            // at.
            QVERIFY(!filter->Filter().isValid());
            // The arrow at the edit's right end opens the calendar.
            QTest::mouseClick(filter, Qt::LeftButton, {},
                              QPoint(filter->width() - 5, filter->height() / 2));
            QCalendarWidget* calendar = filter->calendarWidget();
            // The popup may take a moment to appear, so this polls instead of checking once.
            QTRY_VERIFY(calendar->isVisible());
            QCOMPARE(calendar->yearShown(), opensAt.year());
            QCOMPARE(calendar->monthShown(), opensAt.month());
            // Closes the popup and not just the calendar inside it, because an open popup would
            // take the click meant for the next filter.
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
        // A copy and not a reference: the typed date makes the window build a new report, and the
        // old figures are needed for comparison.
        const SReportOverview all = window.Report().overview;
        CReportDateFilter* filter = since ? window.SinceFilter() : window.UntilFilter();
        // The day typed lies one day inside the range and not on a session's day, so the filter
        // has to compare dates and not look for an equal one. With the last session on 3 February,
        // "since" gets 2 February and must leave that session alone.
        const QDate typed = since ? all.last.addDays(-1) : all.first.addDays(1);
        window.activateWindow();
        // Typed keys reach the edit only in an active window, so the test waits for that before it
        // clicks.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Ten pixels from the left is in the text, away from the arrow that would open the
        // calendar.
        QTest::mouseClick(filter, Qt::LeftButton, {}, QPoint(10, filter->height() / 2));
        QTest::keyClicks(filter, typed.toString(format));
        QTest::keyClick(filter, Qt::Key_Enter);
        QCOMPARE(filter->Filter(), typed);
        const SReportOverview& shown = window.Report().overview;
        QCOMPARE(shown.first, since ? all.last : all.first);
        QCOMPARE(shown.last, since ? all.last : all.first);
        QVERIFY(shown.accuracy.answers > 0);
        // Together with the line above: some answers are left, and some have been filtered out.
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
        // Collects whatever would be shown as a message box; the list must still be empty at the
        // end.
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
            // A blank line changes the file without adding an answer, so what is tested is the
            // reading alone, three times over with the foreign file still among the open ones.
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
        // The removal alone leads to a new report, in which the file is named as unreadable while
        // the window stays open.
        QVERIFY(WaitShown(window));
        QVERIFY(window.ReadError().contains(QStringLiteral("back.csv cannot be read")));
        QVERIFY(QFile::copy(FixtureFiles().front(), path));
        // The path is the same but the file is a new one, so the window must go on watching after
        // the old file has gone. The error is cleared once the reading succeeds.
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
        // Each appended row ends in a line break, so counting the breaks counts the answers. Both
        // fixtures together hold 40, which is what the sum comes to.
        QCOMPARE(window.Report().overview.accuracy.answers, before + rows.count('\n'));
    }
};

// The tests use widgets, so this main function creates a QApplication, unlike a test that needs no
// GUI. The generated moc file is included below because the Q_OBJECT class is declared in this
// .cpp.
QTEST_MAIN(TestReportWindow)
#include "tst_reportwindow.moc"
