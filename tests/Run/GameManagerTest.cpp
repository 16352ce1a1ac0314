#include "Data/DataManager.h"
#include "Data/LookTables.h"
#include "Data/SongDataManager.h"
#include "Run/ResourceTrackMoverManager.h"
#include "Run/RunTest.h"
#include "Run/TrackMover.h"
#include "Screens/Menu/GetRewardWnd.h"
#include "Screens/Menu/RateUsWnd.h"

namespace {

using Engine::DateTime;

class GameManagerTest : public RunTest {
protected:
    Game& m_game = Prepare(TestTrack(9000));
};

/// Some look of the table with that bonus.
const LookData& LookWith(const auto& table, EItemPropertyType bonus) {
    return *table.Where([bonus](const LookData& look) { return look.SkillType == static_cast<int>(bonus); }).at(0);
}

TEST_F(GameManagerTest, ALookThatIsEquippedLaterCountsAtOnce) {
    const LookData& outfit = LookWith(SkinDataManager::Instance(), EItemPropertyType::Magnet);
    Manager().SetPlayerPropertyDic();
    const float before = Manager().PowerUpDuration(EItemAcitveType::Magnet);

    DataManager::PlayerSkinID = outfit.Id;

    EXPECT_EQ(Manager().PowerUpDuration(EItemAcitveType::Magnet), before + outfit.SkillNum);
}

TEST_F(GameManagerTest, OnlyTodaysBoostersLengthenAPowerUp) {
    DataManager::CurrentAdsDropMagnetLevel = R"({"2020 March 05":4})";
    DataManager::CurrentAdsDropDoubleHairLevel = "not JSON";
    EXPECT_EQ(Manager().PowerUpDuration(EItemAcitveType::Magnet), 5);

    Manager().AddMagnetLevel();
    Manager().AddMagnetLevel();
    Manager().AddDoubleHairLevel();

    EXPECT_EQ(Manager().PowerUpDuration(EItemAcitveType::Magnet), 7);
    EXPECT_EQ(Manager().PowerUpDuration(EItemAcitveType::DoubleHair), 6);
    EXPECT_EQ(DataManager::CurrentAdsDropMagnetLevel.Get(),
              fmt::format(R"({{"{}":2}})", DateTime::Now().Format("%Y %B %d")));
}

TEST_F(GameManagerTest, HairWonByAnAdStaysOnTopOfTheLooksHair) {
    const LookData& style = LookWith(HairDataManager::Instance(), EItemPropertyType::HairLength);
    Manager().IsAddHairByAds = true;
    DataManager::PlayerHairID = style.Id;

    Manager().SetPlayerPropertyDic();

    EXPECT_EQ(Hair(), 10 + style.SkillNum);
    EXPECT_EQ(Manager().Score(), 5 * Hair());
}

TEST_F(GameManagerTest, LevelsTwoSixElevenGiveALookAndDiamondsWhenNoneIsLeft) {
    std::vector<int> rewarded;
    for (int level = 2; level <= 12; ++level) {
        Manager().PlayerUpLevel(level);
        if (GetRewardWnd::Exist() && GetRewardWnd::Instance()->RewardData.reward_type == 2)
            rewarded.push_back(level);
        GetRewardWnd::CloseIfOpen();
    }
    EXPECT_EQ(rewarded, (std::vector{2, 6, 11}));

    const auto unlockAll = [](const auto&... tables) {
        (std::ranges::for_each(tables.GetAllItem(), [](LookData* look) { look->SetIsUnLock(true); }), ...);
    };
    unlockAll(SkinDataManager::Instance(), HairDataManager::Instance(), AccessoriesDataManager::Instance(),
              WingsDataManager::Instance());
    Manager().PlayerUpLevel(16);
    EXPECT_EQ(GetRewardWnd::Instance()->RewardData.reward_type, 7);
    EXPECT_EQ(GetRewardWnd::Instance()->RewardData.amount, 500);
}

TEST_F(GameManagerTest, TheRatePromptRestsThreeDaysFromTheLastThreeStarRun) {
    DataManager::PlayerLevel = 4;
    Manager().SetStarCount(3);
    const auto moveTo = [](DateTime day) { Engine::Time::AdvanceWallClock(day.SecondsSince(DateTime::Now())); };
    const std::pair<DateTime, bool> runs[] = {
        {{2031, 2, 24, 12}, true}, {{2031, 2, 26, 12}, false}, {{2031, 2, 28, 12}, false}, {{2031, 3, 2, 12}, true}};

    for (const auto& [day, prompts] : runs) {
        moveTo(day);
        Manager().JudgePopRateusWnd();
        EXPECT_EQ(RateUsWnd::Exist(), prompts) << day.ToString();
        RateUsWnd::CloseIfOpen();
    }
}

TEST_F(GameManagerTest, TooFewDiamondsBringAnOfferAndNeverACharge) {
    DataManager::DiamondCount = 500;

    EXPECT_TRUE(Manager().IsCanBuy(500));
    EXPECT_FALSE(m_game.IsVisible("GetDiamondWnd"));
    EXPECT_FALSE(Manager().IsCanBuy(501));
    EXPECT_TRUE(m_game.IsVisible("GetDiamondWnd"));
    EXPECT_EQ(DataManager::DiamondCount, 500);
}

TEST_F(GameManagerTest, ChristmasDressesTheSceneAndKeepsTheStoredBackground) {
    const auto shows = [](const char* name) { return static_cast<bool>(Engine::Scene::Find(name)); };
    Manager().SetSceneByBGId(1011);
    EXPECT_TRUE(shows("SceneCloud"));

    Manager().InitCurrentSongData(SongDataManager::Instance().ChristmasSongs.at(0));
    m_game.Until("PrepareWnd");
    EXPECT_TRUE(shows("SceneChirstmas"));
    EXPECT_FALSE(shows("SceneCloud"));
    EXPECT_EQ(DataManager::CurrentSceneId, 1011);

    Manager().InitCurrentSongData(SongDataManager::Instance().GetSongBySortId(1));
    EXPECT_FALSE(shows("SceneChirstmas"));
    EXPECT_TRUE(shows("SceneCloud"));
}

TEST_F(GameManagerTest, DiamondsFlyToTheBarOneByOneAndReportOnce) {
    const auto inFlight = [] { return Engine::Scene::FindAll<TrackMover>().size(); };
    int reports = 0;

    ResourceTrackMoverManager::Instance().CreateDiamondOrReviveCoinTrackMover(
        ResourceTrackMoverManager::kDiamond, 4, {2, -7, 0},
        {Owner::App(), [&] { reports += inFlight() == 0 ? 1 : 100; }}, 270);
    m_game.Wait(0.2f);
    EXPECT_EQ(inFlight(), 2u);

    m_game.Wait(2.5f);
    EXPECT_EQ(reports, 1);
}

}  // namespace
