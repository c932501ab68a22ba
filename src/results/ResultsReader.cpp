#include "ResultsReader.h"

#include "FileStart.h"
#include "ResultsCsv.h"
#include "ResultsFile.h"
#include "VisibleText.h"

#include <QBuffer>

namespace {

// As much of a cell as a reason shows.
constexpr qsizetype kShownCell = 80;

bool IsBlank(const CCsvStream& csv) {
    return csv.FieldCount() == 1 && !csv.CutInQuotes() &&
           QString::fromUtf8(csv.Field(0)).trimmed().isEmpty();
}

bool IsHeader(const CCsvStream& csv) {
    if (csv.FieldCount() != kResultsColumnCount)
        return false;
    for (int c = 0; c < kResultsColumnCount; ++c) {
        if (csv.Field(c) != QByteArrayView(ResultsColumns()[static_cast<std::size_t>(c)].name))
            return false;
    }
    return true;
}

// A file is known for foreign by its first bytes, whatever its size: a 2 GB file of zeros is not
// read to its end to find no header. A shorter file is all there, and its records tell.
bool ForeignStart(QIODevice& device) {
    QByteArray head = device.peek(kFileStartBytes);
    if (head.size() < kFileStartBytes)
        return false;
    QBuffer buffer(&head);
    buffer.open(QIODevice::ReadOnly);
    CCsvStream csv(buffer);
    while (csv.Next()) {
        if (!IsBlank(csv))
            return !IsHeader(csv);
    }
    return true;
}

} // namespace

bool CResultsReader::ReadCell(int column, QByteArrayView cell, SResultsRow& row) {
    return ResultsColumns()[static_cast<std::size_t>(column)].read(
        CsvFieldText(QString::fromUtf8(cell)), row);
}

QString CResultsReader::WrongLength(int fields) {
    return tr("%1 fields instead of %2").arg(fields).arg(kResultsColumnCount);
}

QString CResultsReader::CutInQuotes() {
    return tr("cut off inside quotes");
}

bool StartsResultsRow(QByteArrayView line) {
    constexpr char kShape[] = "dddd-dd-ddTdd:dd:dd";
    static_assert(sizeof(kShape) - 1 == kResultsRowStartBytes);
    if (line.size() < kResultsRowStartBytes)
        return false;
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
        while (column < kResultsColumnCount && ReadCell(column, records.Row().Field(column), row))
            ++column;
        if (column == kResultsColumnCount)
            content.rows << row;
        else
            records.SetAside(column);
    }
    content.error = records.Error();
    content.skipped = records.TakeSkipped();
    return content;
}

CResultsRecords::CResultsRecords(QIODevice& device)
    : m_csv(device, &StartsResultsRow, kResultsRowStartBytes) {
    if (ForeignStart(device))
        m_error = CResultsFile::ForeignReason();
}

bool CResultsRecords::Next() {
    while (m_error.isEmpty() && m_csv.Next()) {
        if (IsBlank(m_csv))
            continue;
        if (!m_headerRead) {
            m_headerRead = true;
            if (!IsHeader(m_csv))
                m_error = CResultsFile::ForeignReason();
            continue;
        }
        if (m_csv.CutInQuotes()) {
            m_skipped << SSkippedLine{m_csv.Line(), CResultsReader::CutInQuotes()};
            continue;
        }
        if (m_csv.FieldCount() == kResultsColumnCount)
            return true;
        m_skipped << SSkippedLine{m_csv.Line(), CResultsReader::WrongLength(m_csv.FieldCount())};
    }
    return false;
}

void CResultsRecords::SetAside(int column) {
    m_skipped << SSkippedLine{m_csv.Line(),
                              CResultsReader::NoValidValue(column, m_csv.Field(column))};
}
