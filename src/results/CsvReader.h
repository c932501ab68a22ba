#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// One record of CSV text and the line it starts on, counting from 1.
struct SCsvRecord {
    int line = 0;
    QStringList fields;
};

// The records of UTF-8 CSV text, read as CCsvStream reads them.
QList<SCsvRecord> ReadCsvRecords(const QByteArray& bytes);

// The records' fields alone.
QList<QStringList> ReadCsv(const QByteArray& bytes);
