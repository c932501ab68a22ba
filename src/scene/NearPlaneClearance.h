#pragma once

#include <array>

class CMolecule;

// Whether every atom's sphere, drawn at its radius times scale and placed by the column-major
// modelview matrix (rotation and translation only), lies wholly beyond the near plane at
// distance nearPlane in front of the eye. Then the eye is outside every sphere and no sphere
// is cut open by the plane.
bool AtomsClearOfNearPlane(const CMolecule& molecule, const std::array<float, 16>& modelview,
                           double scale, double nearPlane);
