#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Display;

struct AppOptions {
    std::string Title;
    /// Empty for an app that keeps nothing: no log file, and settings in memory only, starting from none.
    std::filesystem::path DataFolder;
    int Width = 540;
    int Height = 960;
    /// "KEY=VALUE" overrides of the deployment settings.
    std::vector<std::string> Config;
    /// No window, no sound device, and a virtual clock that moves only by `Step`.
    bool Headless = true;
    bool DeveloperKeys = false;
    bool Verbose = false;

    /// From "540x960"; throws on anything else.
    void SetSize(const std::string& text);
};

/// The engine, started up: at most one at a time. Destroying it quits the game and saves the settings.
class App {
public:
    /// Throws a `Failure` with one clear line when the game cannot start.
    explicit App(AppOptions options = {});
    ~App();

    /// Plays in the window, in real time, until it is closed.
    void Run();

    /// One frame of logic. A long one is caught up in several steps.
    void Step(float seconds = 1.0f / 60);
    /// Draws the frame. A headless app gets its off-screen GL context here, or from `RequireGraphics`.
    void Draw();
    void RequireGraphics();
    /// Draws a frame into the window, where no screenshot can be taken of it.
    void Show();

    /// Minimises or restores.
    void SetInBackground(bool inBackground);
    bool IsInBackground() const { return m_inBackground; }

    /// Runs that once this app has ended, for a part of the game that lasts as long as the app: the next app of the
    /// same process starts without it.
    static void AtEnd(std::function<void()> action);

    /// Ends `Run` after this frame.
    static void Quit();
    static bool IsQuitting();
    /// Frames since the launch as the player sees them, however many steps each took.
    static std::int64_t FramesShown();

private:
    void StepOnce(float seconds);
    void StepGame();

    AppOptions m_options;
    std::unique_ptr<Display> m_display;
    double m_physicsDebt = 0;  // game time that no physics step has covered yet
    bool m_inBackground = false;
};

}  // namespace Engine
