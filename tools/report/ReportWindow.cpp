/*
 * Shows the class report in a window and keeps it up to date with its files. OpenFiles and the
 * file watcher lead to ReadFiles, which merges all files in a worker thread; OnRead then takes the
 * result, renews the filter controls and calls ShowReport. ShowReport builds the report from the
 * merged results and the filters, and refills the tables. A changed filter goes straight to
 * ShowReport, without reading a file. The exports write the report last shown.
 */
#include "ReportWindow.h"

#include "ReportDateFilter.h"
#include "ReportTables.h"
#include "ReportTexts.h"
#include "ReportWriters.h"
#include "TrialPictures.h"

#include "report/FileNames.h"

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
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// A file that grows is read again once it has been quiet this long.
constexpr int kChangeDelayMs = 300;
// Runs in the worker thread and touches only its own list of files and the promise. Cancelled, it
// returns without a result, which OnRead must allow for.
void ReadAll(QPromise<SMergedResults>& promise, const QStringList& files) {
    promise.setProgressRange(0, static_cast<int>(files.size()));
    CResultsMerge merge;
    const QStringList names = ShortestDistinctNames(files);
    for (qsizetype i = 0; i < files.size(); ++i) {
        // Looked at between files only, so a cancel takes effect once the file at hand is done.
        if (promise.isCanceled())
            return;
        // Each file goes with the name at its own index, so both lists must keep the same order.
        merge.AddFile(files.at(i), names.at(i));
        promise.setProgressValue(static_cast<int>(i + 1));
    }
    promise.addResult(merge.TakeResult());
}

struct SSort {
    int column; // -1: the report's own order, not sortable
    Qt::SortOrder order;
};

// The hardest trials hardest first, as the PDF and the page list them; the rest by name.
constexpr SSort kDefaultSorts[CReportWindow::kTableCount] = {
    {-1, Qt::AscendingOrder}, {0, Qt::AscendingOrder}, {0, Qt::AscendingOrder},
    {0, Qt::AscendingOrder},  {2, Qt::AscendingOrder}, {0, Qt::AscendingOrder}};

// What the user made of a table: kept when the report is made anew.
struct SViewState {
    int sortColumn;
    Qt::SortOrder sortOrder;
    QVariant currentRow; // its key
    int currentColumn;
};

// With no current cell the key is an invalid QVariant and the column -1; Restore then leaves the
// selection alone.
SViewState StateOf(const QTableView* view) {
    const QModelIndex current = view->currentIndex();
    return {view->horizontalHeader()->sortIndicatorSection(),
            view->horizontalHeader()->sortIndicatorOrder(),
            current.siblingAtColumn(0).data(CReportTables::kRowKeyRole), current.column()};
}

void Restore(QTableView* view, const SViewState& state) {
    // A table that keeps the report's own order must not be sorted here either.
    if (view->isSortingEnabled())
        view->sortByColumn(state.sortColumn, state.sortOrder);
    // This is the sorting proxy, not the item model, so the indexes found below fit the view's
    // selection model.
    QAbstractItemModel* model = view->model();
    if (!state.currentRow.isValid() || model->rowCount() == 0)
        return;
    // The key sits in the first column, so a search down that column from row 0 is enough; one hit
    // will do.
    const QModelIndexList found = model->match(model->index(0, 0), CReportTables::kRowKeyRole,
                                               state.currentRow, 1, Qt::MatchExactly);
    // A row that the new report no longer has leaves nothing current. The column is capped because
    // the students table has a column for each kind: column 7 in a table now 6 wide becomes 5.
    if (!found.isEmpty())
        view->selectionModel()->setCurrentIndex(
            found.front().siblingAtColumn(std::min(state.currentColumn, model->columnCount() - 1)),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

} // namespace

CReportWindow::CReportWindow(const SReportFilter& filter, QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(CReportTexts::Title() + QStringLiteral(" – Quellix"));
    setAcceptDrops(true);
    m_fnShowError = [this](const QString& message) {
        QMessageBox::warning(this, CReportTexts::Title(), message);
    };
    // The order matters from here on: ShowReport reads the filters and writes to every view and to
    // the left-out label, so all of them must exist before it first runs.
    BuildMenus();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(BuildFilters());
    auto* tabs = new QTabWidget(central);
    const QString titles[kTableCount] = {
        CReportTexts::OverviewTitle(), CReportTexts::StudentsTitle(),
        tr("Question kinds"),          tr("Molecules"),
        CReportTexts::HardestTitle(),  CReportTexts::LeftOutTitle()};
    for (int t = 0; t < kTableCount; ++t) {
        auto* proxy = new QSortFilterProxyModel(this);
        proxy->setSourceModel(&m_models.at(t));
        // Sorts by the keys that CReportTables stores, so numbers compare as numbers and not as
        // shown text.
        proxy->setSortRole(Qt::UserRole);
        proxy->setSortLocaleAware(true);
        auto* view = new QTableView(tabs);
        view->setModel(proxy);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        const SSort& sort = kDefaultSorts[t];
        // With column -1 no sort is ever asked of the proxy, and the rows stay in the order they
        // were filled in.
        view->setSortingEnabled(sort.column >= 0);
        if (sort.column >= 0)
            view->sortByColumn(sort.column, sort.order);
        view->horizontalHeader()->setStretchLastSection(true);
        view->verticalHeader()->hide();
        m_views.at(t) = view;
        // This table shares its tab with a count above it, so the tab holds a page; m_views still
        // points to the table itself.
        if (t == kLeftOut) {
            auto* page = new QWidget(tabs);
            auto* pageLayout = new QVBoxLayout(page);
            m_leftOutCount = new QLabel(page);
            pageLayout->addWidget(m_leftOutCount);
            pageLayout->addWidget(view);
            tabs->addTab(page, titles[t]);
        } else {
            tabs->addTab(view, titles[t]);
        }
    }
    layout->addWidget(tabs);
    setCentralWidget(central);

    m_readError = new QLabel(this);
    statusBar()->addWidget(m_readError, 1);
    m_progress = new QProgressBar(this);
    m_progress->hide();
    statusBar()->addPermanentWidget(m_progress);

    // The student list is empty until files are read, so the wanted student waits here for OnRead.
    // The dates can be set at once, but only now that the tables exist, as a changed date calls
    // ShowReport.
    m_strInitialStudent = filter.student;
    m_since->SetFilter(filter.since);
    m_until->SetFilter(filter.until);

    connect(&m_reading, &QFutureWatcher<SMergedResults>::progressRangeChanged, m_progress,
            &QProgressBar::setRange);
    connect(&m_reading, &QFutureWatcher<SMergedResults>::progressValueChanged, m_progress,
            &QProgressBar::setValue);
    connect(&m_reading, &QFutureWatcher<SMergedResults>::finished, this, &CReportWindow::OnRead);
    // Each notice starts the wait over: with notices at 0, 100 and 200 ms the files are read once,
    // at 500 ms.
    m_changeDelay.setSingleShot(true);
    m_changeDelay.setInterval(kChangeDelayMs);
    connect(&m_changeDelay, &QTimer::timeout, this, &CReportWindow::ReadFiles);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_changeDelay,
            qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_changeDelay,
            qOverload<>(&QTimer::start));
    // Nothing is read yet; this gives the empty tables their headers.
    ShowReport();
    resize(900, 600);
}

CReportWindow::~CReportWindow() {
    // Cancelling only asks the worker to stop, so the wait after it is needed; it lasts until
    // ReadAll is done with its current file.
    m_reading.cancel();
    m_reading.waitForFinished();
}

void CReportWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&Open..."), QKeySequence::Open, this, &CReportWindow::AskOpen);
    file->addAction(tr("Export as &PDF..."), this, [this] { AskExport(true); });
    file->addAction(tr("Export as &HTML..."), this, [this] { AskExport(false); });
    file->addSeparator();
    file->addAction(tr("&Quit"), QKeySequence::Quit, this, &QWidget::close);
}

QWidget* CReportWindow::BuildFilters() {
    auto* filters = new QWidget(this);
    auto* form = new QHBoxLayout(filters);
    form->setContentsMargins(0, 0, 0, 0);
    m_student = new QComboBox(filters);
    m_student->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_since = new CReportDateFilter(CReportDateFilter::kFirstDate, filters);
    m_until = new CReportDateFilter(CReportDateFilter::kLastDate, filters);
    const QList<QPair<QString, QWidget*>> controls{
        {tr("Student:"), m_student}, {tr("Since:"), m_since}, {tr("Until:"), m_until}};
    for (const auto& [label, control] : controls) {
        auto* text = new QLabel(label, filters);
        text->setBuddy(control);
        form->addWidget(text);
        form->addWidget(control);
    }
    form->addStretch();
    // Connected only after the controls are made. Each change builds the report anew from results
    // already in memory.
    connect(m_student, &QComboBox::currentIndexChanged, this, &CReportWindow::ShowReport);
    connect(m_since, &QDateEdit::dateChanged, this, &CReportWindow::ShowReport);
    connect(m_until, &QDateEdit::dateChanged, this, &CReportWindow::ShowReport);
    return filters;
}

SReportFilter CReportWindow::Filter() const {
    // Takes the student from the item's data, which is the raw name, not from the text shown.
    return SReportFilter{m_student->currentData().toString(), m_since->Filter(), m_until->Filter()};
}

void CReportWindow::OpenFiles(const QStringList& files) {
    for (const QString& file : files) {
        const QFileInfo info(file);
        // Files are compared by absolute path, so one named once relatively and once absolutely is
        // read a single time. Symlinks are not resolved here.
        if (!m_files.contains(info.absoluteFilePath()))
            m_files << info.absoluteFilePath();
        // Its folder tells when a file that went is back, which the file's own watch cannot.
        if (!m_watcher.directories().contains(info.absolutePath()))
            m_watcher.addPath(info.absolutePath());
    }
    ReadFiles();
}

// At most one reading runs at a time. A request that comes meanwhile only sets a flag, so several
// of them lead to one further reading, which OnRead starts.
void CReportWindow::ReadFiles() {
    if (m_reading.isRunning()) {
        m_bReadAgain = true;
        return;
    }
    m_progress->show();
    // The worker gets its own copy of the list, so OpenFiles can add to m_files while it runs.
    // Every file is read again, not just the changed one, because ReadAll starts a new merge.
    m_reading.setFuture(QtConcurrent::run(&ReadAll, m_files));
}

void CReportWindow::OnRead() {
    // A cancelled reading has no result; the earlier one then stays.
    if (m_reading.future().resultCount() > 0)
        m_merged = m_reading.result();
    m_progress->hide();
    // A file written anew is a new file to the watcher: add every file again.
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    // A missing file cannot be watched. The watch on its folder starts the reading that picks it
    // up again.
    for (const QString& file : m_files) {
        if (QFileInfo::exists(file))
            m_watcher.addPath(file);
    }
    // Something changed while the files were read, so this result is not shown and the next
    // reading's will be. The flag is cleared first, or the readings would never end.
    if (std::exchange(m_bReadAgain, false)) {
        ReadFiles();
        return;
    }
    // The first time the list is still empty and the student given at the start counts; from then
    // on it is the user's choice, since the list always has its first entry.
    const QString wanted =
        m_student->count() > 0 ? m_student->currentData().toString() : m_strInitialStudent;
    // Built without a filter, so that the controls offer every student and the full range of dates
    // whatever is chosen now.
    const SClassReport all = BuildClassReport(m_merged, {});
    {
        // Clearing and filling the list would otherwise call ShowReport with a half-filled list;
        // the one call below is enough.
        const QSignalBlocker blocker(m_student);
        m_student->clear();
        m_student->addItem(tr("All students"), QString());
        for (const SStudentReport& student : all.students)
            m_student->addItem(CReportTexts::Student(student.name), student.name);
        // A student no longer in the files gives -1, and the choice falls back to all students.
        const int index = m_student->findData(wanted);
        m_student->setCurrentIndex(index < 0 ? 0 : index);
    }
    m_since->SetDataDates(all.overview.first, all.overview.last);
    m_until->SetDataDates(all.overview.first, all.overview.last);
    ShowReport();
    // In the status bar, not a box: a lesson's changes would stack one box after another.
    m_readError->setText(m_merged.error);
}

QString CReportWindow::ReadError() const {
    return m_readError->text();
}

// Makes the report and all tables anew from m_merged and the filters. It must run in the GUI
// thread, as it changes the models and views.
void CReportWindow::ShowReport() {
    std::array<SViewState, kTableCount> states{};
    // Taken from every table before any is filled, because clearing a model loses the view's
    // current cell.
    for (int t = 0; t < kTableCount; ++t)
        states.at(t) = StateOf(m_views.at(t));
    m_report = BuildClassReport(m_merged, Filter());
    CReportTables::FillOverview(m_models.at(kOverview), m_report);
    CReportTables::FillStudents(m_models.at(kStudents), m_report);
    CReportTables::FillGroups(m_models.at(kKinds), m_report.kinds, tr("Question kind"),
                              &CReportTexts::KindTitle);
    CReportTables::FillGroups(m_models.at(kMolecules), m_report.molecules, tr("Molecule"),
                              &CReportTexts::Molecule);
    CReportTables::FillHardest(m_models.at(kHardest), m_report);
    CReportTables::FillLeftOut(m_models.at(kLeftOut), m_report);
    m_leftOutCount->setText(CReportTexts::tr("Rows left out: %1").arg(m_report.leftOutCount));
    for (int t = 0; t < kTableCount; ++t) {
        Restore(m_views.at(t), states.at(t));
        m_views.at(t)->resizeColumnsToContents();
    }
    // Sent after a change of filter too, not only after a reading.
    emit ReportShown();
}

void CReportWindow::AskOpen() {
    const QStringList files = QFileDialog::getOpenFileNames(
        this, tr("Open results files"), QString(),
        tr("Results files (*.csv)") + QStringLiteral(";;") + tr("All files (*)"));
    // A cancelled dialog gives an empty list, which would otherwise start a needless reading.
    if (!files.isEmpty())
        OpenFiles(files);
}

void CReportWindow::AskExport(bool pdf) {
    const QString path =
        pdf ? QFileDialog::getSaveFileName(this, tr("Export as PDF"), QStringLiteral("report.pdf"),
                                           tr("PDF files (*.pdf)"))
            : QFileDialog::getSaveFileName(this, tr("Export as HTML"),
                                           QStringLiteral("report.html"), tr("Web pages (*.html)"));
    if (path.isEmpty())
        return;
    // An empty text means the export went well.
    const QString error = pdf ? ExportPdf(path) : ExportHtml(path);
    if (!error.isEmpty())
        m_fnShowError(error);
}

// Writes the report as filtered in the window; how the user sorted the tables has no effect on it.
QString CReportWindow::ExportPdf(const QString& path) const {
    return CReportWriters::WritePdf(path, m_report, &ReportTrialPicture);
}

QString CReportWindow::ExportHtml(const QString& path) const {
    return CReportWriters::WriteHtml(path, m_report, &ReportTrialPicture);
}

void CReportWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Takes any URL for now; dropEvent picks out the local files.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CReportWindow::dropEvent(QDropEvent* event) {
    QStringList files;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    // A drop with no local file among its URLs is not accepted, and nothing is read.
    if (!files.isEmpty()) {
        OpenFiles(files);
        event->acceptProposedAction();
    }
}
