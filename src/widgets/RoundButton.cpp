#include "RoundButton.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTopLeftDirection = 3.9269908169872414; // 5π/4 on screen

QColor RingColour(double direction, const QColor& topLeft, const QColor& bottomRight) {
    double g = kTopLeftDirection - direction;
    if (g < -kPi)
        g += 2 * kPi;
    if (g > kPi)
        g = 2 * kPi - g;
    const double w = (std::cos(g) + 1) * 0.5;
    const auto blend = [w](int a, int b) { return static_cast<int>(a * w + b * (1 - w)); };
    return QColor(blend(topLeft.red(), bottomRight.red()),
                  blend(topLeft.green(), bottomRight.green()),
                  blend(topLeft.blue(), bottomRight.blue()));
}

// Face colour by mark; an unknown mark leaves the face unpainted.
std::optional<QColor> FaceColour(int mark, const QPalette& palette) {
    switch (mark) {
    case kUnmarked:
        return palette.color(QPalette::Active, QPalette::Button);
    case kMarkedCorrect:
        return QColor(0, 255, 0);
    case kMarkedWrong:
        return QColor(255, 0, 0);
    default:
        return std::nullopt;
    }
}

// The pixels whose centres lie inside the ellipse inscribed in the rectangle. An empty or
// inverted rectangle gives no pixels.
QRegion EllipseRegion(const QRect& box) {
    QRegion region;
    if (box.width() <= 0 || box.height() <= 0)
        return region;
    const double a = box.width() / 2.0;
    const double b = box.height() / 2.0;
    const double cx = box.left() + a;
    const double cy = box.top() + b;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const double v = (y + 0.5 - cy) / b;
        const double half = a * std::sqrt(std::max(0.0, 1 - v * v));
        const int left = static_cast<int>(std::ceil(cx - half - 0.5));
        const int right = static_cast<int>(std::floor(cx + half - 0.5));
        if (left <= right)
            region += QRect(left, y, right - left + 1, 1);
    }
    return region;
}

// The logical pixels that cover a region given in device pixels: on a scaled screen the window's
// round shape must not cut into the rings.
QRegion CoveringRegion(const QRegion& device, qreal ratio) {
    QRegion logical;
    for (const QRect& r : device) {
        const QPoint topLeft(static_cast<int>(std::floor(r.left() / ratio)),
                             static_cast<int>(std::floor(r.top() / ratio)));
        const QPoint end(static_cast<int>(std::ceil((r.right() + 1) / ratio)),
                         static_cast<int>(std::ceil((r.bottom() + 1) / ratio)));
        logical += QRect(topLeft, end - QPoint(1, 1));
    }
    return logical;
}

// A mark's symbol in a box of side 1 around the origin, as strokes of a pen.
QPainterPath MarkSymbol(int mark) {
    QPainterPath path;
    if (mark == kMarkedCorrect) {
        path.moveTo(-0.45, 0.0);
        path.lineTo(-0.12, 0.35);
        path.lineTo(0.45, -0.35);
    } else if (mark == kMarkedWrong) {
        path.moveTo(-0.35, -0.35);
        path.lineTo(0.35, 0.35);
        path.moveTo(0.35, -0.35);
        path.lineTo(-0.35, 0.35);
    }
    return path;
}

// The symbol of a marked face, in device pixels: black, which stands out on the green and on the
// red alike, below the label and sized by the circle, so it grows with the button and the
// screen's scale.
void DrawMarkSymbol(QPainter& painter, int mark, int cx, int cy, int radius) {
    const QPainterPath symbol = MarkSymbol(mark);
    if (symbol.isEmpty() || radius <= 0)
        return;
    const double side = radius * 0.42;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(cx, cy + radius * 0.55);
    painter.scale(side, side);
    QPen pen(Qt::black, std::max(2.0, radius / 9.0) / side, Qt::SolidLine, Qt::RoundCap,
             Qt::RoundJoin);
    painter.strokePath(symbol, pen);
    painter.restore();
}

} // namespace

CRoundButton::CRoundButton(QWidget* parent) : QPushButton(parent) {}

// The circle is in device pixels, so that its rings are drawn pixel for pixel on a scaled screen
// too; at a scale of 1 they are the widget's own pixels.
void CRoundButton::PreSubclassWindow() {
    const qreal ratio = devicePixelRatioF();
    const int d = static_cast<int>(std::min(width(), height()) * ratio);
    m_nCentreX = d / 2;
    m_nCentreY = d / 2;
    m_nRadius = d / 2 - 1;
    setMask(CoveringRegion(EllipseRegion(QRect(0, 0, d, d)), ratio));
    update();
}

void CRoundButton::DrawShadedRing(QPainter& painter, int x, int y, int radius,
                                  const QColor& topLeft, const QColor& bottomRight) {
    if (radius < 0)
        return;
    int px = radius;
    int py = 0;
    int e = (5 - 4 * radius) / 4;
    do {
        const double t = std::atan2(px, py);
        const std::array<std::pair<QPoint, double>, 8> points{{
            {{x + py, y + px}, t},
            {{x - py, y + px}, kPi - t},
            {{x + py, y - px}, -t},
            {{x - py, y - px}, t - kPi},
            {{x + px, y + py}, kPi / 2 - t},
            {{x - px, y + py}, kPi / 2 + t},
            {{x + px, y - py}, t - kPi / 2},
            {{x - px, y - py}, -kPi / 2 - t},
        }};
        for (const auto& [point, direction] : points) {
            painter.setPen(RingColour(direction, topLeft, bottomRight));
            painter.drawPoint(point);
        }
        ++py;
        if (e < 0) {
            e += 2 * py + 1;
        } else {
            --px;
            e += 2 * (py - px) + 1;
        }
    } while (py <= px);
}

void CRoundButton::DrawItem(QPainter& painter, bool pressed) {
    // The active colours in every state: a disabled button (during the marking pause) looks like
    // an enabled one.
    const QPalette& pal = palette();
    const QColor darkShadow = pal.color(QPalette::Active, QPalette::Shadow);
    const QColor highlight = pal.color(QPalette::Active, QPalette::Light);
    const QColor light = pal.color(QPalette::Active, QPalette::Midlight);
    const QColor shadow = pal.color(QPalette::Active, QPalette::Dark);
    const int cx = m_nCentreX;
    const int cy = m_nCentreY;
    const int r = m_nRadius;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Face and rings in device pixels.
    const qreal ratio = painter.device()->devicePixelRatioF();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    if (const auto face = FaceColour(m_nMark, pal)) {
        const QPoint topLeft(cx - r + 4, cy - r + 4);
        const QPoint bottomRight(cx + r - 2, cy + r - 2); // exclusive
        painter.setClipRegion(EllipseRegion(QRect(topLeft, bottomRight - QPoint(1, 1))));
        painter.fillRect(QRect(QPoint(0, 0), size() * std::ceil(ratio)), *face);
        painter.setClipping(false);
        if (m_bMarkSymbols)
            DrawMarkSymbol(painter, m_nMark, cx, cy, r);
    }

    if (pressed) {
        DrawShadedRing(painter, cx, cy, r - 1, darkShadow, highlight);
        DrawShadedRing(painter, cx, cy, r - 2, shadow, light);
    } else {
        DrawShadedRing(painter, cx, cy, r - 1, highlight, darkShadow);
        DrawShadedRing(painter, cx, cy, r - 2, light, shadow);
    }

    // Only the keyboard gives a button the focus: a dotted circle inside the rings shows it.
    if (hasFocus()) {
        QPen dots(pal.color(QPalette::Active, QPalette::ButtonText), 1, Qt::DotLine);
        painter.setPen(dots);
        painter.setBrush(Qt::NoBrush);
        const int focusRadius = r - 5;
        painter.drawEllipse(QPoint(cx, cy), focusRadius, focusRadius);
    }

    if (!text().isEmpty()) {
        painter.resetTransform();
        painter.setPen(pal.color(QPalette::Active, QPalette::ButtonText));
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic,
                         text());
    }
    painter.restore();
}

void CRoundButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawItem(painter, isDown());
}

// Clicks outside the circle are not the button's, also when they reach it directly.
bool CRoundButton::hitButton(const QPoint& pos) const {
    const QRegion region = mask();
    return region.isEmpty() ? QPushButton::hitButton(pos) : region.contains(pos);
}
