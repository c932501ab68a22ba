/*
 * Collects a whole CSV text in memory by running CCsvStream over a buffer until it ends.
 */
#include "results/CsvReader.h"

#include "results/CsvStream.h"

#include <QBuffer>
#include <QString>

QList<SCsvRecord> ReadCsvRecords(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CCsvStream csv(buffer);
    QList<SCsvRecord> records;
    while (csv.Next()) {
        SCsvRecord record{csv.Line(), {}};
        // Field() gives a view that the next call of Next() invalidates, so each field is copied
        // into a QString here.
        for (int i = 0; i < csv.FieldCount(); ++i)
            record.fields << QString::fromUtf8(csv.Field(i));
        records << record;
    }
    return records;
}

QList<QStringList> ReadCsv(const QByteArray& bytes) {
    QList<QStringList> fields;
    for (const SCsvRecord& record : ReadCsvRecords(bytes))
        fields << record.fields;
    return fields;
}
