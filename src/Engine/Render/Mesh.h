#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class Data;
class GpuMesh;

struct Vertex {
    Vec3 Position{0.0f};
    Vec3 Normal{0.0f, 0.0f, -1.0f};
    Vec2 Uv{0.0f};
    Color Tint;
};

/// A run of vertices that follows one named bone, or the nearest stretch of a chain of them.
struct SkinRun {
    uint32_t First = 0;
    uint32_t Count = 0;
    std::vector<std::string> Bones;
    bool Descends = false;  // the chain goes on through the first children of its last bone
    float Blend = 0.5f;     // share of a bone's length over which it hands over to its neighbour
};

/// Triangles in submeshes, one for each material. Lives in main memory and reaches the GPU when first drawn.
class Mesh {
public:
    /// One source of Combine.
    struct Piece {
        std::shared_ptr<const Mesh> Source;
        Mat4 Transform{1.0f};
        int Submesh = -1;  // -1 takes them all
    };

    std::vector<Vertex> Vertices;
    std::vector<std::vector<uint32_t>> Submeshes;  // three indices a triangle, clockwise from outside
    std::vector<SkinRun> Skin;

    Mesh();
    Mesh(Mesh&&) noexcept;
    Mesh& operator=(Mesh&&) noexcept;
    ~Mesh();

    /// The shared mesh of a model ("Models/Props/Saw"); null when there is none, and a broken one throws.
    static std::shared_ptr<Mesh> Load(std::string_view path);
    /// A model written inline: a part, or a list of them.
    static std::shared_ptr<Mesh> FromData(const Data& node);
    /// Joins the pieces into one submesh, or into one submesh a piece.
    static std::shared_ptr<Mesh> Combine(std::span<const Piece> pieces, bool mergeSubmeshes);

    /// Adds all of `other`, submesh to submesh.
    void Append(const Mesh& other, const Mat4& transform = Mat4(1.0f));
    /// The indices of a submesh, which is made if need be.
    std::vector<uint32_t>& Indices(size_t submesh = 0);
    /// Empties the mesh and keeps its memory.
    void Clear();
    /// To be called after editing a mesh that was already measured or drawn.
    void MarkChanged();

    int VertexCount() const { return static_cast<int>(Vertices.size()); }
    int TriangleCount() const;
    /// The indices of all submeshes in one list.
    std::vector<uint32_t> Triangles() const;
    const Bounds& LocalBounds() const;

    /// The copy on the GPU, brought up to date. Needs a GL context.
    GpuMesh& Uploaded() const;

private:
    mutable Bounds m_bounds;
    mutable bool m_measured = false;
    mutable bool m_uploaded = false;
    mutable std::unique_ptr<GpuMesh> m_gpu;
};

using MeshPtr = std::shared_ptr<Mesh>;

/// Carries normals as `transform` carries points, but for their length. Safe for a flattened transform.
Mat3 NormalMatrix(const Mat4& transform);
bool IsMirroring(const Mat4& transform);

}  // namespace Engine
