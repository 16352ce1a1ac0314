/*
 * Steps game time by hand and checks that an audio source and the mixer agree on the position in
 * the clip. Each test gets a fresh source with a 20-second, 1000 Hz tone sampled at 16 kHz, and
 * the expected positions and levels follow from those numbers.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Object.h"
#include "Support/EngineTest.h"
#include "Support/Recording.h"
#include "Support/TempFolder.h"

using namespace Engine;

namespace {

class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() {
        Source->SetClip(AudioClip::FromFile(Recording::Write(Folder / "tone.ogg", 20, 16'000, Recording::Tone(1000))));
    }

    TempFolder Folder;
    Ref<AudioSource> Source = Object::Create("Speaker")->Add<AudioSource>();
};

}  // namespace

TEST_F(AudioSourceTest, SourceAndMixerKeepToGameTimeThroughPausesStallsAndFreezes) {
    Source->Play();
    for (int round = 0; round < 20; ++round) {
        Wait(0.2f);
        Source->Pause();
        App.Step(0.013f * (round + 1));
        // The mixer's position is empty while the source is paused or time is frozen.
        EXPECT_FALSE(Source->MixerPosition());
        Source->UnPause();
        App.Step(0.5f);
        Time::SetFrozen(true);
        Step(3);
        EXPECT_FALSE(Source->MixerPosition());
        Time::SetFrozen(false);
    }
    Wait(1);
    App.Step(0.5f);
    // Each round adds 0.2 + 0.5 s, and its paused and frozen steps add nothing: 20 * 0.7 + 1 + 0.5
    // = 15.5, still short of the clip's end.
    EXPECT_NEAR(Source->Position(), 15.5, 0.001);
    EXPECT_NEAR(Source->MixerPosition().value_or(0), 15.5, 0.001);
}

TEST_F(AudioSourceTest, ItEndsLoopsAndWaitsOutADelay) {
    Source->Play(19.5f);
    Wait(0.6f);
    EXPECT_FALSE(Source->IsPlaying());
    // Unpausing must not revive a source that ran off the end at 20 s.
    Source->UnPause();
    EXPECT_FALSE(Source->IsPlaying());

    Source->Loop = true;
    Source->Pitch = 2;
    Source->Play(19.5f);
    Wait(1);
    // At double pitch one second covers two: 19.5 + 2 = 21.5, which wraps to 1.5.
    EXPECT_NEAR(Source->MixerPosition().value_or(0), 1.5, 0.001);

    Source->Pitch = 1;
    Source->PlayDelayed(1);
    Wait(0.9f);
    EXPECT_EQ(Source->Position(), 0);
    Wait(0.3f);
    EXPECT_NEAR(Source->MixerPosition().value_or(0), 0.2, 0.001);
}

TEST_F(AudioSourceTest, TheSpectrumPeaksAtTheTone) {
    Source->Play(3);
    const std::vector<float> spectrum = Source->Spectrum(64);
    ASSERT_EQ(spectrum.size(), 64u);
    // 64 bins over 0 to 8000 Hz are 125 Hz wide, so the tone falls in bin 8.
    EXPECT_NEAR(spectrum[1000 * 64 / 8000], 0.5, 0.05);
    EXPECT_LT(spectrum[30], 0.01);
}

TEST_F(AudioSourceTest, AOneShotSoundsUntilItsSourceIsDeactivated) {
    const auto peak = [] {
        std::vector<Vec2> output(100);
        Mixer::Main().Mix(output);
        return std::ranges::max(output, {}, [](Vec2 sample) { return sample.x; }).x;
    };
    Source->Volume = 0.5f;
    Source->PlayOneShot(Source->Clip());
    Wait(0.5f);
    // A half-scale tone at volume 0.5 peaks at 0.25, and a one-shot leaves IsPlaying false.
    EXPECT_NEAR(peak(), 0.25, 0.02);
    EXPECT_FALSE(Source->IsPlaying());

    Source->Self().SetActive(false);
    Step();
    EXPECT_EQ(peak(), 0);
}
