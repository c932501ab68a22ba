/*
 * Shows the class report in a window of tabs and keeps it in step with the results files on disk.
 * Opened files are merged on a worker thread; OnRead then stores the merged answers, refills the
 * filters and calls ShowReport, which builds the report and fills the tables. A changed filter
 * builds the report again from the stored answers, while a changed file or folder starts a short
 * delay and then a new read. The panes for lessons and wrong answers follow the current row of
 * their tables, and the exports write the report last built.
 */
#include "ReportWindow.h"

#include "ReportDateFilter.h"
#include "ReportTables.h"
#include "ReportTexts.h"
#include "ReportWriters.h"
#include "TrialPictures.h"

#include "report/ClassGroups.h"
#include "report/FileNames.h"
#include "report/FilterChoices.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPromise>
#include <QScrollArea>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// A file that grows is read again once it has been quiet this long.
constexpr int kChangeDelayMs = 300;
// Runs on a worker thread and so works only on its own arguments, not on the window. Cancelling is
// noticed between files; the function then returns with no result, which OnRead has to allow for.
// With three files the progress goes from 0 to 3, one step after each file.
void ReadAll(QPromise<SMergedResults>& promise, const QStringList& files) {
    promise.setProgressRange(0, static_cast<int>(files.size()));
    CResultsMerge merge;
    const QStringList names = ShortestDistinctNames(files);
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (promise.isCanceled())
            return;
        merge.AddFile(files.at(i), names.at(i));
        promise.setProgressValue(static_cast<int>(i + 1));
    }
    promise.addResult(merge.TakeResult());
}

struct SSort {
    int column; // -1: the report's own order, not sortable
    Qt::SortOrder order;
};

// The trials hardest first, as the PDF and the page list them; the rest by name.
constexpr SSort kDefaultSorts[CReportWindow::kTableCount] = {
    {-1, Qt::AscendingOrder}, {0, Qt::AscendingOrder}, {0, Qt::AscendingOrder},
    {0, Qt::AscendingOrder},  {0, Qt::AscendingOrder}, {2, Qt::AscendingOrder},
    {2, Qt::AscendingOrder},  {0, Qt::AscendingOrder}};
// A student's lessons in the order they sat them.
constexpr SSort kLessonsSort{0, Qt::AscendingOrder};

// What the menu and the save dialog need for one format. The texts are only marked for translation
// here and go through tr() when they are used.
struct SExportFormat {
    const char* menuText;
    const char* title;
    const char* suggested; // the file name the dialog offers
    const char* filter;
    QString (CReportWindow::*write)(const QString&) const;
};

// BuildMenus and AskExport index this table with an EExport value, so its rows must stand in the
// order of that enum.
constexpr SExportFormat kExportFormats[] = {
    {QT_TRANSLATE_NOOP("CReportWindow", "Export as &PDF..."),
     QT_TRANSLATE_NOOP("CReportWindow", "Export as PDF"), "report.pdf",
     QT_TRANSLATE_NOOP("CReportWindow", "PDF files (*.pdf)"), &CReportWindow::ExportPdf},
    {QT_TRANSLATE_NOOP("CReportWindow", "Export as &HTML..."),
     QT_TRANSLATE_NOOP("CReportWindow", "Export as HTML"), "report.html",
     QT_TRANSLATE_NOOP("CReportWindow", "Web pages (*.html)"), &CReportWindow::ExportHtml},
    {QT_TRANSLATE_NOOP("CReportWindow", "Export &grades..."),
     QT_TRANSLATE_NOOP("CReportWindow", "Export grades"), "grades.csv",
     QT_TRANSLATE_NOOP("CReportWindow", "Gradebook files (*.csv)"), &CReportWindow::ExportGrades},
};

// Puts a sorting proxy between model and view, so a click on a header reorders the view and leaves
// the model alone. Indexes taken from the view are therefore the proxy's, and their row numbers
// need not be the model's. Sorting goes by the values under Qt::UserRole, not by the text shown,
// since as text "10 %" would come before "9 %".
QTableView* SortableView(QStandardItemModel& model, const SSort& sort, QWidget* parent) {
    auto* proxy = new QSortFilterProxyModel(parent);
    proxy->setSourceModel(&model);
    proxy->setSortRole(Qt::UserRole);
    proxy->setSortLocaleAware(true);
    auto* view = new QTableView(parent);
    view->setModel(proxy);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSortingEnabled(sort.column >= 0);
    // Turning sorting on already sorts by whatever the header indicates, so the wanted column and
    // direction are set afterwards. With column -1 the rows stay as the model has them.
    if (sort.column >= 0)
        view->sortByColumn(sort.column, sort.order);
    view->horizontalHeader()->setStretchLastSection(true);
    view->verticalHeader()->hide();
    return view;
}

QLabel* TextLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    // Names come from the files: as plain text, one with "<" or "&" in it is shown as written and
    // not taken for markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// The key of the row a table's user is on; invalid on none.
QVariant CurrentKey(const QTableView* view) {
    // The key is read from column 0, whichever cell is current. With no current cell the index is
    // invalid and so is the value returned.
    return view->currentIndex().siblingAtColumn(0).data(CReportTables::kRowKeyRole);
}

// What the user made of a table: kept when the report is made anew.
struct SViewState {
    int sortColumn;
    Qt::SortOrder sortOrder;
    QVariant currentRow; // its key
    int currentColumn;
};

// Must be called before the model is filled again, as that can lose the current index. With no
// current row the column is -1, but Restore then stops at the invalid key and does not use it.
SViewState StateOf(const QTableView* view) {
    const QModelIndex current = view->currentIndex();
    return {view->horizontalHeader()->sortIndicatorSection(),
            view->horizontalHeader()->sortIndicatorOrder(), CurrentKey(view), current.column()};
}

// Finds the row by its key, because its number may differ in the new report. If the key is gone,
// no row is chosen in its place.
void Restore(QTableView* view, const SViewState& state) {
    if (view->isSortingEnabled())
        view->sortByColumn(state.sortColumn, state.sortOrder);
    QAbstractItemModel* model = view->model();
    // The search below starts at the model's first cell, which an empty table does not have.
    if (!state.currentRow.isValid() || model->rowCount() == 0)
        return;
    const QModelIndexList found = model->match(model->index(0, 0), CReportTables::kRowKeyRole,
                                               state.currentRow, 1, Qt::MatchExactly);
    // The new table may have fewer columns: if column 6 was current and five columns are left,
    // column 4 is taken.
    if (!found.isEmpty())
        view->selectionModel()->setCurrentIndex(
            found.front().siblingAtColumn(std::min(state.currentColumn, model->columnCount() - 1)),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

} // namespace

// Builds the widgets first, then connects the reading and the watching, and last shows a report
// with no files read. The deck is kept as a bare pointer and used for each report and for the PDF
// and HTML exports, so it must outlive the window.
CReportWindow::CReportWindow(const SReportFilter& filter, const SHelpOptions& help,
                             const ITrialCatalogue* deck, QWidget* parent)
    : QMainWindow(parent), m_help(help), m_pDeck(deck) {
    setWindowTitle(CReportTexts::Title() + QStringLiteral(" – Quellix"));
    setAcceptDrops(true);
    // AskExport calls this function and the next one rather than the dialogs themselves, so giving
    // them other values changes how it asks and complains.
    m_fnShowError = [this](const QString& message) {
        QMessageBox::warning(this, CReportTexts::Title(), message);
    };
    m_fnAskSavePath = [this](const QString& title, const QString& name, const QString& filter) {
        return QFileDialog::getSaveFileName(this, title, name, filter);
    };
    BuildMenus();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(BuildFilters());
    auto* tabs = new QTabWidget(central);
    const QString titles[kTableCount] = {CReportTexts::OverviewTitle(),
                                         CReportTexts::NeedingHelpTitle(),
                                         CReportTexts::StudentsTitle(),
                                         tr("Question kinds"),
                                         tr("Molecules"),
                                         CReportTexts::HardestTitle(),
                                         CReportTexts::ItemsTitle(),
                                         CReportTexts::LeftOutTitle()};
    for (int t = 0; t < kTableCount; ++t) {
        // The view has to be in m_views before BuildPage runs, which takes it from there.
        m_views.at(t) = SortableView(m_models.at(t), kDefaultSorts[t], tabs);
        tabs->addTab(BuildPage(ETable(t), tabs), titles[t]);
    }
    // A view gets a new selection model whenever setModel is called, so this connection holds only
    // as long as the view keeps the proxy that SortableView gave it.
    connect(m_views.at(kStudents)->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &CReportWindow::ShowLessons);
    connect(m_views.at(kItems)->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &CReportWindow::ShowWhoChose);
    layout->addWidget(tabs);
    setCentralWidget(central);

    m_readError = new QLabel(this);
    statusBar()->addWidget(m_readError, 1);
    m_progress = new QProgressBar(this);
    m_progress->hide();
    statusBar()->addPermanentWidget(m_progress);

    // The student box has no entries until files have been read, so the name waits here for the
    // first OnRead.
    m_strInitialStudent = filter.student;
    // A date changed here can run ShowReport through the connections made in BuildFilters, so the
    // views and labels it fills must exist by now.
    m_since->SetFilter(filter.since);
    m_until->SetFilter(filter.until);

    connect(&m_reading, &QFutureWatcher<SMergedResults>::progressRangeChanged, m_progress,
            &QProgressBar::setRange);
    connect(&m_reading, &QFutureWatcher<SMergedResults>::progressValueChanged, m_progress,
            &QProgressBar::setValue);
    connect(&m_reading, &QFutureWatcher<SMergedResults>::finished, this, &CReportWindow::OnRead);
    m_changeDelay.setSingleShot(true);
    m_changeDelay.setInterval(kChangeDelayMs);
    connect(&m_changeDelay, &QTimer::timeout, this, &CReportWindow::ReadFiles);
    // Each signal starts the delay over. With changes at 0, 100 and 250 ms the files are read
    // once, at about 550 ms, not three times.
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_changeDelay,
            qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_changeDelay,
            qOverload<>(&QTimer::start));
    // Fills the empty tables with their headings and sets the hints in the two detail panes before
    // a file is opened.
    ShowReport();
    // Wide enough for a trial's four answers beside its numbers.
    resize(1200, 700);
}

CReportWindow::~CReportWindow() {
    // Cancelling only asks: ReadAll stops before its next file. The wait keeps the worker from
    // outliving the window, and can last as long as the file being read.
    m_reading.cancel();
    m_reading.waitForFinished();
}

void CReportWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&Open..."), QKeySequence::Open, this, &CReportWindow::AskOpen);
    for (const EExport format : {kPdf, kHtml, kGrades}) {
        // The format is captured by value, as the loop variable is gone by the time the action is
        // triggered.
        QAction* action = file->addAction(tr(kExportFormats[format].menuText), this,
                                          [this, format] { AskExport(format); });
        if (format == kGrades)
            m_exportGrades = action;
    }
    file->addSeparator();
    file->addAction(tr("&Quit"), QKeySequence::Quit, this, &QWidget::close);
}

QWidget* CReportWindow::BuildFilters() {
    auto* filters = new QWidget(this);
    auto* form = new QHBoxLayout(filters);
    form->setContentsMargins(0, 0, 0, 0);
    m_class = new QComboBox(filters);
    m_class->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The entry for all classes has -1 as its data; the entries FillClassFilter adds carry their
    // file's number. Filter() passes on whichever is current.
    m_class->addItem(tr("All classes"), -1);
    m_student = new QComboBox(filters);
    m_student->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_since = new CReportDateFilter(CReportDateFilter::kFirstDate, filters);
    m_until = new CReportDateFilter(CReportDateFilter::kLastDate, filters);
    const QList<QPair<QString, QWidget*>> controls{{tr("Class:"), m_class},
                                                   {tr("Student:"), m_student},
                                                   {tr("Since:"), m_since},
                                                   {tr("Until:"), m_until}};
    for (const auto& [label, control] : controls) {
        auto* text = new QLabel(label, filters);
        text->setBuddy(control);
        form->addWidget(text);
        form->addWidget(control);
        // Only this label is kept, because it is hidden and shown together with its box.
        if (control == m_class)
            m_classLabel = text;
    }
    form->addStretch();
    // Shown once there are two classes to choose from.
    m_classLabel->hide();
    m_class->hide();
    // Connected after the first entry is added, since that already changes the current index and
    // would ask for a report before the views exist. A new class goes to OnClassChosen, not
    // straight to ShowReport, because the list of students has to follow it.
    connect(m_class, &QComboBox::currentIndexChanged, this, &CReportWindow::OnClassChosen);
    connect(m_student, &QComboBox::currentIndexChanged, this, &CReportWindow::ShowReport);
    connect(m_since, &QDateEdit::dateChanged, this, &CReportWindow::ShowReport);
    connect(m_until, &QDateEdit::dateChanged, this, &CReportWindow::ShowReport);
    return filters;
}

// Puts a table's view together with the text above it and the pane below it, if it has any. It
// also creates the labels and the lessons view that ShowReport, ShowLessons and ShowWhoChose write
// to, so it must have run for every table before the first report is shown.
QWidget* CReportWindow::BuildPage(ETable table, QWidget* parent) {
    QTableView* view = m_views.at(table);
    QLabel* above = nullptr;
    QWidget* below = nullptr;
    auto* page = new QWidget(parent);
    switch (table) {
    case kNeedingHelp:
        m_helpIntro = above = TextLabel(page);
        break;
    case kStudents: {
        below = new QWidget(page);
        auto* lessons = new QVBoxLayout(below);
        lessons->setContentsMargins(0, 0, 0, 0);
        m_lessonsTitle = TextLabel(below);
        m_lessonsView = SortableView(m_lessons, kLessonsSort, below);
        // Its last column a number: stretched, it would stand far from the others.
        m_lessonsView->horizontalHeader()->setStretchLastSection(false);
        lessons->addWidget(m_lessonsTitle);
        lessons->addWidget(m_lessonsView);
        break;
    }
    case kItems: {
        above = TextLabel(page);
        above->setText(CReportTexts::ItemsIntro());
        m_whoChose = TextLabel(page);
        m_whoChose->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_whoChose->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto* scroll = new QScrollArea(page);
        // The label takes the width of the scroll area, so long lists of names wrap and scroll
        // only downwards.
        scroll->setWidgetResizable(true);
        scroll->setWidget(m_whoChose);
        below = scroll;
        break;
    }
    case kLeftOut:
        m_leftOutCount = above = new QLabel(page);
        break;
    default:
        // These tables need nothing around them, so the view itself becomes the tab. Deleting the
        // page leaves the view alive, as its parent is the tab widget.
        delete page;
        return view;
    }
    auto* layout = new QVBoxLayout(page);
    if (above)
        layout->addWidget(above);
    if (below) {
        auto* splitter = new QSplitter(Qt::Vertical, page);
        splitter->setChildrenCollapsible(false);
        splitter->addWidget(view);
        splitter->addWidget(below);
        // Extra height is shared two to one between the table and the pane below it.
        splitter->setStretchFactor(0, 2);
        splitter->setStretchFactor(1, 1);
        layout->addWidget(splitter);
    } else {
        layout->addWidget(view);
    }
    return page;
}

SReportFilter CReportWindow::Filter() const {
    // Before the first read the student box has no current entry; its invalid data becomes an
    // empty text, the same value that "All students" carries.
    return SReportFilter{m_student->currentData().toString(), m_since->Filter(), m_until->Filter(),
                         m_class->currentData().toInt()};
}

// Adds to the files already open and does not replace them. Paths are compared in absolute form,
// so opening the same path twice keeps one entry and its answers are not counted twice.
void CReportWindow::OpenFiles(const QStringList& files) {
    for (const QString& file : files) {
        const QFileInfo info(file);
        if (!m_files.contains(info.absoluteFilePath()))
            m_files << info.absoluteFilePath();
        // Its folder tells when a file that went is back, which the file's own watch cannot.
        if (!m_watcher.directories().contains(info.absolutePath()))
            m_watcher.addPath(info.absolutePath());
    }
    // All files are read, not just the added ones, because ReadAll starts each time from an empty
    // merge.
    ReadFiles();
}

void CReportWindow::ReadFiles() {
    // Only one read runs at a time. Calls made meanwhile just set the flag, so five changes during
    // a read lead to one more read after it.
    if (m_reading.isRunning()) {
        m_bReadAgain = true;
        return;
    }
    m_progress->show();
    // The worker gets its own copy of the list, so files opened while it runs do not disturb it;
    // they are picked up by the next read.
    m_reading.setFuture(QtConcurrent::run(&ReadAll, m_files));
}

void CReportWindow::OnRead() {
    // A cancelled read ends without a result, and asking for one would not be allowed. The answers
    // merged before then stay.
    if (m_reading.future().resultCount() > 0)
        m_merged = m_reading.result();
    m_progress->hide();
    // A file written anew is a new file to the watcher: add every file again.
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    for (const QString& file : m_files) {
        // A file that is missing now cannot be watched. The watch on its folder starts the next
        // read when it comes back, and that read adds it here again.
        if (QFileInfo::exists(file))
            m_watcher.addPath(file);
    }
    // Clears the flag and starts over without showing this result, which is already out of date.
    // The watches were renewed above, so changes during the new read are noticed too.
    if (std::exchange(m_bReadAgain, false)) {
        ReadFiles();
        return;
    }
    // The box has an entry from the first fill on, if only "All students". So the name given at
    // the start counts once, and afterwards the user's own choice is kept.
    const QString wanted =
        m_student->count() > 0 ? m_student->currentData().toString() : m_strInitialStudent;
    // The class comes first, since the list of students is made for the class that is current.
    FillClassFilter();
    FillStudentFilter(wanted);
    const SSessionDays days = SessionDays(m_merged);
    m_since->SetDataDates(days.first, days.last);
    m_until->SetDataDates(days.first, days.last);
    // Called here because the two fill functions block the signals of their boxes, so a changed
    // choice does not show itself.
    ShowReport();
    // In the status bar, not a box: a lesson's changes would stack one box after another.
    m_readError->setText(m_merged.error);
}

void CReportWindow::FillClassFilter() {
    const QList<SClassFile> classes = ClassFiles(m_merged);
    // Without this, removing and adding entries would run OnClassChosen on a half-filled list.
    const QSignalBlocker blocker(m_class);
    const QVariant chosen = m_class->currentData();
    // Removes from index 1 until one entry is left, which keeps "All classes" at index 0.
    while (m_class->count() > 1)
        m_class->removeItem(1);
    for (const SClassFile& file : classes)
        m_class->addItem(file.name, file.file);
    const bool choice = classes.size() > 1;
    const int index = m_class->findData(chosen);
    // An index of -1 means the chosen class is gone and 0 means all classes; both end at 0. So
    // does a class still found when it is the only one left, because the box is then hidden and
    // the user could not change it back.
    m_class->setCurrentIndex(choice && index > 0 ? index : 0);
    m_classLabel->setVisible(choice);
    m_class->setVisible(choice);
}

// Takes the wanted name as an argument because clear() also drops the current choice; callers read
// it from the box first.
void CReportWindow::FillStudentFilter(const QString& wanted) {
    const QSignalBlocker blocker(m_student);
    m_student->clear();
    m_student->addItem(tr("All students"), QString());
    for (const QString& name : StudentsWithAnswers(m_merged, m_class->currentData().toInt()))
        m_student->addItem(CReportTexts::Student(name), name);
    const int index = m_student->findData(wanted);
    // A student who is not in the new list gives way to "All students".
    m_student->setCurrentIndex(index < 0 ? 0 : index);
}

void CReportWindow::OnClassChosen() {
    // Only the class's students to choose from; one of another class is no longer chosen.
    FillStudentFilter(m_student->currentData().toString());
    // Filling the student box sends no signal, so the report is built once here, with both boxes
    // already settled.
    ShowReport();
}

QString CReportWindow::ReadError() const {
    return m_readError->text();
}

// Builds the report anew from the merged answers and the current filters, and reads no file. The
// views' sorting and current rows are saved first and put back once the tables are filled, so a
// new read during a lesson does not lose the user's place.
void CReportWindow::ShowReport() {
    std::array<SViewState, kTableCount> states{};
    for (int t = 0; t < kTableCount; ++t)
        states.at(t) = StateOf(m_views.at(t));
    // Replaced before the tables are filled: a row change on the way calls ShowLessons or
    // ShowWhoChose, which look in m_report.
    m_report = BuildClassReport(m_merged, Filter(), m_help, m_pDeck);
    CReportTables::FillOverview(m_models.at(kOverview), m_report);
    CReportTables::FillNeedingHelp(m_models.at(kNeedingHelp), m_report, m_help);
    CReportTables::FillStudents(m_models.at(kStudents), m_report);
    CReportTables::FillGroups(m_models.at(kKinds), m_report.kinds, tr("Question kind"),
                              &CReportTexts::KindTitle);
    CReportTables::FillGroups(m_models.at(kMolecules), m_report.molecules, tr("Molecule"),
                              &CReportTexts::Molecule);
    CReportTables::FillHardest(m_models.at(kHardest), m_report);
    CReportTables::FillItems(m_models.at(kItems), m_report);
    CReportTables::FillLeftOut(m_models.at(kLeftOut), m_report);
    const QString helpIntro = CReportTexts::NeedingHelpIntro(m_help);
    m_helpIntro->setText(m_report.needingHelp.isEmpty()
                             ? helpIntro + u'\n' + CReportTexts::NoOneNeedsHelp()
                             : helpIntro);
    // The text is looked up among the translations of CReportTexts, not those of the window.
    m_leftOutCount->setText(CReportTexts::tr("Rows left out: %1").arg(m_report.leftOutCount));
    for (int t = 0; t < kTableCount; ++t) {
        Restore(m_views.at(t), states.at(t));
        m_views.at(t)->resizeColumnsToContents();
    }
    // Called even if the current row is the same, since its lessons or answers may have changed
    // and no signal tells of that.
    ShowLessons();
    ShowWhoChose();
    emit ReportShown();
}

void CReportWindow::ShowLessons() {
    const QVariant key = CurrentKey(m_views.at(kStudents));
    // Looks the student up by name, as the row number depends on the sorting. An invalid key also
    // turns into an empty text, so without the isValid test having no current row would match a
    // student with an empty name.
    const auto student = std::find_if(
        m_report.students.cbegin(), m_report.students.cend(),
        [&key](const SStudentReport& s) { return key.isValid() && s.name == key.toString(); });
    if (student == m_report.students.cend()) {
        m_lessons.clear();
        m_lessonsTitle->setText(tr("Choose a student to see their lessons."));
        return;
    }
    CReportTables::FillLessons(m_lessons, *student);
    m_lessonsTitle->setText(tr("Lessons of %1").arg(CReportTexts::Student(student->name)));
    // Columns are fitted again for each student, as the lessons shown are different ones.
    m_lessonsView->resizeColumnsToContents();
}

// Works as ShowLessons does, with the trial's name as the key. It runs on each change of row and
// after each new report.
void CReportWindow::ShowWhoChose() {
    const QVariant key = CurrentKey(m_views.at(kItems));
    const auto item =
        std::find_if(m_report.items.cbegin(), m_report.items.cend(), [&key](const SItemReport& i) {
            return key.isValid() && i.trialName == key.toString();
        });
    if (item == m_report.items.cend()) {
        m_whoChose->setText(tr("Choose a trial to see who chose each wrong answer."));
        return;
    }
    const QString chose = CReportTables::WhoChose(*item);
    m_whoChose->setText(CReportTexts::WhoChoseTitle() + QStringLiteral(" – ") +
                        CReportTexts::TrialTitle(*item) + u'\n' +
                        (chose.isEmpty() ? tr("No one chose a wrong answer.") : chose));
}

void CReportWindow::AskOpen() {
    const QStringList files = QFileDialog::getOpenFileNames(
        this, tr("Open results files"), QString(),
        tr("Results files (*.csv)") + QStringLiteral(";;") + tr("All files (*)"));
    if (!files.isEmpty())
        OpenFiles(files);
}

void CReportWindow::AskExport(EExport format) {
    const SExportFormat& chosen = kExportFormats[format];
    const QString path =
        m_fnAskSavePath(tr(chosen.title), QString::fromLatin1(chosen.suggested), tr(chosen.filter));
    // An empty path means the dialog was cancelled, which is no error.
    if (path.isEmpty())
        return;
    // Calls the export function of the chosen format on this window; an empty text back means it
    // succeeded.
    if (const QString error = (this->*chosen.write)(path); !error.isEmpty())
        m_fnShowError(error);
}

// The three exports pass through here, so each has its path compared with the open files before
// write is called. Returns the clash, or whatever write returns.
QString CReportWindow::Export(const QString& path,
                              const std::function<QString(const QString&)>& write) const {
    // A gradebook is a .csv as the results are: a slip in the dialog must not write over them.
    if (const QString clash = CReportWriters::OutputReadAlso({path}, m_files); !clash.isEmpty())
        return clash;
    return write(path);
}

// Sets only the help thresholds, so that the export uses the same ones as the window. The rest
// keeps the values a new SReportLayout has.
SReportLayout CReportWindow::Layout() const {
    SReportLayout layout;
    layout.help = m_help;
    return layout;
}

// Writes the report as it was last shown, with its filters, and does not read the files again. The
// paper size is taken from the environment at each export.
QString CReportWindow::ExportPdf(const QString& path) const {
    return Export(path, [this](const QString& to) {
        return CReportWriters::WritePdf(to, m_report, ReportTrialPictures(m_pDeck),
                                        DefaultPaper(QProcessEnvironment::systemEnvironment()),
                                        Layout());
    });
}

QString CReportWindow::ExportHtml(const QString& path) const {
    return Export(path, [this](const QString& to) {
        return CReportWriters::WriteHtml(to, m_report, ReportTrialPictures(m_pDeck), Layout());
    });
}

// Needs neither pictures nor a layout, only the report.
QString CReportWindow::ExportGrades(const QString& path) const {
    return Export(
        path, [this](const QString& to) { return CReportWriters::WriteGradebook(to, m_report); });
}

void CReportWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Takes anything with URLs while it is being dragged; dropEvent sorts out which of them are
    // local files.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CReportWindow::dropEvent(QDropEvent* event) {
    QStringList files;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    // A drop with no local file in it, such as a link from a web page, is not accepted and changes
    // nothing.
    if (!files.isEmpty()) {
        OpenFiles(files);
        event->acceptProposedAction();
    }
}
