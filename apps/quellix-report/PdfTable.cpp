/*
 * Lays out a table once and draws it over as many PDF pages as it needs. The constructor measures
 * the texts, lets Fit settle the font size and column widths, and then wraps each cell into lines
 * with Row; the order matters, since wrapping depends on both. Draw places the finished rows
 * through CPdfPages, repeats the header on each page it starts, and cuts a row only when it is
 * higher than a page has room for. Need and DrawLines share the paddings, so measured and drawn
 * widths agree.
 */
#include "PdfTable.h"

#include "PdfPages.h"
#include "PdfText.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr double kPadX = 3.0;
constexpr double kPadY = 2.0;
// Fit shrinks the font no further than this, even if the longest words still do not fit.
constexpr int kSmallestPoints = 5;
const QColor kRuleColour(170, 170, 170);
const QColor kHeaderFill(238, 238, 238);

// The width a column cannot do with less of, its longest word, and the width its longest text
// takes on one line.
struct SColumnNeeds {
    double least = 0.0;
    double most = 0.0;
};

// A number with its unit ("12 %", "+20 points") is read as one: it does not wrap. A cell's
// lines, broken by "\n", are measured each on its own.
void Need(SColumnNeeds& needs, const QFontMetricsF& metrics, const QString& text, bool whole) {
    for (const QString& line : text.split(u'\n')) {
        // A point to spare: the line breaker measures a shade wider than the metrics.
        const double most = metrics.horizontalAdvance(line) + 2 * kPadX + 1.0;
        needs.most = std::max(needs.most, most);
        // For such a column the least width is that of its longest line. Needs passes false for
        // headers, so a number column's header may still wrap between words.
        if (whole) {
            needs.least = std::max(needs.least, most);
            continue;
        }
        for (const QString& word : line.split(u' ', Qt::SkipEmptyParts))
            needs.least = std::max(needs.least, metrics.horizontalAdvance(word) + 2 * kPadX + 1.0);
    }
}

QList<SColumnNeeds> Needs(const SPdfTable& table, const QFont& font, const QFont& headerFont) {
    QList<SColumnNeeds> needs(table.columns.size());
    const QFontMetricsF headerMetrics(headerFont);
    for (qsizetype c = 0; c < table.columns.size(); ++c)
        Need(needs[c], headerMetrics, table.columns.at(c).header, false);
    const QFontMetricsF metrics(font);
    for (const QStringList& row : table.rows) {
        // Cells beyond the last column are ignored here, as they are in Row.
        for (qsizetype c = 0; c < std::min(row.size(), needs.size()); ++c)
            Need(needs[c], metrics, row.at(c), table.columns.at(c).number);
    }
    return needs;
}

// width picks the field to add up, least or most.
double Sum(const QList<SColumnNeeds>& needs, double SColumnNeeds::*width) {
    return std::accumulate(needs.cbegin(), needs.cend(), 0.0,
                           [width](double sum, const SColumnNeeds& n) { return sum + n.*width; });
}

} // namespace

CPdfTable::CPdfTable(const SPdfTable& table, double width, int points) : m_columns(table.columns) {
    m_font = PdfFont(points);
    m_headerFont = PdfFont(points, true);
    // May replace both fonts with smaller ones, so no cell is wrapped before it.
    Fit(table, width);
    QStringList header;
    for (const SPdfColumn& column : m_columns)
        header << column.header;
    m_header = Row(header, true);
    m_rows.reserve(table.rows.size());
    for (const QStringList& row : table.rows)
        m_rows << Row(row, false);
}

void CPdfTable::Fit(const SPdfTable& table, double width) {
    QList<SColumnNeeds> needs = Needs(table, m_font, m_headerFont);
    // Goes down one size at a time and measures again: a font of 7 that is too wide is tried at 6,
    // then at 5.
    for (int points = m_font.pixelSize() - 1;
         Sum(needs, &SColumnNeeds::least) > width && points >= kSmallestPoints; --points) {
        m_font = PdfFont(points);
        m_headerFont = PdfFont(points, true);
        needs = Needs(table, m_font, m_headerFont);
    }
    const double least = Sum(needs, &SColumnNeeds::least);
    const double most = Sum(needs, &SColumnNeeds::most);
    m_widths.clear();
    // There are three cases. If the longest texts fit, each column gets its most. If not even the
    // longest words fit, the least widths shrink in proportion: 200 needed in 150 gives 0.75 of
    // each. Otherwise each column starts from its least and shares the spare width below.
    for (const SColumnNeeds& need : needs)
        m_widths << (most <= width ? need.most : need.least * std::min(1.0, width / least));
    if (most <= width || least >= width)
        return;
    // What the longest words leave goes first to the columns that are to stay whole, then to
    // the others by how much more their longest texts want.
    double spare = width - least;
    // Say the width is 300 and three columns have a least of 50 each, which leaves 150 spare. A
    // whole column wanting 50 more takes it. Of the 100 left, two others wanting 100 and 300 more
    // get 25 and 75, so the widths are 100, 75 and 125.
    double wanted = 0.0;
    for (qsizetype c = 0; c < needs.size(); ++c) {
        const double more = needs.at(c).most - needs.at(c).least;
        if (!m_columns.at(c).whole) {
            wanted += more;
            continue;
        }
        const double given = std::min(spare, more);
        m_widths[c] += given;
        spare -= given;
    }
    // wanted is 0 when the columns that may wrap want nothing more; the test keeps that from
    // dividing by zero. No column is given more than its most, as all the wants together exceed
    // the spare width.
    for (qsizetype c = 0; c < needs.size() && wanted > 0; ++c) {
        if (!m_columns.at(c).whole)
            m_widths[c] += spare * (needs.at(c).most - needs.at(c).least) / wanted;
    }
}

CPdfTable::SRow CPdfTable::Row(const QStringList& cells, bool header) const {
    SRow row;
    row.header = header;
    // Runs over the columns, not the cells: a short row is filled up with empty cells, so
    // DrawLines can read one for each column.
    for (qsizetype c = 0; c < m_widths.size(); ++c) {
        const QString text = c < cells.size() ? cells.at(c) : QString();
        // The lower limit of 1 keeps the wrapping width positive when a column is narrower than
        // its padding.
        QStringList lines = WrapLines(text, header ? m_headerFont : m_font,
                                      std::max(m_widths.at(c) - 2 * kPadX, 1.0));
        // An empty cell still counts as one line, so that no row has a height of padding alone.
        if (lines.isEmpty())
            lines << QString();
        row.lines = std::max(row.lines, int(lines.size()));
        row.cells << lines;
    }
    return row;
}

double CPdfTable::Height(int lines) const {
    // The padding is added once above and once below, however many lines there are: 3 lines spaced
    // 9 apart take 31.
    return lines * QFontMetricsF(m_font).lineSpacing() + 2 * kPadY;
}

double CPdfTable::TextLeft(int column, const QString& line) const {
    return LineLeft(column, line, m_font);
}

double CPdfTable::LineLeft(int column, const QString& line, const QFont& font) const {
    const double left = std::accumulate(m_widths.cbegin(), m_widths.cbegin() + column, 0.0);
    // Numbers end at the right padding: a text 15 wide in a column of 40 starts 22 from the
    // column's left edge. The font is a parameter because the bold header measures differently.
    if (!m_columns.at(column).number)
        return left + kPadX;
    return left + m_widths.at(column) - kPadX - QFontMetricsF(font).horizontalAdvance(line);
}

double CPdfTable::LeadHeight() const {
    // Counts the first row in full, while Draw limits it to the room a page has.
    return Height(m_header.lines) + (m_rows.isEmpty() ? 0.0 : Height(m_rows.front().lines));
}

void CPdfTable::DrawLines(CPdfPages& pages, const SRow& row, int first, int last,
                          double top) const {
    QPainter& painter = pages.Painter();
    const QFont& font = row.header ? m_headerFont : m_font;
    const QFontMetricsF metrics(font);
    // first to last, with last left out, may be just a part of the row, and the box is only as
    // high as that part.
    const double height = Height(last - first);
    painter.setFont(font);
    double left = 0.0;
    for (qsizetype c = 0; c < m_widths.size(); ++c) {
        const QRectF cell(left, top, m_widths.at(c), height);
        // The fill goes first, then the rule and the text, so that it covers neither.
        if (row.header)
            painter.fillRect(cell, kHeaderFill);
        painter.setPen(QPen(kRuleColour, 0.5));
        painter.drawRect(cell);
        painter.setPen(Qt::black);
        const QStringList& lines = row.cells.at(c);
        for (int i = first; i < std::min(last, int(lines.size())); ++i) {
            const double x = LineLeft(int(c), lines.at(i), font);
            painter.drawText(
                QPointF(x, top + kPadY + (i - first) * metrics.lineSpacing() + metrics.ascent()),
                lines.at(i));
        }
        left += m_widths.at(c);
    }
}

double CPdfTable::DrawHeader(CPdfPages& pages, double keep) const {
    const double height = Height(m_header.lines);
    DrawLines(pages, m_header, 0, m_header.lines, pages.Place(height, keep));
    return height;
}

void CPdfTable::Draw(CPdfPages& pages) const {
    const double lineHeight = QFontMetricsF(m_font).lineSpacing();
    const double room = pages.PageHeight() - Height(m_header.lines);
    // Keeps the header from standing alone at the foot of a page. The limit lets a first row that
    // will be cut anyway ask for no more than a page holds.
    DrawHeader(pages, m_rows.isEmpty() ? 0.0 : std::min(Height(m_rows.front().lines), room));
    for (const SRow& row : m_rows) {
        const double height = Height(row.lines);
        if (height <= room) {
            // Checked before Place, which would break the page by itself but without repeating the
            // header.
            if (height > pages.Left()) {
                pages.NewPage();
                DrawHeader(pages, 0.0);
            }
            DrawLines(pages, row, 0, row.lines, pages.Place(height));
            continue;
        }
        // Higher than a page: as many of its lines as each page holds.
        for (int first = 0; first < row.lines;) {
            int fit = static_cast<int>(std::floor((pages.Left() - 2 * kPadY) / lineHeight));
            if (fit < 1) {
                pages.NewPage();
                DrawHeader(pages, 0.0);
                // At least one line is taken even if the page has no room for it, so that first
                // moves on and the loop ends.
                fit = std::max(
                    1, static_cast<int>(std::floor((pages.Left() - 2 * kPadY) / lineHeight)));
            }
            const int last = std::min(row.lines, first + fit);
            DrawLines(pages, row, first, last, pages.Place(Height(last - first)));
            first = last;
        }
    }
}
