/*
 * Drives the trial picker through its list, buttons and keys, and checks which trial it hands
 * back. The tests put the starting trial in m_nTrial before show(), wait until the window is
 * exposed so that geometry and input are real, then act on the list and read m_nTrial again once
 * the dialog has closed. The installed language is shared by the whole process, so tests that
 * change it put English back for the ones that count on English row order.
 */
#include "FakeCatalogue.h"
#include "common/Language.h"
#include "common/Translate.h"
#include "dialogs/SelectTrialDlg.h"
#include "res/ResourceIds.h"
#include "trials/TrialTable.h"
#include "widgets/TemplateControls.h"

#include <QCollator>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

namespace {

// The ways of closing the picker that keyboard() tries: two that accept the row and two that
// cancel.
enum class EChoice { OkButton, Enter, CancelButton, Escape };

// Looks the list up by its control's object name. The dialog owns the list, so the pointer must
// not outlive dlg.
QListWidget* List(CSelectTrialDlg& dlg) {
    return dlg.findChild<QListWidget*>(ControlName(IDC_TRIAL_LIST));
}

} // namespace

// QFETCH and the test table keep values in QVariant, which needs this declaration; it has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(EChoice)

class TestSelectTrialDlg : public QObject {
    Q_OBJECT

private slots:
    void listsEveryTrialWithTheCurrentOneInView() {
        CSelectTrialDlg dlg;
        dlg.m_nTrial = 37;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Select Trial"));
        QListWidget* list = List(dlg);
        QCOMPARE(list->count(), kTrialCount);
        // Row i is expected to hold trial i here, which lets the tests below use 37, 39 and 0 both
        // as rows and as trials.
        for (int i = 0; i < kTrialCount; ++i)
            QCOMPARE(list->item(i)->text(), QString::fromUtf16(Trial(i).label));
        QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>{list->item(37)});
        // Both rectangles are in viewport coordinates, so the row must be wholly visible, not
        // merely selected.
        QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(37))));
        QCOMPARE(dlg.focusWidget(), list);
    }

    // Another catalogue's trials, with its own names (one holding the label's dash) and the
    // question's word in the student's language; the current trial is the one selected.
    void listsAnotherCatalogue_data() { sortedByTheShownLabels_data(); }
    void listsAnotherCatalogue() {
        QFETCH(QString, language);
        InstallLanguage(language);
        // A failed check returns from the test early; the guard restores English on that path too.
        const auto english = qScopeGuard([] { InstallLanguage(u"en"_qs); });
        // Declared before the dialog, which holds only a pointer to it, so the deck is destroyed
        // last.
        const CFakeCatalogue deck(
            {{u"Ozone - O3"_qs, u"Angle B"_qs, 0, 2}, {u"Silane"_qs, u"Hybridization"_qs, 2, 0}});
        // Indexed by trial, not by row. Only the question's word is translated: the name and the
        // trailing letter B stay as the deck gives them.
        const QStringList shown{
            u"Ozone - O3 - "_qs + Translate("CSelectTrialDlg", u"Angle"_qs) + u" B"_qs,
            u"Silane - "_qs + Translate("CSelectTrialDlg", u"Hybridization"_qs)};
        CSelectTrialDlg dlg;
        dlg.m_pTrials = &deck;
        dlg.m_nTrial = 1;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QListWidget* list = List(dlg);
        QCOMPARE(list->count(), 2);
        for (int row = 0; row < list->count(); ++row) {
            // Rows are sorted by label, so the trial number comes from the item's data and not
            // from its position.
            const int trial = list->item(row)->data(Qt::UserRole).toInt();
            QCOMPARE(list->item(row)->text(), shown.at(trial));
        }
        QCOMPARE(list->currentItem()->data(Qt::UserRole).toInt(), 1);
    }

    // In each language the rows follow the labels as shown, in that language's alphabetical
    // order, and each row still chooses its own trial; the current trial is the one selected.
    void sortedByTheShownLabels_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : SupportedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void sortedByTheShownLabels() {
        QFETCH(QString, language);
        InstallLanguage(language);
        const auto english = qScopeGuard([] { InstallLanguage(u"en"_qs); });
        CSelectTrialDlg dlg;
        dlg.m_nTrial = 37;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QListWidget* list = List(dlg);
        QCOMPARE(list->count(), kTrialCount);
        const QCollator collator{QLocale(language)};
        QSet<int> chosen;
        for (int row = 0; row < list->count(); ++row) {
            const QString label = list->item(row)->text();
            // Equal labels may stand next to each other; only a descending pair fails.
            if (row > 0)
                QVERIFY2(collator.compare(list->item(row - 1)->text(), label) <= 0,
                         qPrintable(label));
            list->setCurrentRow(row);
            // The first accept() hides the dialog, but its list stays usable, so one dialog can be
            // accepted again for each row.
            dlg.accept();
            const QString molecule =
                Translate("Molecules", QString::fromUtf16(Trial(dlg.m_nTrial).model->name));
            // Ties the row to its trial: the trial returned must have the molecule whose
            // translated name begins the label.
            QVERIFY2(label.startsWith(molecule), qPrintable(label));
            chosen << dlg.m_nTrial;
        }
        // With kTrialCount rows, a set of that size means no two rows gave the same trial.
        QCOMPARE(chosen.size(), kTrialCount);
        // The loop has moved the first dialog's row and trial, so the starting selection needs a
        // fresh one. Accepting it untouched must give 37, whatever row that trial was sorted to.
        CSelectTrialDlg again;
        again.m_nTrial = 37;
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        again.accept();
        QCOMPARE(again.m_nTrial, 37);
    }

    void doubleClickChoosesTheRow() {
        CSelectTrialDlg dlg;
        dlg.m_nTrial = 37;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QListWidget* list = List(dlg);
        // The list opens scrolled to row 37; row 0 must be in view before its centre can be
        // clicked.
        list->scrollToTop();
        const QPoint row0 = list->visualItemRect(list->item(0)).center();
        // An item view takes a double click as one only on the row last pressed, so a plain click
        // goes first.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row0);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row0);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), IDOK);
        QCOMPARE(dlg.m_nTrial, 0);
    }

    // A Ctrl+click clears the selection of a single-selection list; OK still returns a trial.
    void okWithTheSelectionCleared() {
        CSelectTrialDlg dlg;
        dlg.m_nTrial = 37;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QListWidget* list = List(dlg);
        const QPoint row37 = list->visualItemRect(list->item(37)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, row37);
        // Makes sure the Ctrl+click really emptied the selection, since otherwise the OK below
        // would prove nothing.
        QVERIFY(list->selectedItems().isEmpty());
        dlg.findChild<QPushButton*>(ControlName(IDOK))->click();
        QCOMPARE(dlg.result(), IDOK);
        QCOMPARE(dlg.m_nTrial, 37);
    }

    // Two rows down with the arrow keys, then the choice.
    void keyboard_data() {
        QTest::addColumn<EChoice>("choice");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("trial");
        // Two steps down from 37 give 39 when accepted; cancelling must leave 37 although the
        // current row has moved.
        QTest::newRow("ok") << EChoice::OkButton << IDOK << 39;
        QTest::newRow("enter") << EChoice::Enter << IDOK << 39;
        QTest::newRow("cancel") << EChoice::CancelButton << IDCANCEL << 37;
        QTest::newRow("escape") << EChoice::Escape << IDCANCEL << 37;
    }
    void keyboard() {
        QFETCH(EChoice, choice);
        QFETCH(int, result);
        QFETCH(int, trial);
        CSelectTrialDlg dlg;
        dlg.m_nTrial = 37;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QListWidget* list = List(dlg);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        switch (choice) {
        case EChoice::OkButton:
            dlg.findChild<QPushButton*>(ControlName(IDOK))->click();
            break;
        case EChoice::Enter:
            // Sent to the list and not to a button, because the list is what has the focus when
            // the picker opens.
            QTest::keyClick(list, Qt::Key_Return);
            break;
        case EChoice::CancelButton:
            dlg.findChild<QPushButton*>(ControlName(IDCANCEL))->click();
            break;
        case EChoice::Escape:
            QTest::keyClick(list, Qt::Key_Escape);
            break;
        }
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), result);
        QCOMPARE(dlg.m_nTrial, trial);
    }
};

QTEST_MAIN(TestSelectTrialDlg)
#include "tst_selecttrialdlg.moc"
