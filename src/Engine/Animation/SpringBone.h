#pragma once

#include "Engine/Scene/Component.h"

#include <span>

namespace Engine {

class SpringCollider;

/// Lets a chain of bones hang and trail like hair. The chain is its object and the line of first children whose names
/// contain "Bone", each lying along its parent's x axis. It ends at the first bone that is inactive or scaled to
/// nothing.
class SpringBone : public Component {
public:
    float Gravity = 180;     // units a second squared
    float Damping = 27;      // the air's drag, a second: it falls no faster than Gravity / Damping
    float Elasticity = 0;    // from 0 to 1: how strongly its root keeps pointing the way it was made
    float Stiffness = 0.7f;  // from 0 to 1: how strongly it resists bending
    float Radius = 0.05f;    // what it keeps clear of colliders
    Vec3 Drift;              // a steady push on its first bone, along the axes of the chain's parent
    std::vector<Ref<SpringCollider>> Colliders;

    static void Describe(Fields<SpringBone>& fields);

    /// Forgets its motion, and hangs at rest from the next step.
    void Reset() { m_points.clear(); }
    /// Moves it on; with no time, it only comes to hang at rest after a `Reset`.
    void Step(float seconds);
    /// The chain as a line in the world, root first, in steps as long as its shortest bone.
    std::span<const Vec3> Points() const { return m_points; }
    /// Of that line, in the units of its bones.
    float Length() const { return m_points.empty() ? 0 : m_linkLength * (m_points.size() - 1); }

    /// For the frame loop.
    static void StepAll();

private:
    struct Bone {
        Ref<Object> Posed;
        int Links = 1;  // a long bone bends at several points
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void PrepareColliders();
    void FitPointsToBones(Vec3 root, Vec3 direction, float linkLength);
    void Simulate(Vec3 root, Vec3 direction, float linkLength, Vec3 drift, float seconds, Vec3 ahead);
    void EvenOutBends();
    void PoseBones(float scale);

    std::vector<Bone> m_bones;
    std::size_t m_liveBones = 0;
    Quat m_restRotation;
    float m_linkLength = 1;
    std::vector<Vec3> m_points;
    std::vector<Vec3> m_velocities;
    std::vector<const SpringCollider*> m_liveColliders;  // good for one step
};

}  // namespace Engine
