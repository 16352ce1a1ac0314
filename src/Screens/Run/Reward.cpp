/*
 * Draws the level bar for the player's block of five and can put a reward picture over a slot's
 * number. The lists run in parallel, so an index must fit all three. Rewards have to be set after
 * the first frame, which would otherwise show the numbers again.
 */
#include "Screens/Run/Reward.h"

#include "Data/DataManager.h"
#include "Data/RewardDataManager.h"
#include "Engine/Ui/Image.h"
#include "Framework/Core/SpriteManager.h"

REGISTER_COMPONENT(Reward);

namespace {

constexpr int kBlock = 5;

}  // namespace

void Reward::Describe(Engine::Fields<Reward>& fields) {
    fields.Add("Texts", &Reward::Texts)
        .Add("OutlineTexts", &Reward::OutlineTexts)
        .Add("RewardIconImgs", &Reward::RewardIconImgs)
        .Add("RewardPercentImg", &Reward::RewardPercentImg);
}

void Reward::OnFirstFrame() {
    const int level = DataManager::PlayerLevel;
    // Integer division finds the block: level 5 gives 0 and a full bar, level 6 gives 5 and a
    // fifth of it.
    const int levelsBefore = (level - 1) / kBlock * kBlock;
    SetFill(RewardPercentImg, static_cast<float>(level - levelsBefore) / kBlock);
    for (int slot = 0; slot < std::ssize(Texts); ++slot) {
        const int number = levelsBefore + slot + 1;
        SetText(Texts[slot], number);
        SetText(OutlineTexts.at(slot), number);
        SetVisible(Texts[slot], level < number);
        SetVisible(OutlineTexts[slot], level >= number);
    }
}

void Reward::SetRewardLevelImg(int level, int index) {
    const auto rewards =
        RewardDataManager::Instance().Where([level](const RewardData& row) { return row.lv == level; });
    // Below level 5, or without a reward, the slot keeps its number.
    if (level < kBlock || rewards.empty())
        return;
    SpriteManager::Instance().SetRewardIcon(RewardIconImgs.at(index), rewards.front()->reward_id);
    SetVisible(RewardIconImgs[index], true);
    SetVisible(Texts.at(index), false);
    SetVisible(OutlineTexts.at(index), false);
}
