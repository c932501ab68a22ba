#pragma once

#include "ResultsFile.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <thread>

// The results file written on a thread of its own, so that the drill never waits for the disk
// or for another program's lock. Rows go to the file in the order of the answers; those that
// cannot be written are kept and tried again with the next answer and at the end.
class CResultsWriter {
    Q_DECLARE_TR_FUNCTIONS(CResultsWriter)

public:
    explicit CResultsWriter(std::unique_ptr<CResultsFile> file);
    ~CResultsWriter();
    CResultsWriter(const CResultsWriter&) = delete;
    CResultsWriter& operator=(const CResultsWriter&) = delete;

    const QString& Path() const { return m_strPath; }

    // The checks at the start, on the calling thread; false with the reason. Then the writer's
    // thread starts.
    bool Open(QString& reason);
    // A response was recorded; returns at once.
    void Record(const SResponse& response);
    // The program ends: the rows still kept are written, waited for at most m_nExitWaitMs.
    // Returns how many are not in the file, with the reason.
    int Finish(QString& reason);
    // Answers whose rows are not in the file yet.
    int UnwrittenRows() const;

    // Called in the event loop of the thread that made the writer: with the reason when rows
    // start to be kept, with an empty text once all are written again.
    std::function<void(const QString& reason)> m_fnTrouble;
    // How long another program's lock is waited for before the rows are kept.
    int m_nLockWaitMs = 3000;
    // How long the end waits for the last rows.
    int m_nExitWaitMs = 5000;

private:
    struct SShared;
    static void Run(const std::shared_ptr<SShared>& shared);

    QString m_strPath;
    std::shared_ptr<SShared> m_pShared;
    std::thread m_thread;
    QObject m_context; // where m_fnTrouble is called
};
