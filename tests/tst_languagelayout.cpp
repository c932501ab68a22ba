#include "app/InstructionPages.h"
#include "app/Language.h"
#include "app/QuellixDoc.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/FeedbackDlg.h"
#include "dialogs/InstructionsDlg.h"
#include "dialogs/SelectTrialDlg.h"
#include "panes/ControlView.h"
#include "res/ResourceIds.h"
#include "trials/TrialTable.h"
#include "view/MoleculeView.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QtTest>

#include <functional>

namespace {

// Checks one surface, filled with its texts and shown, in the language installed.
using SurfaceCheck = std::function<void()>;

QString Name(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text().left(30);
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    return control->objectName();
}

// The text as a control shows it: a mnemonic's '&' is not drawn.
QString Shown(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// No text wider than its control, a wrapped text no taller than its box, every control inside
// its window (the dialog, or the pane's form) and none over another.
void CheckFits(QWidget* window) {
    const QList<QWidget*> controls = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        if (!control->isVisibleTo(window))
            continue;
        const QString name = Name(control);
        QVERIFY2(window->rect().contains(control->geometry()), qPrintable(name));
        for (QWidget* other : controls)
            QVERIFY2(other == control || !other->isVisibleTo(window) ||
                         !other->geometry().intersects(control->geometry()),
                     qPrintable(name + QStringLiteral(" / ") + Name(other)));
        const QRect box = control->contentsRect();
        if (auto* label = qobject_cast<QLabel*>(control); label && label->wordWrap()) {
            QVERIFY2(label->heightForWidth(box.width()) <= box.height(), qPrintable(name));
        } else if (label) {
            const QString text = label->buddy() ? Shown(label->text()) : label->text();
            QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= box.width(), qPrintable(name));
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            // What the style needs for the text and the button's margins.
            QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(name));
        }
    }
}

void CheckAbout() {
    CAboutDlg dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    CheckFits(&dlg);
}

void CheckFeedback() {
    CFeedbackDlg dlg;
    for (int i = 0; i < kFeedbackSlots; ++i) {
        dlg.m_nBlockIndex[i] = 90 + i;
        dlg.m_dPercentCorrect[i] = 100.0;
        dlg.m_dReactionTime[i] = 88.8;
    }
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    CheckFits(&dlg);
}

// Each page as the sequence fills it.
void CheckInstructions() {
    int pagesChecked = 0;
    RunInstructionSequence(nullptr, QString(), [&pagesChecked](CInstructionsDlg& dlg) {
        dlg.show();
        if (!QTest::qWaitForWindowExposed(&dlg))
            return int(IDC_INSTRUCTIONS_EXIT);
        CheckFits(&dlg);
        if (QTest::currentTestFailed())
            return int(IDC_INSTRUCTIONS_EXIT);
        ++pagesChecked;
        return int(IDC_INSTRUCTIONS_NEXT);
    });
    QCOMPARE(pagesChecked, kInstructionPageCount);
}

void CheckSelectTrial() {
    CSelectTrialDlg dlg;
    dlg.m_nTrial = 0;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    CheckFits(&dlg);
    const auto* list = dlg.findChild<QListWidget*>();
    QCOMPARE(list->count(), kTrialCount);
    const int width =
        list->viewport()->width() - 2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
    for (int i = 0; i < list->count(); ++i)
        QVERIFY2(list->fontMetrics().horizontalAdvance(list->item(i)->text()) <= width,
                 qPrintable(list->item(i)->text()));
}

// The pane with every trial's name and question.
void CheckPane() {
    CQuellixDoc doc;
    CMoleculeView view;
    CControlView pane(doc, view);
    pane.resize(pane.FormWidth(), pane.height());
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    for (int i = 0; i < kTrialCount; ++i) {
        BuildTrialScene(i, view.Molecule(), &pane);
        CheckFits(pane.m_staticMolecule->parentWidget());
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace

Q_DECLARE_METATYPE(SurfaceCheck)

class TestLanguageLayout : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { InstallLanguage(QStringLiteral("en")); }

    void everyTextFits_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<SurfaceCheck>("check");
        const std::pair<const char*, SurfaceCheck> surfaces[] = {
            {"about", CheckAbout},
            {"feedback", CheckFeedback},
            {"instructions", CheckInstructions},
            {"select trial", CheckSelectTrial},
            {"question pane", CheckPane},
        };
        for (const QString& language : SupportedLanguages()) {
            for (const auto& [name, check] : surfaces)
                QTest::addRow("%s %s", qPrintable(language), name) << language << check;
        }
    }
    void everyTextFits() {
        QFETCH(QString, language);
        QFETCH(SurfaceCheck, check);
        InstallLanguage(language);
        QCOMPARE(CurrentLanguage(), language);
        check();
    }
};

QTEST_MAIN(TestLanguageLayout)
#include "tst_languagelayout.moc"
