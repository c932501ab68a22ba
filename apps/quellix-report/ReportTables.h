#pragma once

#include "report/ClassReport.h"

#include <QCoreApplication>
#include <QStandardItemModel>

// The report's sections as tables for the window. Each cell shows its text and sorts by the
// number behind it (Qt::UserRole); numbers stand right-aligned.
class CReportTables {
    Q_DECLARE_TR_FUNCTIONS(CReportTables)

public:
    // On a row's first cell: what the row is about (a student's name, a trial's), the same at
    // every reading, so that a selection can stay on it.
    static constexpr int kRowKeyRole = Qt::UserRole + 1;

    static void FillOverview(QStandardItemModel& model, const SClassReport& report);
    static void FillNeedingHelp(QStandardItemModel& model, const SClassReport& report,
                                const SHelpOptions& options);
    static void FillStudents(QStandardItemModel& model, const SClassReport& report);
    static void FillLessons(QStandardItemModel& model, const SStudentReport& student);
    static void FillGroups(QStandardItemModel& model, const QList<SNamedAccuracy>& groups,
                           const QString& groupTitle, QString (*name)(const QString&));
    static void FillHardest(QStandardItemModel& model, const SClassReport& report);
    static void FillItems(QStandardItemModel& model, const SClassReport& report);
    static void FillLeftOut(QStandardItemModel& model, const SClassReport& report);

    // Each wrong answer some chose, a line each with every name; empty when no one chose one.
    static QString WhoChose(const SItemReport& item);
};
