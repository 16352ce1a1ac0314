/*
 * Holds the angle, vector, rotation and box arithmetic behind the maths header. Most of it rests
 * on two helpers: Repeat, which wraps angles, and Normalized, which gives zero for a vector
 * without direction. The rotation functions test for that zero and fall back to identity or
 * another axis instead of dividing by nothing.
 */
#include "Engine/Core/Math.h"

namespace Engine {
namespace {

// Compared with squared lengths, so vectors up to about 1e-6 long count as zero.
constexpr float kTiny = 1e-12f;

/// Rounding leaves a hair below zero, which must not come out as 360.
float WrapAngle(float radians) {
    const float degrees = Repeat(glm::degrees(radians), 360);
    return degrees > 359.9999f ? 0 : degrees;
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // The cross product with up vanishes for a vertical direction, so forward takes over there.
    return Normalized(glm::cross(std::abs(direction.y) < 0.99f ? kUp : kForward, direction));
}

}  // namespace

float Repeat(float value, float length) {
    // Rounding down also wraps negatives: -90 over 360 gives -90 + 360 = 270. The check below
    // turns a result rounded up to `length`, or NaN, into 0.
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 is -340, wrapped to 20; from 10 to 350 is 340, which becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is tested first because clamping would let it through. 3e9 becomes 2147483647.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

Vec3 Normalized(Vec3 vector) {
    const float squared = glm::dot(vector, vector);
    return squared > kTiny ? vector / std::sqrt(squared) : Vec3();
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const Mat3 m = glm::mat3_cast(rotation);
    // The third column is the turned forward axis, and this is its horizontal length, the cosine
    // of the pitch. As it is never negative, a pitch of 100 comes back as 80 with yaw and roll
    // half a turn on.
    const float level = std::hypot(m[2].x, m[2].z);
    const float pitch = WrapAngle(std::atan2(-m[2].y, level));
    if (level < 1e-4f)  // straight up or down, where yaw and roll are one turn
        return {pitch, WrapAngle(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, WrapAngle(std::atan2(m[2].x, m[2].z)), WrapAngle(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3())
        return {};
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3())
        x = AnyPerpendicular(z);
    // Both inputs are perpendicular unit vectors, so their cross product needs no normalizing.
    return glm::quat_cast(Mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // Opposite directions make both parts of the quaternion below vanish, so any perpendicular
    // axis serves for the half turn.
    if (cosine < -0.999999f)
        return AngleAxis(180, AnyPerpendicular(a));
    // These parts are the half-angle quaternion times a common factor: a right angle gives 1 and a
    // unit axis, normalized to 0.707 each.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty())
        return {};
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    // Absolute columns add up the farthest reach on each axis without visiting eight corners. A
    // box of half size 1 turned 45 degrees about y reaches 1.414 along x and z.
    const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}

}  // namespace Engine
