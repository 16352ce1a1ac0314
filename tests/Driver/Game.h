#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Core/Math.h"
#include "Support/Process.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace Playtest {
class Session;
}

/// The real game, played through the playtest driver on a data folder of its own. A step that fails ends the test,
/// and so does a fault in the game. The steps are those of docs/playtest.md.
class Game {
public:
    using Json = Engine::Json;

    struct Setup {
        Json::Object Stored;              // settings, written before the first launch
        std::vector<std::string> Config;  // "KEY=VALUE"
        std::string Notes;                // the text that every packaged song loads as its notes
        std::string Size = "540x960";
        std::string Locale = "en_US.UTF-8";
        int Fps = 60;
        int Seed = 1;
        bool DeveloperKeys = false;
        /// Plays in the test's own process, so that the test can reach the game's classes. It cannot be relaunched.
        bool InProcess = false;
    };

    explicit Game(std::initializer_list<Json::Object::value_type> stored = {});
    explicit Game(Setup setup);
    ~Game();

    Json Do(const std::string& command);
    /// Whether the command succeeded, for a step that may be refused.
    bool Try(const std::string& command) { return Send(command)["ok"].AsBool(); }

    Game& Wait(float seconds);
    Game& Until(const std::string& path, float seconds = 30);
    Game& Tap(const std::string& path);
    /// Waits for a control to show and to take taps, and taps it.
    Game& TapWhenReady(const std::string& path, float seconds = 30);
    /// In fractions of the screen from the top left.
    Game& Drag(Engine::Vec2 from, Engine::Vec2 to, int frames = 10);
    Game& Type(const std::string& text);
    Game& Key(const std::string& name);
    Game& Open(const std::string& window);
    Game& Steer(bool on = true);

    /// From the launch, past any story.
    Game& ReachPrepareScreen();
    /// From the prepare screen until the HUD is up.
    Game& StartRun();
    /// Watches the ad that is about to show to its end, and takes its reward if it has one.
    Game& WatchAd();
    Game& CloseAd();

    /// Quits as closing the window does, or is killed, and starts again on the same folder.
    Game& Relaunch();
    Game& KillAndRelaunch();
    /// Sends the commands without waiting for them, kills the game that long after the first answers, and starts it
    /// again on the same folder. Answers the commands that had been answered before the blow.
    std::vector<Json> KillDuring(const std::vector<std::string>& commands, std::size_t answersFirst,
                                 std::chrono::microseconds after);

    std::string Text(const std::string& path) { return Do("text " + path)["text"].AsString(); }
    bool IsVisible(const std::string& path) { return Try("until " + path + " 0"); }
    std::vector<std::string> Windows();
    Json State() { return Do("state"); }
    /// 0 or empty for a key that is not stored.
    template <class T>
    T Stored(const std::string& key);
    std::filesystem::path DataFolder() const { return m_folder / "data"; }

private:
    void Launch(const Json::Object& stored);
    void Quit();
    Json Send(const std::string& command);
    std::string LoggedFaults() const;

    Setup m_setup;
    TempFolder m_folder;
    std::unique_ptr<Process> m_process;
    std::unique_ptr<Playtest::Session> m_session;
};

template <class T>
T Game::Stored(const std::string& key) {
    const Json value = Do("get " + key)["value"];
    if constexpr (std::same_as<T, std::string>)
        return value.AsString();
    else
        return static_cast<T>(value.AsDouble());
}
