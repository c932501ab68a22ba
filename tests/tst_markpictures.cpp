// The marks of an answer as a student with deuteranopia sees them, on the real question pane.
#include "ColourVision.h"
#include "DrillFixture.h"
#include "res/ResourceIds.h"
#include "trials/TrialTable.h"

#include <QAction>

namespace {

// Ammonia's angle: 109° is correct, and 90° is the wrong choice made here.
constexpr int kTrial = 26;

// Darker than any face, as seen with or without deuteranopia: the symbol's strokes.
bool Dark(const QColor& colour) {
    return colour.lightness() < 100;
}

// The face of a button below its label, in device pixels: where the symbol goes.
QList<QPoint> BelowLabel(const CRoundButton& button) {
    const qreal ratio = button.devicePixelRatioF();
    const QRect label =
        QFontMetrics(button.font()).boundingRect(button.rect(), Qt::AlignCenter, button.text());
    const int top = static_cast<int>(std::ceil((label.bottom() + 2) * ratio));
    // Inside the face, clear of the inner ring.
    const int r = button.m_nRadius - 4;
    QList<QPoint> points;
    for (int y = top; y <= button.m_nCentreY + r; ++y)
        for (int x = button.m_nCentreX - r; x <= button.m_nCentreX + r; ++x) {
            const QPoint d = QPoint(x, y) - QPoint(button.m_nCentreX, button.m_nCentreY);
            if (d.x() * d.x() + d.y() * d.y() <= r * r)
                points.append(QPoint(x, y));
        }
    return points;
}

// What the dark strokes below the label look like: "check", "cross", "none", or "other".
QString Shape(const QImage& image, const QList<QPoint>& area) {
    QRect box;
    QList<QPoint> dark;
    for (const QPoint& p : area)
        if (Dark(image.pixelColor(p))) {
            dark.append(p);
            box |= QRect(p, QSize(1, 1));
        }
    if (dark.isEmpty())
        return QStringLiteral("none");
    // Which quarters of the strokes' corners hold a stroke.
    const auto inCorner = [&](bool right, bool bottom) {
        const int w = box.width() / 4;
        const int h = box.height() / 4;
        const QRect corner(right ? box.right() - w : box.left(),
                           bottom ? box.bottom() - h : box.top(), w + 1, h + 1);
        return std::any_of(dark.begin(), dark.end(),
                           [&](const QPoint& p) { return corner.contains(p); });
    };
    const bool topLeft = inCorner(false, false);
    const bool topRight = inCorner(true, false);
    const bool bottomLeft = inCorner(false, true);
    const bool bottomRight = inCorner(true, true);
    if (topLeft && topRight && bottomLeft && bottomRight)
        return QStringLiteral("cross");
    if (topRight && !topLeft && !bottomRight)
        return QStringLiteral("check");
    return QStringLiteral("other");
}

double HueDistance(const QColor& a, const QColor& b) {
    const double d = std::abs(a.hueF() - b.hueF()) * 360;
    return std::min(d, 360 - d);
}

} // namespace

class TestMarkPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SDrillFixture::InitSettings(); }
    void init() { QSettings().clear(); }

    // Green and red become two yellows; the check mark and the cross still tell them apart.
    void shapesUnderDeuteranopia() {
        SDrillFixture drill;
        drill.Session().m_nPauseMs = 3600000; // the marks stay while they are looked at
        const int correct = Trial(kTrial).correctAnswer;
        const int wrong = (correct + 3) % 4;
        drill.Session().AskTrial(kTrial);
        drill.Pane().OnAnswer(wrong);
        QCOMPARE(drill.Button(correct)->m_nMark, 1);

        const QImage seenCorrect =
            colour_vision::Deuteranopia(drill.Button(correct)->grab().toImage());
        const QImage seenWrong = colour_vision::Deuteranopia(drill.Button(wrong)->grab().toImage());
        const QPoint centre(drill.Button(correct)->m_nCentreX, drill.Button(correct)->m_nCentreY);
        const QPoint face = centre + QPoint(0, -drill.Button(correct)->m_nRadius / 2);
        // The fault the symbols mend: as seen, the faces differ in hue by a few degrees only.
        QVERIFY2(HueDistance(seenCorrect.pixelColor(face), seenWrong.pixelColor(face)) < 10,
                 "the simulation should leave the green and the red face the same hue");

        QCOMPARE(Shape(seenCorrect, BelowLabel(*drill.Button(correct))), QStringLiteral("check"));
        QCOMPARE(Shape(seenWrong, BelowLabel(*drill.Button(wrong))), QStringLiteral("cross"));
        // An unmarked button has no symbol.
        const int other = (correct + 2) % 4 == wrong ? (correct + 1) % 4 : (correct + 2) % 4;
        QCOMPARE(Shape(drill.Button(other)->grab().toImage(), BelowLabel(*drill.Button(other))),
                 QStringLiteral("none"));
    }

    // With the setting off, a marked face is its colour alone, as it was before the symbols;
    // the choice is kept for the next run.
    void settingOffGivesThePlainFaces() {
        {
            SDrillFixture drill;
            QAction* setting = drill.frame->Action(ID_VIEW_MARK_SYMBOLS);
            QVERIFY(setting->isChecked());
            setting->trigger();
            QVERIFY(!setting->isChecked());
        }
        SDrillFixture drill;
        QVERIFY(!drill.frame->Action(ID_VIEW_MARK_SYMBOLS)->isChecked());
        drill.Session().m_nPauseMs = 3600000;
        const int correct = Trial(kTrial).correctAnswer;
        const int wrong = (correct + 3) % 4;
        drill.Session().AskTrial(kTrial);
        drill.Pane().OnAnswer(wrong);
        for (const auto& [index, colour] :
             {std::pair{correct, QColor(0, 255, 0)}, std::pair{wrong, QColor(255, 0, 0)}}) {
            const CRoundButton& button = *drill.Button(index);
            const QImage image = drill.Button(index)->grab().toImage();
            for (const QPoint& p : BelowLabel(button))
                QCOMPARE(image.pixelColor(p), colour);
        }
    }
};

QTEST_MAIN(TestMarkPictures)
#include "tst_markpictures.moc"
