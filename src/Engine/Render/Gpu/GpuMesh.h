#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace Engine {

class Frustum;
class Mesh;

/// A mesh's buffers on the GPU. Submeshes are cut into patches that are culled one by one, so that a road merged
/// into one mesh costs only the stretch in view.
class GpuMesh {
public:
    GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    ~GpuMesh();

    void Upload(const Mesh& mesh);
    /// Draws the patches that touch `frustum`, or all without one, and returns the number of triangles.
    int Draw(size_t submesh, const Frustum* frustum) const;

private:
    struct Patch {
        size_t Submesh;
        size_t First;
        size_t Count;
        Bounds Box;
    };

    unsigned m_layout = 0;
    unsigned m_vertices = 0;
    unsigned m_indices = 0;
    std::vector<Patch> m_patches;
};

}  // namespace Engine
