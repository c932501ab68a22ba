#pragma once

#include "ReportCharts.h"

#include "report/ClassReport.h"

#include <functional>

// How the report's pictures go into the page: a chart, and a trial's molecule (empty markup when
// there is no picture).
struct SReportMedia {
    std::function<QString(const SBarChart&)> chart;
    std::function<QString(const STrialReport&)> picture;
};

// The report's sections as HTML body markup, each section after the first starting a new page.
// Every text is escaped; the markup keeps to what both QTextDocument and a browser show.
QString ReportBody(const SClassReport& report, const SReportMedia& media);
