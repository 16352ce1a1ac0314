/*
 * Pulls samples straight from a mixer, with no scene or game time, and judges cues, fades and
 * summing by the peak and by the largest jump between neighbouring samples. The clock moves on
 * only as Listen mixes, so the lengths passed to it set the timing.
 */
#include "Engine/Audio/Mixer.h"

#include "Engine/Audio/AudioClip.h"
#include "Support/Recording.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class MixerTest : public testing::Test {
protected:
    /// The steepest that a 100 Hz tone at half scale gets is 0.007 a sample, and a fade adds 0.002.
    static constexpr float kClick = 0.012f;

    void Cue(VoiceCue cue) {
        Mix.SetCueClock(Mix.Clock());
        Mix.Cue(Tone, cue);
    }

    /// Mixes on, and gives the peak of that stretch.
    float Listen(double seconds) {
        std::vector<Vec2> output(static_cast<std::size_t>(seconds * Mixer::kRate));
        Mix.Mix(output);
        float peak = 0;
        for (const Vec2 sample : output) {
            // Last survives between calls, so a jump at the seam of two stretches counts too.
            LargestStep = std::max(LargestStep, std::abs(sample.x - std::exchange(Last, sample.x)));
            peak = std::max(peak, std::abs(sample.x));
        }
        return peak;
    }

    // Order matters: Clip is written into Folder, and Tone is built from Clip.
    TempFolder Folder;
    std::shared_ptr<AudioClip> Clip =
        AudioClip::FromFile(Recording::Write(Folder / "tone.wav", 30, 32'000, Recording::Tone(100)));
    std::shared_ptr<Voice> Tone = std::make_shared<Voice>(*Clip, 0, true);
    Mixer Mix;
    float Last = 0;
    float LargestStep = 0;
};

}  // namespace

TEST_F(MixerTest, JumpsLoopsVolumeChangesAndStopsMakeNoClick) {
    Cue({.Loop = true});
    // 10.25 periods of the tone, so the jump to 29.9, a whole number of periods, lands a quarter
    // period out of phase.
    EXPECT_NEAR(Listen(0.1025), 0.5, 0.01);

    Cue({.Position = 29.9, .Loop = true});
    Listen(0.3);
    // The position runs on past the 30 s loop point instead of wrapping to 0.2.
    EXPECT_NEAR(Mix.PositionOf(*Tone), 30.2, 0.002);
    EXPECT_NEAR(Listen(0.0125), 0.5, 0.01);

    Mix.SetVolume(0);
    // Leaves 10 ms for the fade; after it the output must be exactly zero.
    Listen(0.01);
    EXPECT_EQ(Listen(0.1), 0);
    Mix.SetVolume(1);
    EXPECT_NEAR(Listen(0.1), 0.5, 0.01);

    Mix.Release(*Tone);
    Listen(0.01);
    EXPECT_EQ(Listen(0.1), 0);
    EXPECT_LT(LargestStep, kClick);
}

TEST_F(MixerTest, ASmallErrorIsWorkedOffWithoutABreak) {
    Cue({.Position = 0.03});
    for (int period = 0; period < 2000; ++period)
        ASSERT_GT(Listen(0.01), 0.49);
    EXPECT_NEAR(Mix.PositionOf(*Tone), 0.03 + Mix.Clock(), 0.003);
}

TEST_F(MixerTest, ADelayIsSilentAndManyVoicesDoNotClip) {
    for (int voice = 0; voice < 6; ++voice)
        Mix.Cue(std::make_shared<Voice>(*Clip, -0.5, false), {.Position = -0.5});
    EXPECT_EQ(Listen(0.49), 0);
    // The voices start 0.01 s into this stretch; six at 0.5 would sum to 3, yet the peak stays
    // near full scale.
    EXPECT_NEAR(Listen(0.1), 0.99, 0.0101);
}
