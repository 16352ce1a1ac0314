/*
 * Turns a few points into a smooth curve that is read by distance. `Rebuild` samples the curve and
 * sums the lengths between samples; the lookups search those sums, so equal steps in fraction
 * cover equal lengths. Changed points have no effect until it runs again.
 */
#include "Engine/Animation/Spline.h"

#include "Engine/Scene/Object.h"

namespace Engine {

REGISTER_COMPONENT(Spline);

namespace {

constexpr int kSamplesPerSpan = 24;
constexpr float kTangentReach = 0.002f;

/// The Catmull-Rom curve from `b` to `c`.
Vec3 Interpolate(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

}  // namespace

void Spline::Describe(Fields<Spline>& fields) {
    fields.Add("Points", &Spline::Points);
}

void Spline::Rebuild() {
    m_samples.clear();
    m_distances.clear();
    if (Points.empty())
        return;

    m_samples.push_back(Points.front());
    m_distances.push_back(0);
    for (std::size_t i = 0; i + 1 < Points.size(); ++i) {
        const Vec3 from = Points[i];
        const Vec3 to = Points[i + 1];
        // An end has no neighbour, so one is mirrored: from 0 to 10, the point before is -10. Two
        // points alone give a straight line.
        const Vec3 before = i > 0 ? Points[i - 1] : 2.0f * from - to;
        const Vec3 after = i + 2 < Points.size() ? Points[i + 2] : 2.0f * to - from;
        for (int step = 1; step <= kSamplesPerSpan; ++step) {
            const Vec3 sample = Interpolate(before, from, to, after, static_cast<float>(step) / kSamplesPerSpan);
            m_distances.push_back(m_distances.back() + glm::distance(m_samples.back(), sample));
            m_samples.push_back(sample);
        }
    }
}

Vec3 Spline::PositionAt(float fraction) const {
    if (m_samples.empty())
        return Self().Position();

    const float distance = Clamp01(fraction) * Length();
    // The first sample beyond the distance, so it never coincides with the one before it and
    // `InverseLerp` gets a range above 0. At full length there is none.
    const std::size_t next = std::ranges::upper_bound(m_distances, distance) - m_distances.begin();
    if (next == m_samples.size())
        return Self().ToWorld(m_samples.back());
    const float share = InverseLerp(m_distances[next - 1], m_distances[next], distance);
    return Self().ToWorld(Lerp(m_samples[next - 1], m_samples[next], share));
}

Quat Spline::RotationAt(float fraction) const {
    // `PositionAt` clamps, so at either end the direction comes from one side only.
    return LookRotation(PositionAt(Clamp01(fraction) + kTangentReach) - PositionAt(Clamp01(fraction) - kTangentReach));
}

void Spline::SetTrigger(float fraction, Callback<SplineFollower&> action) {
    m_triggerAt = fraction;
    m_trigger = std::move(action);
}

}  // namespace Engine
