#pragma once

#include <QPushButton>

class QPainter;

// What a round button's face shows after an answer, as its m_nMark holds it.
enum EMark : int { kUnmarked = 0, kMarkedCorrect = 1, kMarkedWrong = 2 };

// An answer button drawn as a shaded circle whose face shows the answer's marking.
class CRoundButton : public QPushButton {
    Q_OBJECT

public:
    explicit CRoundButton(QWidget* parent = nullptr);

    int m_nMark = kUnmarked; // an EMark: the correct answer green, a wrong choice red
    // Whether a mark also shows its shape, a check mark or a cross below the label, for students
    // who cannot tell the green from the red. Off, the face is the colour alone.
    bool m_bMarkSymbols = false;
    // The circle, in device pixels of the button.
    int m_nCentreX = 0;
    int m_nCentreY = 0;
    int m_nRadius = 0;

    // Called by the owner once the button has its final size: fixes the circle and makes the
    // button round for drawing and clicks.
    void PreSubclassWindow();

    // A one-pixel circle outline, each pixel blended from topLeft to bottomRight by its
    // direction from the centre. Nothing for a negative radius.
    static void DrawShadedRing(QPainter& painter, int x, int y, int radius, const QColor& topLeft,
                               const QColor& bottomRight);

    void DrawItem(QPainter& painter, bool pressed);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};
