#include "ResultsFile.h"

#include "FileStart.h"
#include "ResultsCsv.h"
#include "trials/QuestionKinds.h"
#include "trials/TrialTable.h"

#include <algorithm>
#include <array>

namespace {

// One answer with all a row needs.
struct SRow {
    const QString& session;
    const QString& student;
    int answer;
    const QDateTime& time;
    int trial;
    int chosen;
    double responseSeconds;

    const STrial& Trial() const { return ::Trial(trial); }
    const SQuestionKind& Kind() const { return QuestionKind(Trial().kind); }
};

// The names of the question kinds in the file, by EQuestionKind.
const std::array<QString, kQuestionKindCount> kQuestionNames{
    QStringLiteral("angle"), QStringLiteral("bonded_atoms"), QStringLiteral("hybridization")};

struct SColumn {
    const char* name;
    QString (*value)(const SRow& row);
};

// The trial and its answers are the trial table's own texts, never what a screen showed, so
// that rows compare across versions and languages.
const SColumn kColumns[] = {
    {"session", [](const SRow& row) { return row.session; }},
    {"student", [](const SRow& row) { return row.student; }},
    {"answer", [](const SRow& row) { return QString::number(row.answer); }},
    {"time", [](const SRow& row) { return IsoTimeWithOffset(row.time); }},
    {"trial", [](const SRow& row) { return QString::number(row.trial); }},
    {"trial_name", [](const SRow& row) { return QString::fromUtf16(row.Trial().trialName); }},
    {"question", [](const SRow& row) { return kQuestionNames.at(row.Trial().kind); }},
    {"correct_answer",
     [](const SRow& row) { return row.Kind().answers.at(row.Trial().correctAnswer); }},
    {"chosen_answer", [](const SRow& row) { return row.Kind().answers.at(row.chosen); }},
    {"correct",
     [](const SRow& row) { return QString::number(row.chosen == row.Trial().correctAnswer); }},
    {"response_s", [](const SRow& row) { return QString::number(row.responseSeconds, 'f', 3); }},
};

QByteArray Header() {
    return CsvLine(CResultsFile::Columns());
}

QString ForeignReason() {
    return CResultsFile::tr("its first line is not the header of a Quellix results file");
}

// What the file holds at its start, and its length in size.
SFileStart ReadStart(IAppendSink& sink, qint64& size, QString& reason) {
    size = sink.Size(reason);
    if (size < 0)
        return {};
    const QByteArray head = sink.Read(0, std::min(size, kFileStartBytes), reason);
    return ClassifyFileStart(head, size, Header());
}

// A row cut short is taken off again. Should even that fail, the piece stays a line of its own:
// the next row starts with a line break.
void CutBack(IAppendSink& sink, qint64 length) {
    sink.Truncate(length);
}

} // namespace

QString IsoTimeWithOffset(const QDateTime& time) {
    const QDateTime fixed = time.toOffsetFromUtc(time.offsetFromUtc());
    QString text = fixed.toString(Qt::ISODateWithMs);
    // Qt writes a zero offset as Z; the file always carries the offset itself.
    if (text.endsWith(u'Z'))
        text.replace(text.size() - 1, 1, QStringLiteral("+00:00"));
    return text;
}

CResultsFile::CResultsFile(const QString& path, const QString& student, const QDateTime& session,
                           std::unique_ptr<IAppendSink> sink)
    : m_strPath(path), m_strStudent(student), m_strSession(IsoTimeWithOffset(session)),
      m_pSink(std::move(sink)) {}

CResultsFile::CResultsFile(const QString& path, const QString& student, const QDateTime& session)
    : CResultsFile(path, student, session, std::make_unique<CAppendFile>(path)) {}

QStringList CResultsFile::Columns() {
    QStringList names;
    for (const SColumn& column : kColumns)
        names << QString::fromLatin1(column.name);
    return names;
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
    return reason;
}

void CResultsFile::Add(int trial, int chosen, double responseSeconds, const QDateTime& time) {
    const SRow row{m_strSession, m_strStudent, ++m_nAnswers, time, trial, chosen, responseSeconds};
    QStringList fields;
    for (const SColumn& column : kColumns)
        fields << column.value(row);
    m_pending.push_back(CsvLine(fields));
}

bool CResultsFile::Record(int trial, int chosen, double responseSeconds, QString& reason) {
    Add(trial, chosen, responseSeconds, m_fnNow());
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
