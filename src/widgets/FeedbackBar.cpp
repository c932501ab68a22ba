/*
 * Draws a bar whose height follows the stored value. SetValue only stores it and schedules a
 * repaint; paintEvent works out the height anew from the current box, so a resize needs no extra
 * step.
 */
#include "FeedbackBar.h"

#include <QPainter>

#include <cmath>

CFeedbackBar::CFeedbackBar(const QColor& colour, double factor, QWidget* parent)
    : QFrame(parent), m_colour(colour), m_dFactor(factor) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

void CFeedbackBar::SetValue(double value) {
    m_dValue = value;
    update();
}

int CFeedbackBar::BarHeight(double value, double factor, int h) {
    const double v = std::trunc(value * factor * h);
    if (!(v > 0)) // also a negative or undefined value: no bar
        return 0;
    // Compared as doubles, so a huge value never reaches the cast: 0.5 * 1.5 * 40 gives 30, 2 *
    // 1.5 * 40 is cut to 40.
    return v < h ? static_cast<int>(v) : h;
}

int CFeedbackBar::BarPixels() const {
    return BarHeight(m_dValue, m_dFactor, contentsRect().height());
}

void CFeedbackBar::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect client = contentsRect();
    painter.fillRect(client, palette().color(QPalette::Button));
    const int height = BarPixels();
    painter.fillRect(QRect(client.left(), client.bottom() + 1 - height, client.width(), height),
                     m_colour);
}
