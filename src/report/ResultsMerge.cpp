/*
 * Merges the answers of several results files into shared tables, from rows already parsed or from
 * a device read row by row. Both ways number the file, turn sessions, students and texts into
 * table indexes, and hand the row to AddAnswer, which finds its sitting and either appends the
 * answer or lets MeetAgain settle it against the one met earlier. The streaming way overwrites
 * m_values, m_row and m_time with each row, so they are good only from a successful ReadRow to the
 * next. Indexes follow the order of reading and hold within one merge.
 */
#include "ResultsMerge.h"

#include "results/ReadFile.h"
#include "trials/QuestionKinds.h"

#include <QFile>
#include <QFileInfo>

namespace {

// What each column is to the merge; its values are kept in this order.
enum ERole {
    kSession,
    kStudent,
    kAnswer,
    kTime,
    // The trial number must be a valid cell, but it does not go into the merged answer.
    kTrial,
    kTrialName,
    kQuestion,
    kCorrectAnswer,
    kChosenAnswer,
    kCorrect,
    kSeconds,
    kRoleCount
};

// Indexed by ERole: a name moved here without its role would send a column's values to another
// role.
constexpr const char* kRoleColumns[kRoleCount] = {
    "session",  "student",        "answer",        "time",    "trial",      "trial_name",
    "question", "correct_answer", "chosen_answer", "correct", "response_s",
};

// The roles whose cells repeat from row to row, so that they are read once for each text.
constexpr bool kKeptByBytes[kRoleCount] = {true, true, false, false, false, true,
                                           true, true, true,  false, false};

// The role of each column of the file.
const std::array<int, kResultsColumnCount>& Roles() {
    // Built once, at the first call. A column whose name is not in kRoleColumns would keep 0,
    // which is kSession, and overwrite the session's value, so each column of the schema needs a
    // role.
    static const auto kRoles = [] {
        std::array<int, kResultsColumnCount> roles{};
        for (std::size_t c = 0; c < roles.size(); ++c) {
            for (int role = 0; role < kRoleCount; ++role) {
                if (qstrcmp(kRoleColumns[role], ResultsColumns()[c].name) == 0)
                    roles[c] = role;
            }
        }
        return roles;
    }();
    return kRoles;
}

// A cell in the drill's own form, read without the schema; false for anything else.
bool QuickCell(int role, QByteArrayView cell, int& value, double& seconds, qint64& time) {
    // False does not mean that the cell is invalid, only that ReadRow must go on to the cache and
    // the schema.
    switch (role) {
    case kAnswer:
        return QuickCount(cell, value);
    case kTrial:
        return QuickCount(cell, value);
    case kTime:
        return QuickTime(cell, time);
    case kCorrect:
        // value is set even when the cell is neither 0 nor 1; ReadRow then reads the cell again or
        // gives up the row.
        value = cell == "1";
        return cell == "0" || cell == "1";
    case kSeconds:
        // A response too long for this check is left to the schema to judge.
        return QuickSeconds(cell, seconds) && seconds < kLongestResponseSeconds;
    default:
        return false;
    }
}

qint64 MsecsOf(const QString& time) {
    return QDateTime::fromString(time, Qt::ISODateWithMs).toMSecsSinceEpoch();
}

bool SameValues(const SMergedAnswer& a, const SMergedAnswer& b) {
    // Comparing indexes is enough, since equal texts share one index within a merge. Sitting and
    // answer number already match here, and file and line are left out because they tell only
    // where the answer was read.
    return std::tuple(a.time, a.seconds, a.trialName, a.correctAnswer, a.chosenAnswer, a.kind,
                      a.correct) == std::tuple(b.time, b.seconds, b.trialName, b.correctAnswer,
                                               b.chosenAnswer, b.kind, b.correct);
}

quint64 Pair(int high, int low) {
    // Going through quint32 keeps a negative low half from spreading its sign over the high half.
    // Session 2 and student 5 give 2 * 2^32 + 5.
    return (quint64(quint32(high)) << 32) | quint32(low);
}

// The index of text in list, which gets it when it is new.
int Interned(QHash<QString, int>& index, QStringList& list, const QString& text) {
    const auto found = index.constFind(text);
    if (found != index.cend())
        return *found;
    list << text;
    return *index.insert(text, static_cast<int>(list.size() - 1));
}

} // namespace

const QString& SMergedResults::StudentOf(const SMergedAnswer& answer) const {
    return students.at(sittings.at(answer.sitting).student);
}

void CResultsMerge::SetError(const QString& error) {
    // The first error stays; later ones are dropped.
    if (m_merged.error.isEmpty())
        m_merged.error = error;
}

int CResultsMerge::Session(const QString& text) {
    // Sessions are told apart by their text, not by the moment it stands for: one start written
    // with two offsets makes two sessions.
    const auto found = m_sessions.constFind(text);
    if (found != m_sessions.cend())
        return *found;
    m_merged.sessions << SMergedSession{text, QDateTime::fromString(text, Qt::ISODateWithMs)};
    return *m_sessions.insert(text, static_cast<int>(m_merged.sessions.size() - 1));
}

int CResultsMerge::Student(const QString& text) {
    return Interned(m_students, m_merged.students, text);
}

int CResultsMerge::Text(const QString& text) {
    return Interned(m_texts, m_merged.texts, text);
}

void CResultsMerge::AddAnswer(int session, int student, SMergedAnswer answer) {
    const quint64 pair = Pair(session, student);
    // Rows of one sitting tend to follow each other, and this spares them the hash lookup. The
    // starting value has all bits set, which no pair of real indexes gives.
    if (pair != m_lastSitting.first) {
        auto sitting = m_sittings.constFind(pair);
        if (sitting == m_sittings.cend()) {
            m_merged.sittings << SSitting{session, student};
            sitting = m_sittings.insert(pair, static_cast<int>(m_merged.sittings.size() - 1));
        }
        m_lastSitting = {pair, *sitting};
    }
    answer.sitting = m_lastSitting.second;
    // Insert gets the index the answer will have if it is new, so a negative result must be
    // followed by exactly one append. Otherwise it returns the index of the answer met before,
    // which stays right because answers are replaced in place and not removed.
    const int met =
        m_met.Insert(answer.sitting, answer.answer, static_cast<int>(m_merged.answers.size()));
    if (met < 0)
        m_merged.answers << answer;
    else
        MeetAgain(m_merged.answers[met], answer);
}

bool CResultsMerge::GivenBefore(const SMergedAnswer& first, const SMergedAnswer& second) const {
    const auto values = [this](const SMergedAnswer& a) {
        const QStringList& texts = m_merged.texts;
        // The texts themselves are compared, because their indexes depend on which file was read
        // first. With equal time and seconds, a wrong answer comes before a right one, as false
        // sorts before true.
        return std::tuple(a.time, a.seconds, a.correct, a.kind, texts.at(a.chosenAnswer),
                          texts.at(a.correctAnswer), texts.at(a.trialName));
    };
    return values(first) < values(second);
}

void CResultsMerge::MeetAgain(SMergedAnswer& other, const SMergedAnswer& answer) {
    if (SameValues(other, answer)) {
        // A copy of a file holds the same answers as the file: only a row repeated in a file
        // is told.
        if (other.file == answer.file)
            m_merged.leftOut << SLeftOutLine{
                m_merged.numberedFiles.at(answer.file), answer.line,
                tr("answer %1 again, as on line %2")
                    .arg(QString::number(answer.answer), QString::number(other.line))};
        // The answer met first stays, with its file and line.
        return;
    }
    // If answer 7 was read with time 10:00:05 and now comes with 10:00:02, the new one replaces it
    // and the old line is told as left out.
    const bool replaces = GivenBefore(answer, other);
    const SMergedAnswer& left = replaces ? other : answer;
    const SMergedAnswer& kept = replaces ? answer : other;
    m_merged.leftOut << SLeftOutLine{
        m_merged.numberedFiles.at(left.file), left.line,
        tr("answer %1 is also on %2, line %3, with other values; the one given first counts")
            .arg(QString::number(left.answer), m_merged.numberedFiles.at(kept.file),
                 QString::number(kept.line))};
    // This must come after the line is told: left is a reference to other here, and would already
    // show the new answer's file and line.
    if (replaces)
        other = answer;
}

void CResultsMerge::Add(const QString& file, const SResultsContent& content) {
    if (!content.error.isEmpty()) {
        SetError(tr("%1 is not a results file of Quellix: %2").arg(file, content.error));
        return;
    }
    // files lists only what was accepted, while an answer's file index counts in numberedFiles;
    // the two lists can differ in length, so their indexes are not interchangeable.
    m_merged.files << file;
    const int fileIndex = static_cast<int>(m_merged.numberedFiles.size());
    m_merged.numberedFiles << file;
    for (qsizetype i = 0; i < content.rows.size(); ++i) {
        const SResultsRow& row = content.rows.at(i);
        const int kind = FindQuestionKind(row.question);
        if (kind < 0)
            continue;
        // The sitting is filled in by AddAnswer, so 0 stands in its place. lines.value(i) gives 0
        // when the content holds no line number for the row.
        AddAnswer(Session(row.session), Student(row.student),
                  SMergedAnswer{row.responseSeconds, 0, row.answer, Text(row.trialName),
                                Text(row.correctAnswer), Text(row.chosenAnswer),
                                static_cast<qint8>(kind), row.correct, MsecsOf(row.time), fileIndex,
                                content.lines.value(i)});
    }
    // After the answers met again, as the file read as it streams tells them.
    for (const SSkippedLine& skipped : content.skipped)
        m_merged.leftOut << SLeftOutLine{file, skipped.line, skipped.reason};
}

const QString& CResultsMerge::AnswersDisagree(int kind, int rightAnswer, int chosenAnswer,
                                              bool correct) {
    // A few combinations make up a million rows: each is judged once.
    const auto key = std::tuple(kind, rightAnswer, chosenAnswer, correct);
    // An empty text, meaning no disagreement, is remembered as well. The reference returned stays
    // valid while the map grows, as std::map does not move its elements.
    const auto found = m_agreement.find(key);
    if (found != m_agreement.end())
        return found->second;
    return m_agreement
        .emplace(key, CResultsReader::AnswersDisagree(kind, m_merged.texts.at(rightAnswer),
                                                      m_merged.texts.at(chosenAnswer), correct))
        .first->second;
}

// Only the field of the column just read may be used: cells taken by QuickCell or the cache do not
// update row, so its other fields can be from earlier rows.
int CResultsMerge::Kept(int role, const SResultsRow& row) {
    switch (role) {
    case kSession:
        return Session(row.session);
    case kStudent:
        return Student(row.student);
    case kTrialName:
        return Text(row.trialName);
    case kQuestion:
        return FindQuestionKind(row.question);
    case kCorrectAnswer:
        return Text(row.correctAnswer);
    case kChosenAnswer:
        return Text(row.chosenAnswer);
    case kAnswer:
        return row.answer;
    case kCorrect:
        return row.correct;
    // The time and the seconds travel in m_time and m_row instead, since an int cannot hold them.
    default:
        return 0;
    }
}

bool CResultsMerge::ReadRow(const CCsvStream& record, int& invalid) {
    for (int column = 0; column < kResultsColumnCount; ++column) {
        const QByteArrayView cell = record.Field(column);
        const int role = Roles()[static_cast<std::size_t>(column)];
        // Values are stored by role but caches by column; Roles() links the two.
        int& value = m_values[static_cast<std::size_t>(role)];
        CCellCache& cache = m_cells[static_cast<std::size_t>(column)];
        // From cheapest to dearest: the drill's own plain form, then bytes seen before in this
        // column, then the schema. QuickCell writes the seconds and the time straight into m_row
        // and m_time.
        if (QuickCell(role, cell, value, m_row.responseSeconds, m_time) || cache.Find(cell, value))
            continue;
        if (!CResultsReader::ReadCell(column, cell, m_row)) {
            invalid = column;
            // The values read so far stay behind, so the caller must not use them. Texts already
            // put in the tables stay too, but a sitting is made only with an answer.
            return false;
        }
        value = Kept(role, m_row);
        if (role == kTime)
            m_time = MsecsOf(m_row.time);
        // Only texts that repeat are worth keeping; times and numbers would fill the cache with
        // cells seldom met again.
        if (kKeptByBytes[role])
            cache.Keep(cell, value);
    }
    return true;
}

void CResultsMerge::Add(const QString& file, QIODevice& device) {
    // The number is taken before reading, because answers carry it as soon as they are added.
    const int fileIndex = static_cast<int>(m_merged.numberedFiles.size());
    m_merged.numberedFiles << file;
    CResultsRecords records(device);
    int invalid = 0;
    while (records.Next()) {
        if (!ReadRow(records.Row(), invalid)) {
            // The reason comes from the column here, and from the text of the disagreement below;
            // either way the reading goes on with the next row.
            records.SetAside(invalid);
            continue;
        }
        const auto value = [&](int role) { return m_values[static_cast<std::size_t>(role)]; };
        // The cells are valid one by one by now; this checks that they fit together, that is, the
        // correct flag against the right and the chosen answer.
        if (const QString& disagree = AnswersDisagree(value(kQuestion), value(kCorrectAnswer),
                                                      value(kChosenAnswer), value(kCorrect) != 0);
            !disagree.isEmpty()) {
            records.SetAside(disagree);
            continue;
        }
        AddAnswer(value(kSession), value(kStudent),
                  SMergedAnswer{m_row.responseSeconds, 0, value(kAnswer), value(kTrialName),
                                value(kCorrectAnswer), value(kChosenAnswer),
                                static_cast<qint8>(value(kQuestion)), value(kCorrect) != 0, m_time,
                                fileIndex, records.Row().Line()});
    }
    // Looked at after the loop, since Next also ends it on an error. Returning here keeps the file
    // out of files and its skipped lines out of leftOut.
    if (!records.Error().isEmpty()) {
        SetError(tr("%1 is not a results file of Quellix: %2").arg(file, records.Error()));
        return;
    }
    m_merged.files << file;
    for (const SSkippedLine& skipped : records.TakeSkipped())
        m_merged.leftOut << SLeftOutLine{file, skipped.line, skipped.reason};
}

void CResultsMerge::AddFile(const QString& path, const QString& shown) {
    QFile file;
    if (const QString reason = OpenRegularForReading(path, file); !reason.isEmpty()) {
        SetError(tr("%1 cannot be read: %2").arg(path, reason));
        return;
    }
    // Messages about the content use the shown name, while the error above gives the full path.
    Add(shown.isEmpty() ? QFileInfo(path).fileName() : shown, file);
}
