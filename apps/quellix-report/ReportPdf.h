#pragma once

#include "ReportWriters.h"

#include <QIODevice>
#include <QPageSize>

// The report as a PDF drawn page by page into device, which gets each page as it is done: the
// same sections and texts as the web page, tables and charts laid out to the page's width. The
// reason it could not, or an empty text.
QString WriteReportPdf(QIODevice& device, const SClassReport& report, const TrialPicture& picture,
                       const QPageSize& pageSize, const SReportLayout& layout = {});
