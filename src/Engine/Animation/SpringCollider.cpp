/*
 * Keeps points out of a capsule or above a remembered ground. `Prepare` brings world-space state
 * up to date and `PushOut` only reads it, so `Prepare` must come first. The plane keeps a short
 * trail of where it has been and takes its height from the nearest part of it.
 */
#include "Engine/Animation/SpringCollider.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/Object.h"

namespace Engine {

REGISTER_COMPONENT(SpringCapsule);
REGISTER_COMPONENT(SpringPlane);

namespace {

constexpr float kStride = 0.5f;
constexpr float kLeap = 3;
constexpr std::size_t kMostFootprints = 20;
constexpr float kDepthWhileOff = 2;
constexpr float kRiseSpeed = 6;

Vec2 Flat(Vec3 point) {
    return {point.x, point.z};
}

/// How far along `axis`, from 0 to 1, the nearest point to `offset` lies.
template <class Vector>
float ShareAlong(Vector axis, Vector offset) {
    const float squaredLength = glm::dot(axis, axis);
    // An axis of no length gives 0, which makes a capsule without height a sphere.
    return squaredLength > 0 ? Clamp01(glm::dot(offset, axis) / squaredLength) : 0;
}

}  // namespace

void SpringCapsule::Describe(Fields<SpringCapsule>& fields) {
    fields.Add("Center", &SpringCapsule::Center)
        .Add("Radius", &SpringCapsule::Radius)
        .Add("Height", &SpringCapsule::Height);
}

void SpringCapsule::Prepare() {
    m_bottom = Self().ToWorld(Center - kUp * (Height / 2));
    m_axis = Self().ToWorld(Center + kUp * (Height / 2)) - m_bottom;
    m_worldRadius = Radius * std::abs(Self().WorldScale().x);
}

Vec3 SpringCapsule::PushOut(Vec3 point, float radius) const {
    const Vec3 nearest = m_bottom + m_axis * ShareAlong(m_axis, point - m_bottom);
    const Vec3 away = point - nearest;
    const float reach = m_worldRadius + radius;
    return glm::dot(away, away) < reach * reach ? nearest + Normalized(away) * reach : point;
}

void SpringPlane::OnDisable() {
    m_footprints.clear();
    // At a rise of 6 a second, the 2 units take a third of a second to come back.
    m_sunk = kDepthWhileOff;
}

void SpringPlane::Prepare() {
    m_sunk = std::max(m_sunk - kRiseSpeed * Time::Delta(), 0.0f);

    const Vec3 feet = Self().Position();
    // A jump starts a new trail, or a slope would join the old place to the new.
    if (!m_footprints.empty() && glm::distance(m_footprints.back(), feet) > kLeap)
        m_footprints.clear();

    const std::size_t count = m_footprints.size();
    // The last print moves with the feet until it is a stride from the one before. With prints at
    // 0 and 0.3 and feet at 0.6, the 0.3 is replaced; at 0.7 the 0.6 stays and a third is added.
    if (count >= 2 && glm::distance(Flat(m_footprints[count - 2]), Flat(m_footprints[count - 1])) < kStride)
        m_footprints.pop_back();
    m_footprints.push_back(feet);
    if (m_footprints.size() > kMostFootprints)
        m_footprints.erase(m_footprints.begin());
    m_level = std::ranges::all_of(m_footprints, [&](Vec3 print) { return std::abs(print.y - feet.y) < 1e-3f; });
}

Vec3 SpringPlane::PushOut(Vec3 point, float radius) const {
    return {point.x, std::max(point.y, HeightAt(point) - m_sunk + radius), point.z};
}

float SpringPlane::HeightAt(Vec3 point) const {
    float height = m_footprints.back().y;
    if (m_level)
        return height;

    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < m_footprints.size(); ++i) {
        const Vec3 from = m_footprints[i - 1];
        const Vec3 step = m_footprints[i] - from;
        const Vec3 onPath = from + step * ShareAlong(Flat(step), Flat(point - from));
        const Vec2 gap = Flat(point - onPath);
        // Ties go to the later stretch, so where the path crosses itself the newer height counts.
        if (const float squaredGap = glm::dot(gap, gap); squaredGap <= nearest) {
            nearest = squaredGap;
            height = onPath.y;
        }
    }
    return height;
}

}  // namespace Engine
