#pragma once

#include "ResultsSchema.h"
#include "results/CsvStream.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QIODevice>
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
    QList<int> lines; // of the rows, counting from 1
    QList<SSkippedLine> skipped;
};

// Reads the text of a results file against the column schema. An empty file, or one of blank
// lines, is a results file without answers. Cells the writer made safe for spreadsheets come back
// as they were given.
class CResultsReader {
    Q_DECLARE_TR_FUNCTIONS(CResultsReader)

public:
    static SResultsContent Read(const QByteArray& bytes);

    // Reads one cell of column into row; false when it holds no valid value of the column.
    static bool ReadCell(int column, QByteArrayView cell, SResultsRow& row);
    // Why the answers of a row of question kind (an index) do not agree: each answer one of the
    // kind's, and correct saying whether they are the same. Empty when they agree.
    static QString AnswersDisagree(int kind, const QString& rightAnswer,
                                   const QString& chosenAnswer, bool correct);
    static QString WrongLength(int fields);
    static QString CutInQuotes();
    static QString NotUtf8();
    // Why cell holds no valid value of column.
    static QString NoValidValue(int column, QByteArrayView cell);
};

// Tells by its first bytes that a line begins a row: with the time of a session, as
// 2026-03-02T09:15:00.
bool StartsResultsRow(QByteArrayView line);
constexpr qsizetype kResultsRowStartBytes = 19;

// Walks the records of a results file: blank lines and the header repeated pass unseen, the
// header is checked, and rows of the wrong length, or cut off inside quotes, are set aside with
// their reason. A row cut off inside quotes ends before the next line that begins a row.
class CResultsRecords {
public:
    explicit CResultsRecords(QIODevice& device);

    // Moves to the next row of the right length; false at the end or in a foreign file.
    bool Next();
    const CCsvStream& Row() const { return m_csv; }
    // Sets the row aside: column holds no valid value.
    void SetAside(int column);
    void SetAside(const QString& reason);

    const QString& Error() const { return m_error; }
    QList<SSkippedLine> TakeSkipped() { return std::move(m_skipped); }

private:
    CCsvStream m_csv;
    bool m_headerRead = false;
    QString m_error;
    QList<SSkippedLine> m_skipped;
};
