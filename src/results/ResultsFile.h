#pragma once

#include "AppendFile.h"
#include "ResultsSchema.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>

// The opt-in record of a drill on disk: one CSV line per answer, appended to a file that may be
// shared with other programs. Rows that cannot be written are kept, in order, and go first the
// next time a write is tried.
class CResultsFile {
public:
    // The session is the start time of the run, the same on every line.
    CResultsFile(const QString& path, const QString& student, const QDateTime& session,
                 std::unique_ptr<IAppendSink> sink);
    CResultsFile(const QString& path, const QString& student, const QDateTime& session);

    static QStringList Columns();

    const QString& Path() const { return m_strPath; }

    // Opens the file at start; false with the reason.
    bool Open(QString& reason);
    // Appends the row of the answer given now to trial (0 to 84) with the button chosen (0 to
    // 3), after the rows kept from earlier. False with the reason while rows remain unwritten.
    bool Record(int trial, int chosen, double responseSeconds, QString& reason);
    // Writes the rows kept from earlier; false with the reason while some remain.
    bool Flush(QString& reason);
    int UnwrittenRows() const { return static_cast<int>(m_pending.size()); }

    // The wall clock of the answer times; tests replace it.
    std::function<QDateTime()> m_fnNow = &QDateTime::currentDateTime;

private:
    QString m_strPath;
    QString m_strStudent;
    QString m_strSession;
    std::unique_ptr<IAppendSink> m_pSink;
    bool m_bOpen = false;
    int m_nAnswers = 0;
    std::deque<QByteArray> m_pending; // the first may be the rest of a row cut short
};
