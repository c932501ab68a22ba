#pragma once

#include <QByteArray>
#include <QtGlobal>

class QFont;
class QImage;

// The labels call list kGlyphListBase + code for each UTF-16 code unit of their text.
constexpr unsigned kGlyphListBase = 1024;
constexpr int kGlyphCount = 256;

// One glyph in the form glBitmap takes; sizes and offsets in device pixels.
struct SGlyphBitmap {
    int width = 0;
    int height = 0;
    float xorig = 0.0f; // from the left edge of the bitmap to the pen position
    float yorig = 0.0f; // from the bottom row to the baseline: the descent
    float advance = 0.0f;
    QByteArray bits;
};

// 10 point "Arial" at the given logical dpi, in whole pixels and without antialiasing, since
// glBitmap draws one bit per pixel.
QFont LabelFont(qreal logicalDpi);

// glBitmap's layout: rows bottom-up, most significant bit first, each row padded to whole
// bytes (unpack alignment 1). Pixels of at least half intensity are set.
QByteArray PackBitmapRows(const QImage& image);

// Renders one character code at devicePixelRatio times the font's pixel size.
SGlyphBitmap RenderGlyph(const QFont& font, int code, qreal devicePixelRatio);

// Compiles the kGlyphCount glyph lists into the current GL context.
void BuildGlyphLists(const QFont& font, qreal devicePixelRatio);
