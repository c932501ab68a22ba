#include "results/CsvReader.h"

#include <QString>

QList<SCsvRecord> ReadCsvRecords(const QByteArray& bytes) {
    // Qt's decoder drops a leading byte-order mark.
    const QString text = QString::fromUtf8(bytes);
    QList<SCsvRecord> records;
    SCsvRecord record{1, {}};
    QString field;
    bool quoted = false;
    int line = 1;
    const auto endRecord = [&](int nextLine) {
        record.fields << field;
        records << record;
        record = SCsvRecord{nextLine, {}};
        field.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\n')
            ++line;
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            record.fields << field;
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            ++i;
            endRecord(++line);
        } else if (c == u'\n') {
            endRecord(line);
        } else {
            field += c;
        }
    }
    if (!field.isEmpty() || !record.fields.isEmpty() || quoted)
        endRecord(line);
    return records;
}

QList<QStringList> ReadCsv(const QByteArray& bytes) {
    QList<QStringList> fields;
    for (const SCsvRecord& record : ReadCsvRecords(bytes))
        fields << record.fields;
    return fields;
}
