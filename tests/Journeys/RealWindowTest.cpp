/*
 * Runs the built game as a separate process on a private X server, plays it with real mouse
 * clicks, and judges progress from screen pixels and from the files the game writes. A driven Game
 * first yields the button positions, since the real process is not asked for them. Both have to be
 * kWidth by kHeight, or the clicks and the pixel reads would land in the wrong place.
 */
#include "Driver/Game.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Strings.h"

#include <thread>

namespace {

using Engine::Json;

constexpr int kWidth = 270;
constexpr int kHeight = 480;

/// An X server of the test's own, exactly as large as the window, whose picture can be read from a file.
class Desktop {
public:
    // Xvfb picks a free display and writes its number to descriptor 1, so ReadLine both learns the
    // name and waits until the server is there. The members initialise in declaration order, and
    // each needs the one before it.
    Desktop()
        : m_server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-fbdir", m_folder.Path(), "-screen", "0",
                    fmt::format("{}x{}x24", kWidth, kHeight)}),
          m_display("DISPLAY=:" + m_server.ReadLine().value()) {}
    ~Desktop() { m_server.Kill(SIGTERM); }

    const std::string& Display() const { return m_display; }

    void Click(glm::ivec2 at) const {
        Process::Run({"xdotool", "mousemove", std::to_string(at.x), std::to_string(at.y), "click", "1"}, {m_display});
    }

    /// The pixels are the file's last bytes, each blue, green, red and a spare.
    bool IsMintAt(glm::ivec2 at) const {
        const std::string dump = Engine::Files::Read(m_folder / "Xvfb_screen0").value();
        // Counting back from the end makes the length of the header irrelevant. Point (0, 0) lies
        // 480 * 270 = 129600 pixels before the end, and (269, 479) lies 1 * 270 - 269 = 1 before
        // it.
        const auto* pixel =
            reinterpret_cast<const unsigned char*>(dump.data() + dump.size()) - ((kHeight - at.y) * kWidth - at.x) * 4;
        return glm::distance(Engine::Vec3(pixel[2], pixel[1], pixel[0]), Engine::Vec3(0x35, 0xd6, 0xa6)) < 40;
    }

private:
    TempFolder m_folder;
    Process m_server;
    std::string m_display;
};

/// A point on the control's face, clear of its label.
glm::ivec2 PointOn(Game& game, const std::string& path) {
    // The rect holds left, top, width and height: 10, 20, 100, 40 gives the point 25, 42.
    const Json::Array rect = game.Do("tree " + path)["tree"]["rect"].Items();
    return {rect[0].AsDouble() + rect[2].AsDouble() * 0.15, rect[1].AsDouble() + rect[3].AsDouble() * 0.55};
}

// Gives up after 600 tries, which is at least a minute. The condition may act as well as look, so
// it has to bear being repeated.
bool Eventually(const std::function<bool()>& condition) {
    for (int glance = 0; glance < 600; ++glance) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

TEST(RealWindow, TheMouseSkipsTheStoryAndStartsARun) {
    // The driver says where the buttons are.
    const std::string size = fmt::format("{}x{}", kWidth, kHeight);
    Game guide({.Size = size});
    const glm::ivec2 skip = PointOn(guide.Until("StoryWnd/SkipBtn").Wait(1), "StoryWnd/SkipBtn");
    const glm::ivec2 start = PointOn(guide.ReachPrepareScreen(), "PrepareWnd/StartBtn");

    const Desktop desktop;
    const TempFolder data;
    const auto isInRun = [&] {
        return Engine::Files::Read(data / "analytics/tracking.jsonl").value_or("").find(R"("event":"game_play")") !=
               std::string::npos;
    };
    Process game({Engine::Files::ProgramFolder() / "longlocks", "--data-dir", data.Path(), "--size", size},
                 {desktop.Display(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});

    ASSERT_TRUE(Eventually([&] {
        // Looking comes before clicking, so no further click goes to the skip position once the
        // start button has been seen.
        const bool isThere = desktop.IsMintAt(start);
        if (!isThere)
            desktop.Click(skip);
        return isThere;
    })) << "the start button never showed";
    EXPECT_FALSE(isInRun());

    EXPECT_TRUE(Eventually([&] {
        desktop.Click(start);
        // The event alone could be logged while the prepare screen still shows, so the button has
        // to be gone too.
        return isInRun() && !desktop.IsMintAt(start);
    })) << "the run never started";

    EXPECT_EQ(game.Kill(SIGTERM), EXIT_SUCCESS);
    EXPECT_EQ(Engine::Files::Read(data / "log.txt").value().find(" Fault "), std::string::npos);
}

}  // namespace
