#pragma once

#include "ClassReport.h"

#include <QList>
#include <QString>

// One results file's part of the report: schools keep a file for each class.
struct SClassGroup {
    QString name; // the file's name as the report shows it, without ".csv"
    SClassReport report;
};

// A report for each file with answers the filter takes, by name as the language sorts.
QList<SClassGroup> BuildClassGroups(const SMergedResults& merged, const SReportFilter& filter,
                                    const SHelpOptions& help = {});

// The class a file shown by this name holds.
QString ClassName(const QString& shownFile);
