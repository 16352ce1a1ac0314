/*
 * Keeps a shape for each collider that follows its object, made only when asked for. PlacedVolume
 * does the work: it compares pose versions, has the subclass make a new volume when the scale
 * changed, and otherwise just moves the old one. WorldBounds goes through it, so box and shape
 * agree. Enabled colliders are in the Live roster, which contacts and rays walk.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/Volume.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Object.h"

namespace Engine {

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(MeshCollider);

namespace {

constexpr float kSmallestScale = 1e-5f;

}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("IsTrigger", &Collider::IsTrigger);
}

Roster<Collider>& Collider::Live() {
    static Roster<Collider> colliders;
    return colliders;
}

void Collider::Reshape() {
    // Both must go: with the version kept, PlacedVolume would return early, and with the volume
    // kept, an unchanged scale would reuse the old shape.
    m_volume.reset();
    m_poseVersion.reset();
}

const Volume* Collider::PlacedVolume() {
    const std::uint32_t version = Self().PoseVersion();
    // An empty version equals no number, so the first call gets past this. A null volume is
    // remembered like any other.
    if (m_poseVersion == version)
        return m_volume.get();
    m_poseVersion = version;

    const Vec3 scale = Self().WorldScale();
    const bool hasSize = glm::all(glm::greaterThan(glm::abs(scale), Vec3(kSmallestScale)));
    // Moving and turning reuse the volume, which spares a mesh from being rebuilt whenever it
    // moves.
    if (!m_volume || scale != m_volumeScale)
        m_volume = hasSize ? MakeVolume(scale) : nullptr;
    m_volumeScale = scale;
    if (m_volume)
        m_volume->Place(Self().Position(), Self().Rotation());
    m_bounds = m_volume ? m_volume->WorldBounds() : Bounds();
    return m_volume.get();
}

const Bounds& Collider::WorldBounds() {
    PlacedVolume();
    return m_bounds;
}

const Rigidbody* Collider::Body() {
    // The outer optional tells "not looked for" from "none found", so a null result is kept too,
    // until the parent changes or the collider is enabled again.
    if (!m_body)
        m_body = Self().GetAbove<Rigidbody>();
    return m_body->Get();
}

void Collider::OnEnable() {
    static std::uint32_t activations = 0;
    m_activation = ++activations;
    // Otherwise the next step would sweep from where the collider was before it was disabled.
    m_lastStepPosition.reset();
    m_body.reset();
    Live().Join(*this);
}

void Collider::OnDisable() {
    Live().Leave(*this);
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Inherit<Collider>().Add("Center", &BoxCollider::Center).Add("Size", &BoxCollider::Size);
}

std::unique_ptr<Volume> BoxCollider::MakeVolume(Vec3 scale) const {
    // A negative scale mirrors the centre but must not turn the size negative: at -2, a centre of
    // 1 goes to -2 and a size of 1 to 2.
    return Volume::Box(Center * scale, glm::abs(Size * scale));
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Inherit<Collider>().Add("Center", &SphereCollider::Center).Add("Radius", &SphereCollider::Radius);
}

std::unique_ptr<Volume> SphereCollider::MakeVolume(Vec3 scale) const {
    const Vec3 size = glm::abs(scale);
    // A sphere is a capsule without a straight part. It stays round by taking the largest axis:
    // radius 0.5 at scale (1, 2, 3) becomes 1.5.
    return Volume::Capsule(Center * scale, Radius * std::max({size.x, size.y, size.z}), 0);
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Inherit<Collider>()
        .Add("Center", &CapsuleCollider::Center)
        .Add("Radius", &CapsuleCollider::Radius)
        .Add("Height", &CapsuleCollider::Height);
}

std::unique_ptr<Volume> CapsuleCollider::MakeVolume(Vec3 scale) const {
    const Vec3 size = glm::abs(scale);
    const float radius = Radius * std::max(size.x, size.z);
    // Height includes both caps: 2 with radius 0.5 leaves a straight part of 1. A capsule wider
    // than high becomes a sphere.
    return Volume::Capsule(Center * scale, radius, std::max(Height * size.y - 2 * radius, 0.0f));
}

void MeshCollider::SetMesh(std::shared_ptr<const Mesh> mesh) {
    m_mesh = std::move(mesh);
    Reshape();
}

std::unique_ptr<Volume> MeshCollider::MakeVolume(Vec3 scale) const {
    const Ref<MeshRenderer> renderer = Self().Get<MeshRenderer>();
    const Mesh* mesh = m_mesh || !renderer ? m_mesh.get() : renderer->Model.get();
    if (!mesh)
        return nullptr;

    std::vector<Vec3> points;
    points.reserve(mesh->Vertices.size());
    // The scale goes into the points, since Place is given only position and rotation.
    for (const Vertex& vertex : mesh->Vertices)
        points.push_back(vertex.Position * scale);
    return Volume::Triangles(points, mesh->Triangles());
}

}  // namespace Engine
