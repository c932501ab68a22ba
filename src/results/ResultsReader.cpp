/*
 * Turns the bytes of a results file into checked rows, and the lines that cannot be used into
 * reasons with their line numbers. CResultsRecords walks the records: its constructor peeks at the
 * start for the separator and for signs of a foreign file, and Next then stops at rows with the
 * right number of fields. CResultsReader::Read fills a row from each, cell by cell through the
 * column table, and compares its answers. Reasons found by either gather in one list, in the order
 * of the file. A foreign file ends the walk; a bad row does not.
 */
#include "ResultsReader.h"

#include "FileStart.h"
#include "ResultsCsv.h"
#include "ResultsFile.h"
#include "VisibleText.h"

#include "trials/QuestionKinds.h"

#include <QBuffer>

#include <algorithm>

namespace {

// As much of a cell as a reason shows.
constexpr qsizetype kShownCell = 80;

// A line cut off inside quotes is not blank even when its text is empty, so Next still reports it.
bool IsBlank(const CCsvStream& csv) {
    return csv.FieldCount() == 1 && !csv.CutInQuotes() &&
           QString::fromUtf8(csv.Field(0)).trimmed().isEmpty();
}

bool IsHeader(const CCsvStream& csv) {
    if (csv.FieldCount() != kResultsColumnCount)
        return false;
    // The names must match byte for byte and in the table's order.
    for (int c = 0; c < kResultsColumnCount; ++c) {
        if (csv.Field(c) != QByteArrayView(ResultsColumns()[static_cast<std::size_t>(c)].name))
            return false;
    }
    return true;
}

// The header's separator: a comma, or a semicolon where a spreadsheet set to a decimal comma saved
// the file.
char HeaderSeparator(QIODevice& device) {
    const QByteArray head = device.peek(kFileStartBytes);
    const QByteArray first = ResultsColumns().front().name;
    const qsizetype at = head.indexOf(first);
    if (at < 0)
        return ',';
    // The name may stand in quotes, and the separator then follows the closing one: in
    // "session";"student" the name is at 1, its 7 characters end before 8, the quote at 8 moves
    // after to 9, and the semicolon is found there.
    const qsizetype after = at + first.size() + (head.mid(at + first.size(), 1) == "\"" ? 1 : 0);
    return head.mid(after, 1) == ";" ? ';' : ',';
}

// A file is known for foreign by its first bytes, whatever its size: a 2 GB file of zeros is not
// read to its end to find no header. A shorter file is all there, and its records tell.
bool ForeignStart(QIODevice& device, char separator) {
    QByteArray head = device.peek(kFileStartBytes);
    if (head.size() < kFileStartBytes)
        return false;
    QBuffer buffer(&head);
    buffer.open(QIODevice::ReadOnly);
    CCsvStream csv(buffer, nullptr, 0, separator);
    while (csv.Next()) {
        if (!IsBlank(csv))
            return !IsHeader(csv);
    }
    // Nothing but blank lines in all the bytes peeked counts as foreign, although a shorter blank
    // file does not.
    return true;
}

} // namespace

// The column must be 0 to 10, as it indexes the table unchecked. On false, row may already hold
// the refused value, so the caller drops the whole row.
bool CResultsReader::ReadCell(int column, QByteArrayView cell, SResultsRow& row) {
    return ResultsColumns()[static_cast<std::size_t>(column)].read(
        CsvFieldText(QString::fromUtf8(cell)), row);
}

QString CResultsReader::WrongLength(int fields) {
    return tr("%1 fields instead of %2").arg(fields).arg(kResultsColumnCount);
}

// The kind must be a valid index; Read gets it from a question that ReadCell has already accepted.
QString CResultsReader::AnswersDisagree(int kind, const QString& rightAnswer,
                                        const QString& chosenAnswer, bool correct) {
    const SQuestionKind& question = QuestionKind(kind);
    const auto known = [&question](const QString& answer) {
        return std::find(question.answers.cbegin(), question.answers.cend(), answer) !=
               question.answers.cend();
    };
    for (const auto& [column, answer] :
         {std::pair("correct_answer", &rightAnswer), std::pair("chosen_answer", &chosenAnswer)}) {
        if (!known(*answer))
            return tr("%1 %2 is none of the answers to %3")
                .arg(QString::fromLatin1(column), VisibleText(answer->left(kShownCell)),
                     question.name);
    }
    // Both answers are known by now, so they are shown whole. With correct true but two different
    // answers, the comparison gives false, and the row is refused.
    if (correct != (rightAnswer == chosenAnswer))
        return tr("correct is %1, but the chosen answer %2 and the right one %3 say otherwise")
            .arg(QString::number(int(correct)), chosenAnswer, rightAnswer);
    return {};
}

QString CResultsReader::NotUtf8() {
    return tr("not UTF-8: a spreadsheet may have saved the file in another character set");
}

QString CResultsReader::CutInQuotes() {
    return tr("cut off inside quotes");
}

bool StartsResultsRow(QByteArrayView line) {
    constexpr char kShape[] = "dddd-dd-ddTdd:dd:dd";
    static_assert(sizeof(kShape) - 1 == kResultsRowStartBytes);
    if (line.size() < kResultsRowStartBytes)
        return false;
    // In the shape a d stands for a digit and any other character for itself, so
    // 2026-03-02T09:15:00 passes, but the same time with a space for the T does not.
    for (qsizetype i = 0; i < kResultsRowStartBytes; ++i) {
        const bool digit = line[i] >= '0' && line[i] <= '9';
        if (kShape[i] == 'd' ? !digit : line[i] != kShape[i])
            return false;
    }
    return true;
}

QString CResultsReader::NoValidValue(int column, QByteArrayView cell) {
    const QString name =
        QString::fromLatin1(ResultsColumns()[static_cast<std::size_t>(column)].name);
    const QString text = QString::fromUtf8(cell);
    if (HoldsHiddenCharacters(text))
        return tr("hidden characters in %1: %2").arg(name, VisibleText(text.left(kShownCell)));
    return tr("no valid value in %1").arg(name);
}

SResultsContent CResultsReader::Read(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CResultsRecords records(buffer);
    SResultsContent content;
    while (records.Next()) {
        SResultsRow row;
        int column = 0;
        // Stops at the first cell that is refused, so column then tells which it was: an answer of
        // 0 leaves column at 2, and the reason names that column.
        while (column < kResultsColumnCount && ReadCell(column, records.Row().Field(column), row))
            ++column;
        if (column < kResultsColumnCount) {
            records.SetAside(column);
            continue;
        }
        const QString disagree = AnswersDisagree(FindQuestionKind(row.question), row.correctAnswer,
                                                 row.chosenAnswer, row.correct);
        if (disagree.isEmpty()) {
            // Appended together, so that lines[i] is the line of rows[i].
            content.rows << row;
            content.lines << records.Row().Line();
        } else
            records.SetAside(disagree);
    }
    // Taken after the walk, since Next may set the error when it reaches the first record.
    content.error = records.Error();
    content.skipped = records.TakeSkipped();
    return content;
}

CResultsRecords::CResultsRecords(QIODevice& device)
    : m_csv(device, &StartsResultsRow, kResultsRowStartBytes, HeaderSeparator(device)) {
    // Known before any row is asked for: with the error set, Next returns false without reading a
    // record.
    if (ForeignStart(device, m_csv.Separator()))
        m_error = CResultsFile::ForeignReason();
}

bool CResultsRecords::Next() {
    while (m_error.isEmpty() && m_csv.Next()) {
        if (IsBlank(m_csv))
            continue;
        // The first record that is not blank must be the header. This comes before the checks for
        // quotes and UTF-8, so a damaged header makes the file foreign instead of being a skipped
        // line.
        if (!m_headerRead) {
            m_headerRead = true;
            if (!IsHeader(m_csv))
                m_error = CResultsFile::ForeignReason();
            continue;
        }
        // Two machines on a share that does not carry the lock may both write the header.
        if (IsHeader(m_csv))
            continue;
        // Checked before the number of fields, as a row cut short may lack fields too and would be
        // given the less telling reason.
        if (m_csv.CutInQuotes()) {
            m_skipped << SSkippedLine{m_csv.Line(), CResultsReader::CutInQuotes()};
            continue;
        }
        // Read as UTF-8, Windows-1252's Zoë would become another student.
        if (!m_csv.Text().isValidUtf8()) {
            m_skipped << SSkippedLine{m_csv.Line(), CResultsReader::NotUtf8()};
            continue;
        }
        if (m_csv.FieldCount() == kResultsColumnCount)
            return true;
        m_skipped << SSkippedLine{m_csv.Line(), CResultsReader::WrongLength(m_csv.FieldCount())};
    }
    return false;
}

void CResultsRecords::SetAside(int column) {
    SetAside(CResultsReader::NoValidValue(column, m_csv.Field(column)));
}

// Takes the line number from the current record, so it must be called before Next moves on.
void CResultsRecords::SetAside(const QString& reason) {
    m_skipped << SSkippedLine{m_csv.Line(), reason};
}
