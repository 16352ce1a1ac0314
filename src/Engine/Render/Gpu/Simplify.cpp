#include "Engine/Render/Gpu/Simplify.h"

#include "Engine/Render/Mesh.h"

#include <meshoptimizer.h>

namespace Engine {
namespace {

/// In tolerances, for each of red, green, blue and alpha; unlike, so that a change of hue counts too.
constexpr Vec4 kRelief{5, 9, 3, 12};

/// The simplifier sees only shape, so colours are shown to it as relief.
std::vector<Vec3> Embossed(const Mesh& mesh, float tolerance) {
    std::vector<Vec3> points;
    for (const Vertex& vertex : mesh.Vertices)
        points.push_back(vertex.Position + vertex.Normal * tolerance * glm::dot(1.0f - vertex.Tint.ToVec4(), kRelief));
    return points;
}

}  // namespace

std::vector<std::vector<uint32_t>> Simplified(const Mesh& mesh, float tolerance) {
    const std::vector<Vec3> points = Embossed(mesh, tolerance);
    const float size = meshopt_simplifyScale(&points[0].x, points.size(), sizeof(Vec3));
    std::vector<std::vector<uint32_t>> submeshes = mesh.Submeshes;
    for (std::vector<uint32_t>& indices : submeshes)
        indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &points[0].x, points.size(),
                                        sizeof(Vec3), 0, tolerance / size, meshopt_SimplifyLockBorder, nullptr));
    return submeshes;
}

}  // namespace Engine
