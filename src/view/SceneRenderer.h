#pragma once

#include "MeshCache.h"
#include "scene/Material.h"

class CAtom;
class CMolecule;
class CRod;
struct GLUquadric;

// How finely atoms and rods are cut: the tessellation level, and the slices and stacks it gives.
constexpr int kQuality = 5;
constexpr int kAtomSlices = 16 * (kQuality + 2);
constexpr int kAtomStacks = 8 * kQuality + 16;
constexpr int kRodSlices = kAtomSlices;
// The wire-frame cage keeps its own, whatever the level.
constexpr int kWireSlices = 32;
constexpr int kWireStacks = 16;

constexpr double kHighlightSphereScale = 1.1; // the cage lies just outside the atom it marks
constexpr double kRodRadius = 0.2;            // times the scene's scale

// Draws a scene's spheres and rods with fixed-function GL into the context that is current when
// it is made, which must be current whenever it draws: from meshes it keeps in that context, or
// with GLU's quadric every time. Its owner calls Release while that context is still current,
// before the context goes.
class CSceneRenderer {
public:
    CSceneRenderer();
    ~CSceneRenderer();
    CSceneRenderer(const CSceneRenderer&) = delete;
    CSceneRenderer& operator=(const CSceneRenderer&) = delete;

    // The atoms list by list in their materials (the other elements' atoms last, each in its
    // element's colour), the cages, the rods and the white rods, at the current model-view. With
    // meshes, the back faces of the atoms are left out while every atom lies wholly beyond the
    // near plane at nearPlane; without, GLU computes everything.
    void DrawMolecule(const CMolecule& molecule, const SMaterialTable& materials, bool meshes,
                      double nearPlane);

    const CMeshCache& Meshes() const { return m_meshes; }
    // Deletes the meshes' buffers; needs the context current.
    void Release() { m_meshes.Release(); }

private:
    void DrawAtom(const CAtom& atom, bool wire, int slices, int stacks, double scale, bool meshes);
    void DrawRod(const CRod& rod, double radius, int slices, bool meshes);

    GLUquadric* m_pQuadric = nullptr; // null: nothing is drawn
    CMeshCache m_meshes;
};
