/*
 * Compares the nearest point of each element atom's sphere with the near plane; a scene without
 * such atoms counts as clear.
 */
#include "NearPlaneClearance.h"

#include "Molecule.h"

bool AtomsClearOfNearPlane(const CMolecule& molecule, const std::array<float, 16>& modelview,
                           double scale, double nearPlane) {
    const auto& m = modelview;
    bool clear = true;
    molecule.ForEachElementAtom([&](const CAtom& atom) {
        const CPos& p = atom.m_pos;
        // Depth needs just the matrix's third row, at indices 2, 6, 10 and 14.
        const double eyeZ = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
        // The eye looks down -z.
        if (-eyeZ - scale * atom.m_dRadius <= nearPlane)
            clear = false;
    });
    return clear;
}
