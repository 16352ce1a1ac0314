#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace Engine {

/// False when either is empty.
inline bool Overlap(const Bounds& a, const Bounds& b) {
    return a.Min.z <= b.Max.z && b.Min.z <= a.Max.z && a.Min.x <= b.Max.x && b.Min.x <= a.Max.x && a.Min.y <= b.Max.y &&
           b.Min.y <= a.Max.y;
}

/// A shape of a fixed size, placed in the world: the geometry behind a collider.
class Volume {
public:
    static std::unique_ptr<Volume> Box(Vec3 center, Vec3 size);
    /// Along y, with `height` between the centres of its ends; a sphere when that is 0.
    static std::unique_ptr<Volume> Capsule(Vec3 center, float radius, float height);
    static std::unique_ptr<Volume> Triangles(std::span<const Vec3> points, std::span<const std::uint32_t> indices);

    ~Volume();

    void Place(Vec3 position, Quat rotation);
    Bounds WorldBounds() const;

    /// Whether the two touch when this one is moved by `shift`. Two meshes never do.
    bool Touches(const Volume& other, Vec3 shift) const;
    /// For a capsule: the level move that takes it clear of the other. Zero when its axis is inside.
    Vec3 LevelEscapeFrom(const Volume& other) const;
    /// The distance to where the ray enters.
    std::optional<float> Raycast(const Ray& ray, float reach) const;

private:
    struct Shape;

    Volume(Vec3 center, Vec3 halfSize);

    /// Calls `visit(gap, direction)` for each convex piece of `other` near this convex volume, until it returns true.
    /// The direction leads away from the piece, and is zero when the two have no nearest points.
    template <class Visit>
    bool AnyGapTo(const Volume& other, Vec3 shift, Visit visit) const;

    std::unique_ptr<Shape> m_shape;
    Vec3 m_center;
    Vec3 m_halfSize;
    Vec3 m_worldCenter;
    Quat m_rotation;
};

}  // namespace Engine
