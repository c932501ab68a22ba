/*
 * Draws a bar chart with QPainter and offers the same drawing as inline SVG or as an image. The
 * layout is made once, in the chart's own units, and DrawBarChart scales it to the area it is
 * given. Size and BarsWithin use the same column width as the drawing, so a measured chart and a
 * drawn one agree. Column width depends on the labels, so a change of label can change the size of
 * the whole chart.
 */
#include "ReportCharts.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>

namespace {

// From top to bottom a chart stacks margin, title, values, boxes, labels and margin: 4 + 16 + 12 +
// 80 + 30 + 4 = 146. Size and DrawBarChart both build on these numbers and have to change
// together.
constexpr double kBoxWidth = 40.0;
constexpr double kBoxGap = 8.0;
constexpr double kBoxHeight = 80.0;
constexpr double kTitleHeight = 16.0;
constexpr double kValueHeight = 12.0;
constexpr double kLabelHeight = 30.0;
constexpr double kMargin = 4.0;

QFont ChartFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(7.0);
    return font;
}

// A column as wide as its labels' longest word, so that words wrap whole.
double SlotWidth(const SBarChart& chart) {
    const QFontMetricsF metrics(ChartFont());
    // Short labels never make a column narrower than its box.
    double widest = kBoxWidth;
    for (const SChartBar& bar : chart.bars) {
        for (const QString& word : bar.label.split(u' '))
            widest = std::max(widest, metrics.horizontalAdvance(word) + 2.0);
    }
    return widest;
}

} // namespace

QColor AccuracyColour() {
    return QColor(255, 0, 0);
}

QColor TimeColour() {
    return QColor(0, 0, 255);
}

// With 40-wide slots a column takes 48, so a width of 500 holds (500 - 8) / 48, cut to 10. The
// result is at least 1, even where no column fits.
int SBarChart::BarsWithin(double width) const {
    return std::max(1, static_cast<int>((width - 2 * kMargin) / (SlotWidth(*this) + kBoxGap)));
}

QSizeF SBarChart::Size() const {
    // A chart without bars is measured as if it had one. Three narrow columns come to 3 * 48 + 8 =
    // 152 and are then raised to the least width, 160.
    const double width =
        std::max<qsizetype>(bars.size(), 1) * (SlotWidth(*this) + kBoxGap) + 2 * kMargin;
    return {std::max(width, 160.0),
            kTitleHeight + kValueHeight + kBoxHeight + kLabelHeight + 2 * kMargin};
}

// Width and height are scaled separately, so an area of other proportions than Size() stretches
// the text too. The painter's font, pen and transform are put back at the end.
void DrawBarChart(QPainter& painter, const QRectF& area, const SBarChart& chart) {
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(area.width() / chart.Size().width(), area.height() / chart.Size().height());
    QFont font = ChartFont();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(kMargin, kMargin, chart.Size().width(), kTitleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, chart.title);
    painter.setFont(ChartFont());
    const double slot = SlotWidth(chart);
    double x = kMargin;
    const double boxTop = kMargin + kTitleHeight + kValueHeight;
    for (const SChartBar& bar : chart.bars) {
        // The box sits in the middle of its slot: a slot of 60 leaves 10 on either side.
        const QRectF box(x + (slot - kBoxWidth) / 2, boxTop, kBoxWidth, kBoxHeight);
        // The sunken frame: dark above and left, light below and right.
        painter.fillRect(box, QColor(240, 240, 240));
        painter.setPen(QPen(QColor(160, 160, 160), 1.0));
        painter.drawLine(box.topLeft(), box.topRight());
        painter.drawLine(box.topLeft(), box.bottomLeft());
        painter.setPen(QPen(Qt::white, 1.0));
        painter.drawLine(box.bottomLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomRight());
        // A top of zero would divide by zero and gives an empty box instead; values beyond the top
        // stop at a full box. With top 100, a value of 75 rises 0.75 * 78 = 58.5.
        const double share = chart.top > 0 ? std::clamp(bar.value / chart.top, 0.0, 1.0) : 0.0;
        const double height = (kBoxHeight - 2) * share;
        // Kept one unit inside the box so that the bar does not cover the frame.
        painter.fillRect(QRectF(box.left() + 1, box.bottom() - 1 - height, kBoxWidth - 2, height),
                         chart.colour);
        painter.setPen(Qt::black);
        // The text may use half the gap on each side, so neighbouring texts touch but do not
        // overlap.
        painter.drawText(
            QRectF(x - kBoxGap / 2, boxTop - kValueHeight, slot + kBoxGap, kValueHeight),
            Qt::AlignHCenter | Qt::AlignBottom, bar.valueText);
        painter.drawText(QRectF(x - kBoxGap / 2, box.bottom() + 2, slot + kBoxGap, kLabelHeight),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, bar.label);
        x += slot + kBoxGap;
    }
    painter.restore();
}

QString ChartSvg(const SBarChart& chart) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    const QSize size = chart.Size().toSize();
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(), size));
    // The generator writes its title into the markup as it is.
    generator.setTitle(chart.title.toHtmlEscaped());
    {
        // The painter has its own scope because the generator completes the markup when painting
        // ends; the buffer must not be read before that.
        QPainter painter(&generator);
        DrawBarChart(painter, QRectF(QPointF(), chart.Size()), chart);
    }
    QString svg = QString::fromUtf8(buffer.data());
    // Inline in the page: from the element on, without the XML prolog.
    return svg.mid(svg.indexOf(QStringLiteral("<svg")));
}

QImage ChartImage(const SBarChart& chart, double scale) {
    QImage image((chart.Size() * scale).toSize(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the ground is filled before anything is drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawBarChart(painter, QRectF(QPointF(), chart.Size() * scale), chart);
    return image;
}
