// The results file with the built program as a student runs it, on the test's X display: a
// FIFO given as the file, another program's lock on the file, and the signals of a logout or a
// shutdown with answers still kept.

#include "results/CsvReader.h"
#include "QuellixProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kProgram = QStringLiteral(QUELLIX_PATH);

QList<QStringList> ReadRecords(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? ReadCsv(file.readAll()) : QList<QStringList>();
}

// The message box over the main window: the program's second window of that title.
bool MessageShown(const CQuellixProcess& quellix) {
    return quellix.Windows(QStringLiteral("Quellix")).size() == 2;
}

} // namespace

class TestResultsProcess : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString Path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // A FIFO as the file: the program neither hangs in open() nor writes a byte to it, with or
    // without a reader; it says why and ends with status 2.
    void fifoRefused_data() {
        QTest::addColumn<bool>("reader");
        QTest::newRow("no reader") << false;
        QTest::newRow("a reader") << true;
    }

    void fifoRefused() {
        QFETCH(bool, reader);
        const QString fifo = Path(QStringLiteral("fifo-%1.csv").arg(reader));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
        const int readEnd =
            reader ? ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)
                   : -1;

        CQuellixProcess quellix(kProgram);
        QVERIFY(quellix.Start({QStringLiteral("--results"), fifo}));
        WId box = 0;
        QTRY_VERIFY((box = quellix.Window(QStringLiteral("Quellix"))));
        QVERIFY(CQuellixProcess::Key(box, QStringLiteral("Return")));
        QVERIFY(quellix.Ended());
        QCOMPARE(quellix.ExitCode(), 2);
        QVERIFY2(quellix.Errors().contains(
                     QStringLiteral("The results file %1 cannot be opened for appending: it is a "
                                    "named pipe (FIFO), not a regular file.")
                         .arg(fifo)),
                 qPrintable(quellix.Errors()));
        if (reader) {
            char byte = 0;
            QCOMPARE(::read(readEnd, &byte, 1), ssize_t(0));
            ::close(readEnd);
        }
    }

    // Another program holds the lock on the file from before the start. The window comes, and
    // an answer shows its mark while the lock is still held: nothing waits for it. Once the
    // lock is let go, the row is in the file.
    void lockHeldByAnotherProgram() {
        const QString path = Path(QStringLiteral("locked.csv"));
        const int held =
            ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        QVERIFY(held >= 0);
        QCOMPARE(::flock(held, LOCK_EX), 0);

        CQuellixProcess quellix(kProgram);
        QVERIFY(quellix.Start({QStringLiteral("--results"), path}));
        const WId main = quellix.SkipInstructions();
        QVERIFY(main);
        QCOMPARE(GreenMarkPixels(CQuellixProcess::Grab(main)), 0);
        QVERIFY(CQuellixProcess::Key(main, QStringLiteral("1")));
        QTRY_VERIFY(GreenMarkPixels(CQuellixProcess::Grab(main)) > 100);
        QCOMPARE(QFileInfo(path).size(), 0);

        ::close(held);
        quellix.Signal(SIGTERM);
        QVERIFY(quellix.Ended());
        QCOMPARE(quellix.ExitCode(), 0);
        const QList<QStringList> records = ReadRecords(path);
        QCOMPARE(records.size(), 2);
        QCOMPARE(records[1].value(2), QStringLiteral("1"));
    }

    // A signal ends the program as a close would: the answers kept because the file's folder
    // was gone are written if it is back, else counted, and the exit status says which. No
    // message box holds the end: no one may be there to answer it.
    void signalWithKeptRows_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("folderBack");
        QTest::addColumn<int>("status");
        QTest::newRow("SIGTERM, folder back") << SIGTERM << true << 0;
        QTest::newRow("SIGTERM, folder gone") << SIGTERM << false << 1;
        QTest::newRow("SIGHUP, folder back") << SIGHUP << true << 0;
        QTest::newRow("SIGHUP, folder gone") << SIGHUP << false << 1;
        QTest::newRow("SIGINT, folder back") << SIGINT << true << 0;
        QTest::newRow("SIGINT, folder gone") << SIGINT << false << 1;
    }

    void signalWithKeptRows() {
        QFETCH(int, signal);
        QFETCH(bool, folderBack);
        QFETCH(int, status);
        const QString folder = Path(QStringLiteral("share-%1").arg(QTest::currentDataTag()));
        const QString path = folder + QStringLiteral("/class.csv");
        QVERIFY(QDir().mkpath(folder));

        CQuellixProcess quellix(kProgram);
        QVERIFY(quellix.Start({QStringLiteral("--results"), path}));
        const WId main = quellix.SkipInstructions();
        QVERIFY(main);
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(CQuellixProcess::Key(main, QStringLiteral("1")));
        // The student is told that the answer is kept.
        QTRY_VERIFY(MessageShown(quellix));
        if (folderBack)
            QVERIFY(QDir().mkpath(folder));

        quellix.Signal(signal);
        QVERIFY(quellix.Ended());
        QCOMPARE(quellix.ExitCode(), status);
        const QList<QStringList> records = ReadRecords(path);
        QCOMPARE(records.size(), folderBack ? 2 : 0);
        QCOMPARE(quellix.Errors().contains(QStringLiteral("Answers not written: 1.")), !folderBack);
    }

    // A signal during the instruction pages ends the program there; the drill never opens.
    void signalDuringTheInstructions() {
        const QString path = Path(QStringLiteral("instructions.csv"));
        CQuellixProcess quellix(kProgram);
        QVERIFY(quellix.Start({QStringLiteral("--results"), path}));
        QTRY_VERIFY(quellix.Window(QStringLiteral("Instructions")));
        quellix.Signal(SIGTERM);
        QVERIFY(quellix.Ended());
        QCOMPARE(quellix.ExitCode(), 0);
        QCOMPARE(quellix.Errors(), QString());
        QCOMPARE(QFileInfo(path).size(), 0);
    }
};

QTEST_MAIN(TestResultsProcess)
#include "tst_resultsprocess.moc"
