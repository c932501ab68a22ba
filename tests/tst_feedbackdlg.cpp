/*
 * Tests the block feedback window at three levels: the height and painted pixels of a single bar,
 * a dialog whose fields are filled by hand, and ShowBlockFeedback run on a made-up record. A test
 * that owns its dialog sets the fields, shows it and waits until it is exposed before it grabs
 * pixels or sends input. Where the tested call blocks on a modal window, a WhenModal callback set
 * up beforehand reads the window and closes it from inside. Tests that go through the exit path
 * replace the confirmation by a lambda, and the real message box has a test of its own.
 */
#include "Answered.h"

#include "ModalDialogs.h"
#include "dialogs/ConfirmExit.h"
#include "dialogs/FeedbackDlg.h"
#include "drill/QuellixDoc.h"
#include "res/ResourceIds.h"
#include "widgets/FeedbackBar.h"
#include "widgets/TemplateControls.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

namespace {

// `blocks` complete blocks, block b with b % 11 correct answers taking b + 1 seconds each.
CQuellixDoc Record(int blocks) {
    CQuellixDoc doc;
    for (int b = 0; b < blocks; ++b)
        for (int i = 0; i < 10; ++i)
            doc.m_responses.push_back(Answered(i < b % 11, b + 1.0));
    // One less than the answers given, as it stands in a drill while feedback is up: the count
    // moves on only after the pause. One block gives 10 responses and a count of 9.
    doc.m_nTrialCount = int(doc.m_responses.size()) - 1;
    return doc;
}

// The id must belong to a QLabel inside the dialog, since the label found by its object name is
// used at once.
QString Text(const QWidget& dialog, int id) {
    return dialog.findChild<QLabel*>(ControlName(id))->text();
}

// Height of the run of `colour` rising from the bottom of the bar's inside.
int BarRun(CFeedbackBar& bar, const QColor& colour) {
    // Reads one column through the middle of the bar, from the lowest inside pixel up, and stops
    // at the first other colour or at the top of the inside. Widget coordinates serve as image
    // coordinates, which needs a device pixel ratio of 1.
    const QImage image = bar.grab().toImage();
    const QRect inside = bar.contentsRect();
    const int x = inside.center().x();
    int height = 0;
    while (height < inside.height() && image.pixelColor(x, inside.bottom() - height) == colour)
        ++height;
    return height;
}

enum class EAction { ExitButton, Escape, CloseBox };

// Goes through the button, the key or the window's close request rather than calling done(), so
// that the dialog's own handling of each way out is what gets tested.
void Leave(CFeedbackDlg& dlg, EAction action) {
    switch (action) {
    case EAction::ExitButton:
        dlg.findChild<QPushButton*>(ControlName(IDCANCEL))->click();
        break;
    case EAction::Escape:
        QTest::keyClick(&dlg, Qt::Key_Escape);
        break;
    case EAction::CloseBox:
        dlg.close();
        break;
    }
}

} // namespace

// Lets a test data column hold the enum. The macro has to stand at global scope, so it comes after
// the namespace is closed.
Q_DECLARE_METATYPE(EAction)

class TestFeedbackDlg : public QObject {
    Q_OBJECT

private slots:
    void oneBlockShowsBlocksOneToTen() {
        CFeedbackDlg dlg;
        // Only the block index is taken from the record. The 70 % and 5.5 s below differ from the
        // record's 0 % and 1.0 s, so the labels must come from the dialog's fields.
        const auto stats = ComputeBlockStatistics(Record(1));
        dlg.m_nBlockIndex = stats->m_nBlockIndex;
        dlg.m_dPercentCorrect = {70.0};
        dlg.m_dReactionTime = {5.5};
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));

        QCOMPARE(dlg.windowTitle(), QStringLiteral("Feedback"));
        QCOMPARE(Text(dlg, IDC_ACCURACY_VALUE_FIRST), QStringLiteral("70"));
        QCOMPARE(Text(dlg, IDC_TIME_VALUE_FIRST), QStringLiteral("5.5"));
        for (int i = 0; i < kFeedbackSlots; ++i) {
            QCOMPARE(Text(dlg, IDC_ACCURACY_BLOCK_FIRST + i), QString::number(i + 1));
            QCOMPARE(Text(dlg, IDC_TIME_BLOCK_FIRST + i), QString::number(i + 1));
        }
        // Slots without a block keep their block number but read zero, with one decimal for the
        // time.
        for (int i = 1; i < kFeedbackSlots; ++i) {
            QCOMPARE(Text(dlg, IDC_ACCURACY_VALUE_FIRST + i), QStringLiteral("0"));
            QCOMPARE(Text(dlg, IDC_TIME_VALUE_FIRST + i), QStringLiteral("0.0"));
        }
        for (const int id : {IDC_ACCURACY_TITLE, IDC_TIME_TITLE})
            QCOMPARE(dlg.findChild<QLabel*>(ControlName(id))->font().weight(), QFont::Bold);
    }

    // The bars as the dialog shows them: a red bar in the first slot, none in the empty ones.
    void barsInTheDialog() {
        CFeedbackDlg dlg;
        dlg.m_dPercentCorrect = {100.0};
        dlg.m_dReactionTime = {20.0};
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const QImage shot = dlg.grab().toImage();
        const auto pixelAtBottom = [&](int id) {
            const auto* bar = dlg.findChild<CFeedbackBar*>(ControlName(id));
            // contentsRect() is relative to the bar and the shot to the dialog, so the bar's
            // position is added. That is enough only while the bar is a direct child of the
            // dialog.
            const QRect inside = bar->contentsRect().translated(bar->pos());
            return shot.pixelColor(inside.center().x(), inside.bottom());
        };
        const QColor face = dlg.palette().color(QPalette::Button);
        QCOMPARE(pixelAtBottom(IDC_ACCURACY_BAR_FIRST), QColor(255, 0, 0));
        QCOMPARE(pixelAtBottom(IDC_TIME_BAR_FIRST), QColor(0, 0, 255));
        QCOMPARE(pixelAtBottom(IDC_ACCURACY_BAR_FIRST + 1), face);
        QCOMPARE(pixelAtBottom(IDC_TIME_BAR_FIRST + 9), face);
        // The bar stops at its full height, but the label still tells the real time.
        QCOMPARE(Text(dlg, IDC_TIME_VALUE_FIRST), QStringLiteral("20.0"));
    }

    void barPixels_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("height");
        const double seconds = 0.06666666666666667;
        QTest::newRow("70 %") << 70.0 << 0.01 << QColor(255, 0, 0) << 89;
        QTest::newRow("10 %") << 10.0 << 0.01 << QColor(255, 0, 0) << 12;
        QTest::newRow("100 %") << 100.0 << 0.01 << QColor(255, 0, 0) << 128;
        QTest::newRow("0 %") << 0.0 << 0.01 << QColor(255, 0, 0) << 0;
        QTest::newRow("15 s") << 15.0 << seconds << QColor(0, 0, 255) << 128;
        QTest::newRow("20 s") << 20.0 << seconds << QColor(0, 0, 255) << 128;
    }
    // A bar whose inside is 128 pixels high.
    void barPixels() {
        QFETCH(double, value);
        QFETCH(double, factor);
        QFETCH(QColor, colour);
        QFETCH(int, height);
        CFeedbackBar bar(colour, factor);
        bar.resize(28, 130);
        // Guards the expected heights, which hold for 128 pixels only: the 130 set above less one
        // pixel of frame at the top and one at the bottom.
        QCOMPARE(bar.contentsRect().height(), 128);
        bar.SetValue(value);
        QCOMPARE(BarRun(bar, colour), height);
        // Above the bar the box shows the button face up to its top.
        const QImage image = bar.grab().toImage();
        const QRect inside = bar.contentsRect();
        // A full bar leaves no pixel above it to look at. For a height of 89 the bar covers bottom
        // to bottom - 88, so bottom - 89 is the first pixel of the face.
        if (height < inside.height())
            QCOMPARE(image.pixelColor(inside.center().x(), inside.bottom() - height),
                     bar.palette().color(QPalette::Button));
    }

    void leaving_data() {
        QTest::addColumn<EAction>("action");
        QTest::newRow("exit button") << EAction::ExitButton;
        QTest::newRow("escape") << EAction::Escape;
        QTest::newRow("close box") << EAction::CloseBox;
    }
    void leaving() {
        QFETCH(EAction, action);
        CFeedbackDlg dlg;
        bool answer = false;
        int asked = 0;
        // Counts the question and returns the current answer; both are captured by reference, so
        // the test can change its mind between the two attempts.
        dlg.m_fnConfirmExit = [&](QWidget*) { return ++asked, answer; };
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));

        Leave(dlg, action);
        // Exactly one question for each attempt, and a refusal leaves the window open.
        QCOMPARE(asked, 1);
        QVERIFY(dlg.isVisible());

        answer = true;
        Leave(dlg, action);
        QCOMPARE(asked, 2);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), IDCANCEL);
    }

    void continuing_data() {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("continue button") << false;
        QTest::newRow("enter") << true;
    }
    void continuing() {
        QFETCH(bool, byEnter);
        CFeedbackDlg dlg;
        // Agrees to an exit on purpose: if Enter reached the exit button the window would close as
        // well, and only the IDOK result below tells the two apart.
        dlg.m_fnConfirmExit = [](QWidget*) { return true; };
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        if (byEnter)
            QTest::keyClick(&dlg, Qt::Key_Return);
        else
            dlg.findChild<QPushButton*>(ControlName(IDOK))->click();
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), IDOK);
    }

    void showBlockFeedback_data() {
        QTest::addColumn<bool>("exit");
        QTest::newRow("continue") << false;
        QTest::newRow("exit confirmed") << true;
    }
    void showBlockFeedback() {
        QFETCH(bool, exit);
        QString shown;
        // Must be set up before ShowBlockFeedback, which returns only once the window is closed.
        // The label is read before the click, while the dialog surely exists.
        const auto watcher = WhenModal<CFeedbackDlg>([&](CFeedbackDlg* dlg) {
            shown = Text(*dlg, IDC_ACCURACY_BLOCK_FIRST);
            dlg->m_fnConfirmExit = [](QWidget*) { return true; };
            dlg->findChild<QPushButton*>(ControlName(exit ? IDCANCEL : IDOK))->click();
        });
        QCOMPARE(ShowBlockFeedback(Record(14), nullptr), !exit);
        // With 14 blocks the ten slots show the newest ten, so the first slot is block 14 - 10 + 1
        // = 5.
        QCOMPARE(shown, QStringLiteral("5"));
    }

    // What a screen reader says as the window opens: the newest block, not an empty slot after
    // it.
    void summaryTellsTheNewestBlock_data() {
        QTest::addColumn<int>("blocks");
        QTest::addColumn<QString>("summary");
        QTest::newRow("first block") << 1 << "Block 1: 0 % correct, 1.0 seconds";
        QTest::newRow("third block") << 3 << "Block 3: 20 % correct, 3.0 seconds";
        QTest::newRow("tenth slot") << 10 << "Block 10: 90 % correct, 10.0 seconds";
        // Block 14 has b = 13 in Record: 13 % 11 = 2 correct of 10 makes 20 %, and b + 1 makes 14
        // seconds.
        QTest::newRow("beyond ten") << 14 << "Block 14: 20 % correct, 14.0 seconds";
    }
    void summaryTellsTheNewestBlock() {
        QFETCH(int, blocks);
        QFETCH(QString, summary);
        QString told;
        const auto watcher = WhenModal<CFeedbackDlg>([&](CFeedbackDlg* dlg) {
            told = dlg->accessibleDescription();
            dlg->done(IDOK);
        });
        ShowBlockFeedback(Record(blocks), nullptr);
        QCOMPARE(told, summary);
    }

    void noFeedbackBeforeTheFirstBlock() {
        CQuellixDoc doc = Record(1);
        // Nine answers are one short of a block; the count of 8 keeps it one behind the answers.
        doc.m_responses.pop_back();
        doc.m_nTrialCount = 8;
        bool dialogShown = false;
        // Matches any QDialog and closes it, so a window shown by mistake fails the check below
        // instead of blocking the test.
        const auto watcher = WhenModal<QDialog>([&](QDialog* dlg) {
            dialogShown = true;
            dlg->done(IDOK);
        });
        // True means carry on, so having nothing to show must not read as a wish to exit.
        QVERIFY(ShowBlockFeedback(doc, nullptr));
        QVERIFY(!dialogShown);
    }

    void confirmationBox_data() {
        QTest::addColumn<QMessageBox::StandardButton>("button");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("yes") << QMessageBox::Yes << true;
        QTest::newRow("no") << QMessageBox::No << false;
    }
    void confirmationBox() {
        QFETCH(QMessageBox::StandardButton, button);
        QFETCH(bool, confirmed);
        QString text, caption;
        // Starts as something other than the expected NoIcon, so the comparison cannot pass unless
        // the callback has run.
        QMessageBox::Icon icon = QMessageBox::Warning;
        QMessageBox::StandardButtons buttons;
        const auto watcher = WhenModal<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            caption = box->windowTitle();
            icon = box->icon();
            buttons = box->standardButtons();
            box->button(button)->click();
        });
        QCOMPARE(ConfirmExit(nullptr), confirmed);
        QCOMPARE(text, QStringLiteral("Are you sure you want to exit Quellix now?"));
        QCOMPARE(caption, QStringLiteral("Quellix"));
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
    }

    void barHeight_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("height");
        const double percent = 0.01;
        // Needs its full precision because the height is truncated: a factor of 0.0666 would give
        // 15 * 0.0666 * 138 = 137.9, so 137 instead of a full 138.
        const double seconds = 0.06666666666666667;
        QTest::newRow("70 % truncates 89.6") << 70.0 << percent << 128 << 89;
        QTest::newRow("10 % truncates 12.8") << 10.0 << percent << 128 << 12;
        QTest::newRow("100 % fills") << 100.0 << percent << 128 << 128;
        QTest::newRow("0 % is no bar") << 0.0 << percent << 128 << 0;
        QTest::newRow("15 s fills") << 15.0 << seconds << 138 << 138;
        QTest::newRow("20 s is clamped") << 20.0 << seconds << 138 << 138;
        QTest::newRow("7.5 s is half") << 7.5 << seconds << 128 << 64;
        QTest::newRow("negative is no bar") << -5.0 << percent << 128 << 0;
    }
    void barHeight() {
        QFETCH(double, value);
        QFETCH(double, factor);
        QFETCH(int, h);
        QFETCH(int, height);
        // BarHeight is static and needs no widget, so the arithmetic is checked apart from the
        // painting that barPixels covers.
        QCOMPARE(CFeedbackBar::BarHeight(value, factor, h), height);
    }
};

QTEST_MAIN(TestFeedbackDlg)
#include "tst_feedbackdlg.moc"
