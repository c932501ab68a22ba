/*
 * Tests the instructions dialog and the picture widget in it: where a picture is placed and drawn,
 * what happens when it can't be loaded, what a page shows, and which result each way of closing
 * gives. Picture tests write files into one temporary directory, load them and compare pixels of
 * the grabbed widget. Dialog tests fill in the public members, show the dialog without blocking,
 * and then find its controls by the name made from their resource id. A window's position, focus
 * and visibility are read only after it has been exposed.
 */
#include "BadPng.h"

#include "dialogs/InstructionsDlg.h"
#include "dialogs/InstructionsPicture.h"
#include "widgets/TemplateControls.h"
#include "res/ResourceIds.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

namespace {

// The size in pixels given to the picture widget. The odd height makes the rounding of the
// centring visible.
const QSize kArea(380, 377);

// Every pixel tells where it comes from.
QImage CodedImage(const QSize& size) {
    // Red and green hold the low bytes of x and y, and blue the multiples of 256: pixel (300, 400)
    // becomes 44, 144, 1 × 16 + 1 = 17. Positions stay distinct up to 4096 pixels a side; beyond
    // that blue would no longer hold them.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256));
    return image;
}

// An empty path reports a failure to open or write. The file closes as the function returns, so
// its bytes are written out before the caller reads them.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// Gives an empty path when the image can't be saved. Saving under a name used before replaces that
// file, which the rows of placement() rely on.
QString WriteImage(const QTemporaryDir& dir, const QString& name, const QImage& image) {
    const QString path = dir.filePath(name);
    return image.save(path, "PNG") ? path : QString();
}

enum class EAction { Next, Back, Enter, Escape, CloseBox, ExitConfirmed };

} // namespace

// Lets the test rows carry an EAction through Qt's meta-type system.
Q_DECLARE_METATYPE(EAction)

class TestInstructionsDlg : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void placement_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("source");
        QTest::addColumn<QPoint>("destination");
        // Each half is truncated before subtracting: x = 190 - 100 = 90, y = 188 - 75 = 113.
        QTest::newRow("smaller, centred")
            << QSize(200, 150) << QRect(0, 0, 200, 150) << QPoint(90, 113);
        // The same halves choose the cut: x = 250 - 190 = 60, y = 250 - 188 = 62. Halving the
        // difference of 123 instead would give 61.
        QTest::newRow("larger, cut to the middle")
            << QSize(500, 500) << QRect(60, 62, 380, 377) << QPoint(1, 1);
        // Too tall but not too wide: the source starts at row 0 rather than at the middle, while
        // the width is still centred, 190 - 150 = 40.
        QTest::newRow("taller only, its top shows")
            << QSize(300, 500) << QRect(0, 0, 300, 377) << QPoint(40, 1);
        // Even an exact fit starts at (1, 1), inside the one-pixel frame, not at (0, 0).
        QTest::newRow("same size") << kArea << QRect(QPoint(0, 0), kArea) << QPoint(1, 1);
    }
    void placement() {
        QFETCH(QSize, picture);
        QFETCH(QRect, source);
        QFETCH(QPoint, destination);
        const SPicturePlacement place = PlacePicture(kArea, picture);
        QCOMPARE(place.source, source);
        QCOMPARE(place.destination, destination);

        // Drawn: the framed grey field, and the picture's block unscaled at its place.
        CInstructionsPicture widget;
        widget.resize(kArea);
        QVERIFY(widget.Load(WriteImage(m_dir, QStringLiteral("coded.png"), CodedImage(picture))));
        // grab() renders the widget without it being shown, at the size set above.
        const QImage shot = widget.grab().toImage();
        const QImage coded = CodedImage(picture);
        QCOMPARE(shot.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(0, kArea.height() - 1), QColor(Qt::black));
        // A block as large as the area runs one pixel past its right and bottom edges.
        const int right = std::min(source.width(), kArea.width() - destination.x()) - 1;
        const int bottom = std::min(source.height(), kArea.height() - destination.y()) - 1;
        for (const QPoint& corner :
             {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
            QCOMPARE(shot.pixel(destination + corner), coded.pixel(source.topLeft() + corner));
        // At x = 1 the pixel to the left belongs to the frame, so the grey field is looked for
        // only where the picture leaves a gap.
        if (destination.x() > 1)
            QCOMPARE(shot.pixelColor(destination - QPoint(1, 0)), QColor(128, 128, 128));
    }

    // On a screen of scale 1 the picture is the file named, even with a HiDPI one beside it.
    void hiDpiPictureLeftForHiDpiScreens() {
        // Qt takes "name@2x" as the double-density variant of "name". This one differs in both
        // size and colour, so loading it by mistake can't go unnoticed.
        QImage hiDpi(400, 300, QImage::Format_RGB32);
        hiDpi.fill(Qt::red);
        QVERIFY(!WriteImage(m_dir, QStringLiteral("both@2x.png"), hiDpi).isEmpty());
        const QImage coded = CodedImage(QSize(200, 150));
        CInstructionsPicture widget;
        widget.resize(kArea);
        // The test means something only at scale 1, so it states that condition first.
        QCOMPARE(widget.devicePixelRatioF(), 1.0);
        QVERIFY(widget.Load(WriteImage(m_dir, QStringLiteral("both.png"), coded)));
        QCOMPARE(widget.Image(), coded);
        QCOMPARE(widget.Image().devicePixelRatio(), 1.0);
    }

    // Transparency in the file is not applied: the colours are copied as they are.
    void transparentPicture() {
        // This format keeps colours unmultiplied, so they survive an alpha of 0; a premultiplied
        // one would store black.
        QImage image(10, 10, QImage::Format_ARGB32);
        image.fill(qRgba(200, 100, 50, 0));
        CInstructionsPicture widget;
        widget.resize(kArea);
        QVERIFY(widget.Load(WriteImage(m_dir, QStringLiteral("clear.png"), image)));
        // A 10 x 10 picture is placed at 190 - 5 = 185 and 188 - 5 = 183, so this is its top left
        // pixel.
        QCOMPARE(widget.grab().toImage().pixelColor(185, 183), QColor(200, 100, 50));
    }

    void noPicture_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("garbage") << QByteArray("this is not a picture at all\n").repeated(20);
        // At four bytes a pixel such a picture would need 40 GB, so Load has to answer false
        // rather than deliver it.
        QTest::newRow("png claiming 100000 x 100000") << PngClaiming(100000, 100000);
        QTest::newRow("truncated png") << PngClaiming(4, 4).left(40);
    }
    void noPicture() {
        QFETCH(QByteArray, bytes);
        // Empty bytes stand for a file that is never written. The other rows overwrite one and the
        // same file.
        const QString path = bytes.isEmpty() ? m_dir.filePath(QStringLiteral("absent.png"))
                                             : WriteFile(m_dir, QStringLiteral("bad.png"), bytes);
        CInstructionsPicture widget;
        widget.resize(kArea);
        QVERIFY(!widget.Load(path));
        QVERIFY(widget.Image().isNull());
        // Plain dialog background: no frame, no grey field.
        const QImage shot = widget.grab().toImage();
        const QColor background = widget.palette().color(QPalette::Window);
        // The corner, where the frame would be, the first pixel inside it, and the middle of the
        // area.
        for (const QPoint& p : {QPoint(0, 0), QPoint(1, 1), QPoint(190, 188)})
            QCOMPARE(shot.pixelColor(p), background);
    }

    void pageContents() {
        CInstructionsDlg dlg;
        dlg.m_strTitle = QStringLiteral("Example One");
        dlg.m_strText = QStringLiteral("First.\n\nSecond.\n\n");
        dlg.m_strPicturePath =
            WriteImage(m_dir, QStringLiteral("page.png"), CodedImage(QSize(200, 150)));
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const auto* title = dlg.findChild<QLabel*>(ControlName(IDC_INSTRUCTIONS_TITLE));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Instructions"));
        QCOMPARE(title->text(), dlg.m_strTitle);
        QCOMPARE(title->font().weight(), QFont::Bold);
        QCOMPARE(dlg.findChild<QLabel*>(ControlName(IDC_INSTRUCTIONS_TEXT))->text(), dlg.m_strText);
        const auto* picture =
            dlg.findChild<CInstructionsPicture*>(ControlName(IDC_INSTRUCTIONS_PICTURE));
        QCOMPARE(picture->Image().size(), QSize(200, 150));
        // Next has the keyboard focus when a page opens.
        QCOMPARE(dlg.focusWidget(),
                 dlg.findChild<QPushButton*>(ControlName(IDC_INSTRUCTIONS_NEXT)));
        // Centred on the screen by its frame, not on an owner: the gaps on either side differ by
        // a few pixels at most.
        const QRect area = dlg.screen()->availableGeometry();
        // The larger of the horizontal and vertical differences between opposite gaps. On an area
        // from 0 to 1919, a frame from 760 to 1157 has gaps of 760 and 762, so it is 2 off.
        const auto offCentre = [&dlg, &area] {
            const QRect frame = dlg.windowHandle()->frameGeometry();
            return std::max(std::abs(frame.left() - area.left() - (area.right() - frame.right())),
                            std::abs(frame.top() - area.top() - (area.bottom() - frame.bottom())));
        };
        // Retried, since a window manager may move or decorate the window after it is first
        // exposed.
        QTRY_VERIFY2(offCentre() <= 4, qPrintable(QString::number(offCentre())));
    }

    void buttonsShown_data() {
        QTest::addColumn<bool>("showBack");
        QTest::addColumn<bool>("showNext");
        QTest::newRow("first page, no Back") << false << true;
        QTest::newRow("both") << true << true;
        QTest::newRow("no Next") << true << false;
    }
    void buttonsShown() {
        QFETCH(bool, showBack);
        QFETCH(bool, showNext);
        CInstructionsDlg dlg;
        dlg.m_bShowBack = showBack;
        dlg.m_bShowNext = showNext;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const auto button = [&](int id) { return dlg.findChild<QPushButton*>(ControlName(id)); };
        QCOMPARE(button(IDC_INSTRUCTIONS_BACK)->isVisible(), showBack);
        QCOMPARE(button(IDC_INSTRUCTIONS_BACK)->isEnabled(), showBack);
        QCOMPARE(button(IDC_INSTRUCTIONS_NEXT)->isVisible(), showNext);
        QCOMPARE(button(IDC_INSTRUCTIONS_NEXT)->isEnabled(), showNext);
        // Exit is offered whichever of the other two buttons is hidden.
        QVERIFY(button(IDC_INSTRUCTIONS_EXIT)->isVisible());
        // Tabbing round the dialog never reaches a hidden button.
        for (int i = 0; i < 6; ++i) {
            // The key goes to the widget that has the focus now, so it is looked up again for each
            // step.
            QTest::keyClick(dlg.focusWidget(), Qt::Key_Tab);
            QVERIFY(dlg.focusWidget()->isVisible());
        }
    }

    void results_data() {
        QTest::addColumn<EAction>("action");
        QTest::addColumn<int>("result");
        QTest::newRow("next") << EAction::Next << IDC_INSTRUCTIONS_NEXT;
        QTest::newRow("enter") << EAction::Enter << IDC_INSTRUCTIONS_NEXT;
        QTest::newRow("back") << EAction::Back << IDC_INSTRUCTIONS_BACK;
        QTest::newRow("exit confirmed") << EAction::ExitConfirmed << IDC_INSTRUCTIONS_EXIT;
        // Escape and the close box give IDCANCEL, not the code of Exit, so a caller can tell them
        // apart.
        QTest::newRow("escape") << EAction::Escape << IDCANCEL;
        QTest::newRow("close box") << EAction::CloseBox << IDCANCEL;
    }
    void results() {
        QFETCH(EAction, action);
        QFETCH(int, result);
        CInstructionsDlg dlg;
        int asked = 0;
        // Counts each question and answers yes; the comma expression returns the true.
        dlg.m_fnConfirmExit = [&](QWidget*) { return ++asked, true; };
        // show() returns at once, unlike exec(), so the test itself can act and then read the
        // result.
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const auto click = [&](int id) { dlg.findChild<QPushButton*>(ControlName(id))->click(); };
        switch (action) {
        case EAction::Next:
            click(IDC_INSTRUCTIONS_NEXT);
            break;
        case EAction::Back:
            click(IDC_INSTRUCTIONS_BACK);
            break;
        case EAction::ExitConfirmed:
            click(IDC_INSTRUCTIONS_EXIT);
            break;
        case EAction::Enter:
            // Sent to the dialog and not to a button, so the dialog itself has to turn Return into
            // Next.
            QTest::keyClick(&dlg, Qt::Key_Return);
            break;
        case EAction::Escape:
            QTest::keyClick(&dlg, Qt::Key_Escape);
            break;
        case EAction::CloseBox:
            dlg.close();
            break;
        }
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), result);
        // Only Exit asks for confirmation; the other ways out close without a question.
        QCOMPARE(asked, action == EAction::ExitConfirmed ? 1 : 0);
    }

    void exitDeclined() {
        CInstructionsDlg dlg;
        dlg.m_fnConfirmExit = [](QWidget*) { return false; };
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.findChild<QPushButton*>(ControlName(IDC_INSTRUCTIONS_EXIT))->click();
        // A refused confirmation leaves the page open, so the click has no result yet.
        QVERIFY(dlg.isVisible());
    }
};

// Widgets need a full QApplication, which this main creates.
QTEST_MAIN(TestInstructionsDlg)
#include "tst_instructionsdlg.moc"
