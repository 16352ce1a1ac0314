#include "bench/Trial.h"

#include "Data/SongData.h"
#include "Data/SongDataManager.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioDecoder.h"
#include "Engine/Audio/Onsets.h"
#include "Engine/Core/Files.h"
#include "Engine/Render/Renderer.h"
#include "Run/GameManager.h"
#include "Run/Hair/Character.h"
#include "Run/PlayerController.h"
#include "playtest/Session.h"
#include "playtest/UiPath.h"

#include <GLES3/gl3.h>
#include <sndfile.hh>
#include <sys/resource.h>

#include <cstdio>
#include <ctime>
#include <iostream>
#include <thread>

using Engine::Json;
using Playtest::Session;

namespace {

constexpr int kBusiestSong = 110;
constexpr int kFullHair = 100;  // segments

/// In milliseconds, one for each frame of a run.
struct Samples {
    std::vector<double> Logic;
    std::vector<double> Drawing;  // our own thread's share, without the renderer's threads or waiting for them
    std::vector<double> Whole;
    std::vector<double> Triangles;
};

double Percentile(std::vector<double> samples, double fraction) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1)));
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Do(Session& session, std::string_view command) {
    if (const Json answer = session.Execute(command); !answer["ok"].AsBool())
        throw Engine::Failure("'{}' failed: {}", command, answer["error"].AsString());
}

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Returns the milliseconds that our own thread worked at it.
double DrawToTheEnd(Session& session) {
    const double begun = ThreadMilliseconds();
    session.App().Show();
    const double worked = ThreadMilliseconds() - begun;
    glFinish();
    return worked;
}

/// Plays as the window would, drawing each frame and waiting out its time, until `path` shows.
void PlayInRealTime(Session& session, std::string_view path) {
    constexpr double kPatience = 30;
    const double begun = SystemSeconds();
    for (double last = begun; !Playtest::FindVisible(path);) {
        if (last > begun + kPatience)
            throw Engine::Failure("{} never showed", path);
        std::this_thread::sleep_for(std::chrono::duration<double>(last + session.FrameSeconds() - SystemSeconds()));
        const double now = SystemSeconds();
        session.Step(static_cast<float>(now - std::exchange(last, now)));
        DrawToTheEnd(session);
    }
}

/// What is drawn on the way counts towards the memory.
void ReachPrepareScreen(Session& session, bool drawn) {
    for (const char* command : {"wait 0", "until StoryWnd", "wait 1", "tap StoryWnd/SkipBtn", "wait 1"}) {
        Do(session, command);
        if (drawn)
            DrawToTheEnd(session);
    }
}

/// The bot's own thinking is left out of the times.
Samples PlayToTheFinish(Session& session, bool drawn) {
    ReachPrepareScreen(session, drawn);
    for (const char* command : {"tap PrepareWnd/StartBtn", "until IngameWnd", "steer on"})
        Do(session, command);

    Samples samples;
    while (PlayerController::Instance->PlayerState() != EPlayerState::Success) {
        if (PlayerController::Instance->PlayerState() == EPlayerState::Fall)
            throw Engine::Failure("the runner fell");
        if (session.Execute("state")["hair"].AsInt() < kFullHair)
            PlayerController::Instance->Self().Require<Character>().ExecuteAddHair(kFullHair);
        session.BeforeFrame();

        const double begun = SystemSeconds();
        session.App().Step(session.FrameSeconds());
        samples.Logic.push_back((SystemSeconds() - begun) * 1000);
        samples.Drawing.push_back(drawn ? DrawToTheEnd(session) : 0);
        samples.Whole.push_back((SystemSeconds() - begun) * 1000);
        samples.Triangles.push_back(drawn ? Engine::Renderer::TrianglesDrawn() : 0);
    }
    return samples;
}

/// Pickups that weave across the lanes, with a saw every few seconds.
std::string EvenTrack(int seconds) {
    std::string text = "titles\nStartTime\tHairColor\tLine\n";
    for (int row = 0, ms = 2000; ms < seconds * 1000; ++row, ms += 400) {
        std::array<int, 5> lanes{};
        lanes[1 + row / 4 % 3] = 1101;
        lanes[0] = row % 10 == 9 ? 1201 : 0;
        text += fmt::format("{}\t1\t{}\n", ms, fmt::join(lanes, ","));
    }
    return text;
}

Json Frames(Playtest::Options options) {
    options.Stored.push_back(fmt::format("CurrentSongData_Id={}", kBusiestSong));
    Session session(options);
    const Samples samples = PlayToTheFinish(session, true);
    return Json::Object{{"median", Percentile(samples.Whole, 0.5)},
                        {"p99", Percentile(samples.Whole, 0.99)},
                        {"worst", Percentile(samples.Whole, 1)},
                        {"logic", Percentile(samples.Logic, 0.5)},
                        {"drawing", Percentile(samples.Drawing, 0.5)},
                        {"triangles", Percentile(samples.Triangles, 0.99)},
                        {"memory", PeakMegabytes()}};
}

Json Launch(const Playtest::Options& options) {
    Session session(options);
    DrawToTheEnd(session);
    PlayInRealTime(session, "StoryWnd");
    return Json::Object{{"ready", SystemSeconds()}};
}

Json SongLoad(const Playtest::Options& options) {
    Session session(options);
    ReachPrepareScreen(session, true);
    const double begun = SystemSeconds();
    Playtest::FindVisible("PrepareWnd")->Destroy();
    GameManager::Instance().InitCurrentSongData(SongDataManager::Instance().GetItem(kBusiestSong));
    PlayInRealTime(session, "PrepareWnd");
    return Json::Object{{"seconds", SystemSeconds() - begun}};
}

/// Times the screen that the driver's commands on standard input lead to.
Json AnyScreen(const Playtest::Options& options) {
    constexpr int kFrames = 180;
    Session session(options);
    ReachPrepareScreen(session, true);
    for (std::string command; std::getline(std::cin, command);)
        Do(session, command);
    std::vector<double> frames;
    while (frames.size() < kFrames) {
        const double begun = SystemSeconds();
        session.Step();
        DrawToTheEnd(session);
        frames.push_back((SystemSeconds() - begun) * 1000);
    }
    return Json::Object{{"median", Percentile(frames, 0.5)},
                        {"p90", Percentile(frames, 0.9)},
                        {"triangles", Engine::Renderer::TrianglesDrawn()},
                        {"memory", PeakMegabytes()}};
}

Json Track(Playtest::Options options, int seconds) {
    options.Notes = options.App.DataFolder / "notes.txt";
    if (!Engine::Files::Write(options.Notes, EvenTrack(seconds)))
        throw Engine::Failure("cannot write {}", options.Notes);
    Session session(options);
    return Json::Object{{"logic", Percentile(PlayToTheFinish(session, false).Logic, 0.5)}};
}

/// The busiest song, over and over for `seconds`, as an MP3 that a player might drop on the window.
std::filesystem::path WriteLongMp3(const std::filesystem::path& file, double seconds) {
    const auto song =
        Engine::AudioClip::Load("Sounds/Songs/" + SongDataManager::Instance().GetItem(kBusiestSong)->File);
    if (!song)
        throw Engine::Failure("the busiest song has no audio");
    std::vector<Vec2> samples(song->Samples());
    samples.resize(song->OpenDecoder()->Read(samples));

    SndfileHandle output(file.c_str(), SFM_WRITE, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 2, song->SampleRate());
    for (auto left = static_cast<sf_count_t>(seconds * song->SampleRate()); left > 0;) {
        const sf_count_t count = std::min(left, std::ssize(samples));
        if (output.writef(&samples.front().x, count) != count)
            throw Engine::Failure("cannot write {}: {}", file.string(), output.strError());
        left -= count;
    }
    return file;
}

/// How well the onsets match the chords of the ringing ballad, from a program of its own: the synthesizer that records
/// it would stay in this process and swell the memory that the other trials measure.
Json RingingBallads(const std::filesystem::path& folder) {
    return RunProgram(
        fmt::format("'{}' '{}'", (Engine::Files::ProgramFolder() / "ballads").string(), (folder / "ballads").string()));
}

/// How well the onsets match the notes of every quiet group, ours and aubio's default beside them, on the tuning seeds
/// or on those kept aside. The recordings are kept beside the program, so that only the first run records them.
Json QuietGroups(bool unseen) {
    const std::filesystem::path program = Engine::Files::ProgramFolder() / "quiet";
    return RunProgram(fmt::format("'{}' '{}' --json --aubio{}", program.string(),
                                  (Engine::Files::ProgramFolder() / "quiet-takes").string(),
                                  unseen ? " --unseen" : ""));
}

/// What an import waits for: the MP3 read through for its length, decoded again, and its onsets found.
Json Onsets(const Playtest::Options& options) {
    constexpr double kSeconds = 4 * 60;
    const Session session(options);
    const std::filesystem::path file = WriteLongMp3(options.App.DataFolder / "long.mp3", kSeconds);

    const double begun = SystemSeconds();
    const auto clip = Engine::AudioClip::FromFile(file);
    const std::size_t onsets = clip ? Engine::DetectOnsets(*clip).size() : 0;
    const double seconds = SystemSeconds() - begun;
    return Json::Object{{"seconds", seconds},
                        {"audio_seconds", clip ? clip->Length() : 0},
                        {"onsets", static_cast<double>(onsets)},
                        {"ringing_ballad_f", RingingBallads(options.App.DataFolder)},
                        {"quiet", QuietGroups(false)},
                        {"quiet_unseen", QuietGroups(true)}};
}

}  // namespace

Json RunProgram(const std::string& command) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> child(popen(command.c_str(), "r"), pclose);
    std::string line;
    for (int letter; child && (letter = std::fgetc(child.get())) != EOF && letter != '\n';)
        line += static_cast<char>(letter);
    if (line.empty())
        throw Engine::Failure("{} printed no figures", command);
    return Json::Parse(line).value();
}

double SystemSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Json RunTrial(std::string_view name, const std::filesystem::path& folder, std::vector<std::string> stored) {
    Playtest::Options options{.App = {.DataFolder = folder}};
    options.Stored = std::move(stored);
    if (name == "plain")
        options.App.Config = {"Antialiasing=0"};

    if (name == "frames" || name == "plain")
        return Frames(options);
    if (name == "launch")
        return Launch(options);
    if (name == "song-load")
        return SongLoad(options);
    if (name == "screen")
        return AnyScreen(options);
    if (name == "onsets")
        return Onsets(options);
    if (name == "short-track" || name == "long-track")
        return Track(options, name == "short-track" ? 60 : 600);
    throw Engine::Failure("there is no trial '{}'", name);
}
