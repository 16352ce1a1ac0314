#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// A shape that spring bones stay out of, while it is enabled. It has nothing to do with the physics' colliders.
class SpringCollider : public Component {
public:
    /// Once a frame, before any `PushOut`.
    virtual void Prepare() = 0;
    /// The nearest place outside for a ball at `point`, in the world.
    virtual Vec3 PushOut(Vec3 point, float radius) const = 0;
};

/// A capsule along its own y axis; with no height, a sphere.
class SpringCapsule : public SpringCollider {
public:
    Vec3 Center;
    float Radius = 0.25f;
    float Height = 0;  // between the centres of its two ends

    static void Describe(Fields<SpringCapsule>& fields);

    void Prepare() override;
    Vec3 PushOut(Vec3 point, float radius) const override;

private:
    Vec3 m_bottom;
    Vec3 m_axis;
    float m_worldRadius = 0;
};

/// The level ground under a figure's feet. It remembers the heights it has passed over, so what trails behind lies on
/// the stairs the figure climbed and not in the air above them.
class SpringPlane : public SpringCollider {
public:
    void Prepare() override;
    Vec3 PushOut(Vec3 point, float radius) const override;

private:
    void OnDisable() override;

    float HeightAt(Vec3 point) const;

    std::vector<Vec3> m_footprints;  // oldest first; the last is where it stands now
    bool m_level = true;
    float m_sunk = 0;  // coming back, it rises from below: all at once, it would fling what hangs there into the air
};

}  // namespace Engine
