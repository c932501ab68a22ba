// Pixels of the molecule view's frames: background, highlights, labels and zoom; and the glyph
// bitmaps the labels are drawn with. Runs under Xvfb with Mesa.

#include "ViewPicture.h"

#include "trials/TrialTable.h"
#include "view/GlyphLists.h"
#include "view/MoleculeView.h"
#include "view/TrialRenderer.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QtTest>

#include <functional>

using namespace picture;

namespace {

const QSize kSize(300, 300);

bool IsWhitish(QRgb c) {
    return qRed(c) > 170 && qGreen(c) > 170 && qBlue(c) > 170 &&
           std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) < 30;
}
bool IsRed(QRgb c) {
    return qRed(c) > 100 && qGreen(c) < 60 && qBlue(c) < 60;
}

int CountWhere(const QImage& a, const QImage& b, const std::function<bool(QRgb, QRgb)>& test) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            n += test(a.pixel(x, y), b.pixel(x, y)) ? 1 : 0;
    }
    return n;
}

// Rows of a glyph bitmap count from the bottom.
bool RowHasInk(const SGlyphBitmap& glyph, int row) {
    const int stride = (glyph.width + 7) / 8;
    return glyph.bits.mid(row * stride, stride).count('\0') < stride;
}

} // namespace

class TestMoleculeViewRender : public QObject {
    Q_OBJECT

private slots:
    void backgroundIsMidGrey_data() {
        QTest::addColumn<QString>("trial");
        QTest::newRow("water") << "Water Angle";
        QTest::newRow("3,4-dimethyl-1-pentene") << "3,4-dimethyl-1-pentene Atom";
    }
    void backgroundIsMidGrey() {
        QFETCH(QString, trial);
        const QImage image = RenderTrial(FindTrial(trial), kSize);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), kSize);
        const int w = image.width() - 1;
        const int h = image.height() - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
            QVERIFY2(IsBackground(image.pixel(corner)),
                     qPrintable(QString::number(image.pixel(corner), 16)));
        QVERIFY(Count(image, [](QRgb c) { return !IsBackground(c); }) > 1000);
    }

    // The same molecule posed the same way: the angle trial's white bonds are red in the
    // bonded-atom trial, which instead draws a white cage around its central atom.
    void highlightsTellTheTrialsApart_data() {
        QTest::addColumn<QString>("angleTrial");
        QTest::addColumn<QString>("atomTrial");
        QTest::addColumn<double>("angleX"); // a pose where both white bonds are in sight
        QTest::newRow("water") << "Water Angle"
                               << "Water Atom" << -90.0;
        QTest::newRow("methane") << "Methane Angle"
                                 << "Methane Atom" << 0.0;
    }
    void highlightsTellTheTrialsApart() {
        QFETCH(QString, angleTrial);
        QFETCH(QString, atomTrial);
        QFETCH(double, angleX);
        const SRenderOptions pose{false, {angleX, 0.0, 0.0}};
        const QImage angle = RenderTrial(FindTrial(angleTrial), kSize, pose);
        const QImage atom = RenderTrial(FindTrial(atomTrial), kSize, pose);
        QVERIFY(!angle.isNull() && !atom.isNull());
        const int whiteBondsTurnedRed =
            CountWhere(angle, atom, [](QRgb a, QRgb b) { return IsWhitish(a) && IsRed(b); });
        const int cage =
            CountWhere(angle, atom, [](QRgb a, QRgb b) { return !IsWhitish(a) && IsWhitish(b); });
        QVERIFY2(whiteBondsTurnedRed > 80, qPrintable(QString::number(whiteBondsTurnedRed)));
        QVERIFY2(cage > 500, qPrintable(QString::number(cage)));
    }

    void labels_data() {
        QTest::addColumn<QString>("switches");
        QTest::addColumn<bool>("expectYellow");
        QTest::newRow("on") << "" << true;
        QTest::newRow("off") << "T" << false;
        QTest::newRow("off after a frame with labels") << "|T" << false;
        QTest::newRow("on again after a frame without") << "T|T" << true;
    }
    // '|' draws a frame, 'T' toggles the labels; a final frame is always drawn.
    void labels() {
        QFETCH(QString, switches);
        QFETCH(bool, expectYellow);
        CMoleculeView view;
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.resize(kSize);
        view.show();
        QVERIFY(view.isValid());
        view.BuildTrial(FindTrial(QStringLiteral("Acetic Acid Angle A")));
        for (const QChar c : switches) {
            if (c == QLatin1Char('T'))
                view.ToggleLabels();
            else
                Grab(view);
        }
        const int yellow = Count(Grab(view), IsYellow);
        QCOMPARE(yellow > 20, expectYellow);
        if (!expectYellow)
            QCOMPARE(yellow, 0);
    }

    // A label's glyph stands at the label's position, turned with the molecule, in yellow: its
    // ink where the font puts it around the pen at the projected point. It is drawn over a bond
    // it lies in front of, and hidden by one it lies behind.
    void labelStandsWhereItWasPlaced_data() {
        QTest::addColumn<QVector3D>("position");
        QTest::addColumn<double>("startY");
        QTest::addColumn<double>("startZ");
        QTest::addColumn<QVector3D>("turned"); // the position once the molecule is turned
        QTest::addColumn<bool>("visible");
        const QVector3D right(0.35f, 0.05f, 0.0f);
        QTest::newRow("right of the atom") << right << 0.0 << 0.0 << right << true;
        QTest::newRow("upper left of the atom")
            << QVector3D(-0.3f, 0.3f, 0) << 0.0 << 0.0 << QVector3D(-0.3f, 0.3f, 0) << true;
        QTest::newRow("below the atom")
            << QVector3D(0, -0.35f, 0) << 0.0 << 0.0 << QVector3D(0, -0.35f, 0) << true;
        QTest::newRow("right, molecule turned 180° about y")
            << right << 180.0 << 0.0 << QVector3D(-0.35f, 0.05f, 0) << true;
        QTest::newRow("right, molecule rolled 90°")
            << right << 0.0 << 90.0 << QVector3D(-0.05f, 0.35f, 0) << true;
        const QVector3D onBondFront(0.0f, -0.57f, 0.2f);
        QTest::newRow("in front of a bond") << onBondFront << 0.0 << 0.0 << onBondFront << true;
        const QVector3D onBondBack(0.0f, -0.57f, -0.2f);
        QTest::newRow("behind a bond") << onBondBack << 0.0 << 0.0 << onBondBack << false;
    }
    void labelStandsWhereItWasPlaced() {
        QFETCH(QVector3D, position);
        QFETCH(double, startY);
        QFETCH(double, startZ);
        QFETCH(QVector3D, turned);
        QFETCH(bool, visible);
        const QSize size(400, 400);
        const auto view = MakeView(size);
        QVERIFY(view->isValid());
        CMolecule& molecule = view->Molecule();
        molecule.m_dScale = 0.25;
        AddAtom(molecule.m_listH, {}, molecule.m_dRadiusH);
        AddRod(molecule.m_listRods, {-0.5f, -0.55f, 0}, {0.5f, -0.55f, 0});
        molecule.m_listLabels.push_back(
            std::make_unique<CLabel>(At(position), QStringLiteral("H")));
        TurnStart(*view, 0.0, startY, startZ);
        const QImage image = Grab(*view);

        const QRect yellow = Extent(image, IsYellow);
        if (!visible) {
            QVERIFY(yellow.isNull());
            return;
        }
        const QRect ink =
            QFontMetrics(LabelFont(view->logicalDpiY())).boundingRect(QLatin1Char('H'));
        const QRectF expected = QRectF(ink).translated(Project(Eye(turned), size));
        const QRectF measured(yellow);
        const auto near = [](double a, double b) { return std::abs(a - b) <= 1.5; };
        QVERIFY2(
            near(measured.left(), expected.left()) && near(measured.right(), expected.right()) &&
                near(measured.top(), expected.top()) && near(measured.bottom(), expected.bottom()),
            qPrintable(QStringLiteral("yellow in %1, %2 to %3, %4; expected %5, %6 to %7, %8")
                           .arg(measured.left())
                           .arg(measured.top())
                           .arg(measured.right())
                           .arg(measured.bottom())
                           .arg(expected.left())
                           .arg(expected.top())
                           .arg(expected.right())
                           .arg(expected.bottom())));
    }

    void zoomChangesTheExtent_data() {
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("expected"); // compared with the home extent: -1, +1, or 0 for none
        QTest::newRow("three steps in") << 3 << 1;
        QTest::newRow("three steps out") << -3 << -1;
        // At -101 the nearest atom centre is 100.5 away, past the far plane at 100.1.
        QTest::newRow("ninety-one steps out: past the far plane") << -91 << 0;
    }
    void zoomChangesTheExtent() {
        QFETCH(int, steps);
        QFETCH(int, expected);
        CMoleculeView view;
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.resize(kSize);
        view.show();
        QVERIFY(view.isValid());
        view.BuildTrial(FindTrial(QStringLiteral("Methane Atom")));
        const auto extent = [&view] {
            return Count(Grab(view), [](QRgb c) { return !IsBackground(c); });
        };
        const int home = extent();
        QVERIFY(home > 1000);
        for (int i = 0; i < std::abs(steps); ++i)
            steps > 0 ? view.ZoomIn() : view.ZoomOut();
        const int zoomed = extent();
        if (expected > 0)
            QVERIFY(zoomed > home * 1.2);
        else if (expected < 0)
            QVERIFY(zoomed < home * 0.8);
        else
            QCOMPARE(zoomed, 0);
        view.GoHome();
        QCOMPARE(extent(), home);
    }

    void labelFontIsLiberationSans() {
        QCOMPARE(QFontInfo(LabelFont(96)).family(), QStringLiteral("Liberation Sans"));
    }

    void packBitmapRows() {
        QImage image(10, 2, QImage::Format_Grayscale8);
        image.fill(0);
        image.setPixel(0, 0, qRgb(128, 128, 128));
        image.setPixel(9, 0, qRgb(255, 255, 255));
        image.setPixel(1, 1, qRgb(255, 255, 255));
        image.setPixel(2, 1, qRgb(127, 127, 127)); // under half: not set
        // Bottom row first, two bytes a row, leftmost pixel in the top bit.
        QCOMPARE(PackBitmapRows(image), QByteArray("\x40\x00\x80\x40", 4));
    }

    void glyphs_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("device pixel ratio 1") << qreal(1);
        QTest::newRow("device pixel ratio 2") << qreal(2);
    }
    void glyphs() {
        QFETCH(qreal, ratio);
        const QFont font = LabelFont(96);
        const SGlyphBitmap h = RenderGlyph(font, 'H', ratio);
        const SGlyphBitmap g = RenderGlyph(font, 'g', ratio);
        const SGlyphBitmap space = RenderGlyph(font, ' ', ratio);
        // 10 points at 96 dpi: a cell about 15 pixels high, times the ratio.
        QVERIFY2(std::abs(h.height - 15 * ratio) <= ratio, qPrintable(QString::number(h.height)));
        QVERIFY(h.advance > 5 * ratio && h.advance < 13 * ratio);
        QVERIFY(g.yorig >= 2 * ratio); // the descent, below the baseline
        QCOMPARE(space.bits.count('\0'), space.bits.size());
        // 'H' stands on the baseline: no ink in the descent rows, ink in the row above them.
        const int descent = qRound(h.yorig);
        for (int row = 0; row < descent; ++row)
            QVERIFY(!RowHasInk(h, row));
        QVERIFY(RowHasInk(h, descent));
        // 'g' reaches below it.
        bool descender = false;
        for (int row = 0; row < qRound(g.yorig); ++row)
            descender = descender || RowHasInk(g, row);
        QVERIFY(descender);
    }
};

QTEST_MAIN(TestMoleculeViewRender)
#include "tst_moleculeview_render.moc"
