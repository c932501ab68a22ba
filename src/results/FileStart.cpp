#include "FileStart.h"

#include "CsvReader.h"

#include <algorithm>

namespace {

const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

bool Blank(const QByteArray& bytes) {
    return std::all_of(bytes.cbegin(), bytes.cend(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// The first line without its line break, LF or CR LF.
QByteArray FirstLine(const QByteArray& bytes) {
    const qsizetype end = bytes.indexOf('\n');
    if (end < 0)
        return {};
    const QByteArray line = bytes.left(end);
    return line.endsWith('\r') ? line.chopped(1) : line;
}

} // namespace

SFileStart ClassifyFileStart(const QByteArray& head, qint64 size, const QByteArray& headerLine) {
    const qint64 mark = head.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
    const QByteArray body = head.mid(mark);
    const bool whole = size == head.size();
    // A header cut short is one that a writer could not finish: its rows were never written.
    const bool cutShort = body.size() < headerLine.size() && headerLine.startsWith(body);
    if (whole && (Blank(body) || cutShort))
        return {SFileStart::EKind::kNew, mark};
    const QByteArray header = headerLine.trimmed();
    // A spreadsheet may save the header with its names in quotes.
    if (ReadCsv(FirstLine(body)).value(0) == ReadCsv(header).value(0))
        return {SFileStart::EKind::kResults, 0};
    return {SFileStart::EKind::kForeign, 0};
}
