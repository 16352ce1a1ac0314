/*
 * Builds whole tracks from note rows in a running game and checks what stands where, by ray casts,
 * scene queries and item positions. Build starts the game and brings it to the prepare screen; the
 * helpers that look at the track work only after that. Tests with changed content call Mount
 * before Build, so that the game loads from it. A row at t ms stands at z = 5 + t / 100, so 1000
 * is z 15, and the five lanes are centred on x -2 to 2. The last row of a list often holds just a
 * time, which sets where the road ends.
 */
#include "Track/SpawnItem.h"

#include "Driver/Game.h"
#include "Engine/Animation/Spline.h"
#include "Engine/Core/Package.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/TextMesh.h"
#include "Engine/Scene/Scene.h"
#include "Run/GameController.h"
#include "Run/GameManager.h"
#include "Run/Hair/DynamicHair.h"
#include "Run/PlayerController.h"
#include "Support/OtherPackage.h"
#include "Track/Items/Decorate.h"
#include "Track/Items/DoorProperty.h"
#include "Track/Items/MoveStageItem.h"
#include "Track/NoteText.h"

#include <gmock/gmock.h>

#include <filesystem>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Takes a reference to an object, not a position, so that it can be used on the elements of
// Items(). The tolerance is a hundredth of a unit.
MATCHER_P3(At, x, y, z, "") {
    *result_listener << fmt::format("stands at {}, {}, {}", arg->Position().x, arg->Position().y, arg->Position().z);
    return glm::distance(arg->Position(), Vec3(x, y, z)) < 0.01f;
}

/// The track of some note rows, as it stands behind the prepare screen.
class Track : public testing::Test {
protected:
    void Build(const std::vector<std::string>& rows, Engine::Json::Object stored = {}) {
        // Making the new game in place first destroys the one before it, if there is one.
        m_game.emplace(Game::Setup{.Stored = std::move(stored), .Notes = NoteText(rows), .InProcess = true});
        m_game->ReachPrepareScreen();
    }

    Game& Play() { return *m_game; }

    static std::vector<Ref<Object>> Items() { return SpawnItem::Instance->ItemContentOnRoadObj->Children(); }

    /// The height of what the runner would stand on, or none over a drop.
    static std::optional<float> Ground(float x, float z) {
        // The ray starts at height 20 and ends at -5, so ground below that counts as a drop. The
        // height is rounded to hundredths so that tests can compare it with ==.
        const auto hit = Engine::Physics::Raycast({{x, 20, z}, -Engine::kUp}, 25);
        return hit ? std::optional(std::round(hit->Point.y * 100) / 100) : std::nullopt;
    }

    /// A letter for each unit of a lane: "#" is ground, "." a drop.
    static std::string Lane(float x, int fromZ, int toZ) {
        std::string picture;
        // Looks at the middle of each unit: Lane(1, 19, 22) casts at z 19.5, 20.5 and 21.5, clear
        // of the edges of a hole that runs from 20 to 21.
        for (int z = fromZ; z < toZ; ++z)
            picture += Ground(x, z + 0.5f) ? '#' : '.';
        return picture;
    }

private:
    std::optional<Game> m_game;
};

/// The track of a game whose content lacks some of its files, or has some of them changed.
class TrackOfOtherContent : public Track {
protected:
    /// The game's content without the files at those package paths, and with those texts written in place of theirs.
    void Mount(const std::vector<std::string>& without, const std::map<std::string, std::string>& written = {}) {
        namespace fs = std::filesystem;
        // The walk reaches a folder before its contents, so the folder is there when its files are
        // linked. Names in `without` have no extension, those in `written` do. A file to be
        // rewritten is not linked, because writing through the link could change the game's own
        // file.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_gameContent)) {
            const fs::path path = entry.path().lexically_relative(m_gameContent);
            if (entry.is_directory())
                fs::create_directories(m_content / path);
            else if (!std::ranges::count(without, fs::path(path).replace_extension().generic_string()) &&
                     !written.contains(path.generic_string()))
                fs::create_symlink(entry.path(), m_content / path);
        }
        for (const auto& [path, text] : written)
            m_content.Write(path, text);
        m_content.Mount();
    }

    /// Whether a line of the log names it.
    static bool Logged(std::string_view text) {
        return std::ranges::any_of(Engine::Log::Recent(),
                                   [text](const auto& line) { return line.Text.find(text) != std::string::npos; });
    }

private:
    // Taken when the fixture is made, before Mount puts the other package in place, so it still
    // names the game's own folder.
    const std::filesystem::path m_gameContent = Engine::Package::Folder();
    OtherPackage m_content;
};

TEST_F(TrackOfOtherContent, AnItemWithoutATemplateIsLeftOutAndTheRestOfItsRowIsPlaced) {
    // The rows below mix kinds whose template is taken away with kinds that keep theirs, so that a
    // row which gave up at its first failure would be noticed.
    Mount({"Item/Gear", "Item/Magnet", "Item/Scissors", "Item/RightSkySaw", "Item/LargeSwing", "Item/SurfRoad",
           "Item/Door_Blue", "Item/Pipeline_L", "Item/Road_Test02", "Item/yidongkuai", "Item/Hole"});
    Build({"1000 Line=1201,1101,1401,1802,1204 door=1901_1_1_5,1901_1_2_5 decorate=2001,2002", "1500 Line=0,0,0,1601,0",
           "2000 Line=0,0,2101,0,1301", "2500 Line=0,0,0,0,1302", "3000 SkyLine=11111", "3400 SkyLine=11111",
           "4000 movable=0,1701,1701,0,0", "6000 Line=0,0,1303,0,0", "9500"});

    EXPECT_THAT(Items(), ElementsAre(At(-1, 0.4f, 15), At(1.25f, 0, 15), At(3.25f, 0, 15), At(0, 0, 25)));
    EXPECT_EQ(Lane(1, 19, 22), "#.#") << "the hole is cut all the same";
    EXPECT_EQ(Ground(0, 35.5f), 0) << "no sky road";
    EXPECT_EQ(GameController::Instance->MoveStageTrs->ChildCount(), 0);
    Play().StartRun().Wait(3);
}

TEST_F(TrackOfOtherContent, ABaffleOrFanWithNoTemplatesToDrawFromIsLeftOut) {
    // The templates stay in the package, but the lists to draw from are emptied, which is a
    // different case from a file that is not there. Of the row, just the 1101 in the last lane, x
    // 2, is left.
    const std::string track = Engine::Package::Read("Track").value();
    Mount({},
          {{"Track.yaml", Engine::ReplaceAll(Engine::ReplaceAll(track, "[Item/Baffle]", "[]"), "[Item/Fan]", "[]")}});
    Build({"1000 Line=1210,0,2101,0,1101", "9500"});

    EXPECT_THAT(Items(), ElementsAre(At(2, 0.4f, 15)));
    Play().StartRun().Wait(3);
}

TEST_F(TrackOfOtherContent, StairsWithoutStepsAndCutsWithoutSnippetsPlayOnAndTheLogSaysWhy) {
    Mount({"Item/Cube", "Item/HairEffect"});
    Build({"1000 Line=0,0,1101,0,0", "1100 Stair=0,1501,0,0,0", "1500 Stair=0,1505,0,0,0", "2000 Line=0,0,1101,0,0",
           "2500 Line=0,0,1201,0,0", "9500"});
    // Looks the hair up anew at each call, so it gives the length at that moment.
    const auto hair = [] { return PlayerController::Instance->Self().GetBelow<DynamicHair>()->GetCurrentLength(); };
    const auto snippets = [] {
        return std::ranges::count(Engine::Scene::FindAll<Engine::ParticleSystem>(), "HairEffect",
                                  [](const Ref<Engine::ParticleSystem>& effect) { return effect->Self().Name(); });
    };

    EXPECT_EQ(Lane(-1, 18, 23), ".....") << "no steps, and the road gives way to them all the same";
    EXPECT_TRUE(Logged("Item/Cube") && Logged("Item/HairEffect"));
    Play().StartRun().Wait(2.5f);
    // Stops the test if the two pickups gave no hair, because a length of 0 after the saw would
    // then prove nothing.
    ASSERT_EQ(hair(), 2);
    Play().Wait(1);
    EXPECT_EQ(hair(), 0) << "the saw cut it";
    EXPECT_EQ(snippets(), 0);
}

TEST_F(TrackOfOtherContent, ARoadWithoutPiecesPlaysOn) {
    Mount({"Item/Road_Test01"});
    Build({"1000 Line=0,0,1101,0,0", "9500"});

    EXPECT_EQ(Lane(0, 0, 100), std::string(100, '.')) << "only the finish";
    EXPECT_TRUE(Logged("Item/Road_Test01"));
    Play().StartRun().Wait(3);
}

TEST(TrackCodes, ATypeGivesItsCodeAndTwoTextsJoinIntoAValueOfTheFirstsKind) {
    EXPECT_EQ(SpawnItem::EnumConvertToint(EItemType::Fan), 2101);
    EXPECT_EQ(SpawnItem::EnumConvertToint(EDecorateType::Star), 2003);

    // The arguments are joined as text and then read back as the first one's type: -1.5 and "25"
    // make "-1.525", 12 and "ab" make "12ab", which is no int, and 2000000000 and 0 make a number
    // of eleven digits.
    EXPECT_EQ(SpawnItem::MyMethod<std::string>("Item/Wing", 5001), "Item/Wing5001");
    EXPECT_EQ(SpawnItem::MyMethod(12, 34), 1234);
    EXPECT_EQ(SpawnItem::MyMethod(-1.5f, "25"), -1.525f);
    EXPECT_EQ(SpawnItem::MyMethod(12, "ab"), std::nullopt);
    EXPECT_EQ(SpawnItem::MyMethod(2000000000, 0), std::nullopt) << "too large for an int";
}

TEST_F(Track, ThePrePassCountsHairStarsAndFansAndTheRoadRunsToTheFinish) {
    // The star at 4750 of 9500 ms gives the value 0.5. The fan at 3000 has no sky line and is not
    // placed, so one fan is found. SkyLine=00110 raises the lanes at x 0 and 1, from z 70 on.
    Build({"1000 Line=1101,0,1101,0,0", "2000 Line=0,0,0,0,1101", "3000 Line=2101,0,0,0,0", "4750 progress=star",
           "5000 Line=0,0,2101,0,0", "6500 SkyLine=00110", "7300 SkyLine=00110", "9500"});

    EXPECT_EQ(SpawnItem::Instance->TotalHairScore, 10);
    EXPECT_THAT(GameManager::Instance().StarValues, ElementsAre(0.5f));
    EXPECT_THAT(SpawnItem::Instance->SkyLineHeight, ElementsAre(4.5f)) << "the first fan has no sky line";
    EXPECT_EQ(Engine::Scene::FindAllWithTag("Fan").size(), 1u);
    for (const auto& [x, height] : {std::pair{-1, 0}, {0, 5}, {1, 5}, {2, 0}})
        EXPECT_EQ(Ground(x, 75.5f), height) << x;
    // The last row, at 9500, stands at z 100, and the finish lies 4.5 beyond it.
    EXPECT_THAT(SpawnItem::Instance->CurrentRoadFinish, At(0, 0.1f, 104.5f));
    EXPECT_EQ(Lane(0, 0, 104), std::string(104, '#'));
}

TEST_F(Track, EveryHoleIsCutAlsoOnAPieceBoundaryAndAfterOnesThatHaveNoRoad) {
    // The hole at 2600 falls inside the swing from 2000 to 3600, where there is no road to cut. It
    // must neither count nor stop the later ones, which leaves four: two at z 55 and one each at
    // 58 and 60.
    Build({"2000 Line=0,0,1301,0,0", "2600 Line=1601,0,0,0,0", "3600 Line=0,0,1302,0,0", "5000 Line=0,1601,0,1601,0",
           "5300 Line=0,1601,0,0,0", "5500 Line=0,1601,0,0,0", "9500"});

    EXPECT_EQ(Lane(-1, 54, 62), "#.##.#.#");
    EXPECT_EQ(Lane(0, 54, 62), "########");
    // Keyed by the middle of the hole, 55 + 0.5, with the x of each lane cut there.
    EXPECT_THAT(SpawnItem::Instance->HoleOutDic.at(55.5f), ElementsAre(-1, 1));
    EXPECT_EQ(Engine::Scene::FindAllWithTag("Hole").size(), 4u);
}

TEST_F(Track, EachSwingHasItsGapAndTheSurfRoadItsBeaches) {
    Build({"1000 Line=0,0,1301,0,0", "2000 Line=0,0,1302,0,0", "3100 Line=0,0,1301,0,0", "4300 Line=0,0,1302,0,0",
           "6050 Line=0,0,1303,0,0", "20000"});

    // The swing's rows stand at z 15 and 25, but the drop is narrower and runs from 16 to 23. The
    // second swing has rows at 36 and 48, which is its length of 12, and a drop from 38 to 46.
    EXPECT_EQ(Lane(0, 14, 28), "##.......#####");
    EXPECT_EQ(Lane(0, 35, 50), "###........####");
    EXPECT_EQ(Lane(0, 60, 132), std::string(10, '#') + std::string(50, '.') + std::string(12, '#'));
    ASSERT_EQ(SpawnItem::Instance->LoadedSwingQue.size(), 2u);
    EXPECT_EQ(SpawnItem::Instance->LoadedSwingQue.back().SwingLength, 12);
    EXPECT_NEAR(SpawnItem::Instance->TempCurrentSceneSurfRoadSplineConputer->Length(),
                SpawnItem::Instance->SurfRoadDatas.at(0).RealLength, 1);
}

TEST_F(Track, AStairRisesAndFallsAndTakesTheRoadFromUnderIt) {
    // Lane 1 has a start, 1501, and an end, 1505, and gets its stair. Lane 4 starts but has no
    // 1505, and lane 3 has a 1505 without a start.
    Build({"1000 Stair=0,1501,0,0,1501", "1500 Stair=0,1503,0,0,1502", "1700 Line=0,1801,1801,0,0",
           "1800 Line=0,1401,0,0,0", "2000 Stair=0,1505,0,1505,0", "9500"});

    // The first step is 0.25 high and each further one adds 0.3, so the fifth, at z 19, is 0.25 +
    // 4 * 0.3 = 1.45. The way down mirrors this: 1.15 at 27 falls to 0.25 at 30.
    for (const auto& [z, top] :
         {std::pair{14, 0.0f}, {15, 0.25f}, {19, 1.45f}, {22, 1.75f}, {27, 1.15f}, {30, 0.25f}, {31, 0.0f}})
        EXPECT_EQ(Ground(-1, z + 0.1f), top) << z;
    EXPECT_EQ(Ground(2, 19), 0) << "a stair that never finishes is not built";
    // The ray starts under the landing, so it would hit a road left there.
    EXPECT_FALSE(Engine::Physics::Raycast({{-1, 0.5f, 22.5f}, -Engine::kUp}, 1));
    EXPECT_THAT(Items(), ElementsAre(At(-1, 2.3f, 22), At(0, 0.8f, 22), At(-1, 2.7f, 23)));
}

TEST_F(Track, TheLaneQueryNamesAndKeepsTheLanesThatHaveAStairThere) {
    Build({"1000 Stair=0,1501,0,0,1501", "1500 Stair=0,1505,0,0,1505", "3000 Stair=0,0,0,1501,0",
           "3500 Stair=0,0,0,1505,0", "9500"});
    SpawnItem& track = *SpawnItem::Instance;

    // Lanes are counted from 0 and written one after another, so "14" is lanes 1 and 4. The stair
    // that ends at 1500 ms, z 20, still counts on its way down, up to about 25.5. The last look
    // goes back to z 10 and must clear the lanes kept from the one before.
    for (const auto& [z, lanes] : {std::pair(16.0f, "14"), {25.4f, "14"}, {25.6f, ""}, {40, "3"}, {10, ""}}) {
        EXPECT_EQ(track.DudgeCurrentPosZLineIndex({0, 0, z}), lanes) << z;
        EXPECT_EQ(track.Line, lanes) << z;
    }
}

TEST_F(Track, AnUnmergedTrackKeepsEachStairStepAndMakesNoSolids) {
    Build({"1000 Stair=0,1501,0,0,0", "1200 Stair=0,1505,0,0,0", "9500"});
    const auto census = [] {
        return std::pair(SpawnItem::Instance->StaitContentOnRoadObj->ChildCount(),
                         GameController::Instance->Self().GetAllBelow<Engine::MeshCollider>().size());
    };
    const auto merged = census();

    // The flag has to be set before the song is loaded again, since that load is what builds the
    // track anew.
    SpawnItem::Instance->_isCombine = false;
    GameManager::Instance().InitCurrentSongData(GameManager::Instance().CurrentSongData());
    Play().ReachPrepareScreen();

    // The rows stand at z 15 and 17, two units apart, hence two steps each way.
    EXPECT_EQ(census(), std::pair(5, std::size_t{0})) << "two steps up, two down and the landing";
    EXPECT_NE(census(), merged);
}

class PlatformStart : public Track, public testing::WithParamInterface<int> {};

TEST_P(PlatformStart, LeavesNoGapThatTheRunnerWouldFallThrough) {
    std::vector<std::string> rows;
    // Seven rows, 2 units apart. The first stands between z 56 and 59.9 depending on the
    // parameter, so the join between road and platform falls at a different place in each run.
    for (int time = GetParam(); time <= GetParam() + 1200; time += 200)
        rows.push_back(fmt::format("{} movable=0,1701,1701,1701,0", time));
    rows.push_back("9500");
    Build(rows);

    // Steps of 0.1 find gaps much narrower than the whole units that Lane looks at.
    for (float z = 50.05f; z < 80; z += 0.1f)
        EXPECT_TRUE(Ground(0, z)) << z;
    // z 64 lies on the platform for each of the start times: the earliest covers 56 to 68, the
    // latest 59.9 to 71.9.
    EXPECT_TRUE(SpawnItem::Instance->JudgeInMoveStageByDistance(64));
    // The platform is three lanes wide on a road of five, so it cannot be under both outer lanes
    // at once.
    EXPECT_FALSE(Ground(-2, 64) && Ground(2, 64));
}

INSTANTIATE_TEST_SUITE_P(Track, PlatformStart, testing::Values(5100, 5170, 5250, 5330, 5400, 5450, 5490));

TEST_F(Track, ThePlatformSweepsTheRoadWithItsHairAndStandsInAPause) {
    Build({"6000 movable=0,1701,1701,0,0", "6200 movable=0,1701,1701,0,0 Line=0,0,1101,0,0", "9500"});
    const Object& holder = *GameController::Instance->MoveStageTrs;
    // Each row adds two platform pieces, so child 3 is the second piece of the second row, the one
    // at x 0 that carries the hair.
    const Object& hair = holder.Child(3).Child(0);

    std::set<float> places;
    for (int look = 0; look < 50; ++look) {
        Play().Wait(0.1f);
        places.insert(hair.Position().x);
    }
    // The two pieces start at x -1 and 0. They can move 1 to the left and 2 to the right before
    // they leave the outer lanes, which takes the hair from -1 to 2.
    EXPECT_FLOAT_EQ(*places.begin(), -1);
    EXPECT_FLOAT_EQ(*places.rbegin(), 2);

    GameManager::Instance().PauseGame = true;
    const float x = holder.Position().x;
    Play().Wait(0.5f);
    EXPECT_EQ(holder.Position().x, x);
}

TEST_F(Track, ItemsStandByTheirKindOnTheRoadAndOnTheSkyLine) {
    // The row at 3500 stands on the sky line because of LineType=1, which lifts its items by 3.5:
    // a 1401 is at 0.4 on the road and at 3.9 up there. Its decoration, at x -3.25 beside the
    // road, stays at height 0.
    Build({"1000 Line=1201,1203,1401,1206,1402", "2000 Line=0,0,2101,0,0", "3000 SkyLine=11111",
           "3500 LineType=1 Line=1801,1202,1401,1204,1921 WingId=0,0,0,0,5002 door=0,1901_1_1_5 decorate=2003,0",
           "4000 SkyLine=11111", "9500"});

    EXPECT_THAT(Items(), ElementsAre(At(-1.7f, 0, 15), At(0, 0, 15), At(0, 0.4f, 15), At(1, 2.2f, 15), At(2, 0, 15),
                                     At(0, 0, 25), At(-2, 4.3f, 40), At(-1, 3.5f, 40), At(0, 3.9f, 40), At(1, 5.7f, 40),
                                     At(2, 3.9f, 40), At(1.25f, 3.5f, 40), At(-3.25f, 0, 40)));
    EXPECT_EQ(Engine::Scene::FindAllWithTag("SkyMagnet").size(), 1u);
}

TEST_F(Track, ARowIsPlacedAheadOfTheRunnerAtHerUnpausedSpeed) {
    Build({"7900 Line=1401,0,0,0,0", "9000 Line=1401,0,0,0,0", "20000"});
    Play().StartRun();
    // The pause holds the timer at the value set below. Otherwise the wait of 0.1 s would carry
    // 3.49 past the point where the second row is placed.
    GameManager::Instance().GamePause();

    GameController::Instance->GameTimer = 3.49f;
    Play().Wait(0.1f);
    EXPECT_EQ(Items().size(), 1u);

    // The row at 9000 ms appears once the timer passes 3.5 s, so rows are placed 5.5 s ahead.
    GameController::Instance->GameTimer = 3.51f;
    Play().Wait(0.1f);
    EXPECT_THAT(Items(), ElementsAre(At(-2, 0.4f, 84), At(-2, 0.4f, 95)));
}

TEST_F(Track, ScissorsAndGatesSlideOverTheirOwnStretch) {
    Build({"1000 Line=0,0,0,1803,0", "2000 door=1902_3_4_2", "9500"});
    const std::vector<Ref<Object>> items = Items();

    Engine::Bounds scissors, gate;
    // Six seconds of looks, enough for both to reach either end of their stretch. The bounds
    // gather the outermost places.
    for (int look = 0; look < 300; ++look) {
        Play().Wait(0.02f);
        scissors.Add(items.at(0)->Position());
        gate.Add(items.at(1)->Position());
    }

    EXPECT_EQ(std::pair(scissors.Min.x, scissors.Max.x), std::pair(-1.0f, 1.0f));
    EXPECT_NEAR(gate.Min.x, -1.25f, 0.05f);
    EXPECT_NEAR(gate.Max.x, 1.25f, 0.05f);
    EXPECT_THAT(items[1]->Name(), testing::StartsWith("Door_Red"));
    // The last number of the door's code, 2, is the amount on the sign.
    EXPECT_EQ(items[1]->Require("Door/Hair_Road/Text").Require<Engine::TextMesh>().Text(), "/2");
}

TEST_F(Track, LookGatesOfferEachLockedLookOnceAndNoStyleToARunnerWithBunches) {
    // Eight gates are asked for. Look 3004 is already unlocked, which leaves seven looks for the
    // seven gates of 1907 and 1908; the 1905 gate is the one left out for hair 2008.
    Build({"1000 door=1907_0_1,1907_0_1", "2000 door=1907_0_1,1907_0_1", "3000 door=1908_0_1,1908_0_1",
           "4000 door=1907_0_1,1905_0_1", "9500"},
          {{"AccessoriesId3004_IsUnLock", 1}, {"PlayerHairID", 2008}});

    // A multiset keeps duplicates, so a look offered twice would fail the comparison.
    std::multiset<int> offered;
    for (const Ref<Object>& gate : Items())
        offered.insert(gate->Require<DoorProperty>().accessoriesId);

    EXPECT_THAT(offered, ElementsAre(3001, 3002, 3003, 3005, 3006, 3007, 3008));
}

TEST_F(Track, ASongLoadedAgainLeavesNothingOfTheLastTrackEvenHalfBuilt) {
    Build({"1000 Line=1201,1402,0,1601,0 door=1902_1_1_5", "2000 Stair=1501,0,0,0,0", "2300 Stair=1505,0,0,0,0",
           "3500 Line=0,0,1301,0,0", "5000 Line=0,0,1302,0,0", "6000 movable=0,1701,1701,0,0", "9500"});
    // Counts colliders under the four parents that hold parts of the track, and the finishes, so
    // that a leftover in any of them changes the result.
    const auto census = [] {
        const auto below = [](Ref<Object> parent) { return parent->GetAllBelow<Engine::Collider>().size(); };
        const GameController& controller = *GameController::Instance;
        return std::array{below(SpawnItem::Instance->Self()), below(controller.Self()),
                          below(controller.NeedRecyleContent), below(controller.MoveStageTrs),
                          Engine::Scene::FindAllWithTag("Final").size()};
    };
    const auto first = census();

    GameManager& game = GameManager::Instance();
    // Each load cuts into the one before it after 1 to 29 frames, so that the old track is cleared
    // at many stages of its building.
    for (int frames = 1; frames < 30; ++frames) {
        game.InitCurrentSongData(game.CurrentSongData());
        Play().Wait(frames / 60.0f);
    }
    Play().ReachPrepareScreen();

    EXPECT_EQ(census(), first);
}

TEST_F(Track, WhatANoteFileGetsWrongIsSkipped) {
    // A bad entry costs itself and not its row or the file. In the first row the two 1101 at the
    // end are good codes, but they come sixth and seventh, past the five lanes. The 1302 at 1100
    // ends a swing that never began, and the 1301 at 2000 begins one with no end in reach, so
    // neither may cut the road.
    Build({"1000 Line=x,9999,-1101,99999999999,1807,1101,1101", "1100 Line=0,0,1302,0,0",
           "1200 Line=1921,1921,0,0,0 WingId=7", "1300 door=1901_1_4_0,1901_1_5_2", "1400 door=1901_1,1903_a_b",
           "1500 door=_,1901_1_3_2000000000,1901_1_1_1", "1600 decorate=7,0,2001", "1700 Stair=1505,1502,x,1501,9",
           "1800 SkyLine=1", "1900 Line=2101,0,0,0,0", "2000 Line=0,0,1301,0,0", "4000", "1e12 Line=0,0,1302,0,0"});

    EXPECT_THAT(Items(), IsEmpty());
    EXPECT_EQ(Lane(0, 0, 48), std::string(48, '#'));
    // Running on to the settlement window shows that the finish can still be reached, and that the
    // row at 1e12 has not moved it away.
    Play().StartRun().Until("SettlementWnd");
}

}  // namespace
