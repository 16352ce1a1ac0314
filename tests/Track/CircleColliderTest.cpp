/*
 * Checks how the test call of CircleCollider swings its own object round the current one. The
 * angle runs from the current object's up to the offset from the target to the ring. One table of
 * cases reuses the same three objects, so the loop puts the ring's position and rotation back
 * before each turn.
 */
#include "Track/Props/CircleCollider.h"

#include "Support/EngineTest.h"

#include <gmock/gmock.h>

namespace {

using Circles = EngineTest;

MATCHER_P(Near, expected, "") {
    *result_listener << fmt::format("is {}, {}, {}", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) < 1e-4f;
}

TEST_F(Circles, TheTestTurnsAboutTheCurrentObjectByTheAngleFromItsUpToTheOffset) {
    const Ref<Object> ring = Spawn("{position: [3, 0, 0], CircleCollider: {}}");
    const Ref<Object> current = Spawn("{position: [1, 0, 0]}");
    const Ref<Object> target = Spawn("{}");
    const float half = std::sqrt(0.5f);
    const struct {
        float CurrentRoll;  // degrees about the forward axis
        Vec3 Target;
        Vec3 Position;
        Vec3 Up;
    } cases[] = {
        {0, {1, 0, 0}, {1, 2, 0}, {-1, 0, 0}},                           // a right angle
        {90, {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}},                         // its up points away: half a turn
        {0, {3, -2, 0}, {3, 0, 0}, {0, 1, 0}},                           // the offset is its up: no turn
        {0, {1, -2, 0}, {1 + 2 * half, 2 * half, 0}, {-half, half, 0}},  // an eighth of a turn
        {0, {3, 0, 0}, {3, 0, 0}, {0, 1, 0}},                            // no offset
    };
    // In the eighth-turn case the offset is {3, 0, 0} - {1, -2, 0} = {2, 2, 0}, 45 degrees from
    // up, so the ring's arm of {2, 0, 0} becomes {2 * half, 2 * half, 0}.
    for (const auto& turn : cases) {
        ring->SetPosition({3, 0, 0});
        ring->SetRotation({});
        current->SetLocalEuler({0, 0, turn.CurrentRoll});
        target->SetPosition(turn.Target);

        ring->Require<CircleCollider>().test(*current, *target);

        EXPECT_THAT(ring->Position(), Near(turn.Position)) << turn.CurrentRoll << " " << turn.Target.y;
        EXPECT_THAT(ring->Up(), Near(turn.Up)) << turn.CurrentRoll << " " << turn.Target.y;
    }
}

}  // namespace
