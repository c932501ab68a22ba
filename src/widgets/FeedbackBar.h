#pragma once

#include <QColor>
#include <QFrame>

// One column of a feedback chart: a sunken box in the button-face colour with a bar rising from
// its bottom edge.
class CFeedbackBar : public QFrame {
    Q_OBJECT

public:
    CFeedbackBar(const QColor& colour, double factor, QWidget* parent = nullptr);

    void SetValue(double value);

    // The bar's height in pixels inside the box.
    int BarPixels() const;

    // Pixel height of a bar in a box h pixels high: value·factor·h truncated, at most h.
    static int BarHeight(double value, double factor, int h);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
    double m_dFactor;
    double m_dValue = 0.0;
};
