#pragma once

#include "results/ResultsReader.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// A line of a file that the report leaves out, and why.
struct SLeftOutLine {
    QString file;
    int line = 0;
    QString reason;
};

// The answers of several results files, each answer once.
struct SMergedResults {
    QStringList files;
    QList<SResultsRow> rows;
    QList<SLeftOutLine> leftOut;
    QString error; // names the first file that is not a results file; empty when all are
};

// Merges results files one at a time. An answer is known by its session, student and answer
// number: the same answer in a copy of a file, or in a file and its backup, counts once.
class CResultsMerge {
    Q_DECLARE_TR_FUNCTIONS(CResultsMerge)

public:
    // Adds what file holds; a foreign file sets the error and adds nothing.
    void Add(const QString& file, const SResultsContent& content);
    // Reads and adds the file itself; one that cannot be read is an error too.
    void AddFile(const QString& path);

    const SMergedResults& Result() const { return m_merged; }
    SMergedResults TakeResult() { return std::move(m_merged); }

private:
    SMergedResults m_merged;
    QSet<QString> m_keys;
    // Texts repeated on many rows share one copy.
    QSet<QString> m_texts;
    void Share(QString& text);
};
