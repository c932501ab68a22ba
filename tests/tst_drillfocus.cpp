// Where a screen reader's focus is in the drill, and what takes it: it speaks what gets the
// focus, so each trial and each verdict must move the accessible focus, and Tab must reach the
// answer buttons without a click taking the focus from the view.

#include "DrillFixture.h"
#include "TrialIndex.h"
#include "app/AccessibleRoles.h"
#include "view/MoleculeViewAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <vector>

namespace {

struct SFocusEvent {
    QAccessible::Role role;
    QString name;
};

std::vector<SFocusEvent> g_focusEvents;

// In place of the bridge to AT-SPI: what it would pass on to a screen reader.
void RecordFocus(QAccessibleEvent* event) {
    if (event->type() != QAccessible::Focus)
        return;
    if (QAccessibleInterface* object = event->accessibleInterface())
        g_focusEvents.push_back({object->role(), object->text(QAccessible::Name)});
}

} // namespace

class TestDrillFocus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        SDrillFixture::InitSettings();
        InstallAccessibleRoles();
        QAccessible::installUpdateHandler(&RecordFocus);
    }
    // Without a screen reader on the desktop, Qt's bridge to AT-SPI turns itself off, and with
    // it every event; Qt's own tests turn it on as here.
    void init() {
        g_focusEvents.clear();
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }

    // Wrong and right, and at the next trial the view again, named by its question.
    void verdictThenNextTrialTakeTheFocus_data() {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("wrong") << 0 << "Wrong: you chose 90°; the right answer is 109°.";
        QTest::newRow("right") << 1 << "Right: 109°.";
    }
    void verdictThenNextTrialTakeTheFocus() {
        QFETCH(int, chosen);
        QFETCH(QString, verdict);
        SDrillFixture f;
        CMoleculeView& view = f.frame->MoleculeView();
        f.Session().AskTrial(TrialIndex("Water Angle"));
        QTRY_VERIFY(view.hasFocus());
        QVERIFY(!g_focusEvents.empty());
        const QString question = QStringLiteral("Water: How large is the angle between the bonds?");
        QCOMPARE(g_focusEvents.back().name, question);
        QCOMPARE(g_focusEvents.back().role, QAccessible::Graphic);

        g_focusEvents.clear();
        ClickAnswer(f.frame->ControlView().AnswerButton(chosen));
        QVERIFY(view.hasFocus());
        QCOMPARE(g_focusEvents.size(), std::size_t{1});
        QCOMPARE(g_focusEvents.back().name, verdict);
        QCOMPARE(g_focusEvents.back().role, QAccessible::StaticText);
        QAccessibleInterface* object = QAccessible::queryAccessibleInterface(&view);
        QCOMPARE(object->focusChild()->text(QAccessible::Name), verdict);
        // The picture's description stays the atoms, for "where am I" on the view.
        QVERIFY(object->text(QAccessible::Description).startsWith(u"3 atoms"));

        g_focusEvents.clear();
        QTRY_VERIFY(f.frame->ControlView().AnswerButton(0)->isEnabled());
        QCOMPARE(g_focusEvents.size(), std::size_t{1});
        QCOMPARE(g_focusEvents.back().role, QAccessible::Graphic);
        QCOMPARE(g_focusEvents.back().name, view.accessibleName());
        QVERIFY(view.Verdict().isEmpty());
        QVERIFY(object->focusChild() != object->child(CMoleculeViewAccessible::kVerdictChild));
    }

    // From the view, Tab goes through the four buttons in order; an answer given from a button
    // brings the focus back to the view, which tells the verdict.
    void tabReachesTheButtons() {
        SDrillFixture f;
        CMoleculeView& view = f.frame->MoleculeView();
        f.Session().AskTrial(TrialIndex("Water Angle"));
        QTRY_VERIFY(view.hasFocus());
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_COMPARE(QApplication::focusWidget(), f.frame->ControlView().AnswerButton(i));
        }
        g_focusEvents.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTRY_VERIFY(view.hasFocus());
        QVERIFY(!g_focusEvents.empty());
        QCOMPARE(g_focusEvents.back().name, QStringLiteral("Wrong: you chose 180°; the right "
                                                           "answer is 109°."));
    }

    // A click answers and leaves the focus where it was.
    void clickLeavesTheFocusOnTheView() {
        SDrillFixture f;
        CMoleculeView& view = f.frame->MoleculeView();
        f.Session().AskTrial(TrialIndex("Water Angle"));
        QTRY_VERIFY(view.hasFocus());
        CRoundButton* button = f.frame->ControlView().AnswerButton(2);
        ClickAnswer(button);
        QVERIFY(view.hasFocus());
        QVERIFY(!button->hasFocus());
    }
};

QTEST_MAIN(TestDrillFocus)
#include "tst_drillfocus.moc"
