#pragma once

#include <QPainter>

class QPdfWriter;

// A cursor flowing down the pages of a PDF, which is written out page by page: each block goes
// under the one before, and on a new page when it does not fit in what is left of this one.
// Coordinates are points from the top left of the text area.
class CPdfPages {
public:
    // Paints on writer, whose resolution it sets to 72 dots an inch: a unit is a point.
    explicit CPdfPages(QPdfWriter& writer);

    bool IsActive() const { return m_painter.isActive(); }
    QPainter& Painter() { return m_painter; }
    double Width() const { return m_width; }
    double PageHeight() const { return m_height; }
    // The height left below the cursor on this page.
    double Left() const { return m_height - m_y; }
    bool AtTop() const { return m_y <= 0.0; }
    int PageCount() const { return m_pages; }

    // The top of a block this high, on a new page unless it fits on this one together with keep
    // points of what must follow it there; the cursor moves below it. A block higher than a
    // page starts a page and runs off its foot.
    double Place(double height, double keep = 0.0);
    // Space between blocks, which a new page does not carry over.
    void Skip(double height);
    void NewPage();
    // Ends the last page; false when the writer failed.
    bool Finish();

private:
    QPdfWriter& m_writer;
    QPainter m_painter;
    double m_width = 0.0;
    double m_height = 0.0;
    double m_y = 0.0;
    int m_pages = 1;
};
