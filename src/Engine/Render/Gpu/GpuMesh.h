#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Engine {

class Frustum;
class Mesh;

/// A mesh's buffers on the GPU. The submeshes of one that never changes are cut into patches that are culled one by
/// one, so that a road merged into one mesh costs only the stretch in view. One whose triangles stay the same while its
/// vertices move, as a skinned one's do, has simpler versions for afar, like one that never changes.
class GpuMesh {
public:
    GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    ~GpuMesh();

    void Upload(const Mesh& mesh);
    /// Draws the patches of the uploaded mesh that touch `frustum`, or all without one, and returns the number of
    /// triangles. Detail finer than `tolerance`, in the mesh's units, may be left out.
    int Draw(const Mesh& mesh, size_t submesh, const Frustum* frustum = nullptr, float tolerance = 0);

private:
    struct Patch {
        size_t Submesh;
        size_t First;
        size_t Count;
        Bounds Box;
    };

    /// Triangles over the shared vertices.
    struct Version {
        unsigned Indices = 0;
        std::vector<Patch> Patches;
    };

    static uint64_t TrianglesHash(const Mesh& mesh);
    const Version& VersionFor(const Mesh& mesh, float tolerance);
    void Fill(Version& version, const Mesh& mesh, const std::vector<std::vector<uint32_t>>& submeshes) const;
    void DropSimpler();

    unsigned m_layout = 0;
    unsigned m_vertices = 0;
    int m_uploads = 0;
    uint64_t m_triangles = 0;  // a hash of the last upload's
    bool m_onlyMoved = false;  // the last upload kept the triangles of the one before
    Version m_full;
    std::map<int, Version> m_simpler;  // by the binary exponent of their tolerance
};

}  // namespace Engine
