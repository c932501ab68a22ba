#include "ResultsReader.h"

#include "ResultsCsv.h"
#include "ResultsFile.h"
#include "results/CsvReader.h"

namespace {

bool IsBlank(const SCsvRecord& record) {
    return record.fields.size() == 1 && record.fields.front().trimmed().isEmpty();
}

} // namespace

SResultsContent CResultsReader::Read(const QByteArray& bytes) {
    SResultsContent content;
    QList<SCsvRecord> records = ReadCsvRecords(bytes);
    records.removeIf(IsBlank);
    if (records.isEmpty())
        return content;
    if (records.front().fields != ResultsColumnNames()) {
        content.error = CResultsFile::ForeignReason();
        return content;
    }
    for (qsizetype r = 1; r < records.size(); ++r) {
        const SCsvRecord& record = records.at(r);
        if (record.fields.size() != kResultsColumnCount) {
            content.skipped << SSkippedLine{
                record.line,
                tr("%1 fields instead of %2").arg(record.fields.size()).arg(kResultsColumnCount)};
            continue;
        }
        SResultsRow row;
        QString invalid;
        for (int c = 0; c < kResultsColumnCount && invalid.isEmpty(); ++c) {
            const SResultsColumn& column = ResultsColumns()[static_cast<std::size_t>(c)];
            if (!column.read(CsvFieldText(record.fields.at(c)), row))
                invalid = QString::fromLatin1(column.name);
        }
        if (invalid.isEmpty())
            content.rows << row;
        else
            content.skipped << SSkippedLine{record.line, tr("no valid value in %1").arg(invalid)};
    }
    return content;
}
