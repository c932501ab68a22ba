// The drill at first start on the screens students have, from a netbook to a HiDPI panel. Each
// row runs in a child process on a virtual X screen of its own size, under a window manager, with
// Qt's scale factor of the row: the real main window with all four answer buttons whole and
// clickable, the round buttons' rims whole circles, and every dialog showing all of its text.
// Screenshots of each row go to screens/ in the test's folder.

#include "app/InstructionPages.h"
#include "app/MainFrame.h"
#include "common/DataFiles.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/ConfirmExit.h"
#include "dialogs/FeedbackDlg.h"
#include "dialogs/InstructionsDlg.h"
#include "dialogs/InstructionsPicture.h"
#include "dialogs/SelectTrialDlg.h"
#include "panes/ControlView.h"
#include "view/MoleculeView.h"
#include "widgets/FixedSplitterWnd.h"
#include "widgets/RoundButton.h"

#include "LayoutFaults.h"
#include "ModalDialogs.h"
#include "OwnScreen.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

const char* const kRowVariable = "QUELLIX_SCREEN_ROW";

QString ScreenshotDir() {
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screens/");
    QDir().mkpath(dir);
    return dir;
}

// The window with the frame the window manager put around it, as the X server has it now.
QRect Frame(const QWidget* window) {
    return window->windowHandle()->frameGeometry();
}

// What the screen shows of a window, and the whole screen with it.
QImage Screenshot(const QWidget* window) {
    return window->screen()->grabWindow(window->winId()).toImage();
}

QImage WholeScreen(const QWidget* window) {
    return window->screen()->grabWindow(0).toImage();
}

void Save(const QImage& image, const QString& what) {
    image.save(ScreenshotDir() + qEnvironmentVariable(kRowVariable) + QLatin1Char('-') + what +
               QStringLiteral(".png"));
}

QString Describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A window that the window manager has framed, wholly inside the screen's available area.
bool FramedOnScreen(const QWidget* window) {
    return Frame(window) != window->geometry() &&
           window->screen()->availableGeometry().contains(Frame(window));
}

// The first start of the program: no settings, the window placed by the program itself.
std::unique_ptr<CMainFrame> FirstStart() {
    QSettings().clear();
    auto frame = std::make_unique<CMainFrame>();
    frame->RestoreWindowState();
    frame->show();
    frame->Session().Deck().m_fnRandom = [] { return 0; };
    frame->Session().NextTrial();
    return frame;
}

using DialogFactory = std::function<std::unique_ptr<QDialog>()>;

template <typename T> DialogFactory Make(const std::function<void(T&)>& fill = {}) {
    return [fill] {
        auto dialog = std::make_unique<T>();
        if (fill)
            fill(*dialog);
        return dialog;
    };
}

} // namespace

Q_DECLARE_METATYPE(DialogFactory)

// One screen, in the child process.
class TestOneScreen : public QObject {
    Q_OBJECT

    QProcess m_windowManager;
    QTemporaryDir m_dir;

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("Brackwater"));
        QCoreApplication::setApplicationName(QStringLiteral("QuellixScreens"));
        QVERIFY2(StartWindowManager(m_windowManager, m_dir), "openbox did not start");
    }

    void cleanupTestCase() { StopWindowManager(m_windowManager); }

    void firstStartShowsTheWholeWindow() {
        const auto frame = FirstStart();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        QTRY_VERIFY2(FramedOnScreen(frame.get()),
                     qPrintable(Describe(Frame(frame.get())) + QStringLiteral(" on ") +
                                Describe(frame->screen()->availableGeometry())));
        CControlView& pane = frame->ControlView();
        // Where the screen is tall enough, the window shows the whole form; where it is not,
        // the pane scrolls, and only vertically.
        const int needed = Frame(frame.get()).height() - pane.height() + pane.FormHeight();
        const bool fits = needed <= frame->screen()->availableGeometry().height();
        QTRY_VERIFY2(pane.verticalScrollBar()->isVisible() == !fits,
                     qPrintable(QStringLiteral("pane %1 px high, form %2, window %3")
                                    .arg(pane.height())
                                    .arg(pane.FormHeight())
                                    .arg(Describe(Frame(frame.get())))));
        QVERIFY(!fits || pane.viewport()->height() >= pane.FormHeight());
        QCOMPARE(pane.horizontalScrollBar()->maximum(), 0);
        QCOMPARE(pane.viewport()->width(), pane.FormWidth());
        // A few frames of the spinning molecule.
        QTRY_VERIFY(frame->MoleculeView().Orientation().rotation != SOrientation().rotation);
        Save(WholeScreen(frame.get()), QStringLiteral("drill"));
    }

    // A real click into the spinning molecule, then keys from the X server: they reach the
    // frame, once each, however the screen is scaled.
    void viewTakesRealClickAndKeys() {
        const auto frame = FirstStart();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        QTRY_VERIFY(FramedOnScreen(frame.get()));
        CMoleculeView& view = frame->MoleculeView();
        const QPoint at = view.mapToGlobal(view.rect().center()) * view.devicePixelRatio();
        const auto xdotool = [](const QStringList& arguments) {
            return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
        };
        QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(at.x()),
                         QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")}));
        // The click takes the keyboard focus into a native view's own window.
        if (view.HostIsNative())
            QTRY_VERIFY(QGuiApplication::focusWindow() != frame->windowHandle());
        QVERIFY(view.LabelsShown());
        QSignalSpy shown(&view, &CMoleculeView::frameSwapped);
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape"), QStringLiteral("KP_Add"),
                         QStringLiteral("ctrl+l")}));
        QTRY_VERIFY(!view.LabelsShown());
        QVERIFY(!view.IsAnimating());
        QCOMPARE(view.Zoom(), -9.0f);
        // Its last frame on screen: without labels, a step closer.
        shown.clear();
        view.update();
        QTRY_VERIFY(!shown.isEmpty());
        Save(WholeScreen(frame.get()), QStringLiteral("keys"));
    }

    // Each button scrolled to where needed, then whole inside the pane and the window, and a
    // click at its centre answers.
    void everyButtonCanBeClicked() {
        const auto frame = FirstStart();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        CControlView& pane = frame->ControlView();
        frame->Session().m_nPauseMs = 1;
        frame->Session().m_fnBlockFeedback = [](const CQuellixDoc&) { return true; };
        for (int i = 0; i < 4; ++i) {
            CRoundButton* button = pane.AnswerButton(i);
            pane.ensureWidgetVisible(button, 0, 0);
            const QRect circle = button->mask().boundingRect();
            const QRect inViewport(button->mapTo(pane.viewport(), circle.topLeft()), circle.size());
            QVERIFY2(pane.viewport()->rect().contains(inViewport),
                     qPrintable(QString::number(i) + ": " + Describe(inViewport)));
            const QRect inWindow(button->mapTo(frame.get(), circle.topLeft()), circle.size());
            QVERIFY2(frame->rect().contains(inWindow), qPrintable(Describe(inWindow)));
            const QPoint centre = circle.center();
            QCOMPARE(QApplication::widgetAt(button->mapToGlobal(centre)), button);
            const auto answers = frame->Document().m_responses.size();
            QTest::mouseClick(button, Qt::LeftButton, {}, centre);
            QCOMPARE(frame->Document().m_responses.size(), answers + 1);
            QTRY_VERIFY(button->isEnabled());
        }
    }

    // A size saved narrower than both columns need is widened at start, on the screen, and the
    // window cannot be made narrower again: the molecule keeps a column as wide as the pane's,
    // and the columns follow their rule.
    void narrowWindowKeepsTheMolecule() {
        QSettings().clear();
        {
            QWidget narrow;
            narrow.setGeometry(40, 40, 300, 400);
            QSettings().setValue(QStringLiteral("MainFrame/Geometry"), narrow.saveGeometry());
        }
        CMainFrame frame;
        frame.RestoreWindowState();
        frame.show();
        frame.Session().Deck().m_fnRandom = [] { return 0; };
        frame.Session().NextTrial();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QTRY_VERIFY2(FramedOnScreen(&frame), qPrintable(Describe(Frame(&frame))));
        CControlView& pane = frame.ControlView();
        const auto columnsKept = [&] {
            const int gap = frame.m_wndSplitter->handleWidth();
            return frame.MoleculeView().isVisible() &&
                   pane.width() == pane.ColumnWidth(pane.height()) &&
                   frame.MoleculeView().width() ==
                       frame.m_wndSplitter->width() - pane.width() - gap &&
                   frame.MoleculeView().width() >= pane.width();
        };
        QTRY_VERIFY(columnsKept());
        const int narrowest = frame.width();
        QVERIFY(narrowest > 300);
        Save(WholeScreen(&frame), QStringLiteral("narrowest"));

        frame.resize(200, frame.height());
        QCOMPARE(frame.width(), narrowest);
        QTRY_VERIFY(columnsKept());
    }

    // The rings on the scaled screen are those the button draws into an unscaled image of its
    // size in pixels: whole midpoint circles, pixel for pixel, with no gaps from the scaling.
    void rimsAreWholeCircles() {
        const auto frame = FirstStart();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        CRoundButton* button = frame->ControlView().AnswerButton(0);
        button->m_nMark = 1;
        const qreal ratio = button->devicePixelRatioF();
        const QImage scaled = button->grab().toImage();

        QImage reference(scaled.size(), QImage::Format_ARGB32);
        reference.fill(Qt::transparent);
        QPainter painter(&reference);
        button->DrawItem(painter, false);
        painter.end();
        Save(scaled, QStringLiteral("button"));

        const QPoint c(button->m_nCentreX, button->m_nCentreY);
        const int r = button->m_nRadius;
        int ringPixels = 0;
        for (int y = 0; y < scaled.height(); ++y) {
            for (int x = 0; x < scaled.width(); ++x) {
                const double distance = std::hypot(x - c.x(), y - c.y());
                if (distance < r - 2.5 || distance > r - 0.5 ||
                    reference.pixelColor(x, y).alpha() == 0)
                    continue;
                ++ringPixels;
                QVERIFY2(
                    scaled.pixelColor(x, y) == reference.pixelColor(x, y),
                    qPrintable(
                        QStringLiteral("ring pixel %1,%2 at scale %3").arg(x).arg(y).arg(ratio)));
            }
        }
        QVERIFY(ringPixels > 0);
    }

    void dialogsShowAllTheirText_data() {
        QTest::addColumn<DialogFactory>("make");
        QTest::newRow("instructions") << Make<CInstructionsDlg>([](CInstructionsDlg& dlg) {
            const SInstructionPage& page = InstructionPage(1);
            dlg.m_strTitle = QString::fromUtf16(page.title);
            dlg.m_strText = QString::fromUtf16(page.text);
            dlg.m_strPicturePath =
                QStringLiteral(QUELLIX_DATA_DIR) + QString::fromUtf16(page.picture);
        });
        QTest::newRow("feedback") << Make<CFeedbackDlg>([](CFeedbackDlg& dlg) {
            dlg.m_nLastSlot = 2;
            dlg.m_dPercentCorrect = {70, 80, 100};
            dlg.m_dReactionTime = {4.5, 3.2, 2.8};
            dlg.m_nBlockIndex = {1, 2, 3};
        });
        QTest::newRow("trial picker") << Make<CSelectTrialDlg>();
        QTest::newRow("about") << Make<CAboutDlg>();
    }
    void dialogsShowAllTheirText() {
        QFETCH(DialogFactory, make);
        const std::unique_ptr<QDialog> dialog = make();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QTRY_VERIFY2(FramedOnScreen(dialog.get()), qPrintable(Describe(Frame(dialog.get()))));
        const QStringList faults = LayoutFaults(dialog.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        Save(Screenshot(dialog.get()),
             QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    }

    // Each page's picture at the screen's pixels: the file itself at scale 1, as before; its
    // @2x twin on a HiDPI screen, as large in the page and, at scale 2, copied pixel for pixel.
    void instructionPicturesFitTheScreen_data() {
        QTest::addColumn<int>("page");
        for (int page = 0; page < kInstructionPageCount; ++page)
            QTest::newRow(qPrintable(QString::number(page + 1))) << page;
    }
    void instructionPicturesFitTheScreen() {
        QFETCH(int, page);
        const QString path =
            QStringLiteral(QUELLIX_DATA_DIR) + QString::fromUtf16(InstructionPage(page).picture);
        CInstructionsDlg dlg;
        dlg.m_strPicturePath = path;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        auto* picture = dlg.findChild<CInstructionsPicture*>();
        const qreal ratio = picture->devicePixelRatioF();
        const QImage plain(path);
        const QImage& shown = picture->Image();
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(plain.size()));
        if (ratio == 1.0) {
            QCOMPARE(shown, plain.convertToFormat(QImage::Format_RGB32));
            return;
        }
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        const QImage sharp =
            QImage(QString(path).replace(QStringLiteral(".png"), QStringLiteral("@2x.png")));
        QCOMPARE(shown.size(), sharp.size());
        if (ratio != 2.0)
            return;
        const SPicturePlacement place = PlacePicture(picture->size(), plain.size());
        const QImage drawn =
            picture->grab().toImage().copy(QRect(place.destination * 2, place.source.size() * 2));
        QCOMPARE(drawn.convertToFormat(QImage::Format_RGB32),
                 sharp.copy(QRect(place.source.topLeft() * 2, place.source.size() * 2))
                     .convertToFormat(QImage::Format_RGB32));
    }

    void confirmationShowsItsQuestion() {
        QWidget owner;
        owner.show();
        QStringList clipped;
        bool shown = false;
        const auto answer = WhenModal<QMessageBox>([&](QMessageBox* box) {
            shown = QTest::qWaitForWindowExposed(box) && FramedOnScreen(box);
            clipped = LayoutFaults(box);
            Save(Screenshot(box), QStringLiteral("confirmation"));
            box->button(QMessageBox::No)->click();
        });
        QVERIFY(!ConfirmExit(&owner));
        QVERIFY(shown);
        QCOMPARE(clipped, QStringList());
    }

    // Centred by the whole window, title bar included: the gaps on either side differ by no
    // more than a scaled screen's rounding.
    void instructionPageIsCentredByItsFrame() {
        CInstructionsDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const QRect area = dlg.screen()->availableGeometry();
        const auto offCentre = [&dlg, &area] {
            const QRect frame = Frame(&dlg);
            if (frame == dlg.geometry())
                return 999; // not framed yet
            return std::max(std::abs(frame.left() - area.left() - (area.right() - frame.right())),
                            std::abs(frame.top() - area.top() - (area.bottom() - frame.bottom())));
        };
        QTRY_VERIFY2(offCentre() <= 4,
                     qPrintable(QString::number(offCentre()) + QStringLiteral(" px; frame ") +
                                Describe(Frame(&dlg))));
    }
};

// The table of screens, in the parent process.
class TestScreens : public QObject {
    Q_OBJECT

private slots:
    // The desktop's fonts at 150 % (QT_FONT_DPI=144), for students who need larger text.
    void screen_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("fontDpi");
        QTest::newRow("1024x600") << QSize(1024, 600) << "1"
                                  << "";
        QTest::newRow("1280x720") << QSize(1280, 720) << "1"
                                  << "";
        QTest::newRow("1366x768") << QSize(1366, 768) << "1"
                                  << "";
        QTest::newRow("1280x1024") << QSize(1280, 1024) << "1"
                                   << "";
        QTest::newRow("1920x1080") << QSize(1920, 1080) << "1"
                                   << "";
        QTest::newRow("2560x1600@2") << QSize(2560, 1600) << "2"
                                     << "";
        QTest::newRow("1920x1080@1.25") << QSize(1920, 1080) << "1.25"
                                        << "";
        QTest::newRow("1920x1080@1.5") << QSize(1920, 1080) << "1.5"
                                       << "";
        QTest::newRow("1366x768 fonts 150%") << QSize(1366, 768) << "1"
                                             << "144";
        QTest::newRow("1920x1080 fonts 150%") << QSize(1920, 1080) << "1"
                                              << "144";
    }
    void screen() {
        QFETCH(QSize, size);
        QFETCH(QString, scale);
        QFETCH(QString, fontDpi);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kRowVariable), QString::fromLatin1(QTest::currentDataTag()));
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
        env.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
        if (fontDpi.isEmpty())
            env.remove(QStringLiteral("QT_FONT_DPI"));
        else
            env.insert(QStringLiteral("QT_FONT_DPI"), fontDpi);
        const QString failure = FailureOnOwnScreen(size, env);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

int main(int argc, char* argv[]) {
    return RunChildOrParent<TestOneScreen, TestScreens>(argc, argv, kRowVariable);
}

#include "tst_screens.moc"
