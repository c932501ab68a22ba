#pragma once

#include <QFont>
#include <QList>
#include <QStringList>

class CPdfPages;

struct SPdfColumn {
    QString header;
    bool number = false; // right-aligned, and each cell on one line
    bool whole = false;  // gets the room for its longest text before the others share the rest
};

struct SPdfTable {
    QList<SPdfColumn> columns;
    QList<QStringList> rows;
};

// A table fitted to a width: each column as wide as its text, and where all do not fit, their
// texts wrapped between words; where a single word is still too wide, a smaller font.
class CPdfTable {
public:
    CPdfTable(const SPdfTable& table, double width, int points);

    const QFont& Font() const { return m_font; }
    const QList<double>& Widths() const { return m_widths; }
    // The left end of a line of a column's cell, from the table's left.
    double TextLeft(int column, const QString& line) const;
    // The header with the first row, which a heading above keeps on its page.
    double LeadHeight() const;

    // At the cursor: a row is never split across pages, unless it is higher than a page, and the
    // header begins each page the table runs on.
    void Draw(CPdfPages& pages) const;

private:
    struct SRow {
        QList<QStringList> cells; // each cell's lines
        int lines = 1;
        bool header = false;
    };

    void Fit(const SPdfTable& table, double width);
    SRow Row(const QStringList& cells, bool header) const;
    double Height(int lines) const;
    double LineLeft(int column, const QString& line, const QFont& font) const;
    void DrawLines(CPdfPages& pages, const SRow& row, int first, int last, double top) const;
    double DrawHeader(CPdfPages& pages, double keep) const;

    QList<SPdfColumn> m_columns;
    QFont m_font;
    QFont m_headerFont;
    QList<double> m_widths;
    SRow m_header;
    QList<SRow> m_rows;
};
