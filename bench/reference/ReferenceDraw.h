#pragma once

#include "../GlyphFile.h"

#include <vector>

class CMolecule;

// The molecule view's picture drawn the plain way: one quadric, state set once, and the same
// GL and GLU calls for the geometry, materials, light, projection and labels. Each call needs a
// current GL context.
void InitReferenceGl(int width, int height, const std::vector<SGlyphRecord>& glyphs);
void DrawReferenceFrame(const CMolecule& molecule, double angleY);
