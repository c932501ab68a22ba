/*
 * Records what a QPainter draws as SVG text. CCompactSvg is the device the painter opens, and its
 * engine keeps the painter's state from updateState and turns each shape into an element in
 * m_body. Lines are held back in m_path so that a run with the same stroke becomes one path; any
 * rectangle, text, change of stroke or the end of painting writes that path out first. Svg() wraps
 * the body in the outer element with size and title.
 */
#include "CompactSvg.h"

#include <QPaintEngine>
#include <QTextItem>

#include <cmath>

namespace {

// A coordinate to a tenth of a point, which no screen or printer tells apart.
QString Number(double value) {
    // Rounding first and then using 'g' leaves no trailing zeros: 12.34 gives "12.3" and 12.0
    // gives "12".
    return QString::number(std::round(value * 10.0) / 10.0, 'g', 8);
}

QString Colour(const QColor& colour) {
    return colour.name(QColor::HexRgb);
}

} // namespace

class CCompactSvgEngine : public QPaintEngine {
public:
    // With all features claimed, QPainter leaves the transform to the engine, so each draw method
    // maps its own coordinates.
    CCompactSvgEngine() : QPaintEngine(AllFeatures) {}

    const QString& Body() const { return m_body; }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override {
        // Lines still waiting in m_path join the body here, so Svg() is to be read after the
        // painter has ended.
        EndPath();
        return true;
    }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override {
        // Only the changed parts are copied and the members keep the rest. A new pen does not end
        // the path by itself: drawLines compares the stroke it leads to.
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyPen)
            m_pen = state.pen();
        if (dirty & DirtyBrush)
            m_brush = state.brush();
        if (dirty & DirtyFont)
            m_font = state.font();
        if (dirty & DirtyTransform)
            m_transform = state.transform();
    }

    void drawRects(const QRectF* rects, int count) override {
        // SVG paints in document order, so lines drawn earlier have to be written before a
        // rectangle that may cover them.
        EndPath();
        for (int i = 0; i < count; ++i) {
            const QRectF r = m_transform.mapRect(rects[i]);
            m_body += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"%5/>\n")
                          .arg(Number(r.x()), Number(r.y()), Number(r.width()), Number(r.height()),
                               Paint());
        }
    }

    // Lines drawn one after the other with one pen are one path: a chart's frames are most of
    // its shapes.
    void drawLines(const QLineF* lines, int count) override {
        const QString stroke = Stroke();
        if (stroke != m_pathStroke)
            EndPath();
        // Set only after EndPath, which writes the waiting lines with the stroke they were drawn
        // in.
        m_pathStroke = stroke;
        for (int i = 0; i < count; ++i) {
            const QLineF line = m_transform.map(lines[i]);
            const QString x1 = Number(line.x1());
            const QString y1 = Number(line.y1());
            const QString x2 = Number(line.x2());
            const QString y2 = Number(line.y2());
            m_path += u'M' + x1 + u' ' + y1;
            // The rounded texts are compared, so a line from (10, 20) to (50, 20.04) becomes "M10
            // 20H50".
            if (y1 == y2)
                m_path += u'H' + x2;
            else if (x1 == x2)
                m_path += u'V' + y2;
            else
                m_path += u'L' + x2 + u' ' + y2;
        }
    }

    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        EndPath();
        const QPointF p = m_transform.map(at);
        // pixelSize() is -1 for a font set in points, and at this device's 72 dots an inch a point
        // is a pixel. A size of 10 under a vertical scale of 0.8 is written as 8.
        const double pixels = m_font.pixelSize() > 0 ? m_font.pixelSize() : m_font.pointSizeF();
        m_body += QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"%3\"%4%5>%6</text>\n")
                      .arg(Number(p.x()), Number(p.y()), Number(pixels * m_transform.m22()),
                           m_font.bold() ? QStringLiteral(" font-weight=\"bold\"") : QString(),
                           // Black is a text's fill unless told otherwise.
                           m_pen.color() == Qt::black
                               ? QString()
                               : QStringLiteral(" fill=\"%1\"").arg(Colour(m_pen.color())),
                           item.text().toHtmlEscaped());
    }

    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    // Pure virtual in QPaintEngine, so it has to be defined even to draw nothing.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

private:
    void EndPath() {
        if (m_path.isEmpty())
            return;
        // Its lines enclose no area: the path needs no fill="none".
        m_body += QStringLiteral("<path d=\"%1\"%2/>\n").arg(m_path, m_pathStroke);
        m_path.clear();
    }

    QString Stroke() const {
        // Only drawLines gets here without a pen, since Paint tests for that first.
        if (m_pen.style() == Qt::NoPen)
            return QStringLiteral(" stroke=\"none\"");
        const QString width = Number(m_pen.widthF() * m_transform.m11());
        // A width of 1 is a stroke's own.
        return QStringLiteral(" stroke=\"%1\"%2")
            .arg(Colour(m_pen.color()), width == QLatin1String("1")
                                            ? QString()
                                            : QStringLiteral(" stroke-width=\"%1\"").arg(width));
    }

    QString Paint() const {
        // SVG fills a shape with black when told nothing, hence the explicit "none". A stroke left
        // out already means no outline.
        const QString fill = m_brush.style() == Qt::NoBrush
                                 ? QStringLiteral(" fill=\"none\"")
                                 : QStringLiteral(" fill=\"%1\"").arg(Colour(m_brush.color()));
        return m_pen.style() == Qt::NoPen ? fill : fill + Stroke();
    }

    QString m_body;
    QString m_path; // the lines drawn since the last other shape, all with m_pathStroke
    QString m_pathStroke;
    QPen m_pen;
    QBrush m_brush;
    QFont m_font;
    QTransform m_transform;
};

CCompactSvg::CCompactSvg(const QSizeF& size, const QString& title)
    : m_size(size), m_title(title), m_engine(std::make_unique<CCompactSvgEngine>()) {}

// Defined here because the header only declares CCompactSvgEngine, and unique_ptr needs the full
// type to delete it.
CCompactSvg::~CCompactSvg() = default;

QPaintEngine* CCompactSvg::paintEngine() const {
    return m_engine.get();
}

int CCompactSvg::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return qCeil(m_size.width());
    case PdmHeight:
        return qCeil(m_size.height());
    case PdmWidthMM:
        // 72 points are 25.4 mm: a width of 595 gives 209.9, rounded to 210.
        return qRound(m_size.width() * 25.4 / 72.0);
    case PdmHeightMM:
        return qRound(m_size.height() * 25.4 / 72.0);
    case PdmNumColors:
        return 0xffffff;
    case PdmDepth:
        return 32;
    // Keeps one unit equal to one point, as the "pt" size in Svg() and the font sizes of
    // drawTextItem assume.
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 72;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return qRound(devicePixelRatioFScale());
    }
    return 0;
}

QString CCompactSvg::Svg() const {
    const QString width = Number(m_size.width());
    const QString height = Number(m_size.height());
    // The viewBox repeats the size without a unit, so body coordinates are points. One arg call
    // fills all the places, which keeps a "%1" in the title or body as it is.
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1pt\" height=\"%2pt\" "
               "viewBox=\"0 0 %1 %2\" font-family=\"Liberation Sans, Arial, "
               "sans-serif\">\n<title>%3</title>\n%4</svg>")
        .arg(width, height, m_title.toHtmlEscaped(), m_engine->Body());
}
