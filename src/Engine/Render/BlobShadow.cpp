/*
 * Draws a soft disc flat under an object, either at its position or, with a Reach, on the floor
 * that a downward ray finds. Each call of GeometryFor also sets the tint for the current height.
 */
#include "Engine/Render/BlobShadow.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Render/Model/Shapes.h"
#include "Engine/Scene/Object.h"

namespace Engine {
namespace {

constexpr float kLift = 0.02f;     // clear of the floor's own depth
constexpr float kRayStart = 0.3f;  // above the feet, which may have sunk in a little

}  // namespace

REGISTER_COMPONENT(BlobShadow);

void BlobShadow::Describe(Fields<BlobShadow>& fields) {
    fields.Inherit<Drawable>()
        .Add("Radius", &BlobShadow::Radius)
        .Add("Tint", &BlobShadow::Tint)
        .Add("Reach", &BlobShadow::Reach);
}

Drawable::Geometry BlobShadow::GeometryFor(const View&) {
    static const Mesh kBlob = Shapes::SoftDisc(14, {{0, 1}, {0.65f, 0.8f}, {1.1f, 0}});
    Vec3 place = Self().Position();
    float strength = 1;
    if (Reach > 0) {
        // The ray is longer by as much as it starts higher, so Reach still counts from the feet.
        const std::optional<RayHit> floor = Physics::Raycast({place + kUp * kRayStart, -kUp}, Reach + kRayStart);
        if (!floor)
            return {};
        // With a Reach of 2 and the floor 0.5 below, the strength is 0.75; at 2 it has faded to 0.
        strength = InverseLerp(Reach, 0, place.y - floor->Point.y);
        place = floor->Point;
    }
    Properties.SetColor("_TintColor", Tint.WithAlpha(Tint.a * strength));
    const Vec3 scale = Self().WorldScale();
    // The disc is modelled upright in x and y, so the object's z scale goes into its y before it
    // is laid down.
    return {&kBlob, Compose(place + kUp * kLift, FromEuler({90, Self().Euler().y, 0}),
                            Vec3(Radius * Vec2(scale.x, scale.z), 1))};
}

const MaterialPtr& BlobShadow::FallbackMaterial() const {
    static const MaterialPtr shadow = [] {
        // A clone, because changing the queue on the shared effect material would move its other
        // users too.
        MaterialPtr material = EffectMaterial()->Clone();
        material->Queue = Material::kTransparentQueue - 1;  // under all else that is see-through
        return material;
    }();
    return shadow;
}

}  // namespace Engine
