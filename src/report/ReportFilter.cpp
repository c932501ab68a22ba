#include "ReportFilter.h"

#include <QDateTime>

QDate SessionDate(const QString& session) {
    return QDateTime::fromString(session, Qt::ISODateWithMs).date();
}

bool SReportFilter::Accepts(const SResultsRow& row) const {
    if (!student.isEmpty() && row.student != student)
        return false;
    if (since.isNull() && until.isNull())
        return true;
    const QDate date = SessionDate(row.session);
    return (since.isNull() || date >= since) && (until.isNull() || date <= until);
}
