#include "ResultsFile.h"

#include "CsvStream.h"
#include "FileStart.h"
#include "ResultsCsv.h"
#include "ResultsReader.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace {

QByteArray Header() {
    return CsvLine(CResultsFile::Columns());
}

// What the file holds at its start, and its length in size.
SFileStart ReadStart(IAppendSink& sink, qint64& size, QString& reason) {
    size = sink.Size(reason);
    if (size < 0)
        return {};
    const QByteArray head = sink.Read(0, std::min(size, kFileStartBytes), reason);
    return ClassifyFileStart(head, size, Header());
}

// The sink's bytes as a device to read from its start.
class CSinkDevice : public QIODevice {
public:
    CSinkDevice(IAppendSink& sink, qint64 size) : m_sink(sink), m_size(size) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    QString m_strReason;

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const QByteArray bytes =
            m_sink.Read(m_nOffset, std::min(maxSize, m_size - m_nOffset), m_strReason);
        std::memcpy(data, bytes.constData(), static_cast<std::size_t>(bytes.size()));
        m_nOffset += bytes.size();
        return m_strReason.isEmpty() ? bytes.size() : -1;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    IAppendSink& m_sink;
    qint64 m_size;
    qint64 m_nOffset = 0;
};

// What a file's rows, read as the report reads them, tell before rows are added: the line of the
// first that is not UTF-8, and of the last when the file ends inside its quotes; 0 for none.
struct SRowsRead {
    int notUtf8 = 0;
    int cutInQuotes = 0;
};

SRowsRead ReadRows(IAppendSink& sink, qint64 size, QString& reason) {
    CSinkDevice device(sink, size);
    CCsvStream csv(device, &StartsResultsRow, kResultsRowStartBytes);
    SRowsRead read;
    while (csv.Next()) {
        read.cutInQuotes = csv.CutInQuotes() ? csv.Line() : 0;
        if (read.notUtf8 == 0 && !csv.Text().isValidUtf8())
            read.notUtf8 = csv.Line();
    }
    reason = device.m_strReason;
    return read;
}

// A row cut short is taken off again. Should even that fail, the piece stays a line of its own:
// the next row starts with a line break.
void CutBack(IAppendSink& sink, qint64 length) {
    sink.Truncate(length);
}

} // namespace

CResultsFile::CResultsFile(const QString& path, const QString& student, const QDateTime& session,
                           std::unique_ptr<IAppendSink> sink)
    : m_strPath(path), m_strStudent(student), m_strSession(IsoTimeWithOffset(session)),
      m_pSink(std::move(sink)) {}

CResultsFile::CResultsFile(const QString& path, const QString& student, const QDateTime& session)
    : CResultsFile(path, student, session, std::make_unique<CAppendFile>(path)) {}

QString CResultsFile::ForeignReason() {
    return tr("its first line is not the header of a Quellix results file");
}

QStringList CResultsFile::Columns() {
    return ResultsColumnNames();
}

bool CResultsFile::Open(QString& reason) {
    reason = m_pSink->Open();
    if (reason.isEmpty())
        reason = CheckStart();
    m_bOpen = reason.isEmpty();
    if (!m_bOpen)
        m_pSink->Close();
    return m_bOpen;
}

void CResultsFile::Close() {
    m_pSink->Close();
    m_bOpen = false;
}

QString CResultsFile::CheckStart() {
    QString reason;
    qint64 size = 0;
    const SFileStart start = ReadStart(*m_pSink, size, reason);
    if (reason.isEmpty() && start.m_eKind == SFileStart::EKind::kForeign)
        return ForeignReason();
    if (!reason.isEmpty() || start.m_eKind != SFileStart::EKind::kResults)
        return reason;
    const SRowsRead rows = ReadRows(*m_pSink, size, reason);
    // Rows in UTF-8 after rows in another character set would make a file that no one reads.
    if (rows.notUtf8 > 0)
        return tr("its line %1 is not UTF-8: a spreadsheet may have saved it in another "
                  "character set")
            .arg(rows.notUtf8);
    // A line break does not close the quote: the rows added after it would be read as its text.
    if (rows.cutInQuotes > 0)
        return tr("its last row, on line %1, ends inside quotes, and would hide the rows added "
                  "after it")
            .arg(rows.cutInQuotes);
    return reason;
}

void CResultsFile::Add(const SResponse& response, const QDateTime& time) {
    const SResultsRow row =
        MakeResultsRow(m_strSession, m_strStudent, ++m_nAnswers, time, response);
    m_pending.push_back(CsvLine(ResultsRowCells(row)));
}

bool CResultsFile::Record(const SResponse& response, QString& reason) {
    Add(response, m_fnNow());
    return Flush(reason);
}

bool CResultsFile::Flush(QString& reason) {
    if (m_pending.empty())
        return true;
    reason = LockCurrentFile();
    if (!reason.isEmpty())
        return false;
    reason = WriteLocked();
    m_pSink->Unlock();
    // A file that failed may be gone for good, as a share that went away: opened afresh next time.
    if (!reason.isEmpty())
        Close();
    return reason.isEmpty();
}

QString CResultsFile::LockCurrentFile() {
    QString reason;
    if (!m_bOpen && !Open(reason))
        return reason;
    reason = m_pSink->Lock(m_nLockWaitMs);
    if (!reason.isEmpty() || m_pSink->Replaced().isEmpty())
        return reason;
    // Removed or renamed, to free space or to collect it: the rows go to what the path names now.
    Close();
    if (!Open(reason))
        return reason;
    return m_pSink->Lock(m_nLockWaitMs);
}

QString CResultsFile::WriteLocked() {
    QString reason;
    qint64 size = 0;
    const SFileStart start = ReadStart(*m_pSink, size, reason);
    if (!reason.isEmpty())
        return reason;
    QByteArray before;
    switch (start.m_eKind) {
    case SFileStart::EKind::kForeign:
        return ForeignReason();
    case SFileStart::EKind::kNew:
        // Blank lines or a header cut short give way to the header; a byte order mark stays.
        if (size > start.m_nKeep) {
            reason = m_pSink->Truncate(start.m_nKeep);
            if (!reason.isEmpty())
                return reason;
            size = start.m_nKeep;
        }
        before = Header();
        break;
    case SFileStart::EKind::kResults:
        // A last line without its line break would swallow the first row.
        if (m_pSink->Read(size - 1, 1, reason) != "\n")
            before = QByteArrayLiteral("\r\n");
        if (!reason.isEmpty())
            return reason;
        break;
    }

    qint64 end = size;
    std::size_t written = 0;
    for (; written < m_pending.size(); ++written) {
        const QByteArray bytes = written == 0 ? before + m_pending[0] : m_pending[written];
        const qint64 stored = m_pSink->Append(bytes, reason);
        if (stored < bytes.size()) {
            // Every writer takes the lock, so the piece at the end is this row's own.
            CutBack(*m_pSink, end);
            break;
        }
        end += stored;
    }
    if (written > 0) {
        if (const QString failed = m_pSink->Sync(); !failed.isEmpty()) {
            // Rows that may or may not have reached the disk are cut off and kept, so that none
            // is ever in the file twice.
            reason = failed;
            CutBack(*m_pSink, size);
            written = 0;
        }
    }
    m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(written));
    return reason;
}
