/*
 * Builds roads from rows and checks what stands on the map: blocks, lanes, markers, obstacles and
 * the links between roads. Most tests skip the run and call the generator directly through Build,
 * so SetUp supplies the tempo that it needs. A test may build several times, and OnMap and Road
 * then look at the latest map. The last tests play through the game itself, to see that bad files
 * are refused and that a building moves as the ball passes.
 */
#include "BallRunner/BallTest.h"

#include "BallRunner/Obstacles/Decorations.h"
#include "BallRunner/Obstacles/Obstacles.h"
#include "BallRunner/Road/IObstacleGen.h"
#include "BallRunner/Road/RoadBlocks.h"
#include "BallRunner/Road/RoadMarkers.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Drawable.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class BallRoads : public BallTest {
protected:
    static void Build(const std::vector<Ring>& rings) { RoadManager::Instance().GeneratorByNote(Text(rings)); }

    void SetUp() override {
        Manager().Bpm = 120;
        // Beats per millisecond: 120 / 60000 is 0.002.
        Manager().CurrentBpm = 120 / 60000.0f;
        // Star values left from an earlier build would otherwise mix with those that a test
        // compares.
        Manager().StarValues.clear();
    }

    /// "#" for each lane that the block has.
    static std::string LanesAt(int road, int block) {
        // One character for each lane from left to right, so a road without its first lane reads
        // ".##".
        std::string lanes;
        for (const Ref<Object>& piece : Road(road).RoadBlockGos.at(block)->Require<NormalRoadBlock>().BlockArr)
            lanes += piece->IsActive() ? '#' : '.';
        return lanes;
    }
};

}  // namespace

TEST_F(BallRoads, RowsBecomeAChainOfRoadsEachBelowTheLast) {
    Build({Start(4000),
           {5000, {kNote, 1401, kNote}},
           End(8000),
           {8500, {0, kNote, 0}},
           Start(9000),
           {.Time = 9500, .Action = "lean_left|lean_right|uvMover_2.5|Curved_Up|Curved_Nowhere"},
           End(10'000)});

    EXPECT_EQ(Road(1).RoadBlockGos.front()->LocalPosition().z, -6);
    // At 16 units a second, a start at 4 s lies at z = 64. The road lasts 4 s, which makes 64
    // blocks, one for each unit.
    EXPECT_EQ(Road(2).RoadBlockGos.front()->LocalPosition().z, 64);
    EXPECT_EQ(Road(2).RoadBlockGos.size(), 64u);
    EXPECT_EQ(Road(3).Self().LocalPosition().y, -16);
    EXPECT_TRUE(Road(2).LastRoad.Get() == &Road(1) && Road(2).NextRoad.Get() == &Road(3) && !Road(3).NextRoad);
    EXPECT_EQ(Road(3).Angle, -10);
    // The star at 5000 ms lies halfway to the end at 10,000 ms.
    EXPECT_THAT(Manager().StarValues, ElementsAre(0.5f));

    const std::vector<RingData*>& notes = Manager().SoundPointRingDataLink;
    // The row at 5 s holds two notes and so appears twice, at indices 0 and 1. The one at 8.5 s
    // falls between the end at 8 s and the next start, and so is in the air.
    ASSERT_EQ(notes.size(), 3u) << "a row is linked for each of its sound points";
    EXPECT_TRUE(!notes[1]->IsInAir && notes[2]->IsInAir);
    EXPECT_EQ(OnMap<UvMoverStart>().at(0)->delayTime, 2.5f);
    EXPECT_THAT(OnMap<CurvedStart>().at(0)->RoadDirectionList, ElementsAre(RoadDirection::Up));
    // A direction that is not known still makes a marker, but one with an empty list.
    EXPECT_TRUE(OnMap<CurvedStart>().at(1)->RoadDirectionList.empty());

    const Engine::BoxCollider& catcher = OnMap<RoadFall>().at(0)->Self().Require<Engine::BoxCollider>();
    EXPECT_EQ(std::pair(catcher.Center.z, catcher.Size.z), std::pair(6.5f, 25.0f)) << "from block -6 to block 19";
}

TEST_F(BallRoads, RemovedLanesRunOnBetweenRowsAndMoveTheCentre) {
    Build({Start(4000), {5000, {kGone, 0, 0}}, {6000, {kGone, 0, 0}}, {6500}, {7000, {0, 0, kGone}}, End(8000)});
    // A row's block is its time after the start at 16 a second: 5 s is block 16, 6 s is block 32
    // and 7 s is block 48. The two rows without lane 1 also remove it in the blocks between them,
    // and block 33 has it back.
    for (const auto& [block, lanes] :
         {std::pair(15, "###"), {16, ".##"}, {24, ".##"}, {32, ".##"}, {33, "###"}, {47, "###"}, {48, "##."}})
        EXPECT_EQ(LanesAt(2, block), lanes) << block;

    using enum RoadCenter;
    // With each lane either present or gone there are eight combinations, and all are here. With
    // no lane left, the count is 0 and the centre still gets a value, MiddleRight.
    const std::tuple<std::array<int, 3>, RoadCenter, int> cases[] = {
        {{0, 0, 0}, Middle, 3},         {{kGone, 0, 0}, MiddleRight, 2},         {{0, kGone, 0}, MiddleLeft, 2},
        {{0, 0, kGone}, MiddleLeft, 2}, {{kGone, kGone, 0}, Right, 1},           {{0, kGone, kGone}, Left, 1},
        {{kGone, 0, kGone}, Middle, 1}, {{kGone, kGone, kGone}, MiddleRight, 0},
    };
    for (const auto& [lanes, centre, count] : cases) {
        Build({Start(4000, lanes), End(5000)});
        EXPECT_EQ(std::pair(Road(2).RoadCenter, Road(2).RoadCnt), std::pair(centre, count));
        EXPECT_EQ(OnMap<RampEnd>().at(0)->BlockArr[0]->IsActive(), lanes[0] == 0);
    }
}

TEST_F(BallRoads, TheSecondLooksEdgeLineMovesInWithTheEdge) {
    DataManager::SetChannel("122_xinchangjing");
    Build({Start(4000, {kGone, 0, 0}), End(5000)});

    const NormalRoadBlock& block = Road(2).RoadBlockGos[0]->Require<NormalRoadBlock>();
    EXPECT_EQ(block.Self().Name(), "Normal2");
    // With lane 1 gone the middle lane is the outer one, so it must wear the material with the
    // edge line.
    EXPECT_EQ(block.BlockArr[1]->Require<Engine::Drawable>().SharedMaterial(), block.OneLineMat);
}

TEST_F(BallRoads, ARoadWithoutAnEndHasNoBlocksAndRemovalsOutsideItAreIgnored) {
    // The start at 4 s meets another start before any end, so road 2 stays empty. Road 3 ends at 6
    // s, and the removals at 7 s and 8 s must not reduce its three lanes.
    Build({Start(4000), {4500, {kGone, 0, 0}}, Start(5000), End(6000), {7000, {kGone, 0, 0}}, {8000, {kGone, 0, 0}}});

    ASSERT_TRUE(RoadManager::Instance().GenerateComplete);
    EXPECT_TRUE(Road(2).RoadBlockGos.empty());
    EXPECT_EQ(Road(3).RoadCnt, 3);
}

TEST_F(BallRoads, OnlyTheFirstHammersAndThoseAfterAWallGetTheBigOne) {
    const auto lasting = [](int time, int code) { return Ring{.Time = time, .Across = code, .EndTime = time + 450}; };
    Build({Start(4000),
           lasting(5000, 1701),
           {5200},
           lasting(6000, 1701),
           lasting(7000, 1601),
           lasting(8000, 1701),
           End(9000)});

    // Three rows of hammers give two HamA: the one at 5 s is the first and the one at 8 s follows
    // the wall at 7 s. The one at 6 s follows other hammers and gets none.
    ASSERT_EQ(OnMap<HamA>().size(), 2u);
    const Engine::BoxCollider& plain = Engine::LoadTemplate("InMap/HamA").Require<Engine::BoxCollider>();
    const Engine::BoxCollider& grown = OnMap<HamA>()[0]->Self().Require<Engine::BoxCollider>();
    // A box 3 longer with its centre moved by -1.5 keeps its far face where it was and starts 3
    // units earlier, on the side from which the ball comes.
    EXPECT_EQ(std::pair(grown.Size.z - plain.Size.z, grown.Center.z - plain.Center.z), std::pair(3.0f, -1.5f));
    EXPECT_TRUE(Manager().AllRingDataLink.at(5)->IsInRamp) << "no revive among the hammers";
}

TEST_F(BallRoads, ArrowsShowOnlyEarlyInANewPlayersRun) {
    const std::tuple<const char*, int, int> cases[] = {
        {"standard", 0, 1}, {"124_xinwanfa", 0, 2}, {"124_xinwanfa", 1, 0}};
    for (const auto& [channel, finishedRuns, arrows] : cases) {
        DataManager::SetChannel(channel);
        DataManager::OpenSettlementWndTimes = finishedRuns;
        // Of these three notes the standard channel marks one. The other channel marks two, and
        // none once a run has been finished.
        Build({Start(4000), {14'999, {kNote, 0, 0}}, {18'000, {kNote, 0, 0}}, {20'000, {kNote, 0, 0}}, End(21'000)});
        EXPECT_EQ(Engine::Scene::FindAllWithTag("TutorialArrow").size(), static_cast<std::size_t>(arrows)) << channel;
    }
}

TEST_F(BallRoads, EveryKindHasATemplate) {
    std::vector<Ref<Object>> made;
    const Ref<Object> parent = Object::Create("Parent");
    for (const int code : {1101, 1201, 1301, 1401, 1501, 1601, 1701, 1702, 1801, 2000, 2001, 2002, 2003,
                           2004, 2005, 2006, 2007, 2008, 2009, 2010, 2011, 2012, 2101, 2102, 2201, 3301})
        EXPECT_TRUE(IObstacleGen(ObstacleType{code}).Generate(*parent, made)) << code;
}

TEST_F(BallRoads, AMalformedFileIsRefusedWithItsReasonAndTheGameGoesOn) {
    // Each wall row lasts almost a thousand seconds, or about 16,000 units of road, and the case
    // below has two that overlap.
    const auto walls = [](int time) { return Ring{.Time = time, .Across = 1601, .EndTime = 1'000'000}; };
    const std::pair<std::string, const char*> cases[] = {
        {"", "no ring rows"},
        {Text({}), "no ring rows"},
        {std::string("\0\xff\n\x01\n\x02\t\t\n", 9), "no times"},
        {Text({Start(2000)}) + "1\t0\tsoon\n", "ParseError"},
        {Text({Start(-5), End(9000)}), "outside"},
        {Text({Start(2000), End(2'147'483'647)}), "outside"},
        {Text({Start(2000), {6000}, {5000}, End(9000)}), "earlier"},
        {Text({Start(2000), walls(3000), walls(4000), End(9000)}), "more than can be built"},
        {Text({Start(2000), {5000, {0, kNote, 0}}}), "has no end"},
        {Text({Start(9000), End(9010)}), "the road that starts at 9000 ms is shorter than one block"},
        {Text({Start(2000), End(3000), {.Time = 4000, .Type = 7}, End(9000)}), "unknown type"},
    };
    for (const auto& [text, reason] : cases) {
        try {
            game.Do("ball " + folder.Write("bad.txt", text).string());
            // Reached only when the command did not throw, which means that the bad file was
            // accepted.
            ADD_FAILURE() << "played: " << reason;
        } catch (const Engine::Failure& failure) {
            EXPECT_THAT(failure.what(), HasSubstr(reason));
        }
    }
    EXPECT_FALSE(game.Try("ball no/such/file"));
    EXPECT_GT(game.StartRun().Wait(2).State()["z"].AsDouble(), 5);

    // Called directly, the generator does not throw on the unreadable time: it returns with
    // GenerateComplete false.
    RoadManager::Instance().GeneratorByNote(cases[3].first);
    EXPECT_FALSE(RoadManager::Instance().GenerateComplete);
}

TEST_F(BallRoads, ABuildingLeapsAheadWhenTheBallReachesItsEnd) {
    Play({Start(2000), End(9000)});
    const Ref<Object> building = Engine::Instantiate(
        Engine::ParseTemplate("children: [{BuildingEndPoint: {}, BoxCollider: {Size: 30, IsTrigger: true}}]"));
    game.Wait(0.1f);
    // The building was made at the origin, where its box of 30 already takes in the ball near the
    // start. The trigger sits on the child, but it is the parent that moves.
    EXPECT_EQ(building->Position(), Vec3(0, -230, 550));
}
