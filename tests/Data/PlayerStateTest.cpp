/*
 * Checks how a player's choices and progress come back from Settings, in some tests joined with
 * small tables given to the fixture. Values are written either through the game's accessors or
 * straight into Settings, then read the other way, which pins both the fallbacks for unusable ids
 * and the exact keys and numbers in a save.
 */
#include "Data/ActorDataManager.h"
#include "Data/DataManager.h"
#include "Data/FinishScoreDataManager.h"
#include "Data/LookTables.h"
#include "Data/TablesTest.h"
#include "Engine/Storage/Settings.h"

using Engine::Settings;
using testing::ElementsAre;

namespace {

using PlayerState = TablesTest;

TEST_F(PlayerState, AStoredIdWithoutARowFallsBackToTheDefault) {
    Give("SkinData", "Id;haircolor\n1004;1002\n1007;1005");
    Give("ActorData", "Id;LockType\n3001;0\n3005;4");
    // 1999 has no row and gives 1004, the first row. A stored 0 gives 1001 instead, even though
    // this table has no such row.
    for (const auto& [stored, outfit] : {std::pair{1007, 1007}, {1999, 1004}, {0, 1001}}) {
        Settings::SetInt("PlayerSkinID", stored);
        EXPECT_EQ(DataManager::PlayerSkinID, outfit);
    }
    Settings::SetInt("PlayerSkinID", 1007);
    // A hair colour of 1 reads back as 1005, the haircolor cell of outfit 1007, so the outfit has
    // to be stored first.
    DataManager::PlayerHaircolorId = 1;
    EXPECT_EQ(DataManager::PlayerHaircolorId, 1005);

    ActorDataManager& actors = ActorDataManager::Instance();
    // 4242 has no row and 3005 is still locked; both read back as 3001.
    for (const int unusable : {4242, 3005}) {
        actors.SetPlayerIdInUse(unusable);
        EXPECT_EQ(actors.PlayerIdInUse(), 3001);
    }
    // 3005 was the last id set in the loop. Unlocking it is enough to bring it back, so the
    // fallback must not overwrite the stored choice.
    actors.GetItem(3005)->SetIsUnlock(true);
    EXPECT_EQ(actors.PlayerIdInUse(), 3005);
}

TEST_F(PlayerState, TheOddFlagsKeepTheirStoredForms) {
    DataManager::ShowShopRedPoint = false;
    EXPECT_EQ(Settings::GetInt("ShowShopRedPoint"), 2);
    EXPECT_FALSE(DataManager::ShowShopRedPoint);

    Settings::SetInt("is_first_start", 2);
    EXPECT_TRUE(DataManager::IsFirstStart);

    // Asked twice because the first call must not change the answer, although the key holds a
    // number above 0 afterwards.
    EXPECT_FALSE(DataManager::IsNoFirstGame());
    EXPECT_FALSE(DataManager::IsNoFirstGame());
    EXPECT_GT(Settings::GetInt("is_first_game"), 0);
}

TEST_F(PlayerState, TheWingPageIsOfferedOnceADay) {
    // Asking uses up the day's offer, so the same call says no until the clock has moved 24 hours.
    EXPECT_TRUE(DataManager::IsCanShowStoreWingPage());
    EXPECT_FALSE(DataManager::IsCanShowStoreWingPage());
    Engine::Time::AdvanceWallClock(24 * 60 * 60);
    EXPECT_TRUE(DataManager::IsCanShowStoreWingPage());
}

TEST_F(PlayerState, LooksKeepTheirProgressUnderTheKeysThatSavesHave) {
    AccessoriesData bow;
    bow.Id = 3005;
    bow.SetIsUnLock(true);
    bow.SetPlayAdNumber(2);
    WingData wings;
    wings.Id = 5001;
    wings.SetShowRecommendNumber(2);
    // A count of 2 still allows a recommendation; the 3 set next turns the stored flag to 0.
    EXPECT_TRUE(wings.isCanShowRecommend());
    wings.SetShowRecommendNumber(3);

    // The keys are spelled differently from one another, "Accessories" beside "Accessorise", and
    // have to stay so for existing saves to be found.
    const std::pair<const char*, int> entries[] = {{"AccessoriesId3005_IsUnLock", 1},
                                                   {"AccessoriseId3005_PlayAdNumber", 2},
                                                   {"WingPrivity5001_Privity", 1},
                                                   {"isCanShowRecommend5001_isCanShowRecommend", 0},
                                                   {"ShowRecommendNumber5001_ShowRecommendNumber", 3}};
    // The default of -1 tells a missing key from the 0 that one entry expects.
    for (const auto& [key, value] : entries)
        EXPECT_EQ(Settings::GetInt(key, -1), value) << key;
}

TEST_F(PlayerState, EachLockedHairStyleIsALevelRewardOnce) {
    // 2002 has another kind of lock and 2005 is unlocked below, so neither is offered. 2001 stays
    // out too, although its LockType equals that of 2003.
    Give("HairData", "Id;LockType\n2001;2\n2002;1\n2003;2\n2004;3\n2005;2");
    HairDataManager& hair = HairDataManager::Instance();
    hair.GetItem(2005)->SetIsUnLock(true);

    std::set<int> offered;
    for (int level = 0; level < 2; ++level) {
        OriginHairData* reward = hair.GetNoShowLevelRewardAndLockHair();
        ASSERT_TRUE(reward);
        // Without this mark the next call could return the same style, and the set would end up
        // with one id.
        reward->SetLevelRewardShowed();
        offered.insert(reward->Id);
    }

    EXPECT_THAT(offered, ElementsAre(2003, 2004));
    EXPECT_EQ(hair.GetNoShowLevelRewardAndLockHair(), nullptr);
}

TEST_F(PlayerState, AScoreBelowEveryFinishLevelGetsTheLowest) {
    Give("FinishScore", "step;score\n1;10\n2;50\n3;90");
    // A step begins at its own score: 49 is still step 1 and 50 is step 2. Scores under 10 get
    // step 1 and those over 90 stay at step 3.
    for (const auto& [score, step] : {std::pair{0, 1}, {49, 1}, {50, 2}, {5000, 3}})
        EXPECT_EQ(FinishScoreDataManager::Instance().GetStep(score), step) << score;
}

}  // namespace
