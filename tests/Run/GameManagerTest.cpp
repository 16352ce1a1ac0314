/*
 * Asks the game manager about the rules around a run: bonuses of looks, rewards for levels,
 * prompts, prices, the scene and colours given as text. Most tests work on a game that waits at
 * the prepare screen; they set stored values in DataManager, call the manager and read the result
 * from it, from a window or from the scene. Windows stay open after a call, so loops close them
 * before the next pass.
 */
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
    // The base class owns the game and is built before this member, so Prepare can already be
    // called here.
    Game& m_game = Prepare(TestTrack(9000));
};

/// Some look of the table with that bonus.
const LookData& LookWith(const auto& table, EItemPropertyType bonus) {
    // Takes the first match and expects that there is one. Callers read Id and SkillNum from the
    // row, so no test depends on a certain look.
    return *table.Where([bonus](const LookData& look) { return look.SkillType == static_cast<int>(bonus); }).at(0);
}

TEST_F(GameManagerTest, ALookThatIsEquippedLaterCountsAtOnce) {
    const LookData& outfit = LookWith(SkinDataManager::Instance(), EItemPropertyType::Magnet);
    // The bonuses are worked out before the outfit changes, so the longer duration can come only
    // from the change of PlayerSkinID itself.
    Manager().SetPlayerPropertyDic();
    const float before = Manager().PowerUpDuration(EItemAcitveType::Magnet);

    DataManager::PlayerSkinID = outfit.Id;

    EXPECT_EQ(Manager().PowerUpDuration(EItemAcitveType::Magnet), before + outfit.SkillNum);
}

TEST_F(GameManagerTest, OnlyTodaysBoostersLengthenAPowerUp) {
    // Boosters are stored as text with a day and a count. An old day and unreadable text both
    // count as none, which leaves the plain 5 seconds; two boosters of today give 7 and replace
    // the old entry.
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
    // The flag and the hair id must both be set before SetPlayerPropertyDic, which turns them into
    // hair and score: a SkillNum of 3 would give 13 segments and 65 points.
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
    // With no locked look left in the four tables, level 16 pays 500 diamonds instead.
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
    // The rest is counted from the last run and not from the last prompt: 28 February is four days
    // after the prompt on the 24th, yet stays quiet because of the run on the 26th.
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

    // IsCanBuy answers and, if the price is too high, opens the offer; it takes nothing from the
    // count even when it says yes.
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

    // The normal song brings the cloud scene back from the stored id, which is why the Christmas
    // song must leave CurrentSceneId as it was.
    Manager().InitCurrentSongData(SongDataManager::Instance().GetSongBySortId(1));
    EXPECT_FALSE(shows("SceneChirstmas"));
    EXPECT_TRUE(shows("SceneCloud"));
}

TEST_F(GameManagerTest, DiamondsFlyToTheBarOneByOneAndReportOnce) {
    const auto inFlight = [] { return Engine::Scene::FindAll<TrackMover>().size(); };
    // A report with diamonds still flying counts 100, so a final 1 means a single report after the
    // last one has landed.
    int reports = 0;

    ResourceTrackMoverManager::Instance().CreateDiamondOrReviveCoinTrackMover(
        ResourceTrackMoverManager::kDiamond, 4, {2, -7, 0},
        {Owner::App(), [&] { reports += inFlight() == 0 ? 1 : 100; }}, 270);
    m_game.Wait(0.2f);
    EXPECT_EQ(inFlight(), 2u);

    m_game.Wait(2.5f);
    EXPECT_EQ(reports, 1);
}

// Three digits are doubled one by one (f0a is ff00aa), and eight end with the opacity, 80 being
// 128 / 255. Names ignore case. Black is also the answer for unusable text, so a caller can't tell
// the two apart.
TEST(GameManagerColors, DigitsAndHtmlNamesGiveTheirColourAndAnythingElseOpaqueBlack) {
    const auto rgb = [](std::uint32_t bits) { return Engine::Color::FromRgb(bits); };
    const std::pair<const char*, Engine::Color> cases[] = {
        {"f0a", rgb(0xff00aa)},
        {"F0A", rgb(0xff00aa)},
        {"2b8afa", rgb(0x2b8afa)},
        {"138B1E80", Engine::Color::FromRgb(0x138b1e, 128 / 255.0f)},
        {"aqua", rgb(0x00ffff)},
        {"black", rgb(0x000000)},
        {"blue", rgb(0x0000ff)},
        {"brown", rgb(0xa52a2a)},
        {"cyan", rgb(0x00ffff)},
        {"darkblue", rgb(0x00008b)},
        {"fuchsia", rgb(0xff00ff)},
        {"gray", rgb(0x808080)},
        {"green", rgb(0x008000)},
        {"grey", rgb(0x808080)},
        {"lightblue", rgb(0xadd8e6)},
        {"lime", rgb(0x00ff00)},
        {"magenta", rgb(0xff00ff)},
        {"maroon", rgb(0x800000)},
        {"navy", rgb(0x000080)},
        {"olive", rgb(0x808000)},
        {"orange", rgb(0xffa500)},
        {"purple", rgb(0x800080)},
        {"red", rgb(0xff0000)},
        {"silver", rgb(0xc0c0c0)},
        {"teal", rgb(0x008080)},
        {"white", rgb(0xffffff)},
        {"yellow", rgb(0xffff00)},
        {"Teal", rgb(0x008080)},
        // Four digits, odd lengths, the game's own palette names and anything else are no HTML colour.
        {"", Engine::kBlack},
        {"f0a8", Engine::kBlack},
        {"ff00a", Engine::kBlack},
        {"ff00aa8", Engine::kBlack},
        {"ff00aa8000", Engine::kBlack},
        {"#ff00aa", Engine::kBlack},
        {"gg00aa", Engine::kBlack},
        {"-f0a", Engine::kBlack},
        {"ink", Engine::kBlack},
        {"reddish", Engine::kBlack},
        {"red/0.5", Engine::kBlack},
    };
    for (const auto& [text, color] : cases)
        EXPECT_EQ(GameManager::GetColorForHEX(text), color) << text;
}

}  // namespace
