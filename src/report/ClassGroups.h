#pragma once

#include "ClassReport.h"

#include <QList>
#include <QString>

// One results file's part of the report: schools keep a file for each class.
struct SClassGroup {
    QString name; // the file's name as the report shows it, without ".csv"
    SClassReport report;
};

// A results file with answers: a class.
struct SClassFile {
    QString name;  // ClassName of the file
    int file = -1; // as the answers number it
};

// The files with answers, by name as the language sorts, numbers within names by their value.
QList<SClassFile> ClassFiles(const SMergedResults& merged);

// A report for each file with answers the filter takes, in the order of ClassFiles.
QList<SClassGroup> BuildClassGroups(const SMergedResults& merged, const SReportFilter& filter,
                                    const SHelpOptions& help = {},
                                    const ITrialCatalogue* deck = nullptr);

// The class a file shown by this name holds.
QString ClassName(const QString& shownFile);
