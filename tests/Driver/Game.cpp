/*
 * Drives the game one text command at a time and turns the answers into test failures. Launch
 * builds the driver's arguments and starts either a child process or a session in this process;
 * Send hides which of the two is running. Most steps go through Do, which throws when a command is
 * refused, while Try lets a test ask without failing. Quit ends the game and reports a crash or
 * logged faults, and relaunching repeats this on the same data folder.
 */
#include "Driver/Game.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Strings.h"
#include "playtest/Session.h"

#include <thread>

using Engine::Failure;

Game::Game(std::initializer_list<Json::Object::value_type> stored) : Game(Setup{.Stored = stored}) {}

Game::Game(Setup setup) : m_setup(std::move(setup)) {
    Launch(m_setup.Stored);
}

Game::~Game() {
    Quit();
}

void Game::Launch(const Json::Object& stored) {
    std::vector<std::string> arguments = {"--data-dir", DataFolder(),
                                          "--size",     m_setup.Size,
                                          "--fps",      std::to_string(m_setup.Fps),
                                          "--seed",     std::to_string(m_setup.Seed)};
    // Values travel as JSON, so text keeps its quotes and a number its type.
    for (const auto& [key, value] : stored)
        arguments.insert(arguments.end(), {"--set", key + "=" + value.Dump()});
    for (const std::string& entry : m_setup.Config)
        arguments.insert(arguments.end(), {"--config", entry});
    if (!m_setup.Notes.empty())
        arguments.insert(arguments.end(), {"--notes", m_folder.Write("notes.txt", m_setup.Notes)});
    if (m_setup.DeveloperKeys)
        arguments.push_back("--dev-keys");

    // LANGUAGE can take precedence over LC_ALL when a program picks its language, so one inherited
    // from the tester's shell would defeat the chosen locale. Both are changed before the start
    // because a child process copies the environment then.
    unsetenv("LANGUAGE");
    setenv("LC_ALL", m_setup.Locale.c_str(), true);
    if (m_setup.InProcess) {
        m_session = std::make_unique<Playtest::Session>(Playtest::Options::Parse(arguments).value());
    } else {
        // The program's path goes in front only here, as the session parses the options alone.
        arguments.insert(arguments.begin(), Engine::Files::ProgramFolder() / "playtest");
        m_process = std::make_unique<Process>(arguments);
    }
}

void Game::Quit() {
    // The driver also ends with 1 after a refused step, which the test has already heard of.
    if (m_process)
        EXPECT_LE(m_process->Finish(), EXIT_FAILURE) << "the game crashed";
    // Both are released before the log is read, so that a session in this process has ended by
    // then too.
    m_process.reset();
    m_session.reset();
    EXPECT_EQ(LoggedFaults(), "");
}

std::string Game::LoggedFaults() const {
    constexpr std::size_t kEnough = 2000;
    std::string faults;
    // The older log comes first, which keeps the faults in order. A missing log counts as empty,
    // and the length is checked before a line is added, so the text can pass the limit by one
    // line.
    for (const char* name : {"log.txt.old", "log.txt"}) {
        for (const std::string& line : Engine::Split(Engine::Files::Read(DataFolder() / name).value_or(""), '\n')) {
            if (line.find(" Fault ") != line.npos && faults.size() < kEnough)
                faults += line + '\n';
        }
    }
    return faults;
}

Game& Game::Relaunch() {
    Quit();
    // Nothing is stored again, since the first settings would overwrite the progress that the test
    // wants to find.
    Launch({});
    return *this;
}

Game& Game::KillAndRelaunch() {
    // With the process gone, Quit has no exit code to judge after the kill, but faults in the log
    // still count.
    m_process.reset();
    return Relaunch();
}

std::vector<Game::Json> Game::KillDuring(const std::vector<std::string>& commands, std::size_t answersFirst,
                                         std::chrono::microseconds after) {
    // All commands are written before an answer is read, so the game can be in the middle of one
    // when it is killed.
    for (const std::string& command : commands)
        m_process->WriteLine(command);
    std::vector<Json> answers;
    // If the game ends early, ReadLine has nothing to give and a null answer is added, so the loop
    // still finishes.
    while (answers.size() < answersFirst)
        answers.push_back(Json::Parse(m_process->ReadLine().value_or("")).value_or(Json()));
    std::this_thread::sleep_for(after);
    m_process->Kill();
    // Answers sent before the kill can still be waiting in the pipe. A line cut off in the middle
    // does not parse and becomes null.
    while (const std::optional<std::string> line = m_process->ReadLine())
        answers.push_back(Json::Parse(*line).value_or(Json()));
    m_process.reset();
    Relaunch();
    return answers;
}

Game::Json Game::Send(const std::string& command) {
    if (m_session)
        return m_session->Execute(command);
    m_process->WriteLine(command);
    const std::optional<Json> answer = Json::Parse(m_process->ReadLine().value_or(""));
    // No line at all and a line that is not JSON both end up here, which is how a game that died
    // is noticed at the next step.
    if (!answer)
        throw Failure("'{}' got no answer", command);
    return *answer;
}

Game::Json Game::Do(const std::string& command) {
    Json answer = Send(command);
    // The window list is fetched with Send, not Do, so that a second failure cannot call back into
    // this one.
    if (!answer["ok"].AsBool())
        throw Failure("'{}' failed: {}; on screen: {}", command, answer["error"].AsString(),
                      Send("windows")["windows"].Dump());
    return answer;
}

Game& Game::Wait(float seconds) {
    Do(fmt::format("wait {}", seconds));
    return *this;
}

Game& Game::Until(const std::string& path, float seconds) {
    Do(fmt::format("until {} {}", path, seconds));
    return *this;
}

Game& Game::Tap(const std::string& path) {
    Do("tap " + path);
    return *this;
}

Game& Game::TapWhenReady(const std::string& path, float seconds) {
    constexpr float kGlance = 0.1f;
    // Tries about every 0.1 seconds of waiting, so 30 seconds allow some 300 attempts. The last
    // tap after the loop goes through Do and throws with the game's own reason.
    for (; seconds > 0; seconds -= kGlance) {
        if (Try("tap " + path))
            return *this;
        Wait(kGlance);
    }
    return Tap(path);
}

Game& Game::Drag(Engine::Vec2 from, Engine::Vec2 to, int frames) {
    Do(fmt::format("press {} {}", from.x, from.y));
    // Starts at 1 because the press is already at the first point. With 10 frames the moves go to
    // 0.1, 0.2 and so on up to 1.0, which lands on the target before the release.
    for (int frame = 1; frame <= frames; ++frame) {
        const Engine::Vec2 at = Engine::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames));
        Do(fmt::format("move {} {}", at.x, at.y));
    }
    Do("release");
    return *this;
}

Game& Game::Type(const std::string& text) {
    Do("type " + text);
    return *this;
}

Game& Game::Key(const std::string& name) {
    Do("key " + name);
    return *this;
}

Game& Game::Open(const std::string& window) {
    Do("open " + window);
    return *this;
}

Game& Game::Steer(bool on) {
    Do(on ? "steer on" : "steer off");
    return *this;
}

Game& Game::ReachPrepareScreen() {
    Until("PrepareWnd");
    // A story is not shown on every launch, so it is skipped only when visible.
    if (IsVisible("StoryWnd"))
        TapWhenReady("StoryWnd/SkipBtn");
    return Wait(0.5f);
}

Game& Game::StartRun() {
    return TapWhenReady("PrepareWnd/StartBtn").Until("IngameWnd");
}

Game& Game::WatchAd() {
    constexpr float kLongestAd = 6;
    Until("HouseAd");
    // A claim button that appears within 6 seconds means there is a reward to take; otherwise the
    // ad is just closed.
    return Tap(Try(fmt::format("until HouseAd/Claim {}", kLongestAd)) ? "HouseAd/Claim" : "HouseAd/Close").Wait(0.3f);
}

Game& Game::CloseAd() {
    return TapWhenReady("HouseAd/Close").Wait(0.3f);
}

std::vector<std::string> Game::Windows() {
    std::vector<std::string> names;
    // The answer is named in the loop's header to keep it alive: Items() called on a temporary
    // could leave the loop reading a destroyed value.
    for (const Json answer = Do("windows"); const Json& name : answer["windows"].Items())
        names.push_back(name.AsString());
    return names;
}
