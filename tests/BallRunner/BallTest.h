/*
 * Lets a test write a song as a list of rows and play it in the real game: the rows become a
 * tab-separated file, which the game's ball command is given to play. The test then waits the song
 * forward in small steps, and the static helpers reach into the singletons of the running game.
 */
#pragma once

#include "BallRunner/PlayerMgr.h"
#include "BallRunner/Road/IRoad.h"
#include "BallRunner/Road/RoadManager.h"
#include "Data/DataManager.h"
#include "Data/SongData.h"
#include "Driver/Game.h"
#include "Engine/Core/Strings.h"
#include "Run/GameManager.h"

#include <gmock/gmock.h>

/// The real game in the test's process, with a song at 120 BPM: the ball covers 16 units a second.
class BallTest : public testing::Test {
protected:
    struct Ring {
        int Time = 0;
        std::array<int, 3> Lanes{};
        int Across = 0;
        int EndTime = 0;
        std::string Action;
        int Type = 1;
    };

    static constexpr int kNote = 1101;
    static constexpr int kBlock = 1301;
    static constexpr int kBoost = 1501;
    static constexpr int kGone = 9999;

    BallTest() {
        game.ReachPrepareScreen();
        Manager().CurrentSongData()->BPM = 120;
    }

    static Ring Start(int time, std::array<int, 3> lanes = {}) { return {.Time = time, .Lanes = lanes, .Type = 3}; }
    static Ring End(int time, std::array<int, 3> lanes = {}) { return {.Time = time, .Lanes = lanes, .Type = 2}; }

    // A row of type 1 carries its time in the StartTime column, the other types in Path:
    // Start(2000) gives type 3, Path 2000 and StartTime 0. Across goes last, as Line0.
    static std::string Text(const std::vector<Ring>& rings) {
        std::string text = "titles\nType\tPath\tStartTime\tEndTime\tAction\tLine1\tLine2\tLine3\tLine0\n";
        for (const Ring& ring : rings) {
            text += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", ring.Type, ring.Type == 1 ? 0 : ring.Time,
                                ring.Type == 1 ? ring.Time : 0, ring.EndTime, ring.Action, ring.Lanes[0], ring.Lanes[1],
                                ring.Lanes[2], ring.Across);
        }
        return text;
    }

    void Play(const std::vector<Ring>& rings) { game.Do("ball " + folder.Write("rings.txt", Text(rings)).string()); }

    /// Until that time of the song, or until the ball has stopped.
    void RollTo(float seconds) {
        // The loop ends at the first 0.01 s step at or past the time, and takes no step if that
        // time has gone by. Without the second condition, a ball that stops too early could keep
        // it waiting without end.
        while (Ball().PassTime() < seconds && !Ball().IsStopped())
            game.Wait(0.01f);
    }

    std::string State() { return game.State()["state"].AsString(); }
    static GameManager& Manager() { return GameManager::Instance(); }
    static Player& Ball() { return *PlayerMgr::Instance().CurrentPlayer; }
    static IRoad& Road(int number) {
        return RoadManager::Instance().RouteParent->Require(fmt::format("road_{}", number)).Require<IRoad>();
    }
    template <class T>
    static std::vector<Ref<T>> OnMap() {
        return RoadManager::Instance().MapParent->GetAllBelow<T>(Engine::Search::All);
    }

    // Declared before the game so that the folder outlives it: members are destroyed in reverse
    // order.
    TempFolder folder;
    Game game{Game::Setup{.InProcess = true}};
};
