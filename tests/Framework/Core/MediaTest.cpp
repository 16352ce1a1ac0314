/*
 * Tests the sound manager's effects, cues and song previews, and the sprite manager's lookups with
 * their fallbacks. Both managers are reached through their instances. The sound tests look at the
 * audio sources themselves, to see what is really playing and at which position and volume.
 */
#include "Data/SongDataManager.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Ui/Image.h"
#include "Framework/Core/SoundManager.h"
#include "Framework/Core/SpriteManager.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using Sounds = EngineTest;
using Pictures = EngineTest;

std::vector<std::string> Sounding() {
    std::vector<std::string> names;
    // The clip is read only from a playing source, as an idle one may have none.
    for (const auto& source : SoundManager::Instance().Self().GetAllBelow<Engine::AudioSource>()) {
        if (source->IsPlaying())
            names.push_back(source->Clip()->Name);
    }
    return names;
}

TEST_F(Sounds, TheFourthEffectCutsOffTheFirst) {
    for (const char* name : {"cheer", "final", "swing", "count"})
        SoundManager::Instance().PlaySound(name);
    EXPECT_THAT(Sounding(), testing::UnorderedElementsAre("final", "swing", "count"));

    SoundManager::Instance().StopSound("final");
    // This effect was already cut off, so stopping it must not silence the one that took its
    // place.
    SoundManager::Instance().StopSound("cheer");
    EXPECT_THAT(Sounding(), testing::UnorderedElementsAre("swing", "count"));
}

TEST_F(Sounds, ACueGivesAnyOfItsClips) {
    Spawn("SoundManager: {SoundList: [{Name: Hit, Sounds: [swing, count]}]}");
    std::set<std::string> heard;
    // If both clips are equally likely, 40 draws miss one of them with a chance of 2 * 0.5^40,
    // about 2 in 10^12.
    for (int draw = 0; draw < 40; ++draw)
        heard.insert(SoundManager::Instance().GetAudioClip(0)->Name);

    EXPECT_THAT(heard, testing::ElementsAre("count", "swing"));
    EXPECT_FALSE(SoundManager::Instance().GetAudioClip(1));
}

TEST_F(Sounds, APreviewLoopsAndStoppingItMidFadeRestoresTheVolume) {
    SoundManager& sound = SoundManager::Instance();
    sound.TryMusic(*SongDataManager::Instance().GetSongBySortId(1), 10, 12, false);
    Wait(7);
    // Seven seconds without a loop would end near 17. The half second above 12 leaves room for the
    // frame that notices the end.
    EXPECT_THAT(sound.MusicSource().Position(), testing::AllOf(testing::Ge(10), testing::Lt(12.5)));

    sound.TryMusic(false);
    Step(10);
    // The fade has lowered the volume by now, and the next song would start too quiet if it stayed
    // so.
    sound.StopTryMusic();
    EXPECT_FALSE(sound.GetIsPlaying());
    EXPECT_EQ(sound.MusicSource().Volume, 1);
}

TEST_F(Pictures, AreFoundByKindAndFallBack) {
    const Ref<Engine::Image> image = Spawn("{RectTransform: {}, Image: {}}")->Get<Engine::Image>();
    SpriteManager& sprites = SpriteManager::Instance();

    sprites.SetRewardIcon(image, 2001);
    EXPECT_THAT(image->GetSprite()->Path, testing::EndsWith("Hair_2001"));

    sprites.SetStoreImage(image, "nothing", "f00");
    sprites.SetStoreImage(image, "nothing", "");
    sprites.SetActorImage(image, "nobody");
    EXPECT_THAT(image->GetSprite()->Path, testing::EndsWith("Covers/Default"));
    // The red of f00 survives both the empty colour and the later actor image.
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 1}));
}

}  // namespace
