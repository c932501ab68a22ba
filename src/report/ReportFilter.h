#pragma once

#include <QDate>
#include <QString>

// Which answers the report takes: one student's, one file's, and sessions started within the
// dates. An empty student, a negative file or a null date does not filter.
struct SReportFilter {
    QString student;
    QDate since;
    QDate until;
    int file = -1; // as the merge numbers the files

    // sessionDate: the day a session started, in the offset it was written with.
    bool Accepts(const QString& answerStudent, QDate sessionDate) const;
};
