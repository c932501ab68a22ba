#pragma once

#include "ReportCommand.h"
#include "ReportWriters.h"

#include <QTextStream>

constexpr int kReportOk = 0;
constexpr int kReportFailed = 1;
constexpr int kReportUsageError = 2;

// Prints the help, the version or the mistake with the usage; returns the exit status.
int ReportCommandAnswer(const SReportCommand& command, QTextStream& out, QTextStream& err);

// The mistake when a --student name is none of the students read, with the names most like it;
// empty when it is one of them or none was asked for.
QString UnknownStudent(const QString& student, const QStringList& students);

// Reads the files and writes the report where the command asks, with no window; complaints go
// to err. A file that is not a results file, or an output that is one of the files read, is a
// mistake of usage.
// deck: as BuildClassReport takes it.
int WriteReports(const SReportCommand& command, const ITrialCatalogue* deck, QTextStream& err);
