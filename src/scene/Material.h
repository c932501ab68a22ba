#pragma once

#include <array>

// One fixed-function material: ambient, diffuse and specular RGBA, and the shininess.
struct SMaterial {
    float ambient[4];
    float diffuse[4];
    float specular[4];
    float shininess;
};

// Roles after the five element materials, which follow the order of the element lists.
enum EMaterialRole : int {
    kMaterialHighlightSphere = 5,
    kMaterialRod = 6,
    kMaterialHighlightRod = 7,
};

constexpr int kMaterialCount = 8;
using SMaterialTable = std::array<SMaterial, kMaterialCount>;

// Orange H, teal C, blue N, pink O, brown Br; white cage, red bonds, white bonds.
extern const SMaterialTable kMoleculeMaterials;

// The material of an atom of the other elements' list: its element's colour (ElementTable.h) lit
// as the five are; grey for an element the table lacks.
SMaterial ElementMaterial(int atomicNumber);
