#include "FeedbackBar.h"

#include "results/BlockStatistics.h"

#include <QPainter>

CFeedbackBar::CFeedbackBar(const QColor& colour, double factor, QWidget* parent)
    : QFrame(parent), m_colour(colour), m_dFactor(factor) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

void CFeedbackBar::SetValue(double value) {
    m_dValue = value;
    update();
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
