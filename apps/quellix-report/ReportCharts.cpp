/*
 * Measures bar charts and draws them with QPainter. Layout settles from the width and the texts
 * how wide the bars are, which texts are shown and how many lines the labels take. Both the height
 * calculation and DrawBarChart start from it, so a chart drawn at the width it was measured for
 * gets the same arrangement. ChartSvg and ChartImage choose a size and a paint device, then share
 * that one drawing function. Measures are in points throughout, and only the painter's scale turns
 * them into pixels.
 */
#include "ReportCharts.h"

#include "CompactSvg.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kBoxWidth = 40.0;
constexpr double kBoxGap = 8.0;
constexpr double kBoxHeight = 80.0;
constexpr double kMargin = 2.0;
constexpr double kMinWidth = 160.0;
constexpr double kLabelGap = 2.0;
// Lines a label may wrap to below its box.
constexpr int kLabelLines = 3;

// In pixels, which are points in the PDF and the SVG: the same size on every device.
QFont ChartFont(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont TitleFont() {
    return ChartFont(8, true);
}

QFont TextFont() {
    return ChartFont(7);
}

QFont CaptionFont() {
    return ChartFont(6);
}

double LineHeight(const QFont& font) {
    // Rounded up to whole points, so that a row is never lower than the line it holds.
    return std::ceil(QFontMetricsF(font).lineSpacing());
}

double WidestWord(const QStringList& texts) {
    const QFontMetricsF metrics(TextFont());
    double widest = 0.0;
    for (const QString& text : texts) {
        for (const QString& word : text.split(u' '))
            widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    return widest;
}

QStringList Labels(const SBarChart& chart) {
    QStringList labels;
    for (const SChartBar& bar : chart.bars)
        labels << bar.label;
    return labels;
}

// A bar's own width: a box, or its labels' longest word so that words wrap whole.
double OwnSlot(double widestWord) {
    // A longest word of 30 points gives max(40, 32) + 8 = 48; one of 50 gives 52 + 8 = 60.
    return std::max(kBoxWidth, widestWord + 2.0) + kBoxGap;
}

double OwnSlot(const SBarChart& chart) {
    return OwnSlot(WidestWord(Labels(chart)));
}

// Where the bars go in a chart of a given width.
struct SChartLayout {
    double slot = 0.0; // a bar's share of the width
    double box = 0.0;
    int labelEvery = 1; // a label under every so many bars, counted back from the last
    int valueEvery = 1;
    bool wrapLabels = true;
    int labelLines = 1;
};

// Every so many bars of slot width, so that texts this wide keep apart.
int Every(double textWidth, double slot) {
    // Texts 30 wide over slots of 10 need (30 + 2) / 10, rounded up to 4, so every fourth bar has
    // one. The result is at least 1 because Shown divides by it.
    return std::max(1, static_cast<int>(std::ceil((textWidth + kLabelGap) / slot)));
}

SChartLayout Layout(const SBarChart& chart, double width) {
    SChartLayout layout;
    // Counted as one bar when there are none, so that the width is not divided by zero.
    const qsizetype count = std::max<qsizetype>(chart.bars.size(), 1);
    const double widestWord = WidestWord(Labels(chart));
    // Bars have their own width where all fit, and otherwise share the width evenly.
    layout.slot = std::min(OwnSlot(widestWord), (width - 2 * kMargin) / double(count));
    // Box and gap shrink together at 40 to 8: a slot of 24 has a box of 20. A slot made wider by a
    // long word still has a box of 40.
    layout.box = std::min(kBoxWidth, layout.slot * kBoxWidth / (kBoxWidth + kBoxGap));
    const QFontMetricsF metrics(TextFont());
    double widestLabel = 0.0;
    double widestValue = 0.0;
    for (const SChartBar& bar : chart.bars) {
        widestLabel = std::max(widestLabel, metrics.horizontalAdvance(bar.label));
        widestValue = std::max(widestValue, metrics.horizontalAdvance(bar.valueText));
    }
    layout.valueEvery = Every(widestValue, layout.slot);
    // Labels wrap only where the longest word fits its slot whole. Otherwise each is drawn on one
    // line, under some of the bars, and labelLines stays 1.
    layout.wrapLabels = widestWord + kLabelGap <= layout.slot;
    if (!layout.wrapLabels) {
        layout.labelEvery = Every(widestLabel, layout.slot);
        return layout;
    }
    for (const SChartBar& bar : chart.bars) {
        // The height of 1000 is only room to wrap in; what counts is the height the text uses.
        const QRectF used = metrics.boundingRect(QRectF(0, 0, layout.slot, 1000),
                                                 Qt::TextWordWrap | Qt::AlignHCenter, bar.label);
        const int lines = static_cast<int>(std::lround(used.height() / metrics.lineSpacing()));
        // With the count so far as the lower bound, this keeps the largest number of lines seen,
        // up to kLabelLines.
        layout.labelLines = std::clamp(lines, layout.labelLines, kLabelLines);
    }
    return layout;
}

double TitleHeight() {
    return LineHeight(TitleFont()) + 1.0;
}

double ValueHeight() {
    return LineHeight(TextFont());
}

double LabelsHeight(const SChartLayout& layout) {
    return kLabelGap + layout.labelLines * LineHeight(TextFont());
}

double CaptionHeight(const SBarChart& chart) {
    return chart.caption.isEmpty() ? 0.0 : LineHeight(CaptionFont()) + 1.0;
}

double ChartHeight(const SBarChart& chart, const SChartLayout& layout, double boxHeight) {
    // The rows from top to bottom are title, values, boxes, labels and caption. DrawBarChart
    // stacks them with the same heights, so a change to a row has to be made in both.
    return 2 * kMargin + TitleHeight() + ValueHeight() + boxHeight + LabelsHeight(layout) +
           CaptionHeight(chart);
}

bool Shown(qsizetype bar, qsizetype count, int every) {
    // Of 7 bars with every at 3, bars 6, 3 and 0 are shown.
    return (count - 1 - bar) % every == 0;
}

// One line of text centred on x, moved in where it would stick out of the chart, and left out
// where it would run into the text to its right, which begins at limit; the left end of what is
// drawn, or limit.
double DrawCentred(QPainter& painter, double x, double top, double width, double limit,
                   const QString& text) {
    const double textWidth = QFontMetricsF(painter.font()).horizontalAdvance(text);
    const double left = std::clamp(x - textWidth / 2, kMargin, width - kMargin - textWidth);
    // A text left out hands limit back unchanged, so the next one to the left is held against the
    // text last drawn.
    if (left + textWidth + kLabelGap > limit)
        return limit;
    painter.drawText(QRectF(left, top, textWidth + 1.0, ValueHeight()),
                     Qt::AlignLeft | Qt::AlignTop, text);
    return left;
}

void DrawBox(QPainter& painter, const QRectF& box, double share, const QColor& colour) {
    // The sunken frame: dark above and left, light below and right.
    const double line = std::min(1.0, box.width() / 8);
    painter.fillRect(box, QColor(240, 240, 240));
    painter.setPen(QPen(QColor(160, 160, 160), line));
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(QPen(Qt::white, line));
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
    // The share is of the height inside the frame: half of a box 80 high is (80 - 2) * 0.5 = 39.
    const double height = (box.height() - 2 * line) * share;
    painter.fillRect(
        QRectF(box.left() + line, box.bottom() - line - height, box.width() - 2 * line, height),
        colour);
}

} // namespace

QColor AccuracyColour() {
    return QColor(0, 118, 112);
}

QColor TimeColour() {
    return QColor(0, 0, 255);
}

int SBarChart::BarsWithin(double width) const {
    // At least one bar even where none fits, as SplitChart steps by this number and would not
    // advance with 0. A width of 200 and slots of 48 give 196 / 48, so 4 bars.
    return std::max(1, static_cast<int>((width - 2 * kMargin) / OwnSlot(*this)));
}

double SBarChart::Height(double width, double boxHeight) const {
    return ChartHeight(*this, Layout(*this, width), boxHeight);
}

QSizeF SBarChart::Size() const {
    // Three bars of 48 come to 148 with the margins and are widened to 160.
    const double width = std::max(
        double(std::max<qsizetype>(bars.size(), 1)) * OwnSlot(*this) + 2 * kMargin, kMinWidth);
    return {width, Height(width, kBoxHeight)};
}

void DrawBarChart(QPainter& painter, const QRectF& area, const SBarChart& chart) {
    const double width = area.width();
    const SChartLayout layout = Layout(chart, width);
    // With boxes of height 0, ChartHeight is what the texts need, and the boxes get the rest. They
    // keep at least 4 points, even if the chart then runs past the bottom of area.
    const double boxHeight = std::max(area.height() - ChartHeight(chart, layout, 0.0), 4.0);
    painter.save();
    painter.translate(area.topLeft());
    painter.setPen(Qt::black);
    painter.setFont(TitleFont());
    const QRectF titleArea(kMargin, kMargin, width - 2 * kMargin, TitleHeight());
    painter.drawText(
        titleArea, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(painter.font()).elidedText(chart.title, Qt::ElideRight, titleArea.width()));
    painter.setFont(TextFont());
    const double boxTop = titleArea.bottom() + ValueHeight();
    const qsizetype count = chart.bars.size();
    const double labelTop = boxTop + boxHeight + kLabelGap;
    for (qsizetype i = 0; i < count; ++i) {
        const SChartBar& bar = chart.bars.at(i);
        const double centre = kMargin + (i + 0.5) * layout.slot;
        // A value above top fills the box and no more. Where top is 0, as when every median is 0,
        // the boxes stay empty.
        const double share = chart.top > 0 ? std::clamp(bar.value / chart.top, 0.0, 1.0) : 0.0;
        DrawBox(painter, QRectF(centre - layout.box / 2, boxTop, layout.box, boxHeight), share,
                chart.colour);
    }
    // DrawBox leaves its white pen set, in which the texts would not show.
    painter.setPen(Qt::black);
    // From the last bar back, so that the last bar's texts are always there.
    double valueLimit = width;
    // Values and labels thin out separately, so each row has its own limit, starting at the
    // chart's right edge.
    double labelLimit = width;
    for (qsizetype i = count - 1; i >= 0; --i) {
        const SChartBar& bar = chart.bars.at(i);
        const double left = kMargin + i * layout.slot;
        const double centre = left + layout.slot / 2;
        if (Shown(i, count, layout.valueEvery))
            valueLimit = DrawCentred(painter, centre, boxTop - ValueHeight(), width, valueLimit,
                                     bar.valueText);
        // Wrapped labels keep to their own slots, so every bar has one and no limit is needed.
        if (layout.wrapLabels)
            painter.drawText(QRectF(left, labelTop, layout.slot, LabelsHeight(layout)),
                             Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, bar.label);
        else if (Shown(i, count, layout.labelEvery))
            labelLimit = DrawCentred(painter, centre, labelTop, width, labelLimit, bar.label);
    }
    // CaptionHeight reserves a single line, so a long caption is cut with an ellipsis rather than
    // wrapped.
    if (!chart.caption.isEmpty()) {
        painter.setFont(CaptionFont());
        painter.setPen(QColor(64, 64, 64));
        const QRectF captionArea(kMargin, boxTop + boxHeight + LabelsHeight(layout),
                                 width - 2 * kMargin, CaptionHeight(chart));
        painter.drawText(captionArea, Qt::AlignLeft | Qt::AlignBottom,
                         QFontMetricsF(painter.font())
                             .elidedText(chart.caption, Qt::ElideRight, captionArea.width()));
    }
    painter.restore();
}

QString ChartSvg(const SBarChart& chart, double width) {
    const double chartWidth = width > 0 ? width : chart.Size().width();
    // Measured at the width used, since narrower slots may need more label lines. DrawBarChart
    // takes the same text heights off again, which leaves the boxes at 80.
    const QSizeF size(chartWidth, chart.Height(chartWidth, kBoxHeight));
    CCompactSvg svg(size, chart.title);
    {
        // The painter lives in a block of its own so that it has ended, and the drawing is
        // complete, before the SVG is read.
        QPainter painter(&svg);
        DrawBarChart(painter, QRectF(QPointF(), size), chart);
    }
    return svg.Svg();
}

QImage ChartImage(const SBarChart& chart, double scale) {
    QImage image((chart.Size() * scale).toSize(), QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, and the chart does not paint its background.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    DrawBarChart(painter, QRectF(QPointF(), chart.Size()), chart);
    return image;
}
