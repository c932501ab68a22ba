/*
 * Stores glyphs as a count followed by one record each, and reads them back. Put and Get copy a
 * value's raw bytes, so writer and reader must name the same types in the same order; a change to
 * one function needs its counterpart in the other.
 */
#include "GlyphFile.h"

#include <cstdint>
#include <fstream>

namespace {

template <typename T> void Put(std::ostream& out, T value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename T> bool Get(std::istream& in, T& value) {
    return bool(in.read(reinterpret_cast<char*>(&value), sizeof value));
}

} // namespace

// The file is read back by the same build on the same machine, so native byte order will do.
bool WriteGlyphFile(const std::string& path, const std::vector<SGlyphRecord>& glyphs) {
    std::ofstream out(path, std::ios::binary);
    Put(out, static_cast<std::uint32_t>(glyphs.size()));
    for (const SGlyphRecord& glyph : glyphs) {
        Put(out, static_cast<std::int32_t>(glyph.width));
        Put(out, static_cast<std::int32_t>(glyph.height));
        Put(out, glyph.xorig);
        Put(out, glyph.yorig);
        Put(out, glyph.advance);
        // The length goes ahead of the bits, since the reader must size its string before it can
        // fill it.
        Put(out, static_cast<std::uint32_t>(glyph.bits.size()));
        out.write(glyph.bits.data(), static_cast<std::streamsize>(glyph.bits.size()));
    }
    return bool(out);
}

std::vector<SGlyphRecord> ReadGlyphFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::uint32_t count = 0;
    // An unreadable file and a count of 0 both end in an empty vector.
    if (!Get(in, count))
        return {};
    std::vector<SGlyphRecord> glyphs(count);
    for (SGlyphRecord& glyph : glyphs) {
        std::int32_t width = 0;
        std::int32_t height = 0;
        std::uint32_t size = 0;
        if (!Get(in, width) || !Get(in, height) || !Get(in, glyph.xorig) || !Get(in, glyph.yorig) ||
            !Get(in, glyph.advance) || !Get(in, size))
            return {};
        glyph.width = width;
        glyph.height = height;
        glyph.bits.resize(size);
        // One short record discards the glyphs already read, so a caller gets the full count or
        // nothing.
        if (!in.read(glyph.bits.data(), size))
            return {};
    }
    return glyphs;
}
