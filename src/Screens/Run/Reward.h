#pragma once

#include "Framework/Windows/UIWidget.h"

namespace Engine {
class Image;
}

/// The level bar: the player's place in the current block of five levels.
class Reward : public UIWidget {
public:
    // One of each for every slot.
    std::vector<Ref<Object>> Texts;         // while its level lies ahead
    std::vector<Ref<Object>> OutlineTexts;  // once it is reached
    std::vector<Ref<Engine::Image>> RewardIconImgs;
    Ref<Engine::Image> RewardPercentImg;

    static void Describe(Engine::Fields<Reward>& fields);

    /// Shows that level's reward, if it has one, in place of the number of a slot.
    void SetRewardLevelImg(int level, int index);

private:
    void OnFirstFrame() override;
};
