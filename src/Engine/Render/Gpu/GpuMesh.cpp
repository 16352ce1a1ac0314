/*
 * Holds a mesh's vertices and indices in GL buffers and draws one submesh at a time, leaving out
 * patches outside a frustum. Upload refills the buffers and decides whether the simplified
 * versions survive; Draw picks a version by tolerance, and VersionFor builds it when first asked
 * for. All versions index the same vertex buffer. The calls need a current GL context, and Upload
 * has to come before Draw.
 */
#include "Engine/Render/Gpu/GpuMesh.h"

#include "Engine/Render/Gpu/Frustum.h"
#include "Engine/Render/Gpu/Simplify.h"
#include "Engine/Render/Mesh.h"

#include <GLES3/gl3.h>

#include <utility>

namespace Engine {
namespace {

// A multiple of 3, so that no triangle is split between patches.
constexpr size_t kPatchIndices = 3 * 192;
constexpr int kFewestToSimplify = 48;  // triangles
/// Shares of a mesh's size. A finer tolerance would save nothing, and a coarser one would lose its shape.
constexpr float kFinestTolerance = 1 / 512.0f;
constexpr float kCoarsestTolerance = 1 / 24.0f;

const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Needs at least one index, as the box starts from the first vertex.
Bounds BoxOf(const Mesh& mesh, std::span<const uint32_t> indices) {
    Bounds box{mesh.Vertices[indices[0]].Position, mesh.Vertices[indices[0]].Position};
    for (const uint32_t index : indices) {
        box.Min = glm::min(box.Min, mesh.Vertices[index].Position);
        box.Max = glm::max(box.Max, mesh.Vertices[index].Position);
    }
    return box;
}

}  // namespace

GpuMesh::GpuMesh() {
    glGenVertexArrays(1, &m_layout);
    glGenBuffers(1, &m_vertices);
    // The layout records the array buffer bound when each attribute is set, so both are bound
    // beforehand.
    glBindVertexArray(m_layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    const auto attribute = [](GLuint location, GLint floats, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offset));
    };
    attribute(0, 3, offsetof(Vertex, Position));
    attribute(1, 3, offsetof(Vertex, Normal));
    attribute(2, 2, offsetof(Vertex, Uv));
    attribute(3, 4, offsetof(Vertex, Tint));
}

GpuMesh::~GpuMesh() {
    glDeleteVertexArrays(1, &m_layout);
    glDeleteBuffers(1, &m_vertices);
    glDeleteBuffers(1, &m_full.Indices);
    DropSimpler();
}

void GpuMesh::Upload(const Mesh& mesh) {
    ++m_uploads;
    // The index buffer binding belongs to the bound layout, so this must precede Fill, which would
    // otherwise alter another mesh's layout.
    glBindVertexArray(m_layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span(mesh.Vertices).size_bytes(), mesh.Vertices.data(), GL_DYNAMIC_DRAW);
    const uint64_t triangles = TrianglesHash(mesh);
    const bool sameTriangles = triangles == std::exchange(m_triangles, triangles);
    // A first upload has nothing to compare with and is always filled in full.
    m_onlyMoved = m_uploads > 1 && sameTriangles;
    if (!m_onlyMoved) {
        Fill(m_full, mesh, mesh.Submeshes);
        DropSimpler();
        return;
    }
    // The same triangles over moved vertices: the simpler versions still hold, but not the patches' boxes.
    const auto follow = [&](Version& version) {
        for (Patch& patch : version.Patches)
            patch.Box = mesh.LocalBounds();
    };
    follow(m_full);
    for (auto& [exponent, version] : m_simpler)
        follow(version);
}

uint64_t GpuMesh::TrianglesHash(const Mesh& mesh) {
    uint64_t hash = 14695981039346656037ull;
    const auto mix = [&](uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
    for (const std::vector<uint32_t>& indices : mesh.Submeshes) {
        // Mixing in the sizes tells two submeshes of three indices from one submesh of the same
        // six.
        mix(indices.size());
        for (const uint32_t index : indices)
            mix(index);
    }
    return hash;
}

void GpuMesh::Fill(Version& version, const Mesh& mesh, const std::vector<std::vector<uint32_t>>& submeshes) const {
    if (version.Indices == 0)
        glGenBuffers(1, &version.Indices);
    size_t total = 0;
    for (const std::vector<uint32_t>& indices : submeshes)
        total += indices.size();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, version.Indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, total * sizeof(uint32_t), nullptr, GL_DYNAMIC_DRAW);

    version.Patches.clear();
    // A mesh uploaded once is cut into patches with tight boxes: 1500 indices become 576, 576 and
    // 348. From the second upload on, each submesh is one patch with the whole mesh's box, which
    // is cheaper to renew.
    const bool changes = m_uploads > 1;
    size_t first = 0;
    for (size_t submesh = 0; submesh < submeshes.size(); ++submesh) {
        const std::span indices(submeshes[submesh]);
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, first * sizeof(uint32_t), indices.size_bytes(), indices.data());
        const size_t stride = changes ? indices.size() : kPatchIndices;
        for (size_t at = 0; at < indices.size(); at += stride) {
            const auto patch = indices.subspan(at, std::min(stride, indices.size() - at));
            version.Patches.push_back(
                {submesh, first + at, patch.size(), changes ? mesh.LocalBounds() : BoxOf(mesh, patch)});
        }
        first += indices.size();
    }
}

void GpuMesh::DropSimpler() {
    // The exchange empties the map, so no deleted buffer can be picked or deleted again.
    for (const auto& [exponent, version] : std::exchange(m_simpler, {}))
        glDeleteBuffers(1, &version.Indices);
}

const GpuMesh::Version& GpuMesh::VersionFor(const Mesh& mesh, float tolerance) {
    const float size = glm::distance(mesh.LocalBounds().Min, mesh.LocalBounds().Max);
    // Drawn in full while its triangles keep changing, since each simplified version would be
    // dropped at the next such upload. The negated comparison also sends a NaN tolerance here.
    if ((m_uploads > 1 && !m_onlyMoved) || mesh.TriangleCount() < kFewestToSimplify || size == 0 ||
        !(tolerance > size * kFinestTolerance))
        return m_full;
    // Rounding down to a power of two lets similar tolerances share a version that is never
    // coarser than asked. For a size of 2, a tolerance of 0.03 gives exponent -6, or 0.0156, and
    // anything above 0.083 is cut to that first.
    const int exponent = std::ilogb(std::min(tolerance, size * kCoarsestTolerance));
    const auto [version, isNew] = m_simpler.try_emplace(exponent);
    if (isNew)
        Fill(version->second, mesh, Simplified(mesh, std::ldexp(1.0f, exponent)));
    return version->second;
}

// The frustum must be in the mesh's own space, like the patch boxes; null draws every patch of the
// submesh. Returns the number of triangles drawn.
int GpuMesh::Draw(const Mesh& mesh, size_t submesh, const Frustum* frustum, float tolerance) {
    glBindVertexArray(m_layout);
    const Version& version = VersionFor(mesh, tolerance);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, version.Indices);
    size_t first = 0, count = 0, drawn = 0;
    // Neighbouring visible patches lie end to end in the index buffer and go out in one call. If
    // the third of four is hidden, the first two make one call and the last another.
    const auto flush = [&] {
        if (count > 0)
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, Offset(first * sizeof(uint32_t)));
        drawn += std::exchange(count, 0);
    };
    for (const Patch& patch : version.Patches) {
        if (patch.Submesh != submesh || (frustum && !frustum->Touches(patch.Box))) {
            flush();
            continue;
        }
        first = count == 0 ? patch.First : first;
        count += patch.Count;
    }
    // The last run has no hidden patch after it to send it off.
    flush();
    return static_cast<int>(drawn / 3);
}

}  // namespace Engine
