#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

#include <functional>
#include <optional>

namespace Engine {

class Collider;

struct RayHit {
    Ref<Collider> Struck;
    Vec3 Point;
    float Distance = 0;
};

namespace Physics {

/// The nearest solid along a ray. Triggers and moving bodies do not stop it, nor does a shape that it starts inside.
std::optional<RayHit> Raycast(const Ray& ray, float reach);
/// The nearest collider of any kind that `accepts` takes.
std::optional<RayHit> Raycast(const Ray& ray, float reach, const std::function<bool(const Collider&)>& accepts);

/// For the frame loop, after the components' physics step: reports the contacts along the way moved since the last.
void Step();

}  // namespace Physics
}  // namespace Engine
