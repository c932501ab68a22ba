#include "ResultsFile.h"

#include "ResultsCsv.h"
#include "trials/QuestionKinds.h"
#include "trials/TrialTable.h"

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
    reason = m_pSink->Open(CsvLine(Columns()));
    m_bOpen = reason.isEmpty();
    return m_bOpen;
}

bool CResultsFile::Record(int trial, int chosen, double responseSeconds, QString& reason) {
    const QDateTime now = m_fnNow();
    const SRow row{m_strSession, m_strStudent, ++m_nAnswers, now, trial, chosen, responseSeconds};
    QStringList fields;
    for (const SColumn& column : kColumns)
        fields << column.value(row);
    m_pending.push_back(CsvLine(fields));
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
