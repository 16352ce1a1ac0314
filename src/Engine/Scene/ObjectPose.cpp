/*
 * Stores the pose within the parent and derives the world pose from it on demand. Setters mark the
 * subtree stale; the world getters call `RefreshPose`, which rebuilds the cached matrix, rotation
 * and scale from the nearest fresh ancestor down. World setters turn their value into a local one
 * through the parent, so they need one; a root has its anchor.
 */
#include "Engine/Scene/Object.h"

namespace Engine {

void Object::InvalidatePose() {
    if (std::exchange(m_poseStale, true))
        return;
    for (const auto& child : m_children)
        child->InvalidatePose();
}

void Object::RefreshPose() const {
    if (!m_poseStale)
        return;
    m_worldMatrix = Compose(m_position, m_rotation, m_scale);
    m_worldRotation = m_rotation;
    m_worldScale = m_scale;
    if (m_parent) {
        // `WorldMatrix` refreshes the parent first; the next two lines read its cached rotation
        // and scale directly and rely on that.
        m_worldMatrix = m_parent->WorldMatrix() * m_worldMatrix;
        m_worldRotation = m_parent->m_worldRotation * m_rotation;
        m_worldScale = m_parent->m_worldScale * m_scale;
    }
    m_poseStale = false;
    ++m_poseVersion;
}

void Object::PlaceByLayout(Vec3 position) {
    if (std::exchange(m_position, position) != position)
        InvalidatePose();
}

void Object::SetLocalPosition(Vec3 position) {
    PlaceByLayout(position);
    Notify(&Component::OnMoved);
}

void Object::SetLocalRotation(Quat rotation) {
    m_rotation = glm::normalize(rotation);
    m_eulerAsSet.reset();
    InvalidatePose();
}

Vec3 Object::LocalEuler() const {
    return m_eulerAsSet ? *m_eulerAsSet : ToEuler(m_rotation);
}

void Object::SetLocalEuler(Vec3 degrees) {
    SetLocalRotation(FromEuler(degrees));
    // Must follow `SetLocalRotation`, which clears the stored angles. An angle of -90 is kept as
    // 270.
    m_eulerAsSet = Vec3(Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360));
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(m_scale, scale) != scale)
        InvalidatePose();
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(m_parent->ToLocal(position));
}

const Quat& Object::Rotation() const {
    RefreshPose();
    return m_worldRotation;
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(glm::inverse(m_parent->Rotation()) * rotation);
}

Vec3 Object::Euler() const {
    return m_parent->Rotation() == Quat() ? LocalEuler() : ToEuler(Rotation());
}

void Object::SetEuler(Vec3 degrees) {
    if (m_parent->Rotation() == Quat())
        SetLocalEuler(degrees);
    else
        SetRotation(FromEuler(degrees));
}

Vec3 Object::WorldScale() const {
    RefreshPose();
    return m_worldScale;
}

const Mat4& Object::WorldMatrix() const {
    RefreshPose();
    return m_worldMatrix;
}

// The version rises in `RefreshPose`, so refreshing first counts a pending change, and two moves
// between two reads count as one.
std::uint32_t Object::PoseVersion() const {
    RefreshPose();
    return m_poseVersion;
}

// Undoes each ancestor's pose from the root down, then its own. With position 10, no rotation and
// scale 2, a 14 in the parent's space gives (14 - 10) / 2 = 2.
Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = m_parent ? m_parent->ToLocal(worldPoint) : worldPoint;
    Vec3 local = glm::conjugate(m_rotation) * (inParent - m_position);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = m_scale[axis] == 0 ? 0 : local[axis] / m_scale[axis];
    return local;
}

void Object::RotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees) {
    const Quat turn = AngleAxis(degrees, worldAxis);
    SetPosition(worldPoint + turn * (Position() - worldPoint));
    SetRotation(turn * Rotation());
}

void Object::LookAt(Vec3 worldPoint, Vec3 up) {
    if (const Vec3 direction = Normalized(worldPoint - Position()); direction != Vec3())
        SetRotation(LookRotation(direction, up));
}

}  // namespace Engine
