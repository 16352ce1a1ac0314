/*
 * Holds the geometry and two lazily made results: the bounds and the GPU copy. `Append` and
 * `Combine` share the helpers that transform vertices and shift indices, and `MarkChanged` makes
 * both results stale. Code that edits the public lists directly has to call it if either result
 * was already asked for.
 */
#include "Engine/Render/Mesh.h"

#include "Engine/Render/Gpu/GpuMesh.h"

#include <algorithm>

namespace Engine {
namespace {

/// Returns the index of the first vertex added.
uint32_t AddVertices(Mesh& mesh, const Mesh& source, const Mat4& transform) {
    const auto first = static_cast<uint32_t>(mesh.Vertices.size());
    const Mat3 normalMatrix = NormalMatrix(transform);
    for (Vertex vertex : source.Vertices) {
        const Vec3 normal = normalMatrix * vertex.Normal;
        vertex.Position = Vec3(transform * Vec4(vertex.Position, 1.0f));
        // Flattening can shrink a normal to zero, which cannot be normalised; the old one is kept
        // then.
        vertex.Normal = glm::length(normal) > 0.0f ? glm::normalize(normal) : vertex.Normal;
        mesh.Vertices.push_back(vertex);
    }
    return first;
}

void AddIndices(std::vector<uint32_t>& indices, const std::vector<uint32_t>& source, uint32_t first,
                const Mat4& transform) {
    const size_t start = indices.size();
    for (const uint32_t index : source)
        indices.push_back(first + index);
    // Mirroring turns the winding round, and reading the new indices backwards restores it: 0 1 2
    // 3 4 5 becomes 5 4 3 2 1 0, still two whole triangles.
    if (IsMirroring(transform))
        std::ranges::reverse(std::span(indices).subspan(start));
}

}  // namespace

Mat3 NormalMatrix(const Mat4& transform) {
    const Vec3 x(transform[0]), y(transform[1]), z(transform[2]);
    // Cross products of the columns need no inverse, so a flattened axis does no harm. Scaling by
    // (2, 1, 1) takes the normal (1, 1, 0) to (1, 2, 0). The sign undoes the flip that a negative
    // determinant brings.
    return Mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (IsMirroring(transform) ? -1.0f : 1.0f);
}

bool IsMirroring(const Mat4& transform) {
    return glm::determinant(Mat3(transform)) < 0.0f;
}

// Defined here, where `GpuMesh` is a complete type, as the `unique_ptr` to it requires.
Mesh::Mesh() = default;
Mesh::Mesh(Mesh&&) noexcept = default;
Mesh& Mesh::operator=(Mesh&&) noexcept = default;
Mesh::~Mesh() = default;

MeshPtr Mesh::Combine(std::span<const Piece> pieces, bool mergeSubmeshes) {
    auto mesh = std::make_shared<Mesh>();
    for (const Piece& piece : pieces) {
        // Comes before the null check, so a piece without a source still gets its empty submesh
        // and the later ones keep their numbers.
        std::vector<uint32_t>& indices = mesh->Indices(mergeSubmeshes ? 0 : mesh->Submeshes.size());
        if (!piece.Source)
            continue;
        // Brings in all the source's vertices, even when one submesh is picked, so its indices
        // need a single shift.
        const uint32_t first = AddVertices(*mesh, *piece.Source, piece.Transform);
        for (int submesh = 0; submesh < std::ssize(piece.Source->Submeshes); ++submesh)
            if (piece.Submesh < 0 || piece.Submesh == submesh)
                AddIndices(indices, piece.Source->Submeshes[submesh], first, piece.Transform);
    }
    return mesh;
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
    const uint32_t first = AddVertices(*this, other, transform);
    for (size_t submesh = 0; submesh < other.Submeshes.size(); ++submesh)
        AddIndices(Indices(submesh), other.Submeshes[submesh], first, transform);
    // Skin runs count from the start of their own mesh, so they move by as much as the indices.
    for (const SkinRun& run : other.Skin)
        Skin.emplace_back(run).First += first;
    MarkChanged();
}

std::vector<uint32_t>& Mesh::Indices(size_t submesh) {
    // Growing may move the lists, so references from earlier calls end here.
    if (submesh >= Submeshes.size())
        Submeshes.resize(submesh + 1);
    return Submeshes[submesh];
}

void Mesh::Clear() {
    Vertices.clear();
    Skin.clear();
    for (std::vector<uint32_t>& indices : Submeshes)
        indices.clear();
    MarkChanged();
}

void Mesh::MarkChanged() {
    m_measured = m_uploaded = false;
}

int Mesh::TriangleCount() const {
    size_t count = 0;
    for (const std::vector<uint32_t>& indices : Submeshes)
        count += indices.size() / 3;
    return static_cast<int>(count);
}

std::vector<uint32_t> Mesh::Triangles() const {
    std::vector<uint32_t> all;
    for (const std::vector<uint32_t>& indices : Submeshes)
        all.insert(all.end(), indices.begin(), indices.end());
    return all;
}

const Bounds& Mesh::LocalBounds() const {
    if (!m_measured) {
        // Starting from a real vertex keeps the origin out of the box; an empty mesh gets a zero
        // box there.
        m_bounds.Min = m_bounds.Max = Vertices.empty() ? Vec3(0.0f) : Vertices.front().Position;
        for (const Vertex& vertex : Vertices) {
            m_bounds.Min = glm::min(m_bounds.Min, vertex.Position);
            m_bounds.Max = glm::max(m_bounds.Max, vertex.Position);
        }
        m_measured = true;
    }
    return m_bounds;
}

GpuMesh& Mesh::Uploaded() const {
    if (!m_gpu)
        m_gpu = std::make_unique<GpuMesh>();
    if (!m_uploaded) {
        m_gpu->Upload(*this);
        m_uploaded = true;
    }
    return *m_gpu;
}

}  // namespace Engine
