#include "ResultsFile.h"

#include "ResultsCsv.h"

CResultsFile::CResultsFile(const QString& path, const QString& student, const QDateTime& session,
                           std::unique_ptr<IAppendSink> sink)
    : m_strPath(path), m_strStudent(student), m_strSession(IsoTimeWithOffset(session)),
      m_pSink(std::move(sink)) {}

CResultsFile::CResultsFile(const QString& path, const QString& student, const QDateTime& session)
    : CResultsFile(path, student, session, std::make_unique<CAppendFile>(path)) {}

QStringList CResultsFile::Columns() {
    return ResultsColumnNames();
}

bool CResultsFile::Open(QString& reason) {
    reason = m_pSink->Open(CsvLine(Columns()));
    m_bOpen = reason.isEmpty();
    return m_bOpen;
}

bool CResultsFile::Record(int trial, int chosen, double responseSeconds, QString& reason) {
    const QDateTime now = m_fnNow();
    const SResultsRow row = MakeResultsRow(m_strSession, m_strStudent, ++m_nAnswers, now, trial,
                                           chosen, responseSeconds);
    m_pending.push_back(CsvLine(ResultsRowCells(row)));
    return Flush(reason);
}

bool CResultsFile::Flush(QString& reason) {
    if (m_pending.empty())
        return true;
    if (!m_bOpen && !Open(reason))
        return false;
    while (!m_pending.empty()) {
        QByteArray& line = m_pending.front();
        const qint64 written = m_pSink->Append(line, reason);
        if (written < line.size()) {
            // The rest of a row cut short is written first, so that it ends whole.
            line.remove(0, written);
            m_bOpen = false;
            return false;
        }
        m_pending.pop_front();
    }
    return true;
}
