// Every element of the track, met by a runner who is steered with the pointer.

#include "Data/DataManager.h"
#include "Driver/Game.h"
#include "Engine/Render/MeshRenderer.h"
#include "Framework/Core/SpriteManager.h"
#include "Run/GameManager.h"
#include "Run/Looks/PlayerChangeSkin.h"
#include "Run/PlayerController.h"
#include "Track/NoteText.h"
#include "Track/SpawnItem.h"

namespace {

// Stands in Meeting::X for steering by the driver's Steer() and is not a position.
constexpr int kBot = 99;

/// She keeps to one x, and has 10 hair and 10 points from a gate when she comes to the rows, which start at 3000 ms.
struct Meeting {
    std::string Name;
    std::vector<std::string> Rows;
    // The five columns of a Line row lie at x -2 to 2, so the default is the second column.
    int X = -1;
    // The default looks one second after the first row, which is at 3000 ms.
    float LookAt = 4;  // seconds of the song

    int Hair = 10;
    int Score = 10;
    std::string State = "Run";
    // Left empty where the height is not to be checked.
    std::optional<float> Y = 0;
    std::function<bool()> Also = [] { return true; };
};

void PrintTo(const Meeting& meeting, std::ostream* out) {
    *out << meeting.Name;
}

// Eleven equal rows, from 3000 to 5000 ms in steps of 200.
std::vector<std::string> Platform(const std::string& tiles) {
    std::vector<std::string> rows;
    for (int time = 3000; time <= 5000; time += 200)
        rows.push_back(fmt::format("{} movable={}", time, tiles));
    return rows;
}

/// Thirty pickups that she runs past, so that none of the later ones is the gradient one.
std::vector<std::string> AfterTheGradient(std::vector<std::string> rows) {
    // They lie in the last column, at x 2, while she runs elsewhere. Start later puts its gate in
    // front of them.
    rows.insert(rows.begin(), 30, "1000 Line=0,0,0,0,1101");
    return rows;
}

// Compares what she wears with the material of the player's chosen colour, so it holds for
// whichever other colour the gate gave.
bool HasAnotherSkin() {
    const auto skin = PlayerController::Instance->GetPlayerChangeSkin().SkincolorBodys.at(0)->SharedMaterial();
    return skin != SpriteManager::Instance().SkinColorMaterials(DataManager::PlayerSkincolorID).Body;
}

// Looks that are present but switched off do not count as worn.
bool Wears(const std::string& name) {
    return PlayerController::Instance->Self().FindBelow(name, Engine::Search::ActiveOnly) != nullptr;
}

// The objects are named after the ids of the looks, so the first id that the run recorded is also
// the name to search for.
bool WearsWhatTheGateOffered() {
    return Wears(std::to_string(GameManager::Instance().ThisTheGameFoundChangeDrop.at(0)));
}

// One pickup hangs in the middle column during the swing and one lies in the fourth column after
// it. She has 12 hair while swinging and 14 at the end if she gets both.
const std::vector<std::string> kSwing{"3000 Line=0,0,1301,0,0", "3800 Line=0,0,1101,0,0", "4200 Line=0,0,0,1101,0",
                                      "5000 Line=0,0,1302,0,0"};
const std::vector<std::string> kSkyLine{"3000 Line=0,2101,0,0,0", "4000 SkyLine=01110",
                                        "4600 LineType=1 Line=0,1101,0,0,0", "5200 SkyLine=01110"};
const std::vector<std::string> kStairs{"3000 Stair=1501,1501,0,0,0", "3500 Stair=1503,1503,0,0,0",
                                       "3800 Line=0,1101,0,0,0", "4500 Stair=1505,1505,0,0,0"};
// The pickup at 4500 ms is met on the surf road and the one at 7000 after it, so 12 and then 14
// hair also show which part she has passed.
const std::vector<std::string> kSurf{"3000 Line=0,0,1303,0,0", "4500 Line=0,1101,0,0,0", "7000 Line=0,1101,0,0,0"};

// The numbers start from 10 hair and 10 points, and a plain pickup adds 2 and 5. In a 1901 or 1902
// door the third part is the operation and the fourth its amount: 1 adds, 2 takes, 3 multiplies
// and 4 divides. So 1901_1_2_4 leaves 10 - 4 = 6, 1901_1_3_3 makes 30, and 1901_1_4_3 leaves 3, as
// the fraction is dropped.
const Meeting kMeetings[] = {
    {.Name = "Hair", .Rows = {"3000 Line=1101,1101,1101,0,0"}, .Hair = 12, .Score = 15},
    {.Name = "Magnet", .Rows = {"3000 Line=0,1401,0,0,0", "3500 Line=0,0,0,1101,0"}, .Hair = 12, .Score = 15},
    {.Name = "DoubleHair", .Rows = {"3000 Line=0,1402,0,0,0", "3500 Line=0,1101,0,0,0"}, .Hair = 14, .Score = 20},
    {.Name = "Wings",
     .Rows = {"3000 Line=0,1921,0,0,0 WingId=0,5003,0,0,0"},
     .Also = [] { return GameManager::Instance().FirstGetWing; }},

    {.Name = "TakingGate", .Rows = {"3000 door=1901_1_2_4,1901_1_1_9"}, .Hair = 6, .Score = 6},
    {.Name = "MultiplyingGate", .Rows = {"3000 door=1901_1_2_4,1901_1_3_3"}, .X = 2, .Hair = 30, .Score = 30},
    {.Name = "DividingGate", .Rows = {"3000 door=1901_1_4_3"}, .X = -2, .Hair = 3, .Score = 3},
    {.Name = "BetweenTwoGates", .Rows = {"3000 door=1901_1_2_4,1901_1_1_9"}, .X = 0},
    {.Name = "SlidingGate", .Rows = {"3000 door=1902_1_1_5"}, .X = kBot, .Hair = 15, .Score = 15},
    {.Name = "OutfitGate", .Rows = {"3000 door=1903_0_1"}, .Also = WearsWhatTheGateOffered},
    {.Name = "HairStyleGate", .Rows = {"3000 door=1905_0_1"}, .Also = WearsWhatTheGateOffered},
    {.Name = "AccessoryGate", .Rows = {"3000 door=1907_0_1"}, .Also = WearsWhatTheGateOffered},
    {.Name = "SkinColorGate", .Rows = {"3000 door=1909_0_1"}, .Also = HasAnotherSkin},

    {.Name = "Saw", .Rows = {"3000 Line=0,1201,0,0,0"}, .Hair = 0, .Score = 0},
    {.Name = "HalfSaw", .Rows = {"3000 Line=0,1202,0,0,0"}, .Hair = 0, .Score = 0},
    {.Name = "SweepingSawDodged", .Rows = {"3000 Line=0,0,1203,0,0"}, .X = kBot},
    {.Name = "RightSkySaw", .Rows = {"3000 Line=0,1204,0,0,0"}, .Hair = 0, .Score = 0},
    {.Name = "LeftSkySaw", .Rows = {"3000 Line=0,1205,0,0,0"}, .Hair = 0, .Score = 0},
    {.Name = "VerticalSkySaw", .Rows = {"3000 Line=0,1206,0,0,0"}, .Hair = 0, .Score = 0},
    {.Name = "Scissors", .Rows = {"3000 Line=0,1801,0,0,0"}, .Hair = 0, .Score = 0},
    {.Name = "BladesInTheNextLane",
     .Rows = {"3000 Line=1201,0,1202,0,0", "3200 Line=1204,0,1205,0,0", "3400 Line=1206,0,1800,0,0"}},
    {.Name = "BaffleOpened", .Rows = {"3600 Line=0,0,1210,0,0"}, .X = kBot},

    {.Name = "Hole", .Rows = {"3000 Line=0,1601,0,0,0"}, .LookAt = 3.2f, .State = "Fall", .Y = {}},
    {.Name = "HolesInTheNextLanes", .Rows = {"3000 Line=1601,0,1601,0,0"}},
    {.Name = "OnTheStairs", .Rows = kStairs, .LookAt = 4.2f, .Hair = 12, .Score = 15, .Y = 1.75f},
    {.Name = "AfterTheStairs", .Rows = kStairs, .LookAt = 6, .Hair = 12, .Score = 15},
    {.Name = "OnTheSwing", .Rows = kSwing, .X = 0, .Hair = 12, .Score = 15, .State = "Swing", .Y = 0.8f},
    {.Name = "AfterTheSwing", .Rows = kSwing, .X = kBot, .LookAt = 6.5f, .Hair = 14, .Score = 20},
    {.Name = "OnTheSkyLine", .Rows = kSkyLine, .LookAt = 4.9f, .Hair = 12, .Score = 15, .Y = 3.5f},
    {.Name = "AfterTheSkyLine", .Rows = kSkyLine, .LookAt = 7, .Hair = 12, .Score = 15},
    {.Name = "OnTheSurfRoad", .Rows = kSurf, .LookAt = 5, .Hair = 12, .Score = 15, .State = "Surfing", .Y = {}},
    {.Name = "AfterTheSurfRoad", .Rows = kSurf, .LookAt = 11, .Hair = 14, .Score = 20},
    {.Name = "OverThePlatform", .Rows = Platform("0,1701,1701,0,0"), .X = kBot, .LookAt = 6},
    {.Name = "OffThePlatform", .Rows = Platform("1701,0,0,0,0"), .X = 2, .LookAt = 6, .State = "Fall", .Y = {}},
    {.Name = "Decoration",
     .Rows = {"3000 decorate=2001,2003"},
     .X = -2,
     .Also = [] { return Wears("Heart") && !Wears("Star"); }},
};

/// A run on the rows, up to the moment after the gate that gives her hair.
class TrackItems : public testing::TestWithParam<Meeting> {
protected:
    // Wraps the rows between the gate that gives 10 hair and a bare row at 20000 ms, well after
    // the last moment that a test looks at. On return the song is at about 1.3 seconds: the gate
    // is behind her, and the rows of the tests are still ahead.
    void Start(std::vector<std::string> rows) {
        rows.insert(rows.begin(), "1000 door=1901_1_1_10");
        rows.push_back("20000");
        m_game.emplace(Game::Setup{.Notes = NoteText(rows), .InProcess = true});
        Play().ReachPrepareScreen().StartRun();
        // Steering waits until the song's clock has reached zero.
        RunUntil(0);
        SteerTo(-1);
        RunUntil(1.3f);
    }

    Game& Play() { return *m_game; }

    // Drags by the distance still missing, not to an absolute place: from x -1 to 2 the pointer
    // moves 3 / 7, about 0.43 of the screen's width. The current x is read first, so the call
    // works from any position.
    void SteerTo(int x) {
        constexpr float kUnitsPerScreen = 7;
        Play().Drag({0.5f, 0.6f}, {0.5f + (x - Play().State()["x"].AsDouble()) / kUnitsPerScreen, 0.6f});
    }

    // Small steps keep her from running far past the wanted moment. After 1000 steps, 20 seconds
    // of waiting, it returns even if the song has not got there, so that a stopped run fails in
    // the checks and does not hang.
    void RunUntil(float songSeconds) {
        for (int step = 0; step < 1000 && PlayerController::Instance->TrackTime() < songSeconds; ++step)
            Play().Wait(0.02f);
    }

private:
    // Empty until Start, because the game is built from the rows. Play must not be called earlier.
    std::optional<Game> m_game;
};

TEST_P(TrackItems, DoWhatTheyPromise) {
    const Meeting& meeting = GetParam();
    // The thirty extra pickups go in before the meeting's own rows, so a pickup there pays its
    // normal hair and points.
    Start(AfterTheGradient(meeting.Rows));
    if (meeting.X == kBot)
        Play().Steer();
    else
        SteerTo(meeting.X);

    RunUntil(meeting.LookAt);

    const Game::Json runner = Play().State();
    EXPECT_EQ(runner["state"].AsString(), meeting.State);
    EXPECT_EQ(runner["hair"].AsInt(), meeting.Hair);
    EXPECT_EQ(runner["score"].AsInt(), meeting.Score);
    if (meeting.Y)
        EXPECT_NEAR(runner["y"].AsDouble(), *meeting.Y, 0.1);
    EXPECT_TRUE(meeting.Also());
}

INSTANTIATE_TEST_SUITE_P(Each, TrackItems, testing::ValuesIn(kMeetings), testing::PrintToStringParamName());

TEST_F(TrackItems, OneOfTheFirstThirtyPickupsColoursTheHairAndScoresNothing) {
    std::vector<std::string> rows;
    // The last one is at 2000 + 150 * 29 = 6350 ms, so all thirty are behind her at 6.6 seconds.
    for (int pickup = 0; pickup < 30; ++pickup)
        rows.push_back(fmt::format("{} Line=0,1101,0,0,0", 2000 + 150 * pickup));
    Start(rows);

    RunUntil(6.6f);

    // The gate's 10 points and 5 for each of the 29 ordinary pickups make 155. The thirtieth gives
    // the colour instead.
    EXPECT_EQ(Play().State()["score"].AsInt(), 10 + 29 * 5);
    EXPECT_TRUE(GameManager::Instance().IsScrollMulticolor());
}

TEST_F(TrackItems, ABaffleCutsWhenTheWrongButtonIsPressed) {
    Start({"3600 Line=0,0,1210,0,0"});
    // The baffle is already on the road when Start returns, so its button can be found before she
    // gets there.
    const Object& rightButton = *SpawnItem::Instance->ItemContentOnRoadObj->FindBelow("Right");

    // The right button can be on either side, so she is sent to the side where it is not.
    SteerTo(rightButton.Position().x < 0 ? 2 : -2);
    RunUntil(4);

    EXPECT_EQ(Play().State()["hair"].AsInt(), 0);
    EXPECT_EQ(Play().Stored<int>("BaffleGuideShowCount"), 1);
}

TEST_F(TrackItems, ABaffleThatWasOpenedIsShutInTheNextRun) {
    Start({"3600 Line=0,0,1210,0,0"});
    const Ref<Object> leaf = SpawnItem::Instance->ItemContentOnRoadObj->FindBelow("Leaf");
    Play().Steer();
    RunUntil(4);
    // An opened leaf has sunk below the road. This shows that there is something to undo before
    // the next run is prepared.
    EXPECT_LT(leaf->Position().y, -1);

    // Setting the same song again prepares another run in the same game, and the leaf found in the
    // first run is examined again.
    GameManager::Instance().InitCurrentSongData(GameManager::Instance().CurrentSongData());
    Play().ReachPrepareScreen();

    EXPECT_TRUE(leaf->IsActiveInScene());
    EXPECT_NEAR(leaf->Position().y, 0, 0.01f);
}

}  // namespace
