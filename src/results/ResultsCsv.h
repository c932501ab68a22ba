#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// One field of a CSV line (RFC 4180): quoted when it holds a comma, a semicolon, a quote or a line
// break. A text that a spreadsheet would run as a formula (one that begins with =, +, -, @, a tab
// or a carriage return, at its start or after a semicolon) gets an apostrophe there, so that it is
// shown as text.
QString CsvField(const QString& text);

// The text a field was made from: the apostrophes that CsvField put before a formula sign, at the
// start and after a semicolon, come off again.
QString CsvFieldText(const QString& field);

// The fields as one CSV line in UTF-8, ended by CR LF.
QByteArray CsvLine(const QStringList& fields);
