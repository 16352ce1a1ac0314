/*
 * Drives a follower along a road of unevenly spaced points and checks its speed, where it ends,
 * and that a trigger at a set fraction and the arrival each report once.
 */
#include "Engine/Animation/Spline.h"

#include "Engine/Animation/SplineFollower.h"
#include "Support/EngineTest.h"

using namespace Engine;

using Splines = EngineTest;

TEST_F(Splines, AFollowerKeepsItsSpeedOverUnevenPointsAndReportsEachPlaceOnce) {
    Spline& road =
        Spawn("{position: [0, 0, 100], Spline: {Points: [0, [0, 1, 5], [2, 3, 20], [0, 0, 40]]}}")->Require<Spline>();
    const Ref<Object> rider = Spawn("SplineFollower: {}");
    SplineFollower& follower = rider->Require<SplineFollower>();
    std::vector<float> reports;
    road.SetTrigger(0.6f, {rider, [&] { reports.push_back(follower.Fraction()); }});
    follower.OnArrived.Add(rider, [&] { reports.push_back(follower.Fraction()); });
    follower.Offset = {1, 0};
    follower.Follow(road);

    // The first step stays out of the measured loop, since the jump onto the road at z = 100 is no
    // travel.
    Step();
    for (int frame = 0; frame < 230; ++frame) {
        const Vec3 before = rider->Position();
        Step();
        ASSERT_NEAR(glm::distance(before, rider->Position()), 10 / Fps, 0.002f);
    }
    Wait(1);

    EXPECT_LT(glm::distance(rider->Position(), Vec3(1, 0, 140)), 1e-3f);
    EXPECT_EQ(rider->Rotation(), Quat());
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NEAR(reports[0], 0.6f, 0.005f);
    // Arrival is reported at about 0.95, before the rider reaches the end.
    EXPECT_NEAR(reports[1], 0.95f, 0.005f);
}
