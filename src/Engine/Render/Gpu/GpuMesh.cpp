#include "Engine/Render/Gpu/GpuMesh.h"

#include "Engine/Render/Gpu/Frustum.h"
#include "Engine/Render/Mesh.h"

#include <GLES3/gl3.h>

#include <utility>

namespace Engine {
namespace {

constexpr size_t kPatchIndices = 3 * 192;

const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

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
    glGenBuffers(1, &m_indices);
    glBindVertexArray(m_layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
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
    glDeleteBuffers(1, &m_indices);
}

void GpuMesh::Upload(const Mesh& mesh) {
    glBindVertexArray(m_layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span(mesh.Vertices).size_bytes(), mesh.Vertices.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.TriangleCount() * 3 * sizeof(uint32_t), nullptr, GL_DYNAMIC_DRAW);
    m_patches.clear();
    size_t first = 0;
    for (size_t submesh = 0; submesh < mesh.Submeshes.size(); ++submesh) {
        const std::span indices(mesh.Submeshes[submesh]);
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, first * sizeof(uint32_t), indices.size_bytes(), indices.data());
        for (size_t at = 0; at < indices.size(); at += kPatchIndices) {
            const auto patch = indices.subspan(at, std::min(kPatchIndices, indices.size() - at));
            m_patches.push_back({submesh, first + at, patch.size(), BoxOf(mesh, patch)});
        }
        first += indices.size();
    }
}

int GpuMesh::Draw(size_t submesh, const Frustum* frustum) const {
    glBindVertexArray(m_layout);
    size_t first = 0, count = 0, drawn = 0;
    const auto flush = [&] {
        if (count > 0)
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, Offset(first * sizeof(uint32_t)));
        drawn += std::exchange(count, 0);
    };
    for (const Patch& patch : m_patches) {
        if (patch.Submesh != submesh || (frustum && !frustum->Touches(patch.Box))) {
            flush();
            continue;
        }
        first = count == 0 ? patch.First : first;
        count += patch.Count;
    }
    flush();
    return static_cast<int>(drawn / 3);
}

}  // namespace Engine
