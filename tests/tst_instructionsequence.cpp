/*
 * Tests the instruction pages and the order in which they are shown. The page texts are checked
 * first, then RunInstructionSequence is driven in two ways: with a callback that answers in place
 * of each dialog, and with real modal dialogs whose buttons are clicked by watchers. Both record
 * the page numbers met and compare the returned flag, true when the drill is to start and false
 * after Exit.
 */
#include "ModalDialogs.h"
#include "app/InstructionPages.h"
#include "dialogs/InstructionsDlg.h"
#include "widgets/TemplateControls.h"
#include "res/ResourceIds.h"

#include <QPushButton>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Short names for the dialog's result codes, so that a test row reads as a list of answers.
constexpr int N = IDC_INSTRUCTIONS_NEXT;
constexpr int B = IDC_INSTRUCTIONS_BACK;
constexpr int X = IDC_INSTRUCTIONS_EXIT;
constexpr int C = IDCANCEL;

// Recognises a page by its exact title, trailing space included, and numbers it from 1; 0 means no
// page matched. It relies on the titles being distinct.
int PageOf(const CInstructionsDlg& dlg) {
    for (int i = 0; i < kInstructionPageCount; ++i)
        if (dlg.m_strTitle == QString::fromUtf16(InstructionPage(i).title))
            return i + 1;
    return 0;
}

} // namespace

class TestInstructionSequence : public QObject {
    Q_OBJECT

private slots:
    void pages() {
        const QStringList titles{QStringLiteral("Welcome to Quellix "),
                                 QStringLiteral("Example One"), QStringLiteral("Example Two"),
                                 QStringLiteral("Feedback")};
        const QList<int> paragraphs{3, 4, 4, 3};
        for (int i = 0; i < kInstructionPageCount; ++i) {
            const SInstructionPage& page = InstructionPage(i);
            QCOMPARE(QString::fromUtf16(page.title), titles[i]);
            const QString text = QString::fromUtf16(page.text);
            QVERIFY(text.endsWith(QStringLiteral(".\n\n")) ||
                    text.endsWith(QStringLiteral("”\n\n")));
            QVERIFY(!text.contains(QLatin1Char('\r')));
            QCOMPARE(text.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts).size(), paragraphs[i]);
            // Every paragraph, the last too, ends in exactly two line feeds: 3 paragraphs make 6.
            // A stray single break would pass the split above but not this count.
            QCOMPARE(text.count(QLatin1Char('\n')), 2 * paragraphs[i]);
            QCOMPARE(QString::fromUtf16(page.picture),
                     QStringLiteral("Data/Instructions/Instructions%1.png").arg(i + 1));
        }
        // The typographic characters survive the source encoding.
        const QString second = QString::fromUtf16(InstructionPage(1).text);
        QVERIFY(second.contains(u"“How large is the angle between the bonds?”"));
        QVERIFY(second.contains(u"90°, 109°, 120°, 180°"));
        QVERIFY(QString::fromUtf16(InstructionPage(2).text)
                    .contains(u"“What is the hybridization of the atom?”"));
    }

    void sequence_data() {
        QTest::addColumn<QList<int>>("results");
        QTest::addColumn<QList<int>>("pagesShown");
        QTest::addColumn<bool>("drill");
        QTest::newRow("next on every page")
            << QList<int>{N, N, N, N} << QList<int>{1, 2, 3, 4} << true;
        QTest::newRow("back on page 2")
            << QList<int>{N, B, N, N, N, N} << QList<int>{1, 2, 1, 2, 3, 4} << true;
        // Escape acts as Back, but page 1 has nothing before it, so there it ends the instructions
        // and the drill starts. On page 3 it leads to page 2.
        QTest::newRow("escape on page 1 starts the drill")
            << QList<int>{C} << QList<int>{1} << true;
        QTest::newRow("escape on page 3 goes back")
            << QList<int>{N, N, C, N, N, N} << QList<int>{1, 2, 3, 2, 3, 4} << true;
        QTest::newRow("back from page 4")
            << QList<int>{N, N, N, B, N, N} << QList<int>{1, 2, 3, 4, 3, 4} << true;
        QTest::newRow("exit on page 1") << QList<int>{X} << QList<int>{1} << false;
        QTest::newRow("exit on page 4")
            << QList<int>{N, N, N, X} << QList<int>{1, 2, 3, 4} << false;
    }
    void sequence() {
        QFETCH(QList<int>, results);
        QFETCH(QList<int>, pagesShown);
        QFETCH(bool, drill);
        QWidget owner;
        const QString dir = QStringLiteral("/opt/quellix/");
        QList<int> shown;
        // The callback gets each dialog already filled in and returns the code that running it
        // would have given.
        const bool started = RunInstructionSequence(&owner, dir, [&](CInstructionsDlg& dlg) {
            const int page = PageOf(dlg);
            shown.append(page);
            // The check macros contain a plain return, which wouldn't compile in a lambda that
            // returns an int. A failed check leaves only this inner lambda.
            [&] {
                QVERIFY(page > 0);
                QCOMPARE(dlg.parentWidget(), &owner);
                QCOMPARE(dlg.m_bShowBack, page != 1);
                // Next is offered on the last page too, where it starts the drill.
                QVERIFY(dlg.m_bShowNext);
                QCOMPARE(dlg.m_strText, QString::fromUtf16(InstructionPage(page - 1).text));
                QCOMPARE(dlg.m_strPicturePath,
                         dir + QStringLiteral("Data/Instructions/Instructions%1.png").arg(page));
            }();
            // Once the answers run out, Exit ends the sequence. Too many pages then fail the
            // comparison below instead of looping for ever.
            return shown.size() <= results.size() ? results[shown.size() - 1] : X;
        });
        QCOMPARE(shown, pagesShown);
        QCOMPARE(started, drill);
    }

    // The real pages, run modally one after the other and answered like a student would.
    void realDialogs_data() {
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<bool>("drill");
        QTest::newRow("next four times") << QList<int>{N, N, N, N} << true;
        QTest::newRow("exit confirmed on page 2") << QList<int>{N, X} << false;
    }
    void realDialogs() {
        QFETCH(QList<int>, buttons);
        QFETCH(bool, drill);
        QWidget owner;
        QList<int> pages;
        // Keeps every watcher alive until the test ends, also the one whose callback is running
        // while the next is added.
        std::vector<std::unique_ptr<QTimer>> watchers;
        // A named std::function, since the callback has to hand itself on to the watcher for the
        // next page.
        std::function<void(CInstructionsDlg*)> answer = [&](CInstructionsDlg* dlg) {
            pages.append(PageOf(*dlg));
            const int button = buttons.value(pages.size() - 1, X);
            // Answers the confirmation at once, so Exit opens no question that nobody would close.
            dlg->m_fnConfirmExit = [](QWidget*) { return true; };
            // Set up before the click, because the click closes this page and the next modal one
            // may open straight after. The last answer needs no further watcher.
            if (pages.size() < buttons.size())
                watchers.push_back(WhenModal<CInstructionsDlg>(answer));
            dlg->findChild<QPushButton*>(ControlName(button))->click();
        };
        watchers.push_back(WhenModal<CInstructionsDlg>(answer));
        // Without a callback the real dialogs run, and this call blocks until the sequence is
        // over. The directory needs its closing slash, as the picture's path is appended directly.
        QCOMPARE(RunInstructionSequence(&owner, QDir::tempPath() + QLatin1Char('/')), drill);
        QCOMPARE(pages.size(), buttons.size());
    }
};

QTEST_MAIN(TestInstructionSequence)
#include "tst_instructionsequence.moc"
