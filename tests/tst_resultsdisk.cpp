// A full disk with the built program: a 16 KiB tmpfs, filled up while two copies of Quellix
// answer and then freed, leaves only whole rows. The first row that does not fit is cut after 56
// bytes, where the disk runs out in the middle of a page.
//
// The tmpfs is mounted in a mount namespace of the test's own (unshare), so that nothing is
// mounted on the machine: as root, or with unprivileged user namespaces, the test runs itself
// again inside one. Where neither is allowed it is skipped, and says why.

#include "results/CsvReader.h"
#include "QuellixProcess.h"

#include "results/ResultsCsv.h"
#include "results/ResultsFile.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <map>
#include <sys/mount.h>
#include <unistd.h>

namespace {

const QString kProgram = QStringLiteral(QUELLIX_PATH);
const char* const kInNamespace = "QUELLIX_TEST_IN_MOUNT_NAMESPACE";
constexpr qint64 kPage = 4096;
constexpr qint64 kCut = 56;

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A header and rows of an earlier run, session X, that end kCut bytes before the end of the
// file's first page.
QByteArray EarlierRun() {
    QByteArray bytes = CsvLine(CResultsFile::Columns());
    const auto row = [](int answer, const QString& student) {
        return CsvLine({"2026-03-01T08:00:00.000+01:00", student, QString::number(answer),
                        "2026-03-01T08:00:05.000+01:00", "83", "Water Angle", "angle", "109°",
                        "109°", "1", "5.000"});
    };
    int answer = 1;
    while (bytes.size() + 2 * row(answer, QStringLiteral("X")).size() < kPage - kCut)
        bytes += row(answer++, QStringLiteral("X"));
    // The last row's name takes up what is left.
    const qint64 left = kPage - kCut - bytes.size() - row(answer, QString()).size();
    return bytes + row(answer, QString(left, u'x'));
}

// Fills the disk of folder with a file of its own; false if nothing fitted.
bool FillUp(const QString& filler) {
    QFile file(filler);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray page(kPage, '\0');
    qint64 written = 0;
    while (file.write(page) == kPage && file.flush())
        written += kPage;
    return written > 0;
}

// A 16 KiB tmpfs on a folder, for as long as this lives; the folder itself can then go.
struct CTmpfs {
    explicit CTmpfs(const QString& folder) : m_mountPoint(QFile::encodeName(folder)) {
        if (::mount("tmpfs", m_mountPoint.constData(), "tmpfs", 0, "size=16k") != 0)
            m_strError = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~CTmpfs() {
        if (m_strError.isEmpty())
            ::umount2(m_mountPoint.constData(), MNT_DETACH);
    }
    CTmpfs(const CTmpfs&) = delete;
    CTmpfs& operator=(const CTmpfs&) = delete;

    QByteArray m_mountPoint;
    QString m_strError;
};

// The command that makes a mount namespace of the test's own; a user namespace too when not
// root.
QStringList Unshare() {
    QStringList command{QStringLiteral("unshare"), QStringLiteral("--mount")};
    if (::geteuid() != 0)
        command << QStringLiteral("--map-root-user");
    return command;
}

} // namespace

class TestResultsDisk : public QObject {
    Q_OBJECT

private slots:
    void tornRowsOnASmallDisk() {
        if (!qEnvironmentVariableIsSet(kInNamespace)) {
            RunInMountNamespace();
            return;
        }
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const CTmpfs tmpfs(dir.path());
        if (!tmpfs.m_strError.isEmpty())
            QSKIP(
                qPrintable(QStringLiteral("a tmpfs cannot be mounted here: ") + tmpfs.m_strError));
        const QString path = dir.filePath(QStringLiteral("class.csv"));
        const QString filler = dir.filePath(QStringLiteral("filler"));
        const QByteArray earlier = EarlierRun();
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
        file.close();
        QVERIFY(FillUp(filler));

        // Ann's answer is cut after 56 bytes and Ben's finds no room at all: both are kept, the
        // file stays as it was, and each of them is told.
        CQuellixProcess ann(kProgram);
        CQuellixProcess ben(kProgram);
        QVERIFY(ann.Start({"--results", path, "--student", "Ann"}));
        QVERIFY(ben.Start({"--results", path, "--student", "Ben"}));
        const WId annWindow = ann.SkipInstructions();
        const WId benWindow = ben.SkipInstructions();
        QVERIFY(annWindow && benWindow);
        for (const auto& [quellix, window] :
             {std::pair{&ann, annWindow}, std::pair{&ben, benWindow}}) {
            QVERIFY(CQuellixProcess::Key(window, QStringLiteral("1")));
            QTRY_COMPARE(quellix->Windows(QStringLiteral("Quellix")).size(), 2);
            QCOMPARE(ReadAll(path), earlier);
        }

        // Ben's program ends while the disk is still full: his answer is counted, not written.
        ben.Signal(SIGTERM);
        QVERIFY(ben.Ended());
        QCOMPARE(ben.ExitCode(), 1);
        QVERIFY2(ben.Errors().contains(QStringLiteral("Answers not written: 1.")),
                 qPrintable(ben.Errors()));
        QCOMPARE(ReadAll(path), earlier);

        // Space comes back. Cy starts and answers; then Ann's program ends and writes hers.
        QVERIFY(QFile::remove(filler));
        CQuellixProcess cy(kProgram);
        QVERIFY(cy.Start({"--results", path, "--student", "Cy"}));
        const WId cyWindow = cy.SkipInstructions();
        QVERIFY(cyWindow);
        QVERIFY(CQuellixProcess::Key(cyWindow, QStringLiteral("1")));
        QTRY_COMPARE(ReadCsv(ReadAll(path)).size(), ReadCsv(earlier).size() + 1);
        for (CQuellixProcess* quellix : {&ann, &cy}) {
            quellix->Signal(SIGTERM);
            QVERIFY(quellix->Ended());
            QCOMPARE(quellix->ExitCode(), 0);
        }

        // Only whole rows: the earlier run's, then Cy's and Ann's first answers.
        const QByteArray after = ReadAll(path);
        QVERIFY(after.startsWith(earlier));
        const QList<QStringList> records = ReadCsv(after);
        QCOMPARE(records.value(0), CResultsFile::Columns());
        std::map<QString, QList<int>> answers;
        for (const QStringList& record : records.mid(1)) {
            QCOMPARE(record.size(), CResultsFile::Columns().size());
            answers[record[1].left(1)] << record[2].toInt();
        }
        QCOMPARE(answers[QStringLiteral("C")], QList<int>{1});
        QCOMPARE(answers[QStringLiteral("A")], QList<int>{1});
        QCOMPARE(answers.count(QStringLiteral("B")), std::size_t(0));
        QCOMPARE(records.size(), ReadCsv(earlier).size() + 2);
    }

private:
    // Runs this test again inside a mount namespace of its own, or says why it cannot.
    void RunInMountNamespace() {
        QStringList probe = Unshare();
        const QString program = probe.takeFirst();
        QProcess unshare;
        unshare.start(program, probe << QStringLiteral("true"));
        if (!unshare.waitForFinished() || unshare.exitCode() != 0)
            QSKIP(qPrintable(
                QStringLiteral("no mount namespace of its own for the tmpfs (%1); run "
                               "the test as root, or allow unprivileged user "
                               "namespaces (kernel.unprivileged_userns_clone)")
                    .arg(QString::fromLocal8Bit(unshare.readAllStandardError()).trimmed())));

        QStringList arguments = Unshare().mid(1);
        arguments << QCoreApplication::applicationFilePath()
                  << QStringLiteral("tornRowsOnASmallDisk");
        QProcess inside;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kInNamespace), QStringLiteral("1"));
        inside.setProcessEnvironment(environment);
        inside.setProcessChannelMode(QProcess::MergedChannels);
        inside.start(program, arguments);
        QVERIFY(inside.waitForFinished(300000));
        const QString output = QString::fromLocal8Bit(inside.readAll());
        std::fputs(qPrintable(output), stdout);
        if (const qsizetype skip = output.indexOf(QStringLiteral("SKIP   :")); skip >= 0)
            QSKIP(qPrintable(output.mid(skip).section(u'\n', 0, 0)));
        QCOMPARE(inside.exitStatus(), QProcess::NormalExit);
        QCOMPARE(inside.exitCode(), 0);
    }
};

QTEST_MAIN(TestResultsDisk)
#include "tst_resultsdisk.moc"
