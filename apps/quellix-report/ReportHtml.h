#pragma once

#include "ReportWriters.h"

#include "report/ClassReport.h"

class QIODevice;

// The report as one self-contained web page, written to out as it is made: charts as inline SVG,
// pictures as data. The reason the device did not take it all, or an empty text.
QString WriteHtmlPage(QIODevice& out, const SClassReport& report, const TrialPicture& picture,
                      const SReportLayout& layout = {});
