// Drives the real main window with thousands of random mouse, keyboard and window events from a
// fixed seed, and checks the drill record after every one of them.

#include "DrillFixture.h"
#include "DrillRecordCheck.h"
#include "ModalAnswerer.h"

#include "app/CommandTable.h"
#include "dialogs/FeedbackDlg.h"
#include "dialogs/SelectTrialDlg.h"
#include "widgets/TemplateControls.h"
#include "res/ResourceIds.h"

#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QWheelEvent>

#include <random>

namespace {

constexpr int kEvents = 3000;
// Used both as the session's pause and as the unit of the random waits, so that a wait of up to 20
// or 30 ms can end before or after the pause does.
constexpr int kPauseMs = 10;
// Software rendering costs by the pixel: large windows add time, not cases.
constexpr QSize kLargest(800, 560);
constexpr std::uint32_t kDefaultSeed = 9091;

// QUELLIX_RANDOM_SEED replays another run.
std::uint32_t Seed() {
    bool ok = false;
    // An unset variable, or one that is not a decimal number fitting a uint, leaves ok false and
    // the default seed is used.
    const uint seed = qEnvironmentVariable("QUELLIX_RANDOM_SEED").toUInt(&ok);
    return ok ? seed : kDefaultSeed;
}

// Every key the main window binds, and some it does not.
QList<QKeyCombination> Keys() {
    // Duplicates stay in: a key that is both bound and listed below is simply drawn more often.
    QList<QKeyCombination> keys;
    for (const SCommand& command : Commands()) {
        for (QKeyCombination key : command.keys)
            keys << key;
    }
    for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_Space,
                        Qt::Key_Tab, Qt::Key_Plus, Qt::Key_F12, Qt::Key_A})
        keys << QKeyCombination(key);
    keys << (Qt::ALT | Qt::Key_F) << (Qt::ALT | Qt::Key_V) << (Qt::SHIFT | Qt::Key_Left);
    return keys;
}

// Finds the button by object name. Callers use the result without a check, so the dialog must hold
// a button with that id.
QPushButton* DialogButton(QWidget* dialog, int id) {
    return dialog->findChild<QPushButton*>(ControlName(id));
}

QString Failure(std::uint32_t seed, int event, const QString& what, const QString& fault) {
    // The two texts go in with a single arg() call, so a percent sign inside the event's
    // description is not taken for a place marker.
    return QStringLiteral("seed %1 (QUELLIX_RANDOM_SEED), event %2 (%3): %4")
        .arg(seed)
        .arg(event)
        .arg(what, fault);
}

} // namespace

// One long test draws event kinds by weight, runs each through a member pointer and checks the
// record afterwards. Windows that block inside an event are dealt with by Answer from their nested
// loop. Each event method returns a short text that names it in a failure message.
class TestRandomUse : public QObject {
    Q_OBJECT

    using Event = QString (TestRandomUse::*)();
    struct SEventKind {
        int weight;
        Event run;
    };

    std::mt19937 m_rng;       // the events: the same sequence for the same seed
    // Kept apart from m_rng so that the number of windows answered, which can vary with timing,
    // does not move the event sequence along.
    std::mt19937 m_answerRng; // the answers to the windows the events open
    std::mt19937 m_trialRng;  // the trials the drill draws
    // Borrowed: points at the fixture local to randomUseKeepsEveryAnswer. The event methods use it
    // unchecked, so they may run only while that fixture lives.
    SDrillFixture* m_f = nullptr;
    QList<QKeyCombination> m_keys;
    // Turns Answer from refusing an Exit to confirming it.
    bool m_bLeaving = false;
    int m_nFeedbackShown = 0;
    int m_nPickerShown = 0;
    QString m_fault; // found inside a nested event loop, reported after the event

    // Both ends are included, and lo must not exceed hi.
    int Uniform(std::mt19937& rng, int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    }
    int Uniform(int lo, int hi) { return Uniform(m_rng, lo, hi); }
    // QRect's right() is left + width - 1, which suits the inclusive bounds: a width of 100 gives
    // 0 to 99. The braces fix the order of the draws, x before y. The rectangle must not be empty.
    QPoint PointIn(const QRect& r) {
        return {Uniform(r.left(), r.right()), Uniform(r.top(), r.bottom())};
    }

    CMainFrame& Frame() const { return *m_f->frame; }
    bool Paused() const { return !m_f->Button(0)->isEnabled(); }

    // The widget under a point of the frame, and the point in its coordinates.
    std::pair<QWidget*, QPoint> Under(const QPoint& inFrame) const {
        QWidget* target = Frame().childAt(inFrame);
        if (!target)
            target = &Frame();
        return {target, target->mapFrom(&Frame(), inFrame)};
    }

    // ---- events ----

    QString ClickAnswer() {
        const int index = Uniform(0, 3);
        CRoundButton* button = m_f->Button(index);
        // Staying at most r / 2 from the centre on each axis keeps the click inside the circle:
        // radius 40 gives r = 38, offsets up to 19 and a farthest corner about 27 away. The floor
        // of 0 keeps the range valid when the button has shrunk to almost nothing.
        const int r = std::max(button->m_nRadius - 2, 0);
        const QPoint at(button->m_nCentreX + Uniform(-r, r) / 2,
                        button->m_nCentreY + Uniform(-r, r) / 2);
        QTest::mouseClick(button, Qt::LeftButton, {}, at);
        return QStringLiteral("click answer %1").arg(index + 1);
    }

    QString ClickAnywhere() {
        const auto [target, at] = Under(PointIn(Frame().rect()));
        // One click in ten uses the right button.
        const Qt::MouseButton button = Uniform(0, 9) == 0 ? Qt::RightButton : Qt::LeftButton;
        QTest::mouseClick(target, button, {}, at);
        return QStringLiteral("click %1 on %2 at (%3, %4)")
            .arg(button == Qt::LeftButton ? "left" : "right",
                 QString::fromLatin1(target->metaObject()->className()))
            .arg(at.x())
            .arg(at.y());
    }

    QString PressKey() {
        const QKeyCombination key = m_keys[Uniform(0, int(m_keys.size()) - 1)];
        QTest::keyClick(&Frame(), key.key(), key.keyboardModifiers());
        return QStringLiteral("key %1").arg(QKeySequence(key).toString());
    }

    // A kind of its own, so the shortcut comes up about 60 times in 3000 events however many keys
    // m_keys holds.
    QString PickTrial() {
        QTest::keyClick(&Frame(), Qt::Key_F12, Qt::ControlModifier);
        return QStringLiteral("Ctrl+F12");
    }

    QString TurnWheel() {
        // Mostly over the molecule.
        const QRect area = Uniform(0, 3) > 0 && m_f->View().isVisible()
                               ? QRect(m_f->View().mapTo(&Frame(), QPoint()), m_f->View().size())
                               : Frame().rect();
        const auto [target, at] = Under(PointIn(area));
        // Qt counts 120 for one notch of a common wheel, so 60 is half a notch, as finer wheels
        // send.
        static constexpr int kDeltas[] = {-360, -240, -120, -60, 60, 120, 240};
        const int delta = kDeltas[Uniform(0, int(std::size(kDeltas)) - 1)];
        QWheelEvent wheel(at, target->mapToGlobal(QPointF(at)), {}, QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers at once and leaves ownership here, which is why the event can live on
        // the stack; postEvent would need one from the heap.
        QApplication::sendEvent(target, &wheel);
        return QStringLiteral("wheel %1").arg(delta);
    }

    QString Drag() {
        const QRect area = Uniform(0, 3) > 0 && m_f->View().isVisible()
                               ? QRect(m_f->View().mapTo(&Frame(), QPoint()), m_f->View().size())
                               : Frame().rect();
        const auto [target, from] = Under(PointIn(area));
        const Qt::KeyboardModifiers modifiers =
            Uniform(0, 5) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
        // The widget under the press also gets the moves and the release, even when the pointer
        // has left it, as it would with the mouse grabbed.
        QTest::mousePress(target, Qt::LeftButton, modifiers, from);
        QPoint at = from;
        const int moves = Uniform(1, 6);
        for (int i = 0; i < moves; ++i) {
            // Sometimes beyond the widget and the window.
            at = PointIn(target->rect().adjusted(-150, -150, 150, 150));
            QTest::mouseMove(target, at);
        }
        QTest::mouseRelease(target, Qt::LeftButton, modifiers, at);
        return QStringLiteral("drag on %1, %2 moves")
            .arg(QString::fromLatin1(target->metaObject()->className()))
            .arg(moves);
    }

    QString Resize() {
        // One resize in three asks for a tiny window, down to 1 x 1, where the layout has next to
        // no room.
        const bool tiny = Uniform(0, 2) == 0;
        const QSize size =
            tiny ? QSize(Uniform(1, 150), Uniform(1, 150))
                 : QSize(Uniform(150, kLargest.width()), Uniform(100, kLargest.height()));
        Frame().resize(size);
        return QStringLiteral("resize to %1 x %2").arg(size.width()).arg(size.height());
    }

    QString MinimiseAndRestore() {
        Frame().showMinimized();
        // The event loop runs while the window is minimised, so a pause of 10 ms may end in that
        // state.
        QTest::qWait(Uniform(0, 2 * kPauseMs));
        Frame().showNormal();
        Frame().activateWindow();
        return QStringLiteral("minimise and restore");
    }

    QString Wait() {
        const int ms = Uniform(1, 3 * kPauseMs);
        QTest::qWait(ms);
        return QStringLiteral("wait %1 ms").arg(ms);
    }

    // ---- the windows the events open ----

    void Answer(QWidget* modal) {
        if (auto* feedback = qobject_cast<CFeedbackDlg*>(modal)) {
            // On the way out Cancel is the Exit button; the question that follows gets Yes below.
            if (m_bLeaving) {
                ++m_nFeedbackShown;
                DialogButton(feedback, IDCANCEL)->click();
                return;
            }
            // Now and then an Exit that is refused; the next look then answers again.
            switch (Uniform(m_answerRng, 0, 9)) {
            case 0:
                DialogButton(feedback, IDCANCEL)->click();
                break;
            case 1:
                QTest::keyClick(feedback, Qt::Key_Escape);
                break;
            default:
                // Counted only when the drill goes on, so a window whose Exit was refused is not
                // counted again at the next look.
                ++m_nFeedbackShown;
                DialogButton(feedback, IDOK)->click();
                break;
            }
        } else if (auto* picker = qobject_cast<CSelectTrialDlg*>(modal)) {
            AnswerPicker(picker);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // A box with a No button is a question: No keeps the drill running, Yes lets it end.
            // Other boxes have just to be acknowledged.
            if (QAbstractButton* no = box->button(QMessageBox::No))
                (m_bLeaving ? box->button(QMessageBox::Yes) : no)->click();
            else
                box->accept();
        } else {
            modal->close();
        }
    }

    void AnswerPicker(CSelectTrialDlg* picker) {
        ++m_nPickerShown;
        auto* list = picker->findChild<QListWidget*>(ControlName(IDC_TRIAL_LIST));
        // The list must have at least one row, or the range would be reversed.
        const int row = Uniform(m_answerRng, 0, list->count() - 1);
        list->setCurrentRow(row);
        switch (Uniform(m_answerRng, 0, 4)) {
        case 0:
            DialogButton(picker, IDOK)->click();
            break;
        case 1:
            QTest::keyClick(list, Qt::Key_Return);
            break;
        case 2: {
            // Scroll first: the item's rectangle is in viewport coordinates, and a row out of view
            // would put the double click outside the viewport.
            list->scrollToItem(list->item(row));
            const QPoint at = list->visualItemRect(list->item(row)).center();
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            break;
        }
        case 3:
            DialogButton(picker, IDCANCEL)->click();
            break;
        default:
            QTest::keyClick(picker, Qt::Key_Escape);
            break;
        }
        // Whatever the choice, the picker must be gone.
        if (picker->isVisible())
            picker->reject();
    }

private slots:
    void initTestCase() { SDrillFixture::InitSettings(QStringLiteral("QuellixRandomUse")); }

    void randomUseKeepsEveryAnswer() {
        const std::uint32_t seed = Seed();
        qInfo("random use with seed %u; set QUELLIX_RANDOM_SEED to replay another", seed);
        m_rng.seed(seed);
        // The three generators are seeded from one number, so the seed printed above is enough to
        // replay them: 9091 gives 9091, 9092 and 9093.
        m_answerRng.seed(seed + 1);
        m_trialRng.seed(seed + 2);
        m_keys = Keys();

        SDrillFixture f;
        m_f = &f;
        f.frame->resize(kLargest);
        QVERIFY(f.frame->isActiveWindow());
        // The record check and the answerer are declared after the fixture and so are destroyed
        // before it.
        CDrillRecordCheck record(f.Doc());
        CModalAnswerer answerer([this](QWidget* modal) { Answer(modal); });
        f.Session().m_nPauseMs = kPauseMs;
        f.Session().m_fnBlockFeedback = [this, &f](const CQuellixDoc& doc) {
            // Feedback is due only at a multiple of the block length, with the latest response
            // already stored but not yet counted: at count 20 there must be 21 responses. A fault
            // is only noted here, since a QVERIFY could not leave the test from inside this
            // callback.
            if (doc.m_nTrialCount % doc.m_nBlockLength != 0 ||
                int(doc.m_responses.size()) != doc.m_nTrialCount + 1)
                m_fault = QStringLiteral("feedback asked at count %1 with %2 responses")
                              .arg(doc.m_nTrialCount)
                              .arg(doc.m_responses.size());
            return ShowBlockFeedback(doc, f.frame.get());
        };
        int helpOpened = 0;
        // Counts the request and reports success, so no browser opens during the run.
        f.frame->m_fnOpenUrl = [&helpOpened](const QUrl&) {
            ++helpOpened;
            return true;
        };
        f.Session().Deck().m_fnRandom = [this] { return std::uint32_t(m_trialRng()); };
        // As the program starts the drill.
        f.Session().NextTrial();

        // The weights add up to 100, so each is a percentage: about 750 of the 3000 events click
        // an answer.
        static constexpr SEventKind kKinds[] = {
            {25, &TestRandomUse::ClickAnswer}, {15, &TestRandomUse::ClickAnywhere},
            {20, &TestRandomUse::PressKey},    {2, &TestRandomUse::PickTrial},
            {8, &TestRandomUse::TurnWheel},    {8, &TestRandomUse::Drag},
            {5, &TestRandomUse::Resize},       {2, &TestRandomUse::MinimiseAndRestore},
            {15, &TestRandomUse::Wait},
        };
        std::vector<int> weights;
        for (const SEventKind& kind : kKinds)
            weights.push_back(kind.weight);
        // Yields an index into kKinds, so the weights must stay in the same order as the rows.
        std::discrete_distribution<int> pick(weights.begin(), weights.end());

        for (int event = 1; event <= kEvents; ++event) {
            // An open menu would take the next input; the loop closes nested ones too.
            while (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            if (!f.frame->isActiveWindow())
                f.frame->activateWindow();
            const QString what = (this->*kKinds[pick(m_rng)].run)();
            // Lets queued work finish before the record is compared.
            QCoreApplication::processEvents();
            const QString fault = m_fault.isEmpty() ? record.Check(Paused()) : m_fault;
            QVERIFY2(fault.isEmpty(), qPrintable(Failure(seed, event, what, fault)));
            // Until m_bLeaving is set each Exit is refused, so a hidden window here means the
            // program closed by mistake.
            QVERIFY2(f.frame->isVisible(),
                     qPrintable(Failure(seed, event, what, QStringLiteral("window closed"))));
        }

        // Leave: answer until the next feedback window, and confirm Exit there.
        const int answersBefore = int(f.Doc().m_responses.size());
        m_bLeaving = true;
        f.frame->showNormal();
        f.frame->resize(kLargest);
        // From anywhere in a block, one block length of answers reaches its end; the bound allows
        // one more.
        for (int answer = 0; answer <= f.Doc().m_nBlockLength && f.frame->isVisible(); ++answer) {
            // Waiting also runs the event loop, in which the feedback window may appear and close
            // the frame; hence the second condition.
            QTRY_VERIFY(!Paused() || !f.frame->isVisible());
            if (f.frame->isVisible())
                f.Click(answer % 4);
        }
        QTRY_VERIFY(!f.frame->isVisible());
        // The window is gone, so the pause state is passed as true instead of being read from a
        // button.
        const QString fault = m_fault.isEmpty() ? record.Check(true) : m_fault;
        QVERIFY2(fault.isEmpty(), qPrintable(Failure(seed, kEvents, "leaving", fault)));
        QVERIFY(int(f.Doc().m_responses.size()) > answersBefore);
        QCOMPARE(f.Doc().m_nTrialCount % f.Doc().m_nBlockLength, 0);

        // The run did reach the parts it is meant to shake.
        qInfo("%d answers, %d feedback windows, %d trial pickers, help opened %d times",
              int(f.Doc().m_responses.size()), m_nFeedbackShown, m_nPickerShown, helpOpened);
        // Guards against a run that passes because little happened: at least three blocks answered
        // and three feedback windows seen.
        QVERIFY(f.Doc().m_nTrialCount >= 3 * f.Doc().m_nBlockLength);
        QVERIFY(m_nFeedbackShown >= 3);
        m_f = nullptr;
    }
};

QTEST_MAIN(TestRandomUse)
#include "tst_randomuse.moc"
