#pragma once

#include <QDate>
#include <QString>

// Which answers the report takes: one student's, and sessions started within the dates. An empty
// student or a null date does not filter.
struct SReportFilter {
    QString student;
    QDate since;
    QDate until;

    // sessionDate: the day a session started, in the offset it was written with.
    bool Accepts(const QString& answerStudent, QDate sessionDate) const;
};
