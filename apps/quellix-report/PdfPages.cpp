/*
 * Stacks blocks down the pages of a PDF by moving m_y and breaking the page when one does not fit.
 */
#include "PdfPages.h"

#include <QPdfWriter>

#include <algorithm>

CPdfPages::CPdfPages(QPdfWriter& writer) : m_writer(writer) {
    m_writer.setResolution(72);
    m_painter.begin(&m_writer);
    m_width = m_writer.width();
    m_height = m_writer.height();
}

double CPdfPages::Place(double height, double keep) {
    // At the top a new page would give no more room, so an overlong block stays.
    if (!AtTop() && height + keep > Left())
        NewPage();
    const double top = m_y;
    m_y += height;
    return top;
}

void CPdfPages::Skip(double height) {
    m_y = std::min(m_y + height, m_height);
}

void CPdfPages::NewPage() {
    m_writer.newPage();
    m_y = 0.0;
    ++m_pages;
}

bool CPdfPages::Finish() {
    return m_painter.end();
}
