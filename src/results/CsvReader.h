#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// One record of CSV text and the line it starts on, counting from 1.
struct SCsvRecord {
    int line = 0;
    QStringList fields;
};

// Reads UTF-8 CSV text as RFC 4180 defines it, and as leniently as files that passed through
// other tools need: a byte-order mark is skipped, records end with CR LF or LF alone, and quoted
// fields may hold commas, doubled quotes and line breaks. A quote left open runs to the end. A
// record cut short or run into another comes back as a record of the wrong length.
QList<SCsvRecord> ReadCsvRecords(const QByteArray& bytes);

// The records' fields alone.
QList<QStringList> ReadCsv(const QByteArray& bytes);
