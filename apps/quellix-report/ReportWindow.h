#pragma once

#include "ReportCommand.h"

#include "report/ClassReport.h"

#include <QFileSystemWatcher>
#include <QFutureWatcher>
#include <QMainWindow>
#include <QStandardItemModel>
#include <QTimer>

#include <array>
#include <functional>

class CReportDateFilter;
class QAction;
class QComboBox;
class QLabel;
class QProgressBar;
class QTableView;

// The class report as a window: its sections as sortable tables, the filters as controls. The
// files are read in a worker thread, and again when one of them changes, or their folder does:
// a file removed and made anew, or unreadable for a while, is followed still.
class CReportWindow : public QMainWindow {
    Q_OBJECT

public:
    // deck: the teacher's deck the answers may be to (see BuildClassReport); it outlives the
    // window, and may be null.
    explicit CReportWindow(const SReportFilter& filter = {}, const SHelpOptions& help = {},
                           const ITrialCatalogue* deck = nullptr, QWidget* parent = nullptr);
    ~CReportWindow() override;

    // Adds the files to those read, and reads them all.
    void OpenFiles(const QStringList& files);
    QString ExportPdf(const QString& path) const;
    QString ExportHtml(const QString& path) const;
    // The grades of the report as the filters show it now.
    QString ExportGrades(const QString& path) const;

    const SClassReport& Report() const { return m_report; }

    // Shows a mistake of an export; a message box unless a test puts something else in.
    std::function<void(const QString&)> m_fnShowError;
    // Where an export goes, an empty text for none; a file dialog unless a test puts something
    // else in.
    std::function<QString(const QString& title, const QString& name, const QString& filter)>
        m_fnAskSavePath;
    // Why a file was not read, at the last reading; the status bar shows it.
    QString ReadError() const;

    enum ETable {
        kOverview,
        kNeedingHelp,
        kStudents,
        kKinds,
        kMolecules,
        kHardest,
        kItems,
        kLeftOut,
        kTableCount
    };
    QTableView* Table(ETable table) const { return m_views.at(table); }
    // The lessons of the student chosen in the students' table.
    QTableView* LessonsTable() const { return m_lessonsView; }
    // Who chose each wrong answer of the trial chosen in the table of every trial.
    QLabel* WhoChosePane() const { return m_whoChose; }
    QComboBox* ClassFilter() const { return m_class; }
    QAction* ExportGradesAction() const { return m_exportGrades; }
    QComboBox* StudentFilter() const { return m_student; }
    CReportDateFilter* SinceFilter() const { return m_since; }
    CReportDateFilter* UntilFilter() const { return m_until; }

signals:
    // The report shows what the files held at this reading.
    void ReportShown();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The thresholds that made the list of who needs help, for an export to state.
    SReportLayout Layout() const;
    enum EExport { kPdf, kHtml, kGrades };

    void BuildMenus();
    QWidget* BuildFilters();
    QWidget* BuildPage(ETable table, QWidget* parent);
    void ReadFiles();
    void OnRead();
    void FillClassFilter();
    // The chosen class's students, wanted chosen when among them.
    void FillStudentFilter(const QString& wanted);
    void OnClassChosen();
    void ShowReport();
    void ShowLessons();
    void ShowWhoChose();
    SReportFilter Filter() const;
    void AskOpen();
    void AskExport(EExport format);
    // The mistake of writing path, which must not be one of the files read.
    QString Export(const QString& path, const std::function<QString(const QString&)>& write) const;

    QStringList m_files;
    SHelpOptions m_help;
    const ITrialCatalogue* m_pDeck = nullptr;
    QString m_strInitialStudent; // --student, until the files are read
    SMergedResults m_merged;
    SClassReport m_report;
    QFutureWatcher<SMergedResults> m_reading;
    bool m_bReadAgain = false;
    QFileSystemWatcher m_watcher;
    QTimer m_changeDelay;

    std::array<QStandardItemModel, kTableCount> m_models;
    std::array<QTableView*, kTableCount> m_views{};
    QStandardItemModel m_lessons;
    QTableView* m_lessonsView = nullptr;
    QLabel* m_lessonsTitle = nullptr;
    QLabel* m_whoChose = nullptr;
    QAction* m_exportGrades = nullptr;
    QLabel* m_classLabel = nullptr;
    QComboBox* m_class = nullptr;
    QComboBox* m_student = nullptr;
    CReportDateFilter* m_since = nullptr;
    CReportDateFilter* m_until = nullptr;
    QLabel* m_helpIntro = nullptr;
    QLabel* m_leftOutCount = nullptr;
    QLabel* m_readError = nullptr;
    QProgressBar* m_progress = nullptr;
};
