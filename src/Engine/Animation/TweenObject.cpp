/*
 * Builds the tweens that move, turn and scale a scene object. Positions and scales are animated as
 * whole vectors or one axis at a time, by giving `Tween::To` a getter and a setter that hold a
 * reference to the object. Rotation makes its `Tween` directly, because it interpolates a turn
 * added to the starting angles instead of a value between two vectors.
 */
#include "Engine/Animation/Tween.h"
#include "Engine/Scene/Object.h"

namespace Engine {

namespace {

// The values index a `Vec3`, so they must stay 0, 1 and 2 in this order.
enum Axis { X, Y, Z };

template <auto Get, auto Set>
Tween OfVector(const Ref<Object>& object, Vec3 to, float seconds) {
    return Tween::To(
        object, [object] { return (*object.*Get)(); }, [object](Vec3 value) { (*object.*Set)(value); }, to, seconds);
}

/// Leaves the other two axes to whoever else moves the object.
template <auto Get, auto Set>
Tween OfAxis(const Ref<Object>& object, Axis axis, float to, float seconds) {
    // The vector is read afresh on each call and one component replaced, so an X and a Y tween can
    // run on the same object without undoing each other.
    const auto set = [object, axis](float value) {
        Vec3 vector = (*object.*Get)();
        vector[axis] = value;
        (*object.*Set)(vector);
    };
    return Tween::To(
        object, [object, axis] { return (*object.*Get)()[axis]; }, set, to, seconds);
}

constexpr auto OfWorldAxis = OfAxis<&Object::Position, &Object::SetPosition>;
constexpr auto OfLocalAxis = OfAxis<&Object::LocalPosition, &Object::SetLocalPosition>;

}  // namespace

Tween Tween::Move(Ref<Object> object, Vec3 to, float seconds) {
    return OfVector<&Object::Position, &Object::SetPosition>(object, to, seconds);
}

Tween Tween::MoveX(Ref<Object> object, float to, float seconds) {
    return OfWorldAxis(object, X, to, seconds);
}

Tween Tween::MoveY(Ref<Object> object, float to, float seconds) {
    return OfWorldAxis(object, Y, to, seconds);
}

Tween Tween::MoveZ(Ref<Object> object, float to, float seconds) {
    return OfWorldAxis(object, Z, to, seconds);
}

Tween Tween::LocalMove(Ref<Object> object, Vec3 to, float seconds) {
    return OfVector<&Object::LocalPosition, &Object::SetLocalPosition>(object, to, seconds);
}

Tween Tween::LocalMoveX(Ref<Object> object, float to, float seconds) {
    return OfLocalAxis(object, X, to, seconds);
}

Tween Tween::LocalMoveY(Ref<Object> object, float to, float seconds) {
    return OfLocalAxis(object, Y, to, seconds);
}

Tween Tween::LocalMoveZ(Ref<Object> object, float to, float seconds) {
    return OfLocalAxis(object, Z, to, seconds);
}

Tween Tween::LocalRotate(Ref<Object> object, Vec3 degrees, float seconds) {
    // The starting angles are read when this function is called, not when the tween is built.
    return Tween(object, seconds, [object, degrees](bool relative) -> Show {
        const Vec3 from = object->LocalEuler();
        const Vec3 shortest{DeltaAngle(from.x, degrees.x), DeltaAngle(from.y, degrees.y),
                            DeltaAngle(from.z, degrees.z)};
        // A relative turn is taken as given, so 720 degrees makes two full turns, while an
        // absolute target becomes a difference from the starting angles first.
        const Vec3 turn = relative ? degrees : shortest;
        return [object, from, turn](float t) { object->SetLocalEuler(from + turn * t); };
    });
}

Tween Tween::Scale(Ref<Object> object, Vec3 to, float seconds) {
    // The cast names the overload that takes a `Vec3`, since an `auto` template parameter cannot
    // choose among overloads.
    return OfVector<&Object::LocalScale, static_cast<void (Object::*)(Vec3)>(&Object::SetLocalScale)>(object, to,
                                                                                                      seconds);
}

Tween Tween::Scale(Ref<Object> object, float to, float seconds) {
    return Scale(std::move(object), Vec3(to), seconds);
}

}  // namespace Engine
