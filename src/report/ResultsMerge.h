#pragma once

#include "report/AnswerCells.h"
#include "report/AnswersMet.h"
#include "results/ResultsReader.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <tuple>

// A line of a file that the report leaves out, and why.
struct SLeftOutLine {
    QString file;
    int line = 0;
    QString reason;
};

struct SMergedSession {
    QString text; // as the file holds it
    QDateTime start;
};

// One student in one session.
struct SSitting {
    int session = 0; // index into the sessions
    int student = 0; // index into the students
};

// One answer, its texts as indexes into the merge's tables: a million answers fit in a few
// tens of megabytes.
struct SMergedAnswer {
    double seconds = 0.0;
    int sitting = 0;
    int answer = 0;
    int trialName = 0; // indexes into the texts
    int correctAnswer = 0;
    int chosenAnswer = 0;
    qint8 kind = 0; // the question kind
    bool correct = false;
    qint64 time = 0; // when it was given, in msecs since 1970
    int file = 0;    // where it was read: the file, in numberedFiles, and its line
    int line = 0;
};

// The answers of several results files, each answer once.
struct SMergedResults {
    QStringList files;         // the results files, as the report lists them
    QStringList numberedFiles; // every file read, the foreign ones too, by SMergedAnswer::file
    QList<SMergedSession> sessions;
    QStringList students;
    QStringList texts; // trial names and answers
    QList<SSitting> sittings;
    QList<SMergedAnswer> answers;
    QList<SLeftOutLine> leftOut;
    QString error; // names the first file that is not a results file; empty when all are

    const QString& StudentOf(const SMergedAnswer& answer) const;
};

// Merges results files one at a time. An answer is known by its session, student and answer
// number: the same answer in a copy of a file, or in a file and its backup, counts once. One
// given twice in a file, or with other values in another, is left out at one of its places with
// the other named: of two that differ, the one given first by its time counts, whatever the order
// of the files.
class CResultsMerge {
    Q_DECLARE_TR_FUNCTIONS(CResultsMerge)

public:
    // Adds what file holds; a foreign file sets the error and adds nothing.
    void Add(const QString& file, const SResultsContent& content);
    // Reads and adds a file as it streams from device.
    void Add(const QString& file, QIODevice& device);
    // Reads and adds the file itself, shown by that name (its base name when empty); one that
    // cannot be read is an error too.
    void AddFile(const QString& path, const QString& shown = {});

    const SMergedResults& Result() const { return m_merged; }
    SMergedResults TakeResult() { return std::move(m_merged); }

private:
    void SetError(const QString& error);
    void AddAnswer(int session, int student, SMergedAnswer answer);
    // Of two answers that differ, whether first was given before second; by their values when
    // their times are the same, so that the order of the files does not decide.
    bool GivenBefore(const SMergedAnswer& first, const SMergedAnswer& second) const;
    // The answer already met as other; it stays, or answer takes its place.
    void MeetAgain(SMergedAnswer& other, const SMergedAnswer& answer);
    int Session(const QString& text);
    int Student(const QString& text);
    int Text(const QString& text);
    // What the merge keeps of the value the schema read for a column's role.
    int Kept(int role, const SResultsRow& row);
    // Reads a row's cells into m_values; false with the first column that holds no valid value.
    bool ReadRow(const CCsvStream& record, int& invalid);
    // CResultsReader::AnswersDisagree for the answers' texts.
    const QString& AnswersDisagree(int kind, int rightAnswer, int chosenAnswer, bool correct);

    SMergedResults m_merged;
    QHash<QString, int> m_sessions;
    QHash<QString, int> m_students;
    QHash<QString, int> m_texts;
    QHash<quint64, int> m_sittings;
    std::pair<quint64, int> m_lastSitting{~quint64(0), 0};
    std::map<std::tuple<int, int, int, bool>, QString> m_agreement;
    CAnswersMet m_met;
    CCellCaches m_cells;
    std::array<int, kResultsColumnCount> m_values{};
    qint64 m_time = 0;
    SResultsRow m_row;
};
