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

    // The size it is drawn at in the page's points (1/72 inch).
    QSizeF Size() const;
    // How many of its bars a chart this wide holds.
    int BarsWithin(double width) const;
};

// The feedback window's colours: accuracy in red, time in blue.
QColor AccuracyColour();
QColor TimeColour();

void DrawBarChart(QPainter& painter, const QRectF& area, const SBarChart& chart);

// The chart as an inline SVG element, and as a picture at scale pixels a point.
QString ChartSvg(const SBarChart& chart);
QImage ChartImage(const SBarChart& chart, double scale);
