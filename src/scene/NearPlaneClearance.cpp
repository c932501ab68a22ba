#include "NearPlaneClearance.h"

#include "Molecule.h"

bool AtomsClearOfNearPlane(const CMolecule& molecule, const std::array<float, 16>& modelview,
                           double scale, double nearPlane) {
    const auto& m = modelview;
    for (int element = 0; element < CMolecule::kElementCount; ++element) {
        for (const auto& atom : molecule.ElementList(element)) {
            const CPos& p = atom->m_pos;
            const double eyeZ = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
            // The eye looks down -z.
            if (-eyeZ - scale * atom->m_dRadius <= nearPlane)
                return false;
        }
    }
    return true;
}
