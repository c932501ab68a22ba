/*
 * Checks how CRoundButton derives its circle from its size, paints its face, rings, text and focus
 * mark, and limits where it takes clicks. The painting tests have the button draw into an image
 * filled with a background colour that the test palette lacks, then compare single pixels with
 * values worked out by hand. Ring geometry and shading are also tested without a button, through
 * the static DrawShadedRing. The last two tests show a real window, because focus and clicks need
 * one.
 */
#include "widgets/RoundButton.h"

#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

// Magenta is neither a colour of TestPalette nor a face colour of a mark, so a pixel that still
// has it was not painted.
const QColor kBackground(255, 0, 255);

// Distinct 3-D colours, so that every ring and the face can be told apart.
QPalette TestPalette() {
    // setColor without a colour group sets the role for the active, inactive and disabled groups
    // alike. A button with this palette therefore cannot show whether disabling changes its
    // colours; disabledLooksEnabled uses the application's palette for that reason.
    QPalette palette;
    palette.setColor(QPalette::Light, QColor(255, 255, 255));  // button highlight
    palette.setColor(QPalette::Shadow, QColor(0, 0, 0));       // 3-D dark shadow
    palette.setColor(QPalette::Midlight, QColor(255, 255, 0)); // 3-D light
    palette.setColor(QPalette::Dark, QColor(0, 0, 255));       // button shadow
    palette.setColor(QPalette::Button, QColor(10, 20, 30));    // button face
    palette.setColor(QPalette::ButtonText, QColor(0, 0, 0));
    return palette;
}

// The button of the question pane's size, drawn into an image.
QImage Draw(CRoundButton& button, bool pressed = false) {
    QImage image(button.size(), QImage::Format_RGB32);
    // Pixels that DrawItem leaves alone keep this colour. The "3 unpainted" row and the check to
    // the right of the circle both rely on it.
    image.fill(kBackground);
    QPainter painter(&image);
    button.DrawItem(painter, pressed);
    return image;
}

// Readies a button without showing it. Keep the size before PreSubclassWindow: the tests read the
// centre, radius and mask straight after this call and expect them to match the given size.
void Prepare(CRoundButton& button, int width, int height) {
    button.setPalette(TestPalette());
    button.resize(width, height);
    button.PreSubclassWindow();
}

// The image is 41 pixels wide and high with its centre pixel at (20, 20), so a ring of radius up
// to 20 fits whole.
QImage Ring(int radius, const QColor& topLeft, const QColor& bottomRight) {
    QImage image(41, 41, QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    CRoundButton::DrawShadedRing(painter, 20, 20, radius, topLeft, bottomRight);
    return image;
}

// Collects the painted pixels row by row. A ring pixel that came out in the background colour
// would be missed, so the ring's two colours must not blend to magenta; white and black give only
// greys.
QList<QPoint> Drawn(const QImage& image) {
    QList<QPoint> points;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != kBackground)
                points.append(QPoint(x, y));
    return points;
}

} // namespace

// Qt Test runs each private slot as a test, once for each row of the slot with the same name plus
// _data. Buttons and windows are local to their test, so no state passes from one to the next.
class TestRoundButton : public QObject {
    Q_OBJECT

private slots:
    // The centre is half the smaller side, rounded down, and the radius is one less: for 87 x 81
    // that is 81 / 2 = 40 and 39. At 1 x 1 the radius falls to -1, a value for which
    // DrawShadedRing must draw nothing, as ringShape checks.
    void circleFromTheClientSize_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("centre");
        QTest::addColumn<int>("radius");
        QTest::newRow("question pane 87 x 81") << QSize(87, 81) << 40 << 39;
        QTest::newRow("square 80 x 80") << QSize(80, 80) << 40 << 39;
        QTest::newRow("wide 100 x 60, circle at the left") << QSize(100, 60) << 30 << 29;
        QTest::newRow("1 x 1") << QSize(1, 1) << 0 << -1;
    }
    void circleFromTheClientSize() {
        QFETCH(QSize, size);
        QFETCH(int, centre);
        QFETCH(int, radius);
        CRoundButton button;
        Prepare(button, size.width(), size.height());
        QCOMPARE(button.m_nCentreX, centre);
        QCOMPARE(button.m_nCentreY, centre);
        QCOMPARE(button.m_nRadius, radius);
        // The mask must span the square at the top left whose side is the smaller dimension, so
        // 100 x 60 gives 60 x 60 and leaves the right 40 columns out.
        const int d = std::min(size.width(), size.height());
        QCOMPARE(button.mask().boundingRect(), QRect(0, 0, d, d));
    }

    // 87 x 81: the face is clipped to the ellipse (5, 5)-(77, 77).
    void faceClip() {
        CRoundButton button;
        Prepare(button, 87, 81);
        button.m_nMark = 1;
        const QImage image = Draw(button);
        const QColor green(0, 255, 0);
        QList<int> row, column;
        for (int i = 0; i < 87; ++i) {
            if (image.pixelColor(i, 40) == green)
                row.append(i);
            // The image is only 81 pixels high, so the column scan must stop before the row scan
            // does.
            if (i < 81 && image.pixelColor(40, i) == green)
                column.append(i);
        }
        QCOMPARE(row.first(), 5);
        QCOMPARE(row.last(), 76);
        // Pixels 5 to 76 make 76 - 5 + 1 = 72, so the count shows that the run has no holes; the
        // first and last pixel alone would not. The ellipse's far edge, 77, is itself not painted.
        QCOMPARE(row.size(), 72);
        QCOMPARE(column.first(), 5);
        QCOMPARE(column.last(), 76);
        // Nothing right of the circle: it ends 6 pixels left of the button's right edge.
        for (int x = 80; x < 87; ++x)
            QCOMPARE(image.pixelColor(x, 40), kBackground);
    }

    void faceColour_data() {
        QTest::addColumn<int>("mark");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("0 unmarked") << 0 << QColor(10, 20, 30);
        QTest::newRow("1 correct") << 1 << QColor(0, 255, 0);
        QTest::newRow("2 wrong") << 2 << QColor(255, 0, 0);
        QTest::newRow("3 unpainted") << 3 << kBackground;
    }
    void faceColour() {
        QFETCH(int, mark);
        QFETCH(QColor, colour);
        CRoundButton button;
        Prepare(button, 87, 81);
        button.m_nMark = mark;
        const QImage image = Draw(button);
        QCOMPARE(image.pixelColor(40, 40), colour);
        // A second point, 30 pixels left of the centre but still inside the clip, shows that the
        // colour reaches out towards the rim.
        QCOMPARE(image.pixelColor(10, 40), colour);
    }

    // Outer ring at radius 38, inner at 37, around (40, 40); pressing swaps their sides.
    void ringsAndPress_data() {
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<QColor>("outerTop");
        QTest::addColumn<QColor>("outerBottom");
        QTest::addColumn<QColor>("innerTop");
        QTest::addColumn<QColor>("innerBottom");
        // At the top and the bottom the weight of the top-left colour is (cos 45° + 1) / 2 and
        // (1 - cos 45°) / 2: 217 and 37 of 255.
        QTest::newRow("up") << false << QColor(217, 217, 217) << QColor(37, 37, 37)
                            << QColor(217, 217, 37) << QColor(37, 37, 217);
        QTest::newRow("pressed") << true << QColor(37, 37, 37) << QColor(217, 217, 217)
                                 << QColor(37, 37, 217) << QColor(217, 217, 37);
    }
    void ringsAndPress() {
        QFETCH(bool, pressed);
        QFETCH(QColor, outerTop);
        QFETCH(QColor, outerBottom);
        QFETCH(QColor, innerTop);
        QFETCH(QColor, innerBottom);
        CRoundButton button;
        Prepare(button, 87, 81);
        // A red face differs from all four expected ring colours, so a ring drawn at the wrong
        // radius cannot pass for the face.
        button.m_nMark = 2;
        const QImage image = Draw(button, pressed);
        // The outer ring crosses the axes at 40 - 38 = 2 and 40 + 38 = 78. Top and left share a
        // colour because both lie 45° from the up-left direction; bottom and right are their
        // opposites.
        QCOMPARE(image.pixelColor(40, 2), outerTop);
        QCOMPARE(image.pixelColor(2, 40), outerTop);
        QCOMPARE(image.pixelColor(40, 78), outerBottom);
        QCOMPARE(image.pixelColor(78, 40), outerBottom);
        QCOMPARE(image.pixelColor(40, 3), innerTop);
        QCOMPARE(image.pixelColor(40, 77), innerBottom);
        // Pressing swaps ring colours only; the face keeps the colour of its mark.
        QCOMPARE(image.pixelColor(40, 40), QColor(255, 0, 0));
    }

    // The midpoint walk: a closed one-pixel circle, symmetric in all eight octants.
    void ringShape_data() {
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("pixels");
        QTest::newRow("radius 0, the centre only") << 0 << 1;
        QTest::newRow("radius 1") << 1 << 4;
        QTest::newRow("radius 5") << 5 << 28;
        QTest::newRow("radius 18") << 18 << 100;
        QTest::newRow("negative radius, nothing") << -1 << 0;
    }
    void ringShape() {
        QFETCH(int, radius);
        QFETCH(int, pixels);
        // For the negative radius the list is empty and the loop below does not run, so the pixel
        // count is that row's whole test.
        const QList<QPoint> points = Drawn(Ring(radius, Qt::white, Qt::black));
        QCOMPARE(points.size(), pixels);
        for (const QPoint& p : points) {
            const QPoint d = p - QPoint(20, 20);
            // Each pixel must lie less than one pixel from the ideal circle.
            QVERIFY(std::abs(std::hypot(d.x(), d.y()) - radius) < 1);
            // Turns the point by 90° about the centre, so (3, 4) must have a partner at (-4, 3);
            // the next check mirrors it top to bottom. As every point must pass both, the set has
            // all eight symmetries.
            QVERIFY(points.contains(QPoint(20 - d.y(), 20 + d.x())));
            QVERIFY(points.contains(QPoint(20 + d.x(), 20 - d.y())));
        }
    }

    // The point straight up-left has the top-left colour, straight down-right the bottom-right.
    void ringColours() {
        const QImage image = Ring(14, QColor(200, 100, 0), QColor(0, 100, 200));
        // (10, 10) is offset by (-10, -10), about 14.1 from the centre, so it is on the ring of
        // radius 14 and takes the first colour in full.
        QCOMPARE(image.pixelColor(10, 10), QColor(200, 100, 0));
        QCOMPARE(image.pixelColor(30, 30), QColor(0, 100, 200));
        // At right angles to the light direction the two colours weigh the same: (200 + 0) / 2,
        // (100 + 100) / 2 and (0 + 200) / 2 give 100 each.
        QCOMPARE(image.pixelColor(30, 10), QColor(100, 100, 100));
        QCOMPARE(image.pixelColor(10, 30), QColor(100, 100, 100));
    }

    void text_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("answer") << QStringLiteral("109°") << true;
    }
    void text() {
        QFETCH(QString, text);
        QFETCH(bool, drawn);
        CRoundButton button;
        Prepare(button, 87, 81);
        button.setText(text);
        const QImage image = Draw(button);
        bool other = false;
        // The scanned square's corners are about 28 pixels from the centre, well inside the face
        // and clear of the rings. Any pixel that is not the button face colour must therefore come
        // from the text.
        for (int y = 20; y < 60; ++y)
            for (int x = 20; x < 60; ++x)
                other = other || image.pixelColor(x, y) != QColor(10, 20, 30);
        QCOMPARE(other, drawn);
    }

    // During the marking pause the buttons are disabled; they must look as when enabled. With
    // the application's own palette, whose disabled colours differ from the active ones.
    void disabledLooksEnabled_data() {
        QTest::addColumn<int>("mark");
        QTest::addColumn<bool>("pressed");
        QTest::newRow("unmarked") << 0 << false;
        QTest::newRow("unmarked, pressed") << 0 << true;
        QTest::newRow("green") << 1 << false;
        QTest::newRow("green, pressed") << 1 << true;
        QTest::newRow("red") << 2 << false;
    }
    void disabledLooksEnabled() {
        QFETCH(int, mark);
        QFETCH(bool, pressed);
        const QPalette palette = QApplication::palette();
        // If the two text colours were equal, the comparison below would pass even for a button
        // that greys its text.
        QVERIFY(palette.color(QPalette::Disabled, QPalette::ButtonText) !=
                palette.color(QPalette::Active, QPalette::ButtonText));
        CRoundButton button;
        button.resize(87, 81);
        button.PreSubclassWindow();
        button.setText(QStringLiteral("109°"));
        button.m_nMark = mark;
        const QImage enabled = Draw(button, pressed);
        button.setEnabled(false);
        QCOMPARE(Draw(button, pressed), enabled);
    }

    // Tab gives a button the keyboard focus: a dotted circle inside the rings shows it, and the
    // button looks as before once the focus has gone.
    void keyboardFocusShowsInsideTheRings() {
        QWidget window;
        window.resize(120, 100);
        // The window is the parent and deletes the button, so the test must not.
        auto* button = new CRoundButton(&window);
        button->setGeometry(0, 0, 87, 81);
        button->PreSubclassWindow();
        button->setText(QStringLiteral("sp3"));
        button->setFocusPolicy(Qt::TabFocus);
        window.show();
        window.activateWindow();
        // A widget has the keyboard focus only while its window is active, so hasFocus below would
        // fail without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The window gave its only button the focus as it opened.
        button->clearFocus();
        const QImage unfocused = Draw(*button);
        button->setFocus(Qt::TabFocusReason);
        QVERIFY(button->hasFocus());
        const QImage focused = Draw(*button);
        int changed = 0;
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                if (focused.pixel(x, y) == unfocused.pixel(x, y))
                    continue;
                ++changed;
                const double distance = std::hypot(x - button->m_nCentreX, y - button->m_nCentreY);
                // The radius is 39 and the rings lie at 38 and 37, so a changed pixel must be
                // nearer than 36: the focus mark may not touch the rings.
                QVERIFY2(distance < button->m_nRadius - 3,
                         qPrintable(QStringLiteral("(%1, %2) changed").arg(x).arg(y)));
            }
        }
        // Without this the test would pass if focus drew nothing, since the loop checks only
        // pixels that changed.
        QVERIFY(changed > 0);
        button->clearFocus();
        QCOMPARE(Draw(*button), unfocused);
    }

    // Shown on screen: the face shows the mark, and only the circle takes clicks.
    void onScreen() {
        QWidget window;
        window.resize(120, 100);
        auto* button = new CRoundButton(&window);
        button->setGeometry(0, 0, 87, 81);
        button->PreSubclassWindow();
        button->m_nMark = 1;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Here the picture comes from the widget's own painting through grab, not from a direct
        // call to DrawItem as in Draw.
        QCOMPARE(button->grab().toImage().pixelColor(40, 40), QColor(0, 255, 0));

        QSignalSpy clicked(button, &QAbstractButton::clicked);
        // This point is 44 pixels right of the centre, and the next, in the corner, is about 54
        // away. Both are inside the button's rectangle but outside its circle, so neither may
        // count as a click.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(84, 40));
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(clicked.count(), 0);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(40, 40));
        QCOMPARE(clicked.count(), 1);
    }
};

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestRoundButton)
#include "tst_roundbutton.moc"
