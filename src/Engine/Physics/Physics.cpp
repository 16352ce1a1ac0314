/*
 * Answers ray queries by walking the live colliders, and runs the contact step. Both Raycast forms
 * share Nearest and differ only in which colliders they let through.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Physics/Contacts.h"
#include "Engine/Physics/Volume.h"

namespace Engine::Physics {

namespace {

template <class Accepts>
std::optional<RayHit> Nearest(const Ray& ray, float reach, const Accepts& accepts) {
    Bounds crossed;
    crossed.Add(ray.Origin);
    crossed.Add(ray.Origin + ray.Direction * reach);

    std::optional<RayHit> nearest;
    Collider::Live().ForEach([&](Collider& collider) {
        if (!accepts(collider) || !Overlap(collider.WorldBounds(), crossed))
            return;
        // A hit replaces the nearest without a comparison, so the distance so far is passed as the
        // new limit.
        if (const auto distance = collider.PlacedVolume()->Raycast(ray, nearest ? nearest->Distance : reach))
            nearest = {collider, ray.Origin + ray.Direction * *distance, *distance};
    });
    return nearest;
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, float reach) {
    return Nearest(ray, reach, [](Collider& collider) { return collider.IsSolid(); });
}

std::optional<RayHit> Raycast(const Ray& ray, float reach, const std::function<bool(const Collider&)>& accepts) {
    return Nearest(ray, reach, accepts);
}

void Step() {
    // Static because contacts must be remembered from one step to the next to tell which began or
    // ended.
    static Contacts contacts;
    contacts.Step();
}

}  // namespace Engine::Physics
