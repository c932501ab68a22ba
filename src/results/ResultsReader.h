#pragma once

#include "ResultsSchema.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

// A line of a results file that holds no answer, and why.
struct SSkippedLine {
    int line = 0; // counting from 1
    QString reason;
};

// What a results file holds.
struct SResultsContent {
    QString error; // why the file is not a results file of Quellix; empty when it is one
    QList<SResultsRow> rows;
    QList<SSkippedLine> skipped;
};

// Reads the text of a results file against the column schema. An empty file, or one of blank
// lines, is a results file without answers. Cells the writer made safe for spreadsheets come back
// as they were given.
class CResultsReader {
    Q_DECLARE_TR_FUNCTIONS(CResultsReader)

public:
    static SResultsContent Read(const QByteArray& bytes);
};
