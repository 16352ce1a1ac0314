#pragma once

#include "Engine/Core/Roster.h"
#include "Engine/Scene/Component.h"

#include <memory>

namespace Engine {

class Mesh;
class Rigidbody;
class Volume;

/// A shape for contacts and rays. Two colliders make contact when one is a trigger and one moves, that is, has a
/// `Rigidbody` on its object or above it; colliders of one body never meet each other. One that is neither a trigger
/// nor moves is solid: bodies stand on it, walkers slide along it and rays hit it.
class Collider : public Component {
public:
    bool IsTrigger = false;

    Collider();
    ~Collider() override;

    static void Describe(Fields<Collider>& fields);
    static Roster<Collider>& Live();

    /// To be called after changing the shape of a collider that has been through a physics step.
    void Reshape();

    /// Its shape where its object is now; null when it is scaled to nothing.
    const Volume* PlacedVolume();
    /// Its box in the world, empty when it is scaled to nothing.
    const Bounds& WorldBounds();
    /// The body it moves with, or null.
    const Rigidbody* Body();
    bool IsSolid() { return !IsTrigger && !Body(); }

private:
    friend class Contacts;

    /// The shape at that scale, around the object's origin; null when there is nothing to it.
    virtual std::unique_ptr<Volume> MakeVolume(Vec3 scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { m_body.reset(); }

    std::unique_ptr<Volume> m_volume;
    std::optional<std::uint32_t> m_poseVersion;
    Vec3 m_volumeScale;
    Bounds m_bounds;
    std::optional<Ref<Rigidbody>> m_body;  // looked for when first needed
    std::optional<Vec3> m_lastStepPosition;
    std::uint32_t m_activation = 0;  // unique for each time any collider is enabled
};

class BoxCollider : public Collider {
public:
    Vec3 Center;
    Vec3 Size{1};

    static void Describe(Fields<BoxCollider>& fields);

private:
    std::unique_ptr<Volume> MakeVolume(Vec3 scale) const override;
};

class SphereCollider : public Collider {
public:
    Vec3 Center;
    float Radius = 0.5f;

    static void Describe(Fields<SphereCollider>& fields);

private:
    std::unique_ptr<Volume> MakeVolume(Vec3 scale) const override;
};

/// Upright in its object's space.
class CapsuleCollider : public Collider {
public:
    Vec3 Center;
    float Radius = 0.5f;
    float Height = 2;  // from end to end

    static void Describe(Fields<CapsuleCollider>& fields);

private:
    std::unique_ptr<Volume> MakeVolume(Vec3 scale) const override;
};

/// The surface of a mesh: the one it is given, or else the one its object draws.
class MeshCollider : public Collider {
public:
    void SetMesh(std::shared_ptr<const Mesh> mesh);

private:
    std::unique_ptr<Volume> MakeVolume(Vec3 scale) const override;

    std::shared_ptr<const Mesh> m_mesh;
};

}  // namespace Engine
