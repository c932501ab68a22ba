/*
 * Paints a button as underlined text in the palette's link colour. The constructor puts the
 * underline into the widget's own font, so sizeHint measures the same font that paintEvent draws
 * with. Clicks and the pressed state come from QAbstractButton.
 */
#include "LinkButton.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

constexpr int kMargin = 2; // room for the focus frame around the text

} // namespace

CLinkButton::CLinkButton(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
}

QSize CLinkButton::sizeHint() const {
    return fontMetrics().size(Qt::TextSingleLine, text()) + QSize(2 * kMargin, 2 * kMargin);
}

void CLinkButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(isDown() ? QPalette::LinkVisited : QPalette::Link));
    // Takes off the margin that sizeHint added, so the text does not touch the focus frame.
    const QRect textRect = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
