#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

struct SChartBar {
    QString label;
    double value = 0.0;
    QString valueText;
};

// A bar chart as the feedback window draws its columns: sunken boxes in the button-face colour
// with a bar rising from the bottom, the label below and the value above.
struct SBarChart {
    QString title;
    QList<SChartBar> bars;
    double top = 100.0; // the value of a full box
    QColor colour;
    QString caption; // what a bar stands for, under the chart; none when empty

    // The size it has with every bar in a box of its own width, in points (1/72 inch).
    QSizeF Size() const;
    // The height it takes drawn this wide with boxes boxHeight high.
    double Height(double width, double boxHeight) const;
    // How many of its bars a chart this wide holds at their own width.
    int BarsWithin(double width) const;
};

// Accuracy in a dark teal, which does not read as the drill's red for a wrong answer; time in
// the feedback window's blue.
QColor AccuracyColour();
QColor TimeColour();

// Draws the chart to fill area's width: bars narrower than their own width where there are
// many, and only every so many labels and values where those would run into each other, the
// last always among them. The boxes take the height left by the texts. Texts are drawn as text.
void DrawBarChart(QPainter& painter, const QRectF& area, const SBarChart& chart);

// The chart as an inline SVG element laid out this many points wide (its own Size() with 0),
// and as a picture at scale pixels a point. The SVG has a viewBox, so that a page may scale it.
QString ChartSvg(const SBarChart& chart, double width = 0.0);
QImage ChartImage(const SBarChart& chart, double scale);
