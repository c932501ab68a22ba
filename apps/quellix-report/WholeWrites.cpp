/*
 * Gathers small writes in memory and passes them to the file once 256 KiB are held, with the rest
 * at Finish. A failure kept in m_failure stops later writes, so the outcome is known only after
 * Finish.
 */
#include "WholeWrites.h"

namespace {

// Few system calls for a PDF engine that writes a few bytes at a time.
constexpr qsizetype kPieceSize = 256 * 1024;

} // namespace

CWholeWrites::CWholeWrites(QFileDevice& file) : m_file(file) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool CWholeWrites::Finish() {
    if (!Drain())
        return false;
    if (!m_file.flush()) {
        m_failure = m_file.errorString();
        return false;
    }
    return true;
}

qint64 CWholeWrites::readData(char*, qint64) {
    return -1;
}

qint64 CWholeWrites::writeData(const char* data, qint64 size) {
    if (!m_failure.isEmpty())
        return -1;
    m_held.append(data, size);
    if (m_held.size() >= kPieceSize && !Drain())
        return -1;
    return size;
}

bool CWholeWrites::Drain() {
    if (!m_failure.isEmpty())
        return false;
    for (qint64 done = 0; done < m_held.size();) {
        const qint64 written = m_file.write(m_held.constData() + done, m_held.size() - done);
        // A short write without an error goes round again: when 100 of 300 bytes are taken, done
        // is 100 and the next call offers the other 200.
        if (written <= 0 || m_file.error() != QFileDevice::NoError) {
            m_failure = m_file.errorString();
            return false;
        }
        done += written;
    }
    m_held.clear();
    return true;
}
