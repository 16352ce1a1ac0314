/*
 * Steers an object frame by frame from a starting direction to a goal, then returns it to the pool
 * and reports the arrival. StartMove turns the target into a fixed point in the parent's space, so
 * Fly does not follow a target that moves later.
 */
#include "Run/TrackMover.h"

#include "Framework/Core/ObjectPoolExtensions.h"

REGISTER_COMPONENT(TrackMover);

namespace {

constexpr float kApproach = 2.0f / 3;  // the share of the way in which it speeds up and shrinks
constexpr float kSizeOnArrival = 0.55f;
constexpr float kTightening = 900;  // degrees a second squared; at a steady rate it could circle its goal for ever

// Turns by at most `maxDegrees`: with 90 degrees to go and 30 allowed, it makes a third of the
// turn. Both vectors must have length 1, since their dot product is read as a cosine. The clamp
// keeps a rounding error from making acos return NaN.
Vec3 Turned(Vec3 direction, Vec3 wanted, float maxDegrees) {
    const float degrees = glm::degrees(std::acos(std::clamp(glm::dot(direction, wanted), -1.0f, 1.0f)));
    if (degrees <= maxDegrees)
        return wanted;
    return glm::slerp(Quat(), Engine::FromToRotation(direction, wanted), maxDegrees / degrees) * direction;
}

}  // namespace

void TrackMover::Describe(Engine::Fields<TrackMover>& fields) {
    fields.Add("moveVelocity", &TrackMover::moveVelocity)
        .Add("minVelocity", &TrackMover::minVelocity)
        .Add("maxVelocity", &TrackMover::maxVelocity)
        .Add("acceleration", &TrackMover::acceleration)
        .Add("rotateVelocity", &TrackMover::rotateVelocity);
}

void TrackMover::StartMove(Vec3 direction, Ref<Object> target, EndType type, Callback<> onArrival) {
    // Without a target the arrival is reported at once, so the caller is not left waiting.
    if (type == EndType::UI_TF && !target) {
        ObjectPoolExtensions::Recycle(Self());
        return onArrival();
    }
    const Vec3 goal = type == EndType::UI_TF ? target->Position() : Vec3();
    StartRoutine(Fly(direction, Self().Parent()->ToLocal(goal), std::move(onArrival)));
}

Engine::Routine TrackMover::Fly(Vec3 direction, Vec3 goal, Callback<> onArrival) {
    float distance = glm::distance(Self().LocalPosition(), goal);
    const float approach = distance * kApproach;
    float speed = moveVelocity;
    float turnRate = rotateVelocity;

    // Ends when one more step would reach the goal, which at speed 900 and 60 frames a second is
    // within 15 units. A start that close skips the loop.
    while (distance >= speed * Engine::Time::Delta()) {
        co_await Engine::NextFrame();
        const float seconds = Engine::Time::Delta();
        Self().SetLocalPosition(Self().LocalPosition() + direction * speed * seconds);
        direction = Turned(direction, Engine::Normalized(goal - Self().LocalPosition()), turnRate * seconds);
        turnRate += kTightening * seconds;

        const float before = std::exchange(distance, glm::distance(Self().LocalPosition(), goal));
        // Moving away, it slows down so that its curve gets tighter. From 900 units off, speeding
        // up begins within 600, and at 300 the scale is 0.775.
        if (distance > before)
            speed = std::max(speed - acceleration * seconds, minVelocity);
        else if (distance < approach)
            speed = std::min(speed + acceleration * seconds, maxVelocity);
        Self().SetLocalScale(Engine::Lerp(kSizeOnArrival, 1.0f, distance / approach));
    }

    ObjectPoolExtensions::Recycle(Self());
    onArrival();
}
