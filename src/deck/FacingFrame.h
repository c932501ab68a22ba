#pragma once

#include "scene/Pos.h"

#include <vector>

// The model's directions that become the viewer's axes: x to the right, y up, z towards the
// viewer. A point p of the model lands at (Dot(p, x), Dot(p, y), Dot(p, z)).
struct SFacingFrame {
    CPos x = CPos::XYZ(1, 0, 0);
    CPos y = CPos::XYZ(0, 1, 0);
    CPos z = CPos::XYZ(0, 0, 1);
};

// Turns an angle to face the viewer: the plane of its bonds from vertex to end1 and end2 square
// to the view, their bisector pointing down as the built-in trials draw water and ammonia, and
// the vertex's other bonds (directions in others) and the molecule's centroid behind it. A
// straight angle lies across the view, end1 to the right.
SFacingFrame AngleFacingFrame(const CPos& vertex, const CPos& end1, const CPos& end2,
                              const std::vector<CPos>& others, const CPos& centroid);

// Turns an atom to face the viewer: the direction its bonds (to the positions in bonded) spread
// least along becomes the view direction, so that they spread across the picture, and they lean
// towards the viewer; bonds that lean nowhere leave the atom in front of the centroid. Across
// the picture their lean points down, as the hydrogens of the built-in ammonia do; without a
// lean, the first bond points up.
SFacingFrame AtomFacingFrame(const CPos& atom, const std::vector<CPos>& bonded,
                             const CPos& centroid);
