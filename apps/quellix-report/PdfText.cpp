/*
 * Sets the report's running text onto pages. WrapLines breaks a text into lines, and for each
 * piece the drawing functions ask CPdfPages for room through Place, which answers with the top to
 * draw at. A paragraph asks line by line, a heading for all its lines at once. Text is drawn at
 * that top plus the font's ascent, since drawText at a point takes the baseline.
 */
#include "PdfText.h"

#include "PdfPages.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>

namespace {

struct SHeadingStyle {
    int points;
    double spaceAbove;
    bool rule;
};

constexpr SHeadingStyle kHeadingStyles[] = {
    {20, 0.0, false},
    {15, 14.0, true},
    {12, 10.0, false},
};

constexpr double kBulletIndent = 14.0;
constexpr double kSpaceBelowHeading = 4.0;

} // namespace

QFont PdfFont(int points, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(points);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QStringList WrapLines(const QString& text, const QFont& font, double width) {
    if (text.contains(u'\n')) {
        QStringList lines;
        for (const QString& part : text.split(u'\n'))
            lines << WrapLines(part, font, width);
        return lines;
    }
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // A line's range takes in the space it was broken at; left on, it would count in the
        // line's measured width.
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

void DrawParagraph(CPdfPages& pages, const QString& text, const QFont& font, double indent,
                   double keep) {
    const QFontMetricsF metrics(font);
    QPainter& painter = pages.Painter();
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QStringList lines = WrapLines(text, font, pages.Width() - indent);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Only the first line passes keep on; the later ones ask for no more than their own
        // height.
        const double top = pages.Place(metrics.lineSpacing(), i == 0 ? keep : 0.0);
        painter.drawText(QPointF(indent, top + metrics.ascent()), lines.at(i));
    }
}

void DrawBulleted(CPdfPages& pages, const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    // Zero height takes no room, so the paragraph's first line gets the same top as the bullet,
    // and the line's height as keep holds both on one page.
    const double top = pages.Place(0.0, metrics.lineSpacing());
    pages.Painter().setFont(font);
    pages.Painter().drawText(QPointF(kBulletIndent / 3, top + metrics.ascent()),
                             QStringLiteral("•"));
    DrawParagraph(pages, text, font, kBulletIndent);
}

void DrawHeading(CPdfPages& pages, const QString& text, int level, double keep) {
    // Levels out of range take the nearest style: 0 becomes 1, and 5 becomes 3.
    const SHeadingStyle& style = kHeadingStyles[std::clamp(level, 1, 3) - 1];
    const QFont font = PdfFont(style.points, true);
    const QFontMetricsF metrics(font);
    const QStringList lines = WrapLines(text, font, pages.Width());
    const double height = lines.size() * metrics.lineSpacing() + kSpaceBelowHeading;
    if (!pages.AtTop())
        pages.Skip(style.spaceAbove);
    double top = pages.Place(height, keep);
    QPainter& painter = pages.Painter();
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (const QString& line : lines) {
        painter.drawText(QPointF(0.0, top + metrics.ascent()), line);
        top += metrics.lineSpacing();
    }
    // The loop has left top at the bottom of the last line, so the rule lies 1 point into the 4
    // reserved below the heading.
    if (style.rule) {
        painter.setPen(QPen(QColor(136, 136, 136), 0.75));
        painter.drawLine(QPointF(0.0, top + 1.0), QPointF(pages.Width(), top + 1.0));
    }
}
