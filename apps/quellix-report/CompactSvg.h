#pragma once

#include <QPaintDevice>
#include <QSizeF>
#include <QString>

#include <memory>

class CCompactSvgEngine;

// A paint device that keeps what is painted on it as a small SVG element: filled rectangles,
// lines and text in one line each, as a page of hundreds of charts needs. Paths, polygons and
// pictures are left out, since charts draw none. Coordinates are points, as in the PDF.
class CCompactSvg : public QPaintDevice {
public:
    CCompactSvg(const QSizeF& size, const QString& title);
    ~CCompactSvg() override;

    // The <svg> element with everything painted so far.
    QString Svg() const;
    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSizeF m_size;
    QString m_title;
    std::unique_ptr<CCompactSvgEngine> m_engine;
};
