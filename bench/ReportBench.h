#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The class report as a teacher runs it: quellix-report writing a PDF and a web page, each a
// process of its own (so that its peak resident size is its alone), taking turns with Python's
// csv module merely reading the same files and with the report's reading, merging and
// summarising alone in a child of the bench.
struct SReportLine {
    double seconds = 0.0; // the median of the rounds
    long peakKb = 0;      // the highest of the rounds
};

struct SReportShapeBench {
    QString shape; // what the files hold, as the table names it
    QString error;
    int rows = 0;
    int files = 0;
    SReportLine pdf;
    SReportLine html;
    SReportLine core; // its time is the summarising alone, without starting the process
    SReportLine python;
    qint64 pdfBytes = 0;
    qint64 htmlBytes = 0;
};

struct SReportBench {
    int rounds = 0;
    std::vector<SReportShapeBench> shapes;
};

// The child's side: reads and summarises files and prints one line of results.
int RunReportChild(const QStringList& files);

// The parent's side: for each shape writes the files, then times all in turns. The files and the
// reports are kept in keep, when given, a folder for each shape.
SReportBench MeasureReport(int rows, int rounds, const QString& keep = {});
