#pragma once

#include "ReportCharts.h"
#include "ReportWriters.h"

#include "report/ClassReport.h"

#include <functional>

class QIODevice;

// How the report's pictures go into the page: a chart, and a trial's molecule (empty markup when
// there is no picture).
struct SReportMedia {
    std::function<QString(const SBarChart&)> chart;
    std::function<QString(const STrialReport&)> picture;
};

// The report's sections as HTML body markup, each section after the first starting a new page.
// Every text is escaped; the markup keeps to what both QTextDocument and a browser show.
QString ReportBody(const SClassReport& report, const SReportMedia& media);

// The report as one self-contained web page, written to out as it is made: charts as inline SVG,
// pictures as data. The reason the device did not take it all, or an empty text.
QString WriteHtmlPage(QIODevice& out, const SClassReport& report, const TrialPicture& picture);
