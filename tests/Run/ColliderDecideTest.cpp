/*
 * Puts gates and pickups at known song times, runs past them, and reads hair, score and power-up
 * flags from the live game. RunTo picks the moment of a reading relative to a contact or an
 * expiry, so its times and those in the track belong together. Gates that change the count share a
 * table of cases.
 */
#include "Data/LookTables.h"
#include "Run/Hair/Character.h"
#include "Run/RunTest.h"

namespace {

using enum EItemType;
using Contacts = RunTest;

struct Gate {
    const char* Calculation;  // type_number
    bool WithDoubleHair;
    int Hair;   // from 7
    int Score;  // from 35
};

class CountGate : public RunTest, public testing::WithParamInterface<Gate> {};

TEST_P(CountGate, ChangesHairAndScore) {
    Game& game = Start(TestTrack(9000).Set(2000, "door", fmt::format("1901_2_{}", GetParam().Calculation)));
    game.Drag({0.5f, 0.6f}, {0.32f, 0.6f});
    // Clears her starting hair, so that the 7 segments added next are all she has, worth 7 * 5 =
    // 35 points.
    Runner().CharacterSc->InitializeHair();
    Manager().SetHairLengthAndAddScore(7);
    Manager().SetIsDoubleHair(GetParam().WithDoubleHair);

    RunTo(2500);

    EXPECT_EQ(Hair(), GetParam().Hair);
    EXPECT_EQ(Manager().Score(), GetParam().Score);
}

// Types 1 to 4 add, take, multiply and divide; type 9 and a division by 0 change nothing. Double
// hair doubles a gain (7 + 2 * 10 = 27) but not the segments lost (7 - 3 = 4). Hair stops at 100,
// the score does not: 35 * 999 = 34965.
const Gate kGates[] = {
    {"1_10", false, 17, 45}, {"1_10", true, 27, 55},  {"2_3", true, 4, 29},
    {"2_50", false, 0, 0},   {"3_3", false, 21, 105}, {"4_2", false, 3, 17},
    {"4_0", false, 7, 35},   {"9_2", false, 7, 35},   {"3_999", false, 100, 34965},
};
INSTANTIATE_TEST_SUITE_P(, CountGate, testing::ValuesIn(kGates));

TEST_F(Contacts, DoubleHairDoublesAPickupUntilItRunsOut) {
    Start(TestTrack(20000).UseUpGradientPickup().Put(10000, DoubleHair).Hair(11000, 11000).Hair(15500, 15500));
    const int before = Hair();

    RunTo(11500);
    EXPECT_EQ(Manager().Score(), 10);
    EXPECT_EQ(Hair() - before, 4);

    RunTo(16000);
    EXPECT_EQ(Manager().Score(), 15);
    EXPECT_EQ(Hair() - before, 6);
}

// A power-up lasts 5 seconds here, so the second pair ends at 10000 and 10300, while the first
// would have ended at 7000 and 7300.
TEST_F(Contacts, ASecondPowerUpStartsItsTimeAfreshAndAPauseCostsNone) {
    Game& game =
        Start(TestTrack(15000).Put(2000, Magnet).Put(2300, DoubleHair).Put(5000, Magnet).Put(5300, DoubleHair));

    RunTo(6000);
    game.Tap("IngameWnd/PauseBtn").Wait(10).Tap("PauseWnd/StartBtn");
    RunTo(9700);
    EXPECT_TRUE(Manager().IsMagnet());
    EXPECT_TRUE(Manager().IsDoubleHair());

    RunTo(10500);
    EXPECT_FALSE(Manager().IsMagnet());
    EXPECT_FALSE(Manager().IsDoubleHair());
}

TEST_F(Contacts, AFanWithoutASkyLineDoesNothing) {
    Start(TestTrack(9000).Put(2000, Fan));

    RunTo(2400);

    EXPECT_EQ(Runner().PlayerState(), EPlayerState::Run);
    EXPECT_NEAR(Feet().y, 0, 0.01f);
}

TEST_F(Contacts, AnOutfitGateDressesHerAndNotesTheReward) {
    Game& game = Start(TestTrack(9000).Set(2000, "door", "1903_2_1"));
    game.Drag({0.5f, 0.6f}, {0.32f, 0.6f});

    RunTo(2500);

    const SkinData* worn = SkinDataManager::Instance().GetItem(Manager().TempSkinIdByRewardDoor);
    ASSERT_TRUE(worn);
    EXPECT_FALSE(worn->IsUnLock());
    EXPECT_EQ(Manager().DoorRewardStruct.Adv, 2);
    EXPECT_FALSE(Manager().IsCanShowDoorReward);
}

}  // namespace
