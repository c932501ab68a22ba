#pragma once

#include <QFont>
#include <QStringList>

class CPdfPages;

// The report's font at a size in points. Set in pixels, which are points on the PDF's page: its
// metrics are then the same on any device.
QFont PdfFont(int points, bool bold = false);

// Text broken into lines no wider than width: at each "\n", between words, and inside a word
// only when the word alone is wider.
QStringList WrapLines(const QString& text, const QFont& font, double width);

// A paragraph at the cursor, indented; its first line keeps keep points below it on its page.
void DrawParagraph(CPdfPages& pages, const QString& text, const QFont& font, double indent = 0.0,
                   double keep = 0.0);
// A list item: a bullet, and the text indented beside it.
void DrawBulleted(CPdfPages& pages, const QString& text, const QFont& font);
// A section's heading (level 1 to 3), which moves to a new page with keep points of what
// follows it rather than end a page.
void DrawHeading(CPdfPages& pages, const QString& text, int level, double keep);
