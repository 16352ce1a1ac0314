#include "Screens/Menu/Songs/SoundWave.h"

#include "Framework/Core/SoundManager.h"

REGISTER_COMPONENT(SoundWave);

void SoundWave::OnUpdate() {
    constexpr float kLowest = 0.25f;
    constexpr double kPace = 4.2;        // radians a second
    constexpr double kPaceSpread = 1.3;  // more for each bar, so that they never fall into step

    const bool isPlaying = SoundManager::Instance().GetIsPlaying();
    for (int index = 0; index < Self().ChildCount(); ++index) {
        const float swing = std::abs(std::sin(Engine::Time::Now() * (kPace + index * kPaceSpread) + index));
        Self().Child(index).SetLocalScale({1, isPlaying ? std::lerp(kLowest, 1.0f, swing) : kLowest, 1});
    }
}
