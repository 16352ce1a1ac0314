#include "Driver/Game.h"
#include "Engine/Core/Package.h"
#include "Engine/Core/Strings.h"

namespace {

constexpr int kFirstSong = 101;

/// The first column of the song table, below its two heading lines.
std::vector<int> SongIds() {
    std::vector<int> ids;
    for (const std::string& line : Engine::Split(Engine::Package::Read("Tables/songdata").value_or(""), '\n')) {
        if (const auto id = Engine::Parse<int>(Engine::Split(line, '\t').front()))
            ids.push_back(*id);
    }
    return ids;
}

/// Plays to the results, and gives the stars that were won.
int Finish(Game& game, int song) {
    EXPECT_EQ(game.State()["song"].AsInt(), song);
    for (int second = 0; second < 100 && !game.IsVisible("SettlementWnd"); ++second) {
        // A fall lasts longer than this wait.
        const Game::Json state = game.Wait(1).State();
        if (state["state"].AsString() == "Fall") {
            ADD_FAILURE() << "she fell: " << state.Dump();
            break;
        }
    }
    return game.Stored<int>(fmt::format("{}_StarNum", song));
}

class EverySong : public testing::TestWithParam<int> {};

}  // namespace

TEST_P(EverySong, CanBeFinishedWithThreeStarsAndNoFall) {
    Game game({{"CurrentSongData_Id", GetParam()}, {fmt::format("{}_IsUnLock", GetParam()), 1}});
    game.ReachPrepareScreen().StartRun().Steer();

    EXPECT_EQ(Finish(game, GetParam()), 3);
}

INSTANTIATE_TEST_SUITE_P(Songs, EverySong, testing::ValuesIn(SongIds()), testing::PrintToStringParamName());

TEST(Songs, APlayerWhoNeverSteersFinishesTheFirst) {
    Game game;
    game.ReachPrepareScreen().StartRun();

    EXPECT_EQ(Finish(game, kFirstSong), 3);
}
