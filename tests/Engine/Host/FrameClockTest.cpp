/*
 * Feeds FrameClock a steady frame time and a device time that drifts, jitters or stops, and sums
 * the seconds it hands out.
 */
#include "Engine/Host/FrameClock.h"

#include <gtest/gtest.h>

using Engine::FrameClock;

constexpr double kFrame = 1.0 / 60;

TEST(FrameClock, StaysWithADeviceThatRunsFastOrSlowAndJitters) {
    for (const double rate : {0.95, 1.0001, 1.05}) {
        FrameClock clock;
        double game = 0;
        for (int frame = 0; frame < 60 * 300; ++frame) {
            const double device = frame * kFrame * rate;
            // The device starts at 7, so just its progress may count, and every odd frame reads 4
            // ms late.
            const float seconds = clock.Tick(frame * kFrame, 7 + device + (frame % 2) * 0.004);
            game += seconds;
            ASSERT_NEAR(game, device, 0.012) << rate;
            if (frame > 0)
                ASSERT_NEAR(seconds, kFrame, kFrame * 0.101);
        }
    }
}

TEST(FrameClock, DropsNoTimeInAStallAndDoesNotStopWithTheDevice) {
    FrameClock clock;
    clock.Tick(0, 0);
    EXPECT_FLOAT_EQ(clock.Tick(0.5, 0.5), 0.5f);

    double game = 0;
    for (int frame = 1; frame <= 600; ++frame)
        game += clock.Tick(0.5 + frame * kFrame, 0.5);
    // Ten seconds of frames pass while the device stands at 0.5, and at least nine must reach the
    // game.
    EXPECT_GT(game, 9);
}
