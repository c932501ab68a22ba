/*
 * Holds the one table that ties each column's name to the functions that write and read its cell.
 * Writing goes from a response through MakeResultsRow and ResultsRowCells to texts; reading calls
 * the column's read function, which stores the value and tells whether it is acceptable. Rules
 * about a single cell live here, while whether the answers fit the question takes several columns
 * and is left to the reader.
 */
#include "ResultsSchema.h"

#include "VisibleText.h"

#include "trials/QuestionKinds.h"

#include <cmath>

namespace {

// A text from a file is never taken with characters that hide what it is.
bool ReadText(const QString& cell, QString& value) {
    // The value is stored even when it is refused; the result alone tells whether the row may be
    // used.
    value = cell;
    return !HoldsHiddenCharacters(cell);
}

bool ReadNumber(const QString& cell, int& value) {
    bool ok = false;
    // Text that is no number, or one too large for an int, gives 0 and false.
    value = cell.toInt(&ok);
    return ok;
}

// Parses the time only to check it, so 2026-02-30T09:15:00 fails, and keeps the text as the file
// has it.
bool ReadTime(const QString& cell, QString& value) {
    value = cell;
    return QDateTime::fromString(cell, Qt::ISODateWithMs).isValid();
}

} // namespace

const std::array<SResultsColumn, kResultsColumnCount>& ResultsColumns() {
    // Built once, on the first call. The position of an entry is its column's index in the file,
    // so moving one changes the format and the header that the reader accepts.
    static const std::array<SResultsColumn, kResultsColumnCount> kColumns{{
        {"session", [](const SResultsRow& row) { return row.session; },
         [](const QString& cell, SResultsRow& row) { return ReadTime(cell, row.session); }},
        {"student", [](const SResultsRow& row) { return row.student; },
         [](const QString& cell, SResultsRow& row) { return ReadText(cell, row.student); }},
        {"answer", [](const SResultsRow& row) { return QString::number(row.answer); },
         [](const QString& cell, SResultsRow& row) {
             return ReadNumber(cell, row.answer) && row.answer > 0;
         }},
        {"time", [](const SResultsRow& row) { return row.time; },
         [](const QString& cell, SResultsRow& row) { return ReadTime(cell, row.time); }},
        {"trial", [](const SResultsRow& row) { return QString::number(row.trial); },
         [](const QString& cell, SResultsRow& row) {
             // Beyond the built-in table's count: a deck's trials go on as far as the deck.
             return ReadNumber(cell, row.trial) && row.trial >= 0;
         }},
        {"trial_name", [](const SResultsRow& row) { return row.trialName; },
         [](const QString& cell, SResultsRow& row) {
             return ReadText(cell, row.trialName) && !cell.isEmpty();
         }},
        {"question", [](const SResultsRow& row) { return row.question; },
         [](const QString& cell, SResultsRow& row) {
             // Refusing unknown questions here gives the reader a valid index when it looks up the
             // kind's answers.
             return ReadText(cell, row.question) && FindQuestionKind(cell) >= 0;
         }},
        {"correct_answer", [](const SResultsRow& row) { return row.correctAnswer; },
         [](const QString& cell, SResultsRow& row) { return ReadText(cell, row.correctAnswer); }},
        {"chosen_answer", [](const SResultsRow& row) { return row.chosenAnswer; },
         [](const QString& cell, SResultsRow& row) { return ReadText(cell, row.chosenAnswer); }},
        {"correct", [](const SResultsRow& row) { return QString::number(int(row.correct)); },
         [](const QString& cell, SResultsRow& row) {
             // Any text but 1 stores false, so the check below is what tells a real 0 from a bad
             // cell.
             row.correct = cell == u'1';
             return cell == u'0' || cell == u'1';
         }},
        {"response_s",
         [](const SResultsRow& row) { return QString::number(row.responseSeconds, 'f', 3); },
         [](const QString& cell, SResultsRow& row) {
             // A cell with a point is left as it is: 1,234.5 keeps its comma and is refused, not
             // read as some other number.
             bool ok = false;
             // A spreadsheet set to a decimal comma saves 1.555 as 1,555.
             row.responseSeconds =
                 (cell.contains(u'.') ? cell : QString(cell).replace(u',', u'.')).toDouble(&ok);
             // The texts inf and nan convert without error, hence the test for finite. The upper
             // bound is excluded: 86399.999 passes, 86400 does not.
             return ok && std::isfinite(row.responseSeconds) && row.responseSeconds >= 0.0 &&
                    row.responseSeconds < kLongestResponseSeconds;
         }},
    }};
    return kColumns;
}

QStringList ResultsColumnNames() {
    QStringList names;
    for (const SResultsColumn& column : ResultsColumns())
        names << QString::fromLatin1(column.name);
    return names;
}

SResultsRow MakeResultsRow(const QString& session, const QString& student, int answer,
                           const QDateTime& time, const SResponse& response) {
    SResultsRow row;
    row.session = session;
    row.student = student;
    row.answer = answer;
    // The session comes in already formatted, but the answer's time is turned into text here.
    row.time = IsoTimeWithOffset(time);
    row.trial = response.m_nTrial;
    row.trialName = response.m_strTrialName;
    row.question = response.m_strQuestion;
    row.correctAnswer = response.m_strCorrectAnswer;
    row.chosenAnswer = response.m_strChosenAnswer;
    row.correct = response.m_bCorrect;
    row.responseSeconds = response.m_dResponseTime;
    return row;
}

QStringList ResultsRowCells(const SResultsRow& row) {
    QStringList cells;
    for (const SResultsColumn& column : ResultsColumns())
        cells << column.write(row);
    return cells;
}

QString IsoTimeWithOffset(const QDateTime& time) {
    // Qt leaves the offset out of the text of a local time, so the same instant is first given a
    // fixed offset. The session's text begins each row, and StartsResultsRow relies on its first
    // 19 characters having this form.
    const QDateTime fixed = time.toOffsetFromUtc(time.offsetFromUtc());
    QString text = fixed.toString(Qt::ISODateWithMs);
    // Qt writes a zero offset as Z; the file always carries the offset itself.
    if (text.endsWith(u'Z'))
        text.replace(text.size() - 1, 1, QStringLiteral("+00:00"));
    return text;
}
