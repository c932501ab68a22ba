#pragma once

#include "AppendFile.h"
#include "ResultsSchema.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>

// The opt-in record of a drill on disk: one CSV line per answer, appended to a file that may be
// shared with other programs. Every row is written whole under the file's lock, or not at all:
// rows that cannot be written are kept, in order, and go first the next time.
class CResultsFile {
    Q_DECLARE_TR_FUNCTIONS(CResultsFile)

public:
    // The session is the start time of the run, the same on every line.
    CResultsFile(const QString& path, const QString& student, const QDateTime& session,
                 std::unique_ptr<IAppendSink> sink);
    CResultsFile(const QString& path, const QString& student, const QDateTime& session);

    static QStringList Columns();
    // Why a file whose first line is not the header is not taken for results.
    static QString ForeignReason();

    const QString& Path() const { return m_strPath; }

    // Opens the file at start and checks that it is new, or a results file whose last row is not
    // cut off inside quotes; false with the reason. Writes nothing and waits for no lock.
    bool Open(QString& reason);
    // Keeps the row of the response given at time; the next Flush writes it.
    void Add(const SResponse& response, const QDateTime& time);
    // Add for a response given now, then Flush.
    bool Record(const SResponse& response, QString& reason);
    // Writes the rows kept so far; false with the reason while some remain.
    bool Flush(QString& reason);
    int UnwrittenRows() const { return static_cast<int>(m_pending.size()); }

    // The wall clock of the answer times; tests replace it.
    std::function<QDateTime()> m_fnNow = &QDateTime::currentDateTime;
    // How long another program's lock on the file is waited for before the rows are kept.
    int m_nLockWaitMs = 3000;

private:
    // Checks what the file holds; empty, or why it is not for results.
    QString CheckStart();
    // Opens the file if needed and takes its lock, opening it again if the path now names
    // another file.
    QString LockCurrentFile();
    // With the lock held: the header into a new file, a line break after a last line without
    // one, then the rows, each whole or not at all.
    QString WriteLocked();
    void Close();

    QString m_strPath;
    QString m_strStudent;
    QString m_strSession;
    std::unique_ptr<IAppendSink> m_pSink;
    bool m_bOpen = false;
    int m_nAnswers = 0;
    std::deque<QByteArray> m_pending;
};
