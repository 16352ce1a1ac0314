/*
 * Simulates a chain of bones as a line of world points with equal links, then turns the bones to
 * lie along it. `OnCreate` measures the bones once, and `StepAll` runs `Step` on the enabled
 * chains. A step prepares the colliders, matches the points to the bones shown, runs short
 * substeps and poses the bones last. An empty `m_points` means that the chain must settle from its
 * rest direction first.
 */
#include "Engine/Animation/SpringBone.h"

#include "Engine/Animation/SpringCollider.h"
#include "Engine/Core/Roster.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Object.h"

namespace Engine {

REGISTER_COMPONENT(SpringBone);

namespace {

constexpr float kSubstep = 1.0f / 240;  // divides both frame rates, so the chain moves alike at either
// One simulated second, run within a single step.
constexpr int kSettlingSubsteps = 240;
constexpr float kLeap = 3;  // a root that moves this far in one frame was put there

// Each point follows the one before it, as if that were infinitely heavy. Handing this share of the pull back to the
// leader's velocity evens their masses out again; without it the tip cracks like a whip.
constexpr float kRecoil = 0.9f;

Roster<SpringBone>& Chains() {
    static Roster<SpringBone> chains;
    return chains;
}

bool IsShown(const Ref<Object>& bone) {
    return bone && bone->IsActive() && bone->LocalScale().x > 0;
}

}  // namespace

void SpringBone::Describe(Fields<SpringBone>& fields) {
    fields.Add("Gravity", &SpringBone::Gravity)
        .Add("Damping", &SpringBone::Damping)
        .Add("Elasticity", &SpringBone::Elasticity)
        .Add("Stiffness", &SpringBone::Stiffness)
        .Add("Radius", &SpringBone::Radius)
        .Add("Drift", &SpringBone::Drift)
        .Add("Colliders", &SpringBone::Colliders);
}

void SpringBone::StepAll() {
    Chains().ForEach([](SpringBone& chain) { chain.Step(Time::Delta()); });
}

void SpringBone::OnCreate() {
    // Kept from before any posing, since `PoseBones` overwrites the local rotation.
    m_restRotation = Self().LocalRotation();
    m_bones = {{Self()}};
    std::vector<float> lengths;
    for (Object* bone = &Self(); bone->ChildCount() > 0 && bone->Child(0).Name().find("Bone") != std::string::npos;) {
        bone = &bone->Child(0);
        m_bones.push_back({bone});
        lengths.push_back(bone->LocalPosition().x);
    }
    // Without bones `Step` does nothing. The test for empty must come first, as `min` needs an
    // element.
    if (lengths.empty() || std::ranges::min(lengths) <= 0) {
        m_bones.clear();
        return;
    }

    m_linkLength = std::ranges::min(lengths);
    // Lengths of 0.2 and 0.1 give a link of 0.1, and 2 links and 1. The last bone has no child to
    // measure and keeps 1.
    for (std::size_t i = 0; i < lengths.size(); ++i)
        m_bones[i].Links = static_cast<int>(std::lround(lengths[i] / m_linkLength));
}

void SpringBone::OnEnable() {
    Chains().Join(*this);
    Reset();
}

void SpringBone::OnDisable() {
    Chains().Leave(*this);
}

void SpringBone::Step(float seconds) {
    const Ref<Object> parent = Self().Parent();
    const Quat frame = parent ? parent->Rotation() : Quat();
    const float scale = parent ? std::abs(parent->WorldScale().x) : 1;
    // A scale of 0 would be divided by in `PoseBones`. With no time a chain stays put, unless it
    // was reset and has yet to settle.
    if (m_bones.empty() || scale == 0 || (seconds <= 0 && !m_points.empty()))
        return;

    const Vec3 root = Self().Position();
    // Built from the rest rotation and not the current one, which holds the last step's pose.
    const Vec3 direction = frame * m_restRotation * kRight;
    const Vec3 drift = frame * Drift;
    const float linkLength = m_linkLength * scale;
    const bool settles = m_points.empty() || glm::distance(m_points.front(), root) > kLeap * scale;
    if (settles)
        Reset();
    PrepareColliders();
    FitPointsToBones(root, direction, linkLength);

    // Read after fitting, so there is a first point. When settling it equals the root, which then
    // stands still.
    const Vec3 lastRoot = m_points.front();
    // A frame of 1/60 s takes 4 substeps, one of 1/120 s takes 2.
    const int substeps = settles ? kSettlingSubsteps : std::max(static_cast<int>(std::lround(seconds / kSubstep)), 1);
    for (int substep = 1; substep <= substeps; ++substep) {
        const Vec3 passing = glm::mix(lastRoot, root, static_cast<float>(substep) / substeps);
        Simulate(passing, direction, linkLength, drift, settles ? kSubstep : seconds / substeps, root - passing);
        EvenOutBends();
    }
    PoseBones(scale);
}

void SpringBone::PrepareColliders() {
    m_liveColliders.clear();
    for (const Ref<SpringCollider>& collider : Colliders) {
        if (collider && collider->IsLive()) {
            collider->Prepare();
            m_liveColliders.push_back(collider.Get());
        }
    }
}

void SpringBone::FitPointsToBones(Vec3 root, Vec3 direction, float linkLength) {
    std::size_t count = 1;
    for (m_liveBones = 0; m_liveBones < m_bones.size() && IsShown(m_bones[m_liveBones].Posed); ++m_liveBones)
        count += m_bones[m_liveBones].Links;

    if (m_points.empty()) {
        m_points = {root};
        m_velocities = {Vec3(0)};
    }
    while (m_points.size() < count) {
        const Vec3 tip = m_points.back();
        // A new point carries on the line of the last link, or of the rest direction if only the
        // root is there.
        m_points.push_back(tip + (m_points.size() > 1 ? tip - m_points[m_points.size() - 2] : direction * linkLength));
    }
    m_points.resize(count);
    m_velocities.resize(count, Vec3(m_velocities.back()));
}

/// The colliders already stand where the frame ends, which is `ahead` of where they are at this substep.
void SpringBone::Simulate(Vec3 root, Vec3 direction, float linkLength, Vec3 drift, float seconds, Vec3 ahead) {
    // Exponential, so the loss of speed over a frame does not depend on how many substeps it is
    // cut into.
    const float drag = std::exp(-Damping * seconds);
    const float scale = linkLength / m_linkLength;
    const std::size_t driftingLinks = m_bones.front().Links;
    m_points.front() = root;

    for (std::size_t i = 1; i < m_points.size(); ++i) {
        const Vec3 leader = m_points[i - 1];
        const Vec3 force = ((i <= driftingLinks ? drift : Vec3(0)) - kUp * Gravity) * scale;
        const Vec3 flown = m_points[i] + (m_velocities[i] + force * seconds) * (drag * seconds);
        // Only the first link is drawn to the rest direction, which `direction` still holds at
        // that point. If the root moves 0.4 in 4 substeps, `ahead` is 0.3 in the first.
        Vec3 clear = glm::mix(flown, leader + direction * linkLength, i == 1 ? Elasticity : 0) + ahead;
        for (const SpringCollider* collider : m_liveColliders)
            clear = collider->PushOut(clear, Radius * scale);
        clear -= ahead;

        // A point that lands on its leader has no heading and keeps that of the link before.
        if (const Vec3 heading = Normalized(clear - leader); heading != Vec3(0))
            direction = heading;
        const Vec3 point = leader + direction * linkLength;
        // Speed comes from the distance really covered, so collisions and the fixed link length
        // count too. It needs the old point, which is replaced below.
        m_velocities[i] = (point - m_points[i]) / seconds;
        m_velocities[i - 1] -= (point - clear) * (kRecoil / seconds);
        m_points[i] = point;
    }
}

/// Leaves the velocities alone, so that it never feeds a swing.
void SpringBone::EvenOutBends() {
    Vec3 before = m_points.front();
    // `before` carries the neighbour's old place, so the result does not depend on the direction
    // of the walk. With a stiffness of 0.7, a point 1 above the middle of its neighbours drops to
    // 0.3.
    for (std::size_t i = 1; i + 1 < m_points.size(); ++i)
        before = std::exchange(m_points[i], glm::mix(m_points[i], (before + m_points[i + 1]) / 2.0f, Stiffness));
}

void SpringBone::PoseBones(float scale) {
    // Back to rest first, so that the world rotation read next is free of the last pose.
    Self().SetLocalRotation(m_restRotation);
    Quat above = Self().Rotation();
    std::size_t point = 0;
    for (std::size_t i = 0; i < m_liveBones; ++i) {
        const Bone& bone = m_bones[i];
        const Vec3 chord = m_points[point + bone.Links] - m_points[point];
        const Quat turn = FromToRotation(kRight, glm::conjugate(above) * chord);
        bone.Posed->SetLocalRotation(i == 0 ? m_restRotation * turn : turn);
        // A bent bone spans less than its links: two of 0.1 at a right angle reach 0.14. The child
        // is moved there so that the next bone starts on its point. Only a bone with a measured
        // child has more than one link.
        if (bone.Links > 1)
            bone.Posed->Child(0).SetLocalX(glm::length(chord) / scale);
        above = glm::normalize(above * turn);
        point += bone.Links;
    }
}

}  // namespace Engine
