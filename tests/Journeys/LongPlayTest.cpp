/*
 * Plays thirty songs in one game and compares the objects and allocated memory after early songs
 * with those after the last ones, to find anything that piles up. The game runs inside the test
 * process, because the allocator's figures cover only the process that asks. Both figures are
 * taken on the prepare screen, so that each song is measured in the same situation.
 */
#include "Driver/Game.h"
#include "Run/TestTrack.h"

#include <malloc.h>

#include <numeric>
#include <set>

namespace {

constexpr int kSongs = 30;
constexpr int kCompared = 4;  // songs at each end

/// Bytes the allocator has handed out and not had back.
double AllocatedBytes() {
    // Large blocks are mapped separately and are missing from the first figure, so both have to be
    // added.
    const struct mallinfo2 counts = mallinfo2();
    return static_cast<double>(counts.uordblks + counts.hblkhd);
}

/// From the results back to the prepare screen, by the controls that a player in a hurry takes.
Game& BackToPrepareScreen(Game& game) {
    // The order is a priority: an ad is closed before the window under it is tried. A window may
    // have several entries, of which the first that accepts a tap is used.
    const std::pair<const char*, const char*> ways[] = {{"HouseAd", "HouseAd/Close"},
                                                        {"StoryWnd", "StoryWnd/SkipBtn"},
                                                        {"HomeWnd", "HomeWnd/Guide1Button"},
                                                        {"HomeWnd", "HomeWnd/Guide2Button"},
                                                        {"HomeWnd", "HomeWnd/Guide3Button"},
                                                        {"HomeWnd", "HomeWnd/LeaveBtn"},
                                                        {"SettlementWnd", "SettlementWnd/NoTxt"},
                                                        {"ReviveWnd", "ReviveWnd/NoTxt"},
                                                        {"GetRewardWnd", "GetRewardWnd/CloseBtn"},
                                                        {"NewStoreWnd", "NewStoreWnd/CloseButton"}};
    // Gives up after 100 rounds, about 25 seconds of waiting, and reports the windows it was stuck
    // on.
    for (int step = 0; step < 100; ++step) {
        const std::vector<std::string> windows = game.Windows();
        if (windows == std::vector<std::string>{"PrepareWnd"})
            return game.Wait(0.5f);
        for (const auto& [window, control] : ways) {
            // A control that is not ready or not shown refuses the tap, and the next entry gets
            // its turn.
            if (std::ranges::count(windows, window) && game.Try(std::string("tap ") + control))
                break;
        }
        game.Wait(0.25f);
    }
    ADD_FAILURE() << "no way back to the prepare screen from " << ::testing::PrintToString(game.Windows());
    return game;
}

// Averages four figures from the given index on, which must therefore be at least four before the
// end.
double Average(const std::vector<double>& figures, std::size_t from) {
    return std::accumulate(figures.begin() + from, figures.begin() + from + kCompared, 0.0) / kCompared;
}

TEST(LongPlay, ThirtySongsInARowLeaveObjectsAndMemoryLevel) {
    TestTrack track(9000);
    track.Hair(1000, 4000, 1).Hair(5000, 8000, 3);
    Game game(Game::Setup{.Notes = track.Text(), .InProcess = true});
    game.ReachPrepareScreen();

    std::vector<double> objects;
    std::vector<double> memory;
    std::set<int> songs;
    for (int song = 0; song < kSongs; ++song) {
        game.StartRun().Steer();
        songs.insert(game.State()["song"].AsInt());
        game.Until("SettlementWnd", 60).Steer(false);
        BackToPrepareScreen(game);
        objects.push_back(game.State()["objects"].AsDouble());
        memory.push_back(AllocatedBytes());
    }

    // The first few songs still fill caches, and the home opens after the fourth; after that a song is as light as
    // the one before.
    const std::size_t first = 6;
    // Compares songs 7 to 10 with songs 27 to 30.
    const std::size_t last = kSongs - kCompared;
    EXPECT_GE(songs.size(), 5u) << "the songs are meant to differ";
    // The 2 percent and 20 objects allow for small differences between songs: from 1,000 objects
    // the average may rise to 1,040. Memory may grow by a million bytes in total.
    EXPECT_LE(Average(objects, last), Average(objects, first) * 1.02 + 20) << ::testing::PrintToString(objects);
    EXPECT_LE(Average(memory, last), Average(memory, first) + 1e6) << ::testing::PrintToString(memory);
}

}  // namespace
