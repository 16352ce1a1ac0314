/*
 * Spawns copies of `Item` under its object, each a little higher and further round than the last.
 */
#include "Track/Props/CircleCollider.h"

#include "Framework/Core/ObjectPoolExtensions.h"

REGISTER_COMPONENT(CircleCollider);

void CircleCollider::Describe(Engine::Fields<CircleCollider>& fields) {
    fields.Add("Item", &CircleCollider::Item).Add("itemCount", &CircleCollider::itemCount).Add("r", &CircleCollider::r);
}

void CircleCollider::CreateCircle() {
    constexpr float kRisePerTurn = 6.2f;
    const Vec3 axis = Self().Position();
    for (int i = 0; i < itemCount; ++i) {
        // With the default 36 items each part stands 6.2 / 36, about 0.17 units, above the one
        // before.
        const Ref<Object> part = ObjectPoolExtensions::Spawn(*Item, Self(), {-r, i * kRisePerTurn / itemCount, 0});
        // The target is the axis at the part's own height, so the part faces it without tilting.
        part->LookAt({axis.x, part->Position().y, axis.z});
        part->Rotate({90, 0, 0});
        part->RotateAround(axis, Engine::kUp, static_cast<float>(360 / itemCount * i));
        part->SetLocalScale({0.08f, 1, 0.2f});
    }
}

void CircleCollider::test(const Object& currentObject, const Object& target) {
    const Vec3 up = Engine::Normalized(currentObject.Up());
    const Vec3 offset = Engine::Normalized(Self().Position() - target.Position());
    // Without an offset there is no angle to turn by.
    if (offset == Vec3())
        return;
    // Rounding can push the dot product just past 1, where acos would give NaN.
    const float degrees = glm::degrees(std::acos(std::clamp(glm::dot(up, offset), -1.0f, 1.0f)));
    Self().RotateAround(currentObject.Position(), Engine::kForward, degrees);
}
