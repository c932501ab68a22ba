#pragma once

#include <array>

// How a scene draws an element: its symbol, its colour and its atom's radius in builder units
// (a bond is 5.0 long).
struct SElementStyle {
    int atomicNumber;
    const char* symbol;
    std::array<float, 3> colour; // red, green, blue from 0 to 1
    double radius;
};

// Hydrogen to krypton, iodine and xenon, by atomic number.
constexpr int kElementStyleCount = 38;
using SElementStyleTable = std::array<SElementStyle, kElementStyleCount>;
extern const SElementStyleTable kElementStyles;

// The style of this atomic number, or null when the table has none.
const SElementStyle* FindElementStyle(int atomicNumber);
