#pragma once

#include <string>
#include <vector>

// One label glyph as glBitmap takes it, without Qt, so that the bare reference can compile the
// very bitmaps the molecule view draws.
struct SGlyphRecord {
    int width = 0;
    int height = 0;
    float xorig = 0.0f;
    float yorig = 0.0f;
    float advance = 0.0f;
    std::string bits; // rows bottom-up, each padded to whole bytes
};

bool WriteGlyphFile(const std::string& path, const std::vector<SGlyphRecord>& glyphs);
// Empty when the file cannot be read or is cut short.
std::vector<SGlyphRecord> ReadGlyphFile(const std::string& path);
