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
    explicit CReportWindow(const SReportFilter& filter = {}, QWidget* parent = nullptr);
    ~CReportWindow() override;

    // Adds the files to those read, and reads them all.
    void OpenFiles(const QStringList& files);
    QString ExportPdf(const QString& path) const;
    QString ExportHtml(const QString& path) const;

    const SClassReport& Report() const { return m_report; }
    bool IsReading() const { return m_reading.isRunning(); }

    // Shows a mistake of an export; a message box unless a test puts something else in.
    std::function<void(const QString&)> m_fnShowError;
    // Why a file was not read, at the last reading; the status bar shows it.
    QString ReadError() const;

    enum ETable { kOverview, kStudents, kKinds, kMolecules, kHardest, kLeftOut, kTableCount };
    QTableView* Table(ETable table) const { return m_views.at(table); }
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
    void BuildMenus();
    QWidget* BuildFilters();
    void ReadFiles();
    void OnRead();
    void ShowReport();
    SReportFilter Filter() const;
    void AskOpen();
    void AskExport(bool pdf);

    QStringList m_files;
    QString m_strInitialStudent; // --student, until the files are read
    SMergedResults m_merged;
    SClassReport m_report;
    QFutureWatcher<SMergedResults> m_reading;
    bool m_bReadAgain = false;
    QFileSystemWatcher m_watcher;
    QTimer m_changeDelay;

    std::array<QStandardItemModel, kTableCount> m_models;
    std::array<QTableView*, kTableCount> m_views{};
    QComboBox* m_student = nullptr;
    CReportDateFilter* m_since = nullptr;
    CReportDateFilter* m_until = nullptr;
    QLabel* m_leftOutCount = nullptr;
    QLabel* m_readError = nullptr;
    QProgressBar* m_progress = nullptr;
};
