/*
 * Checks how file bytes become records and rows, from plain CSV cutting up to whole results files.
 * The lower tests feed text to ReadCsvRecords and compare fields and starting lines. The others
 * give CResultsReader::Read a header and lines, then look at the three parts of its answer: an
 * error for the file as a whole, the rows, and the skipped lines with their reasons. Good rows
 * come from the writer's own functions, and the bad ones are mostly made by damaging such a row,
 * so a change of column order or format reaches these tests too.
 */
#include "drill/Scoring.h"
#include "results/CsvReader.h"
#include "results/ResultsCsv.h"
#include "results/ResultsReader.h"
#include "results/ResultsSchema.h"
#include "trials/TableCatalogue.h"

#include <QtTest>

namespace {

// Ends with its own CR LF, as each CsvLine does, so the tests can put rows straight behind it.
const QByteArray kHeader = CsvLine(ResultsColumnNames());

// A row the writer makes: water angle (83) answered with 120°, 1.5 s.
QByteArray WrittenRow(const QString& student, int answer) {
    // The fixed offset of 3600 seconds, not the machine's zone, makes the written time
    // 2026-03-02T09:15:00.000+01:00 wherever the test runs.
    const QDateTime time(QDate(2026, 3, 2), QTime(9, 15), QTimeZone(3600));
    return CsvLine(ResultsRowCells(MakeResultsRow(IsoTimeWithOffset(time), student, answer, time,
                                                  ScoreAnswer(BuiltInTrials(), 83, 2, 1.5))));
}

} // namespace

class TestResultsReader : public QObject {
    Q_OBJECT

private slots:
    // The expected line is the one a record begins on, counted from 1.
    void records_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<QList<QStringList>>("records");
        QTest::newRow("CR LF") << QByteArray("a,b\r\nc,d\r\n") << QList<int>{1, 2}
                               << QList<QStringList>{{"a", "b"}, {"c", "d"}};
        // The last record needs no line break to count.
        QTest::newRow("LF alone") << QByteArray("a,b\nc,d") << QList<int>{1, 2}
                                  << QList<QStringList>{{"a", "b"}, {"c", "d"}};
        // The literal is split after the mark because a and b are hex digits: written in one
        // piece, the escape \xBF would swallow the a.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                       "a,b\r\n")
                                         << QList<int>{1} << QList<QStringList>{{"a", "b"}};
        QTest::newRow("quoted line break counts its line")
            << QByteArray("\"x\r\ny\",1\r\nz,2\r\n") << QList<int>{1, 3}
            << QList<QStringList>{{"x\r\ny", "1"}, {"z", "2"}};
        QTest::newRow("doubled quotes and comma")
            << QByteArray("\"a \"\"b\"\", c\"\r\n") << QList<int>{1}
            << QList<QStringList>{{"a \"b\", c"}};
        // At this level an open quote is no error: the rest of the text becomes the field, line
        // break included. Rejecting such a row is left to CResultsReader, as rowCutInQuotes
        // checks.
        QTest::newRow("quote left open")
            << QByteArray("a,\"b\r\nc") << QList<int>{1} << QList<QStringList>{{"a", "b\r\nc"}};
        // No bytes give no record at all, not one record with an empty field.
        QTest::newRow("empty") << QByteArray() << QList<int>{} << QList<QStringList>{};
    }

    void records() {
        QFETCH(QByteArray, text);
        QFETCH(QList<int>, lines);
        QFETCH(QList<QStringList>, records);
        const QList<SCsvRecord> read = ReadCsvRecords(text);
        QList<int> readLines;
        QList<QStringList> readFields;
        for (const SCsvRecord& record : read) {
            readLines << record.line;
            readFields << record.fields;
        }
        QCOMPARE(readFields, records);
        QCOMPARE(readLines, lines);
    }

    // The reader takes a file in blocks: a doubled quote, a CR LF and a field are cut at every
    // place in turn (records of 11 bytes against blocks of a power of two), and read whole.
    void recordsAcrossBlocks() {
        // Since 11 is odd, the block ends move through all its offsets. With blocks of 256 KiB
        // (262144 = 11 * 23831 + 3) the first end falls after 3 bytes, between the two doubled
        // quotes, the second after 6, and the seventh after 10, between CR and LF. The 4.4 million
        // bytes hold 16 such ends, enough for all 11 offsets.
        const QByteArray record("\"a\"\"b\",cd\r\n");
        const int count = 400000;
        const QList<SCsvRecord> read = ReadCsvRecords(record.repeated(count));
        QCOMPARE(read.size(), count);
        for (int i = 0; i < count; ++i) {
            // Each record is one line, so record i must begin on line i + 1; a line break cut by a
            // block end and counted twice would show here.
            if (read.at(i).fields != QStringList{"a\"b", "cd"} || read.at(i).line != i + 1)
                QFAIL(qPrintable(
                    QStringLiteral("record %1: %2").arg(i).arg(read.at(i).fields.join(u'|'))));
        }
    }

    // What the writer wrote, the reader reads back to the same row, hostile names included.
    void writerAndReaderAgree_data() {
        QTest::addColumn<QString>("student");
        QTest::newRow("plain") << "Jane Doe";
        QTest::newRow("comma and quotes") << "Doe, \"JD\" Jane";
        // Names like these can be taken for formulas by a spreadsheet. Whatever the writer does to
        // them, the name must come back as typed, and an apostrophe that belongs to the name must
        // stay.
        QTest::newRow("formula") << "=1+1";
        QTest::newRow("minus") << "-Jane";
        QTest::newRow("formula after a semicolon") << "Jane;=1+1;@x";
        QTest::newRow("apostrophe of its own") << "'Jane";
        QTest::newRow("empty") << "";
    }

    void writerAndReaderAgree() {
        QFETCH(QString, student);
        const SResultsContent content = CResultsReader::Read(kHeader + WrittenRow(student, 1));
        QVERIFY2(content.error.isEmpty(), qPrintable(content.error));
        QVERIFY(content.skipped.isEmpty());
        // Must come before front(): a failed QCOMPARE returns from the test, so an empty list is
        // never read.
        QCOMPARE(content.rows.size(), 1);
        const SResultsRow& row = content.rows.front();
        QCOMPARE(row.student, student);
        QCOMPARE(row.answer, 1);
        QCOMPARE(row.trial, 83);
        QCOMPARE(row.trialName, QStringLiteral("Water Angle"));
        QCOMPARE(row.question, QStringLiteral("angle"));
        QCOMPARE(row.correctAnswer, QStringLiteral("109°"));
        QCOMPARE(row.chosenAnswer, QStringLiteral("120°"));
        QCOMPARE(row.correct, false);
        QCOMPARE(row.responseSeconds, 1.5);
        QCOMPARE(row.time, QStringLiteral("2026-03-02T09:15:00.000+01:00"));
    }

    // A deck's trials are numbered on past the built-in table's.
    void deckTrialBeyondTheTable() {
        QByteArray line = WrittenRow(QStringLiteral("Ann"), 1);
        // Number and name change together, while the question stays angle, so 109° and 120° remain
        // valid answers and only the unknown trial is put to the test.
        line.replace(",83,Water Angle,", ",9999,Carbon dioxide Angle,");
        const SResultsContent content = CResultsReader::Read(kHeader + line);
        // value(0) gives an empty entry when nothing was skipped, so the message can be built even
        // then.
        QVERIFY2(content.skipped.isEmpty(), qPrintable(content.skipped.value(0).reason));
        QCOMPARE(content.rows.size(), 1);
        QCOMPARE(content.rows.front().trial, 9999);
        QCOMPARE(content.rows.front().trialName, QStringLiteral("Carbon dioxide Angle"));
    }

    void badLines_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("reason");
        // The line break comes off so that the last cell can be replaced like the others; each
        // case puts it back.
        const QByteArray good = WrittenRow(QStringLiteral("Ann"), 2).chopped(2);
        // A plain split is enough only because no cell of this row holds a comma or a quote;
        // another name or trial could break the column numbers below.
        const QList<QByteArray> cells = good.split(',');
        // Columns count from 0: 1 is the student, 4 the trial, 10 the response time. Each call
        // changes a copy, so the cases do not affect each other.
        const auto with = [&cells](int column, const QByteArray& cell) {
            QList<QByteArray> changed = cells;
            changed[column] = cell;
            return changed.join(',') + "\r\n";
        };
        // The first time stamp takes 29 bytes, so 40 bytes reach as far as the year of the second:
        // time stamp, Ann, 2 and 2026, which makes 4 fields.
        QTest::newRow("cut short") << good.left(40) + "\r\n"
                                   << "4 fields instead of 11";
        // The second row loses its first 10 bytes, the date, but keeps its 10 commas. With the
        // first row's 10 that is 20 commas, so 21 fields; the response time and the rest of the
        // time stamp run together.
        QTest::newRow("two rows glued") << good + good.mid(10) + "\r\n"
                                        << "21 fields instead of 11";
        QTest::newRow("answer not a number") << with(2, "two") << "no valid value in answer";
        QTest::newRow("answer zero") << with(2, "0") << "no valid value in answer";
        QTest::newRow("time not a time") << with(3, "soon") << "no valid value in time";
        QTest::newRow("negative trial") << with(4, "-1") << "no valid value in trial";
        QTest::newRow("unknown question") << with(6, "colour") << "no valid value in question";
        QTest::newRow("correct is 2") << with(9, "2") << "no valid value in correct";
        QTest::newRow("negative time") << with(10, "-1.000") << "no valid value in response_s";
        // 0xEB opens a three-byte sequence in UTF-8 but a space follows, and 0xFC does not occur
        // in UTF-8 at all.
        QTest::newRow("a name in Windows-1252")
            << with(1, "Zo\xEB M\xFCller")
            << "not UTF-8: a spreadsheet may have saved the file in another character set";
        QTest::newRow("endless time") << with(10, "inf") << "no valid value in response_s";
        // 1e308 is still a finite double, so a check for infinity alone would let it through.
        QTest::newRow("time beyond a double's digits")
            << with(10, "1e308") << "no valid value in response_s";
        QTest::newRow("a day to answer") << with(10, "86400.000") << "no valid value in response_s";
        QTest::newRow("chosen answer of no button")
            << with(8, "banana") << "chosen_answer banana is none of the answers to angle";
        QTest::newRow("right answer of another kind")
            << with(7, "sp3") << "correct_answer sp3 is none of the answers to angle";
        // Each cell is valid by itself; only comparing the chosen answer with the right one shows
        // the contradiction.
        QTest::newRow("correct against the answers")
            << with(9, "1")
            << "correct is 1, but the chosen answer 120° and the right one 109° say otherwise";
        QTest::newRow("right-to-left override in a name")
            << with(1, "Ann\xE2\x80\xAEnnA") << "hidden characters in student: Ann⟨U+202E⟩nnA";
        QTest::newRow("zero-width space in a name")
            << with(1, "An\xE2\x80\x8Bn") << "hidden characters in student: An⟨U+200B⟩n";
        // This cell is no answer to angle either, so the case also fixes which reason wins: the
        // hidden character is reported first, since the text would otherwise look right to the
        // eye.
        QTest::newRow("joiner in an answer") << with(8, "120\xE2\x80\x8D\xC2\xB0")
                                             << "hidden characters in chosen_answer: 120⟨U+200D⟩°";
    }

    // A bad line is skipped with its line number and reason; the lines around it still count.
    void badLines() {
        QFETCH(QByteArray, line);
        QFETCH(QString, reason);
        const QByteArray text = kHeader + WrittenRow(QStringLiteral("Ann"), 1) + line +
                                WrittenRow(QStringLiteral("Ann"), 3);
        const SResultsContent content = CResultsReader::Read(text);
        QVERIFY(content.error.isEmpty());
        QCOMPARE(content.rows.size(), 2);
        QCOMPARE(content.rows.at(1).answer, 3);
        QCOMPARE(content.skipped.size(), 1);
        QCOMPARE(content.skipped.front().line, 3);
        QCOMPARE(content.skipped.front().reason, reason);
    }

    // A row cut off inside quotes, then rows the drill added after a line break: the cut row is
    // left out and every row after it is read, wherever the blocks of the file end.
    void rowCutInQuotes_data() {
        QTest::addColumn<QByteArray>("cut");
        QTest::addColumn<int>("line"); // of the cut row
        const QByteArray row = WrittenRow(QStringLiteral("Ann"), 2);
        QTest::newRow("in the trial name")
            << row.left(row.indexOf("Water")) + "\"Cis-1,2-dibro" << 3;
        QTest::newRow("in a name with a line break")
            << QByteArray("2026-03-02T09:15:00.000+01:00,\"Doe,\r\nJ") << 3;
        QTest::newRow("a quote alone") << QByteArray("\"") << 3;
    }

    void rowCutInQuotes() {
        QFETCH(QByteArray, cut);
        QFETCH(int, line);
        const QByteArray before = kHeader + WrittenRow(QStringLiteral("Ann"), 1);
        QByteArray after;
        // These names hold a comma and quotes, so the rows after the cut have quotes of their own,
        // which could wrongly close the one left open. Answers 3 to 10 are 8 rows, 9 with the one
        // before the cut.
        for (int answer = 3; answer <= 10; ++answer)
            after += WrittenRow(QStringLiteral("Cis-1,2 \"Jo\""), answer);
        const SResultsContent content = CResultsReader::Read(before + cut + "\r\n" + after);
        QVERIFY(content.error.isEmpty());
        QCOMPARE(content.rows.size(), 9);
        QCOMPARE(content.rows.back().answer, 10);
        QCOMPARE(content.skipped.size(), 1);
        QCOMPARE(content.skipped.front().line, line);
        QCOMPARE(content.skipped.front().reason, QStringLiteral("cut off inside quotes"));
        // At the end of the file, the cut row is left out too, even with fields enough.
        const QByteArray whole = WrittenRow(QStringLiteral("Ann"), 2);
        // Here all 11 fields are present and only the last is left open, so the number of fields
        // cannot give the cut away.
        const SResultsContent atEnd =
            CResultsReader::Read(before + whole.left(whole.lastIndexOf(',') + 1) + "\"1.5");
        QCOMPARE(atEnd.rows.size(), 1);
        QCOMPARE(atEnd.skipped.size(), 1);
        QCOMPARE(atEnd.skipped.front().reason, QStringLiteral("cut off inside quotes"));
    }

    // The line after the cut row begins at every place around the end of the reader's first
    // block (256 KiB), so that it is seen across two blocks.
    void rowCutInQuotesAcrossBlocks() {
        const QByteArray row = WrittenRow(QStringLiteral("Ann"), 1);
        const QByteArray cut = row.left(row.indexOf("Water")) + "\"Cis";
        const QByteArray next = WrittenRow(QStringLiteral("Ben"), 1);
        // Has to match the reader's block size. With another value the test would still pass, but
        // no longer at the end of a block.
        const qsizetype block = 256 * 1024;
        // The next row begins at block - 24 + shift, so from 24 bytes before the block's end to 23
        // bytes after it.
        for (qsizetype shift = 0; shift < 48; ++shift) {
            QByteArray text = kHeader;
            // Blank lines to move the cut row, then the cut row, its line break and the next row.
            const qsizetype lead = block - 24 + shift - kHeader.size() - cut.size() - 2;
            text += QByteArray(lead, '\n') + cut + "\r\n" + next;
            const SResultsContent content = CResultsReader::Read(text);
            // The many blank lines must add nothing to the skipped lines; the cut row is the only
            // one left out.
            if (content.rows.size() != 1 || content.skipped.size() != 1)
                QFAIL(qPrintable(QStringLiteral("shift %1: %2 rows, %3 left out")
                                     .arg(shift)
                                     .arg(content.rows.size())
                                     .arg(content.skipped.size())));
            QCOMPARE(content.rows.front().student, QStringLiteral("Ben"));
        }
    }

    // Two machines that share a folder without its lock may each write the header: the second
    // is no row, and no bad one.
    void headerRepeated() {
        const SResultsContent content =
            CResultsReader::Read(kHeader + WrittenRow(QStringLiteral("Ann"), 1) + kHeader +
                                 WrittenRow(QStringLiteral("Ben"), 1));
        QVERIFY(content.error.isEmpty());
        QCOMPARE(content.rows.size(), 2);
        QVERIFY(content.skipped.isEmpty());
    }

    // As a spreadsheet set to a decimal comma saves the file: semicolons between the cells, a
    // decimal comma in the response time, the header's names in quotes.
    void semicolonsAndDecimalCommas() {
        const QByteArray comma = kHeader + WrittenRow(QStringLiteral("Zoë Müller"), 1) +
                                 WrittenRow(QStringLiteral("Doe, Jo"), 2);
        // The names are joined by quote, semicolon, quote, and the outer quotes are added at both
        // ends.
        QByteArray semicolon =
            "\"" + ResultsColumnNames().join(QStringLiteral("\";\"")).toUtf8() + "\"\r\n";
        // mid(1) passes over the header, already written above. The split leaves an empty piece
        // after the last line break.
        for (const QByteArray& line : comma.split('\n').mid(1)) {
            if (line.isEmpty())
                continue;
            QList<QByteArray> cells;
            // The semicolon file still quotes a cell with a comma, such as Doe, Jo. No cell here
            // holds a quote, so none needs doubling.
            for (const QString& cell : ReadCsv(line + '\n').value(0))
                cells << (cell.contains(u',') ? '"' + cell.toUtf8() + '"' : cell.toUtf8());
            // Done after the quoting step, so the decimal comma stands bare in the cell. The
            // points in the time stamps stay.
            cells.last().replace('.', ',');
            semicolon += cells.join(';') + "\r\n";
        }
        const SResultsContent original = CResultsReader::Read(comma);
        const SResultsContent saved = CResultsReader::Read(semicolon);
        QVERIFY2(saved.error.isEmpty(), qPrintable(saved.error));
        QVERIFY(saved.skipped.isEmpty());
        QCOMPARE(saved.rows.size(), 2);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(ResultsRowCells(saved.rows.at(i)), ResultsRowCells(original.rows.at(i)));
    }

    void notAResultsFile_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("foreign");
        QTest::newRow("another header") << QByteArray("name,score\r\nAnn,3\r\n") << true;
        // The length is given because the text holds zero bytes, at which a plain C string would
        // end.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11) << true;
        // Dropping the first column name leaves known names only, yet the header must match as a
        // whole.
        QTest::newRow("header with a column less") << kHeader.mid(kHeader.indexOf(',') + 1) << true;
        // From here on nothing is foreign: a file without content, or with the header alone, gives
        // no rows and no error.
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("byte-order mark alone") << QByteArray("\xEF\xBB\xBF") << false;
        QTest::newRow("blank lines") << QByteArray("\r\n\n  \r\n") << false;
        QTest::newRow("header alone, with BOM") << QByteArray("\xEF\xBB\xBF") + kHeader << false;
    }

    void notAResultsFile() {
        QFETCH(QByteArray, text);
        QFETCH(bool, foreign);
        const SResultsContent content = CResultsReader::Read(text);
        // The error is set exactly for foreign files. Their lines are not listed as skipped as
        // well, since the error already speaks for the whole file.
        QCOMPARE(!content.error.isEmpty(), foreign);
        QVERIFY(content.rows.isEmpty());
        QVERIFY(content.skipped.isEmpty());
    }
};

// Runs without a GUI application, so these tests need no display.
QTEST_GUILESS_MAIN(TestResultsReader)
#include "tst_resultsreader.moc"
