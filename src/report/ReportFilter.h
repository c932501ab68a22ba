#pragma once

#include "results/ResultsSchema.h"

#include <QDate>
#include <QString>

// Which answers the report takes: one student's, and sessions started within the dates. An empty
// student or a null date does not filter.
struct SReportFilter {
    QString student;
    QDate since;
    QDate until;

    bool Accepts(const SResultsRow& row) const;
};

// The date a session started, in the offset it was written with; null when the text is no time.
QDate SessionDate(const QString& session);
