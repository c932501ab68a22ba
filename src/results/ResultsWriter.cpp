#include "ResultsWriter.h"

#include <QDateTime>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace {

using Clock = std::chrono::steady_clock;

// What the last rows at the end need besides the lock.
constexpr std::chrono::milliseconds kLastWriteMs(250);

struct SAnswer {
    SResponse response;
    QDateTime time;
};

} // namespace

// What the writer and its thread share. The thread keeps it when the writer stops waiting for
// a disk that does not answer.
struct CResultsWriter::SShared {
    std::unique_ptr<CResultsFile> file; // used by the thread only, once it runs
    std::mutex mutex;
    std::condition_variable wake;     // answers or the end for the thread
    std::condition_variable finished; // the thread is done
    std::deque<SAnswer> answers;
    int lockWaitMs = 0;
    bool finishing = false;
    bool done = false;
    Clock::time_point deadline;
    int given = 0;   // answers recorded
    int taken = 0;   // answers handed to the file
    int written = 0; // rows in the file
    QString reason;  // why rows are kept; empty while all are written
    CResultsWriter* owner = nullptr;
};

CResultsWriter::CResultsWriter(std::unique_ptr<CResultsFile> file)
    : m_strPath(file->Path()), m_pShared(std::make_shared<SShared>()) {
    m_pShared->file = std::move(file);
    m_pShared->owner = this;
}

CResultsWriter::~CResultsWriter() {
    if (m_thread.joinable()) {
        QString reason;
        Finish(reason);
    }
}

bool CResultsWriter::Open(QString& reason) {
    if (!m_pShared->file->Open(reason))
        return false;
    m_pShared->lockWaitMs = m_nLockWaitMs;
    m_thread = std::thread([shared = m_pShared] { Run(shared); });
    return true;
}

void CResultsWriter::Record(const SResponse& response) {
    const QDateTime now = m_pShared->file->m_fnNow();
    const std::lock_guard lock(m_pShared->mutex);
    m_pShared->answers.push_back({response, now});
    ++m_pShared->given;
    m_pShared->lockWaitMs = m_nLockWaitMs;
    m_pShared->wake.notify_one();
}

int CResultsWriter::UnwrittenRows() const {
    const std::lock_guard lock(m_pShared->mutex);
    return m_pShared->given - m_pShared->written;
}

int CResultsWriter::Finish(QString& reason) {
    SShared& shared = *m_pShared;
    std::unique_lock lock(shared.mutex);
    if (!m_thread.joinable()) {
        reason = shared.reason;
        return shared.given - shared.written;
    }
    shared.finishing = true;
    shared.deadline = Clock::now() + std::chrono::milliseconds(m_nExitWaitMs);
    shared.wake.notify_one();
    const bool done =
        shared.finished.wait_until(lock, shared.deadline, [&] { return shared.done; });
    reason = shared.reason;
    if (!done) {
        // A disk that hangs (a share gone mid-write) would hold the program for ever. Whatever
        // the thread still manages to write is in the file once and whole, but counted here.
        if (reason.isEmpty())
            reason = tr("the file did not answer in time");
        shared.owner = nullptr;
    }
    const int unwritten = shared.given - shared.written;
    lock.unlock();
    if (done)
        m_thread.join();
    else
        m_thread.detach();
    return unwritten;
}

void CResultsWriter::Run(const std::shared_ptr<SShared>& shared) {
    SShared& s = *shared;
    std::unique_lock lock(s.mutex);
    for (;;) {
        s.wake.wait(lock, [&] { return !s.answers.empty() || s.finishing; });
        const std::deque<SAnswer> answers = std::exchange(s.answers, {});
        const bool last = s.finishing;
        int lockWaitMs = s.lockWaitMs;
        if (last) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                s.deadline - Clock::now() - kLastWriteMs);
            lockWaitMs = std::clamp(static_cast<int>(left.count()), 0, lockWaitMs);
        }
        s.taken += static_cast<int>(answers.size());
        lock.unlock();

        for (const SAnswer& answer : answers)
            s.file->Add(answer.response, answer.time);
        s.file->m_nLockWaitMs = lockWaitMs;
        QString reason;
        s.file->Flush(reason);
        const int kept = s.file->UnwrittenRows();

        lock.lock();
        s.written = s.taken - kept;
        const bool changed = reason.isEmpty() != s.reason.isEmpty();
        s.reason = reason;
        if (changed && s.owner) {
            CResultsWriter* owner = s.owner;
            QMetaObject::invokeMethod(
                &owner->m_context,
                [owner, reason] {
                    if (owner->m_fnTrouble)
                        owner->m_fnTrouble(reason);
                },
                Qt::QueuedConnection);
        }
        if (last) {
            s.done = true;
            s.finished.notify_all();
            return;
        }
    }
}
