/*
 * Turns 256 character codes into one-bit bitmaps and compiles each into a GL display list, so that
 * a label is drawn by calling lists with its own text. BuildGlyphLists gets each bitmap from
 * RenderGlyph, which paints the character with Qt and packs the picture through PackBitmapRows.
 */
#include "GlyphLists.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <GL/gl.h>

#include <algorithm>

QFont LabelFont(qreal logicalDpi) {
    constexpr qreal kPointSize = 10.0;
    QFont font(QStringLiteral("Arial"));
    // At 96 dpi this is 10 * 96 / 72 = 13.33, so 13 pixels.
    font.setPixelSize(qRound(kPointSize * logicalDpi / 72.0));
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QByteArray PackBitmapRows(const QImage& image) {
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    // Rounded up to whole bytes: a row of 13 pixels takes 2 bytes, with the last 3 bits unused.
    const int stride = (gray.width() + 7) / 8;
    QByteArray bits(stride * gray.height(), '\0');
    for (int row = 0; row < gray.height(); ++row) {
        const uchar* line = gray.constScanLine(gray.height() - 1 - row);
        char* out = bits.data() + row * stride;
        for (int x = 0; x < gray.width(); ++x) {
            // Pixel 10 goes to byte 1, bit 0x80 >> 2 = 0x20.
            if (line[x] >= 128)
                out[x / 8] = static_cast<char>(out[x / 8] | (0x80 >> (x % 8)));
        }
    }
    return bits;
}

SGlyphBitmap RenderGlyph(const QFont& font, int code, qreal devicePixelRatio) {
    QFont scaled(font);
    scaled.setPixelSize(qRound(font.pixelSize() * devicePixelRatio));
    const QFontMetrics metrics(scaled);
    const QChar character(static_cast<char16_t>(code));
    const QRect ink = metrics.boundingRect(character);

    SGlyphBitmap glyph;
    glyph.advance = static_cast<float>(metrics.horizontalAdvance(character));
    // The cell from the ascent to the descent, widened for ink that reaches beyond it.
    const int left = std::min(0, ink.left());
    // QRect's right and bottom lie on the last pixel, so 1 is added for an edge just past the ink.
    const int right = std::max(metrics.horizontalAdvance(character), ink.right() + 1);
    const int top = std::min(-metrics.ascent(), ink.top());
    const int bottom = std::max(metrics.descent(), ink.bottom() + 1);
    // An empty cell still returns its advance, so the pen moves on.
    if (right <= left || bottom <= top)
        return glyph;

    QImage image(right - left, bottom - top, QImage::Format_Grayscale8);
    image.fill(0);
    {
        // The block ends the painter before the pixels are read.
        QPainter painter(&image);
        painter.setFont(scaled);
        painter.setPen(Qt::white);
        painter.drawText(QPointF(-left, -top), QString(character));
    }
    glyph.width = image.width();
    glyph.height = image.height();
    glyph.xorig = static_cast<float>(-left);
    glyph.yorig = static_cast<float>(bottom);
    glyph.bits = PackBitmapRows(image);
    return glyph;
}

void BuildGlyphLists(const QFont& font, qreal devicePixelRatio) {
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    // The rows are padded to single bytes only; the caller's alignment is put back after the loop.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int code = 0; code < kGlyphCount; ++code) {
        const SGlyphBitmap glyph = RenderGlyph(font, code, devicePixelRatio);
        glNewList(kGlyphListBase + static_cast<GLuint>(code), GL_COMPILE);
        glBitmap(glyph.width, glyph.height, glyph.xorig, glyph.yorig, glyph.advance, 0.0f,
                 glyph.bits.isEmpty() ? nullptr
                                      : reinterpret_cast<const GLubyte*>(glyph.bits.constData()));
        glEndList();
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}
