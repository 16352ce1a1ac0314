#pragma once

#include "Driver/Game.h"

#include <fmt/format.h>

/// The game, with the steps of a player at home. Places are as the screen shows the floor: x to the right, y away from
/// the camera, from the middle of the living room.
class HomeGame : public Game {
public:
    using Vec2 = Engine::Vec2;

    static inline const Vec2 kSofaPad{-1.45f, 1.6f};    // 20 hair coins
    static inline const Vec2 kHearthPad{1.85f, 1.95f};  // an ad
    static inline const Vec2 kTablePad{-1.4f, -1.8f};   // 40
    static inline const Vec2 kCornerPad{2, -1.6f};      // 60
    static inline const Vec2 kMiddle{0.4f, 1.4f};
    static inline const Vec2 kFront{0.4f, -1.8f};
    static inline const Vec2 kByTheDoor{2.2f, -3.2f};

    explicit HomeGame(Setup setup) : Game(std::move(setup)) {}

    /// A player of level 6 who knows the story and the guides, unless `stored` says otherwise.
    static Setup Resident(Json::Object stored) {
        stored.insert(stored.begin(), {{"UnlockedSongsCount", 6},
                                       {"ChapterIndex3", 1},
                                       {"CanUseHome", 1},
                                       {"Guideroomid1", 1},
                                       {"Guideroomid2", 1},
                                       {"Guideroomid3", 1}});
        return {.Stored = std::move(stored)};
    }

    HomeGame& GoHome() {
        ReachPrepareScreen().TapWhenReady("PrepareWnd/Home").Until("HomeWnd").Wait(0.1f);
        return *this;
    }

    Vec2 Place() {
        const Json state = State();
        return {-state["z"].AsDouble(), state["x"].AsDouble()};
    }

    /// Holds the joystick all the way over.
    HomeGame& Push(Vec2 direction) {
        const Vec2 offset = glm::normalize(direction) * 0.1f;
        Do(fmt::format("press {} {}", 0.5f + offset.x * 16 / 9, 0.875f - offset.y));
        return *this;
    }

    HomeGame& Walk(Vec2 direction, float seconds) {
        Push(direction).Wait(seconds).Do("release");
        return *this;
    }

    /// In a straight line.
    HomeGame& WalkTo(Vec2 place) {
        constexpr float kSpeed = 3.6f;
        const Vec2 way = place - Place();
        return Walk(way, glm::length(way) / kSpeed);
    }

    void TapSofa() {
        Do("press 0.3 0.36");
        Do("release");
    }

    int Coins() { return Stored<int>("HairCurrencyCount"); }
    bool Owns(const std::string& id) { return Stored<int>("HomeId" + id + "_IsUnLock") == 1; }
};
