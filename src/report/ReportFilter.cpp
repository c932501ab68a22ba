/*
 * An empty or null criterion lets everything through; both end dates are included.
 */
#include "ReportFilter.h"

bool SReportFilter::Accepts(const QString& answerStudent, QDate sessionDate) const {
    if (!student.isEmpty() && answerStudent != student)
        return false;
    return (since.isNull() || sessionDate >= since) && (until.isNull() || sessionDate <= until);
}
