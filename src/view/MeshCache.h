#pragma once

#include <array>
#include <cstddef>
#include <map>

// The quadric meshes of one GL context, kept in buffer objects and built the first time each
// is drawn. Its owner calls Release while the context is still current, before the context
// goes.
class CMeshCache {
public:
    static constexpr int kGluMaxCount = 240;

    CMeshCache() = default;
    CMeshCache(const CMeshCache&) = delete;
    CMeshCache& operator=(const CMeshCache&) = delete;

    // What the cache can draw; anything else is left to GLU, which also caps the counts.
    static bool FitsSphere(int slices, int stacks) {
        return FitsCylinder(slices) && stacks >= 2 && stacks < kGluMaxCount;
    }
    static bool FitsCylinder(int slices) { return slices >= 2 && slices < kGluMaxCount; }

    // GLU's filled sphere of radius 1 about the z axis, and its cylinder of radius 1 from z = 0
    // to z = 1, with the current material. Need the cache's context current.
    void DrawSphere(int slices, int stacks);
    void DrawCylinder(int slices);

    // How many meshes are in the context.
    std::size_t Size() const { return m_buffers.size(); }

    // Deletes the buffers; needs the cache's context current.
    void Release();

private:
    struct SBuffers {
        unsigned vertices = 0;
        unsigned indices = 0;
        int indexCount = 0;
    };
    enum class EShape { kSphere, kCylinder };
    using Key = std::array<int, 3>; // shape, slices, stacks

    void Draw(const Key& key);

    std::map<Key, SBuffers> m_buffers;
};
