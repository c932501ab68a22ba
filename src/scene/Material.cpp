/*
 * Supplies the scene's materials, from a fixed table by role or worked out from an atomic number.
 * Both come from one helper, so they share white highlights and shininess.
 */
#include "Material.h"

#include "ElementTable.h"

namespace {

constexpr float kShininess = 64.0f;

constexpr float kUnknownGrey = 0.6f;

constexpr SMaterial Lit(float r, float g, float b) {
    return {{r, g, b, 1.0f}, {r, g, b, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, kShininess};
}

} // namespace

// The rows are found by index: elements first, then EMaterialRole from 5 on.
const SMaterialTable kMoleculeMaterials{{
    Lit(1.0f, 0.5f, 0.0f),   // hydrogen
    Lit(0.0f, 0.75f, 0.75f), // carbon
    Lit(0.0f, 0.5f, 1.0f),   // nitrogen
    Lit(1.0f, 0.5f, 0.5f),   // oxygen
    Lit(0.5f, 0.25f, 0.0f),  // bromine
    Lit(1.0f, 1.0f, 1.0f),   // highlight sphere
    Lit(1.0f, 0.0f, 0.0f),   // ordinary bond
    Lit(1.0f, 1.0f, 1.0f),   // highlighted bond
}};

SMaterial ElementMaterial(int atomicNumber) {
    const SElementStyle* style = FindElementStyle(atomicNumber);
    if (!style)
        return Lit(kUnknownGrey, kUnknownGrey, kUnknownGrey);
    return Lit(style->colour[0], style->colour[1], style->colour[2]);
}
