#pragma once

#include "Data/DataManager.h"
#include "Data/SongData.h"
#include "Run/RunTest.h"

/// Brings the game to the screens around a run without playing all of it.
class RunScreensTest : public RunTest {
protected:
    static constexpr int kFirstSong = 101;
    static constexpr int kSecondSong = 102;
    static constexpr const char* kNoAds = "HouseAdFill=0";

    /// A player at that level, whom no story and no rating prompt interrupts.
    static Game::Setup AtLevel(int level, Game::Setup setup = {}) {
        setup.Stored.insert(setup.Stored.end(), {{"UnlockedSongsCount", level},
                                                 {"ChapterIndex1", 1},
                                                 {"ChapterIndex2", 1},
                                                 {"ChapterIndex3", 1},
                                                 {"IsClickRate", 0}});
        return setup;
    }

    static int Diamonds() { return DataManager::DiamondCount; }
    static int Level() { return DataManager::PlayerLevel; }
    static int SongId() { return Manager().CurrentSongData()->SongId; }

    /// Loads the current song again, which opens a new prepare screen.
    static Game& Reload(Game& game) {
        Manager().InitCurrentSongData(Manager().CurrentSongData());
        return game.ReachPrepareScreen();
    }

    /// Ends a run on the spot, and sits through the interstitial if one comes.
    static Game& Finish(Game& game, int score, int stars = 3) {
        Manager().SetScore(score);
        Manager().SetStarCount(stars);
        game.Open("SettlementWnd").Wait(0.1f);
        return game.IsVisible("HouseAd") ? game.WatchAd() : game;
    }
};
