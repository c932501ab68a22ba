/*
 * Shows each dialog in turn and checks that its pixel size is the template's size converted with
 * the dialog's own font, and that its layout has no faults. Each data row carries a factory and a
 * template size in dialog units, so one test body serves all the dialogs. The conversion is tested
 * by itself in units(), since the size check relies on it.
 */
#include "dialogs/AboutDlg.h"
#include "dialogs/FeedbackDlg.h"
#include "dialogs/InstructionsDlg.h"
#include "dialogs/SelectTrialDlg.h"
#include "widgets/DialogUnits.h"

#include "LayoutFaults.h"

#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

#include <memory>

namespace {

using DialogFactory = std::function<std::unique_ptr<QDialog>()>;

// A row stores how to make the dialog, not the dialog: the widget is built when the test body
// calls the factory, and the caller owns it.
template <typename T> DialogFactory Make() {
    return [] { return std::make_unique<T>(); };
}

} // namespace

Q_DECLARE_METATYPE(DialogFactory)

class TestDialogLayout : public QObject {
    Q_OBJECT

private slots:
    void units() {
        const CDialogUnits units(DialogFont());
        QVERIFY(units.BaseX() > 0 && units.BaseY() > 0);
        // Four horizontal units make one base width and eight vertical units one base height. With
        // a base width of 7, X(2) is 3.5 and rounds to 4, which is (7 + 1) / 2.
        QCOMPARE(units.X(4), units.BaseX());
        QCOMPARE(units.Y(8), units.BaseY());
        // Conversions round half away from zero.
        QCOMPARE(units.X(2), (units.BaseX() + 1) / 2);
        QCOMPARE(units.Rect(7, 9, 254, 232),
                 QRect(units.X(7), units.Y(9), units.X(254), units.Y(232)));
    }

    void everyTextFits_data() {
        QTest::addColumn<DialogFactory>("make");
        QTest::addColumn<QSize>("templateSize");
        QTest::newRow("about") << Make<CAboutDlg>() << QSize(256, 186);
        QTest::newRow("feedback") << Make<CFeedbackDlg>() << QSize(253, 290);
        QTest::newRow("instructions") << Make<CInstructionsDlg>() << QSize(435, 277);
        QTest::newRow("select trial") << Make<CSelectTrialDlg>() << QSize(222, 182);
    }
    // In the font the dialog is laid out with, no text is cut, every control lies inside the
    // dialog and no two controls overlap.
    void everyTextFits() {
        QFETCH(DialogFactory, make);
        QFETCH(QSize, templateSize);
        const std::unique_ptr<QDialog> dlg = make();
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        // Taken from the shown dialog's font, as a unit's size in pixels depends on the font.
        const CDialogUnits units(dlg->font());
        QCOMPARE(dlg->size(), QSize(units.X(templateSize.width()), units.Y(templateSize.height())));
        const QStringList faults = LayoutFaults(dlg.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestDialogLayout)
#include "tst_dialoglayout.moc"
