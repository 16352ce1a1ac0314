#pragma once

#include "Engine/Render/Mesh.h"

namespace Engine {

/// How a mesh hangs on a skeleton: the bones at rest, and the one or two that each vertex follows.
struct Skin {
    struct Bone {
        Mat4 MeshToBone;
        Vec3 Origin;        // in the mesh's space
        int Previous = -1;  // the bone before it in a chain
    };

    struct Weight {
        int First = 0;
        int Second = 0;
        float Share = 0;  // of the second
    };

    MeshPtr Rest;
    std::vector<Bone> Bones;               // the first stands for the renderer's own object
    std::vector<std::vector<int>> Chains;  // the bones of each of the mesh's skin runs

    /// Worked out when first asked for.
    const std::vector<Weight>& Weights();

private:
    Weight WeightOf(Vec3 point, const std::vector<int>& chain, float blend) const;

    std::vector<Weight> m_weights;
};

}  // namespace Engine
