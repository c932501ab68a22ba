/*
 * Pins down how a text becomes a CSV field and that a reader gets it back. One table serves two
 * tests: hostileField compares the output of CsvField with the expected field, and lineReadsBack
 * sends the same text through CsvLine and ReadCsv. The rows fix two separate rules, quotes around
 * separators and line breaks, and an apostrophe before whatever could start a formula, so a change
 * to either shows up in both tests.
 */
#include "results/CsvReader.h"

#include "results/ResultsCsv.h"

#include <QtTest>

class TestResultsCsv : public QObject {
    Q_OBJECT

private slots:
    // The text, its field in the file, and what a CSV reader gets back.
    void hostileField_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("plain") << "Ada Lovelace"
                               << "Ada Lovelace"
                               << "Ada Lovelace";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        QTest::newRow("non-ASCII") << "Zoë Ørsted 张"
                                   << "Zoë Ørsted 张"
                                   << "Zoë Ørsted 张";
        QTest::newRow("comma") << "Doe, Jane"
                               << "\"Doe, Jane\""
                               << "Doe, Jane";
        // A quote inside the field is doubled, and the whole field is then wrapped in quotes.
        QTest::newRow("quotes") << "Jane \"JD\" Doe"
                                << "\"Jane \"\"JD\"\" Doe\""
                                << "Jane \"JD\" Doe";
        QTest::newRow("line feed") << "Jane\nDoe"
                                   << "\"Jane\nDoe\""
                                   << "Jane\nDoe";
        QTest::newRow("CR LF inside") << "Jane\r\nDoe"
                                      << "\"Jane\r\nDoe\""
                                      << "Jane\r\nDoe";
        // The apostrophe is part of the data: the reader does not strip it, so the text read back
        // differs from the one put in.
        QTest::newRow("formula =1+1") << "=1+1"
                                      << "'=1+1"
                                      << "'=1+1";
        QTest::newRow("formula @SUM") << "@SUM(A1:A9)"
                                      << "'@SUM(A1:A9)"
                                      << "'@SUM(A1:A9)";
        // The first character decides, so a plain negative number gets the apostrophe too.
        QTest::newRow("minus -2") << "-2"
                                  << "'-2"
                                  << "'-2";
        QTest::newRow("plus +1") << "+1"
                                 << "'+1"
                                 << "'+1";
        QTest::newRow("leading tab") << "\tJane"
                                     << "'\tJane"
                                     << "'\tJane";
        // Both rules apply here, with the apostrophe inside the quotes; the tab above needs no
        // quotes.
        QTest::newRow("leading CR") << "\rJane"
                                    << "\"'\rJane\""
                                    << "'\rJane";
        QTest::newRow("formula with quotes and comma")
            << "=HYPERLINK(\"http://x\",\"y\")"
            << "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""
            << "'=HYPERLINK(\"http://x\",\"y\")";
        // A spreadsheet set to split on semicolons starts a cell after each one.
        QTest::newRow("semicolon") << "Doe;Jane"
                                   << "\"Doe;Jane\""
                                   << "Doe;Jane";
        QTest::newRow("formula after a semicolon") << "Doe;=1+1"
                                                   << "\"Doe;'=1+1\""
                                                   << "Doe;'=1+1";
        // Each piece between semicolons is judged by itself: 1, 2 and A1 follow a formula sign and
        // get an apostrophe, x does not.
        QTest::newRow("formulas at the start and after semicolons") << "=1;+2;x;@A1"
                                                                    << "\"'=1;'+2;x;'@A1\""
                                                                    << "'=1;'+2;x;'@A1";
        // Empty pieces stay empty; only the third, -1, is marked.
        QTest::newRow("semicolons in a row") << ";;-1"
                                             << "\";;'-1\""
                                             << ";;'-1";
        QTest::newRow("sign later on") << "Jane=1+1"
                                       << "Jane=1+1"
                                       << "Jane=1+1";
        // An apostrophe already there is not doubled, so a reader cannot tell a typed one from an
        // added one.
        QTest::newRow("apostrophe first") << "'quoted"
                                          << "'quoted"
                                          << "'quoted";
    }

    void hostileField() {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(CsvField(text), field);
    }

    // Whatever a field holds, a reader gets back one record of as many fields.
    void lineReadsBack_data() { hostileField_data(); }

    void lineReadsBack() {
        QFETCH(QString, text);
        QFETCH(QString, readBack);
        // The neighbours show whether the text spills over: without quotes, "Doe, Jane" would make
        // four fields instead of three.
        const QByteArray line = CsvLine({QStringLiteral("before"), text, QStringLiteral("after")});
        QVERIFY(line.endsWith("\r\n"));
        const QList<QStringList> records = ReadCsv(line);
        // A bare line feed in the text would split the record in two, and the closing CR LF must
        // not count as the start of another.
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first(), QStringList({"before", readBack, "after"}));
    }

    void lineIsUtf8() {
        // The degree sign, U+00B0, takes the two bytes C2 B0 in UTF-8; a Latin-1 line would hold
        // B0 alone.
        QCOMPARE(CsvLine({QStringLiteral("109°"), QStringLiteral("sp3")}),
                 QByteArray("109\xc2\xb0,sp3\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestResultsCsv)
#include "tst_resultscsv.moc"
