#pragma once

#include "Driver/Game.h"
#include "Run/GameManager.h"
#include "Run/PlayerController.h"
#include "Run/TestTrack.h"

#include <optional>

/// Plays a track in the test's own process, so that the run's classes can be asked.
class RunTest : public testing::Test {
protected:
    Game& Prepare(const TestTrack& track, Game::Setup setup = {}) {
        setup.Notes = track.Text();
        setup.InProcess = true;
        return m_game.emplace(setup).ReachPrepareScreen();
    }

    Game& Start(const TestTrack& track, Game::Setup setup = {}) { return Prepare(track, std::move(setup)).StartRun(); }

    /// Runs for as long as it takes to reach that time of the song, in ms, if nothing stops her.
    void RunTo(int time) { m_game->Wait(time / 1000.0f - Runner().TrackTime()); }

    static PlayerController& Runner() { return *PlayerController::Instance; }
    static GameManager& Manager() { return GameManager::Instance(); }
    static Vec3 Feet() { return Runner().GetControllerPlayer().Position(); }
    int Hair() { return static_cast<int>(m_game->State()["hair"].AsInt()); }

private:
    std::optional<Game> m_game;
};
