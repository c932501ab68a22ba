// The results file with the real program: answers given through the question pane are read
// back from the file, a file that cannot be written stops the start, a file that fails or is
// locked in the middle of a drill costs no answer and never holds the drill up.

#include "DrillFixture.h"
#include "ModalAnswerer.h"
#include "ResultsStartFailures.h"
#include "results/CsvReader.h"

#include "TrialIndex.h"
#include "app/QuellixApp.h"
#include "common/Language.h"
#include "deck/DeckTrials.h"
#include "dialogs/InstructionsDlg.h"
#include "res/ResourceIds.h"
#include "results/ResultsCsv.h"
#include "results/ResultsFile.h"
#include "results/ResultsWriter.h"
#include "widgets/TemplateControls.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const int kWaterAngle = TrialIndex("Water Angle");                     // correct: 1 "109°"
const int kWaterAtom = TrialIndex("Water Atom");                       // correct: 1 "2"
const int kMethaneHybridization = TrialIndex("Methane Hybridization"); // correct: 0 "sp3"

QList<QStringList> ReadRecords(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? ReadCsv(file.readAll()) : QList<QStringList>();
}

QList<int> AnswerNumbers(const QList<QStringList>& records) {
    QList<int> numbers;
    for (const QStringList& record : records.mid(1))
        numbers << record.value(2).toInt();
    return numbers;
}

// The program as a student starts it with a results file: Esc on the first instruction page,
// then a drill with a short pause, no feedback window and trial 0 after each answer.
struct SResultsRun {
    explicit SResultsRun(const QString& path, const QString& student = QString(),
                         SCommandLine line = {}, SDeckTrials deck = {}) {
        line.m_strResults = path;
        line.m_strStudent = student;
        app = std::make_unique<CQuellixApp>(line, std::move(deck));
        app->m_fnMessage = [this](QWidget*, const QString& text) { messages << text; };
    }

    bool Start() {
        CModalAnswerer skipInstructions([](QWidget* modal) { modal->close(); });
        if (!app->InitInstance())
            return false;
        MakeDrillQuick(*app->MainFrame(), 1);
        // Big enough for the whole question form, wherever the settings put it last.
        app->MainFrame()->resize(1000, 700);
        return QTest::qWaitForWindowExposed(app->MainFrame());
    }

    void Answer(int trial, int chosen) const { AnswerTrial(*app->MainFrame(), trial, chosen); }

    std::unique_ptr<CQuellixApp> app;
    QStringList messages;
};

} // namespace

class TestResultsDrill : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString Path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        SDrillFixture::InitSettings(QStringLiteral("QuellixResultsTest"));
    }

    void answersThroughThePane() {
        const QString path = Path(QStringLiteral("pane.csv"));
        SResultsRun run(path, QStringLiteral("Doe, \"Jo\""));
        QVERIFY(run.Start());
        CControlView& pane = run.app->MainFrame()->ControlView();

        // An answer is recorded before its marks show.
        QList<int> marksWhenRecorded;
        QObject::connect(&run.app->MainFrame()->Session(), &CDrillSession::answerRecorded, &pane,
                         [&] {
                             int marks = 0;
                             for (int i = 0; i < 4; ++i)
                                 marks += pane.AnswerButton(i)->m_nMark;
                             marksWhenRecorded << marks;
                         });

        const QList<std::pair<int, int>> answers{
            {kWaterAngle, 3}, {kWaterAngle, 1}, {kWaterAtom, 1}, {kMethaneHybridization, 2}};
        for (const auto& [trial, chosen] : answers)
            run.Answer(trial, chosen);
        QCOMPARE(marksWhenRecorded, QList<int>({0, 0, 0, 0}));

        QTRY_COMPARE(ReadRecords(path).size(), 1 + answers.size());
        const QList<QStringList> records = ReadRecords(path);
        QCOMPARE(records[0], CResultsFile::Columns());
        const QList<QStringList> expected{
            {"83", "Water Angle", "angle", "109°", "180°", "0"},
            {"83", "Water Angle", "angle", "109°", "109°", "1"},
            {"84", "Water Atom", "bonded_atoms", "2", "2", "1"},
            {"68", "Methane Hybridization", "hybridization", "sp3", "sp", "0"},
        };
        const std::vector<SResponse>& responses = run.app->MainFrame()->Document().m_responses;
        for (int i = 0; i < answers.size(); ++i) {
            const QStringList& row = records[i + 1];
            QCOMPARE(row.size(), CResultsFile::Columns().size());
            QCOMPARE(row[0], records[1][0]); // one session
            QCOMPARE(row[1], QStringLiteral("Doe, \"Jo\""));
            QCOMPARE(row[2], QString::number(i + 1));
            QCOMPARE(row.mid(4, 6), expected[i]);
            // The same answer as the drill record holds.
            const SResponse& response = responses.at(i);
            QCOMPARE(row[5], response.m_strTrialName);
            QCOMPARE(row[7], response.m_strCorrectAnswer);
            QCOMPARE(row[8], response.m_strChosenAnswer);
            QCOMPARE(row[10], QString::number(response.m_dResponseTime, 'f', 3));
        }
        QVERIFY(run.messages.isEmpty());
        QCOMPARE(run.app->ExitInstance(), 0);
    }

    // A teacher's deck: the drill draws from the pool its filters leave, and the rows name
    // the deck's trials and answers.
    void deckAnswersThroughThePane() {
        const QString path = Path(QStringLiteral("deck.csv"));
        SDeckTrials deck = LoadDeckTrials(QStringLiteral("quellix"),
                                          QStringLiteral(QUELLIX_DECK_FIXTURES "/askable.csv"),
                                          {std::nullopt, QStringLiteral("angle"), std::nullopt});
        QCOMPARE(deck.complaints, QString());
        SResultsRun run(path, QStringLiteral("Jo"), {}, std::move(deck));
        QVERIFY(run.Start());
        CDrillSession& session = run.app->MainFrame()->Session();
        QCOMPARE(session.Deck().Pool(), std::vector<int>({0, 2}));
        QVERIFY(session.CurrentTrial() == 0 || session.CurrentTrial() == 2);

        run.Answer(2, 3);
        run.Answer(0, 0);
        // The pause after Water ends with the pool's other trial.
        QCOMPARE(session.CurrentTrial(), 2);
        QCOMPARE(run.app->MainFrame()->ControlView().m_staticMolecule->text(),
                 QStringLiteral("Carbon dioxide"));
        QTRY_COMPARE(ReadRecords(path).size(), 3);
        const QList<QStringList> records = ReadRecords(path);
        QCOMPARE(records[1].mid(4, 6),
                 QStringList({"2", "Carbon dioxide Angle", "angle", "180°", "180°", "1"}));
        QCOMPARE(records[2].mid(4, 6),
                 QStringList({"0", "Water Angle", "angle", "109°", "90°", "0"}));
        QVERIFY(run.messages.isEmpty());
        QCOMPARE(run.app->ExitInstance(), 0);
    }

    // A run of two blocks ends after 20 answers with the last feedback window, which offers Exit
    // only and asks nothing more; the file holds the 20 answers, all of the pool's trials.
    void blocksEndTheRun() {
        const QString path = Path(QStringLiteral("blocks.csv"));
        SCommandLine line;
        line.m_nBlocks = 2;
        line.m_trialPool = {kWaterAngle, kWaterAtom};
        SResultsRun run(path, QString(), line);
        QVERIFY(run.Start());
        CMainFrame& frame = *run.app->MainFrame();
        QStringList modals;
        QStringList buttons;
        QString complete;
        CModalAnswerer answerer([&](QWidget* modal) {
            modals << QString::fromLatin1(modal->metaObject()->className());
            for (const QPushButton* button : modal->findChildren<QPushButton*>())
                buttons << button->text();
            if (const auto* label = modal->findChild<QLabel*>(ControlName(IDC_SESSION_COMPLETE)))
                complete = label->text();
            // An exit question would be a fault: it is noted above and answered Yes.
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->done(QMessageBox::Yes);
            else
                modal->findChild<QPushButton*>(ControlName(IDCANCEL))->click();
        });
        CRoundButton* correct = frame.ControlView().AnswerButton(1); // 109° and 2 alike
        for (int answer = 1; answer <= 20; ++answer) {
            QTRY_VERIFY(correct->isEnabled());
            QCOMPARE(frame.Document().m_responses.size(), std::size_t(answer - 1));
            ClickAnswer(correct);
        }
        QTRY_VERIFY(!frame.isVisible());
        QCOMPARE(modals, QStringList{QStringLiteral("CFeedbackDlg")});
        QCOMPARE(buttons, QStringList{QStringLiteral("E&xit")});
        QCOMPARE(complete, QStringLiteral("The session is complete."));
        QCOMPARE(frame.Session().Phase(), CDrillSession::EPhase::kEnded);
        QCOMPARE(run.app->ExitInstance(), 0);

        const QList<QStringList> records = ReadRecords(path);
        QCOMPARE(records.size(), 1 + 20);
        for (const QStringList& row : records.mid(1))
            QVERIFY2(row[4] == QLatin1String("83") || row[4] == QLatin1String("84"),
                     qPrintable(row[4]));
        QCOMPARE(AnswerNumbers(records).last(), 20);
    }

    // A second run on the same file adds its rows under the first run's header.
    void oneHeaderForTwoRuns() {
        const QString path = Path(QStringLiteral("two-runs.csv"));
        for (const QString& student : {QStringLiteral("Ann"), QStringLiteral("Ben")}) {
            SResultsRun run(path, student);
            QVERIFY(run.Start());
            run.Answer(kWaterAngle, 1);
            QCOMPARE(run.app->ExitInstance(), 0);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.count(CsvLine(CResultsFile::Columns())), 1);
        const QList<QStringList> records = ReadCsv(bytes);
        QCOMPARE(records.size(), 3);
        QCOMPARE(records[1][1], QStringLiteral("Ann"));
        QCOMPARE(records[2][1], QStringLiteral("Ben"));
    }

    void startFailure_data() { AddResultsStartFailureRows(m_dir.path()); }

    // The message box names the file and the reason; the program ends with status 2 before
    // the instruction pages.
    void startFailure() {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        const QFileInfo before(path);
        SCommandLine line;
        line.m_strResults = path;
        CQuellixApp app(line);
        QStringList boxes;
        bool instructionsShown = false;
        CModalAnswerer answerer([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxes << box->windowTitle() + u'|' + box->text();
                box->accept();
            } else {
                instructionsShown = instructionsShown || qobject_cast<CInstructionsDlg*>(modal);
                modal->close();
            }
        });
        QVERIFY(!app.InitInstance());
        QCOMPARE(app.ExitInstance(), 2);
        QCOMPARE(boxes, QStringList(QStringLiteral("Quellix|The results file %1 cannot be opened "
                                                   "for appending: %2.\n\nQuellix ends now.")
                                        .arg(path, reason)));
        QVERIFY(!instructionsShown);
        QVERIFY(!app.MainFrame());
        // Nothing was written to it.
        const QFileInfo after(path);
        QCOMPARE(after.exists(), before.exists());
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.lastModified(), before.lastModified());
    }

    // With --language de on an English system the reason is German too, not the C library's.
    void startFailureSaysWhyInTheLanguageChosen() {
        InstallLanguage(u"de"_qs);
        const auto english = qScopeGuard([] { InstallLanguage(u"en"_qs); });
        SCommandLine line;
        line.m_strResults = QStringLiteral("/proc/sys/kernel/ostype");
        CQuellixApp app(line);
        QStringList boxes;
        app.m_fnMessage = [&boxes](QWidget*, const QString& text) { boxes << text; };
        QVERIFY(!app.InitInstance());
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().contains(u": Zugriff verweigert.\n"_qs), qPrintable(boxes.first()));
    }

    // The file's folder goes away in the middle of the drill, as a network share may, and comes
    // back: one message, the drill goes on, and every answer since is in the file.
    void writeFailureInTheDrill() {
        const QString folder = Path(QStringLiteral("share"));
        const QString path = folder + QStringLiteral("/class.csv");
        QVERIFY(QDir().mkpath(folder));
        SResultsRun run(path, QStringLiteral("Jo"));
        QVERIFY(run.Start());
        run.Answer(kWaterAngle, 1);

        QVERIFY(QDir(folder).removeRecursively());
        run.Answer(kWaterAngle, 2);
        run.Answer(kWaterAtom, 1);
        QTRY_COMPARE(run.messages,
                     QStringList(QStringLiteral(
                                     "An answer could not be written to the results file %1: No "
                                     "such file or directory.\n\nThe drill goes on. Quellix keeps "
                                     "the answers and writes them as soon as the file can be "
                                     "written again.")
                                     .arg(path)));
        // The drill went on: both answers are in the record and the next trial is asked.
        CQuellixDoc& doc = run.app->MainFrame()->Document();
        QCOMPARE(doc.m_responses.size(), std::size_t(3));
        QCOMPARE(doc.m_nTrialCount, 3);
        QTRY_COMPARE(run.app->Results()->UnwrittenRows(), 2);

        QVERIFY(QDir().mkpath(folder));
        run.Answer(kMethaneHybridization, 0);
        QTRY_COMPARE(run.app->Results()->UnwrittenRows(), 0);
        const QList<QStringList> records = ReadRecords(path);
        QCOMPARE(records.value(0), CResultsFile::Columns());
        QCOMPARE(AnswerNumbers(records), QList<int>({2, 3, 4}));
        QCOMPARE(run.messages.size(), 1);
        QCOMPARE(run.app->ExitInstance(), 0);
    }

    // Another program holds the lock on the file from before the start: the window opens, the
    // drill goes on, the student is told once; once the lock is let go, the rows kept meanwhile
    // are written with the next answer.
    void lockHeldByAnotherProgram() {
        const QString path = Path(QStringLiteral("locked.csv"));
        const int held = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT, 0666);
        QVERIFY(held >= 0);
        QCOMPARE(::flock(held, LOCK_EX), 0);
        SResultsRun run(path, QStringLiteral("Jo"));
        run.app->Results()->m_nLockWaitMs = 20;
        QVERIFY(run.Start());

        run.Answer(kWaterAngle, 1);
        QTRY_COMPARE(run.messages.size(), 1);
        run.Answer(kWaterAngle, 2);
        run.Answer(kWaterAtom, 1);
        QTRY_COMPARE(run.app->Results()->UnwrittenRows(), 3);
        QCOMPARE(run.app->MainFrame()->Document().m_nTrialCount, 3);
        QCOMPARE(run.messages,
                 QStringList(QStringLiteral(
                                 "An answer could not be written to the results file %1: another "
                                 "program keeps the file locked.\n\nThe drill goes on. Quellix "
                                 "keeps the answers and writes them as soon as the file can be "
                                 "written again.")
                                 .arg(path)));
        QCOMPARE(QFileInfo(path).size(), 0);

        ::close(held);
        run.Answer(kMethaneHybridization, 0);
        QTRY_COMPARE(AnswerNumbers(ReadRecords(path)), QList<int>({1, 2, 3, 4}));
        QCOMPARE(run.messages.size(), 1);
        QCOMPARE(run.app->ExitInstance(), 0);
    }

    // What still cannot be written when the program ends is said, and the exit status is 1.
    void unwrittenAtTheEnd() {
        const QString folder = Path(QStringLiteral("gone"));
        const QString path = folder + QStringLiteral("/class.csv");
        QVERIFY(QDir().mkpath(folder));
        SResultsRun run(path);
        QVERIFY(run.Start());
        QVERIFY(QDir(folder).removeRecursively());
        run.Answer(kWaterAngle, 1);
        run.Answer(kWaterAngle, 0);
        QTRY_COMPARE(run.messages.size(), 1);
        QCOMPARE(run.app->ExitInstance(), 1);
        QCOMPARE(run.messages.size(), 2);
        QCOMPARE(run.messages.last(),
                 QStringLiteral("Not all answers could be written to the results file %1: No "
                                "such file or directory.\n\nAnswers not written: 2.")
                     .arg(path));
    }
};

QTEST_MAIN(TestResultsDrill)
#include "tst_resultsdrill.moc"
