// A machine where no OpenGL context can be made: the platform is started without its OpenGL
// integration, so the molecule view's context really fails. The program starts as it does for a
// student, shows the set-up messages once, and the drill runs without the picture.

#include "DrillFixture.h"
#include "DrillRecordCheck.h"
#include "ModalAnswerer.h"

#include "app/QuellixApp.h"
#include "dialogs/FeedbackDlg.h"
#include "dialogs/InstructionsDlg.h"
#include "widgets/TemplateControls.h"
#include "res/ResourceIds.h"

#include <QMessageBox>
#include <QOpenGLContext>
#include <QPushButton>

class TestNoOpenGL : public QObject {
    Q_OBJECT

    QStringList m_messages;
    int m_nFeedbackShown = 0;

    void Answer(QWidget* modal) {
        const auto click = [modal](int id) {
            modal->findChild<QPushButton*>(ControlName(id))->click();
        };
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            m_messages << box->text();
            box->accept();
        } else if (qobject_cast<CInstructionsDlg*>(modal)) {
            click(IDC_INSTRUCTIONS_NEXT);
        } else if (qobject_cast<CFeedbackDlg*>(modal)) {
            ++m_nFeedbackShown;
            click(IDOK);
        } else {
            modal->close();
        }
    }

private slots:
    void initTestCase() { QVERIFY(!QOpenGLContext().create()); }

    void drillRunsWithoutThePicture() {
        CModalAnswerer answerer([this](QWidget* modal) { Answer(modal); });
        CQuellixApp quellix;
        SDrillFixture::InitSettings(QStringLiteral("QuellixNoOpenGL"));
        QVERIFY(quellix.InitInstance());
        CMainFrame& frame = *quellix.MainFrame();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        CMoleculeView& view = frame.MoleculeView();
        const QStringList once{QStringLiteral("wglCreateContext() failed.")};
        QTRY_COMPARE(m_messages, once);
        QVERIFY(!view.isValid());

        // The drill goes on: answers, the feedback window, and everything the window can do.
        CControlView& pane = frame.ControlView();
        frame.Session().m_nPauseMs = 1;
        CDrillRecordCheck record(frame.Document());
        for (int answer = 0; answer < 12; ++answer) {
            CRoundButton* button = pane.AnswerButton(answer % 4);
            QTest::mouseClick(button, Qt::LeftButton, {},
                              QPoint(button->m_nCentreX, button->m_nCentreY));
            QTRY_COMPARE(frame.Document().m_nTrialCount, answer + 1);
            QCOMPARE(record.Check(false), QString());
        }
        QCOMPARE(m_nFeedbackShown, 1);

        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        for (Qt::Key key : {Qt::Key_Home, Qt::Key_Left, Qt::Key_Plus, Qt::Key_Return})
            QTest::keyClick(&frame, key, key == Qt::Key_Plus ? Qt::KeypadModifier : Qt::NoModifier);
        QTest::keyClick(&frame, Qt::Key_L, Qt::ControlModifier);
        for (const QSize& size :
             {QSize(300, 200), QSize(1000, 700), QSize(1, 1), QSize(900, 600)}) {
            frame.resize(size);
            Settle();
        }
        frame.showMinimized();
        Settle();
        frame.showNormal();
        frame.hide();
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        Settle();

        QCOMPARE(m_messages, once);
        QVERIFY(!view.isValid());
        QVERIFY(!view.isVisible());
        QVERIFY(view.IsAnimating());
        QCOMPARE(view.Zoom(), -9.0f);
        QVERIFY(!view.LabelsShown());
        frame.close();
    }
};

int main(int argc, char* argv[]) {
    // Without its OpenGL integration the X platform can make no context at all.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication application(argc, argv);
    TestNoOpenGL test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_noopengl.moc"
