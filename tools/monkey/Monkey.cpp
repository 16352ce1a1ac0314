/*
 * Plays the game at random through a driver process and reports the first thing that goes wrong.
 * Play repeats Act, which picks one action by weight, and Check, which asks for faults and
 * negative balances, until enough game time has passed. Actions go through Try, which records the
 * step and counts its time, and Try goes through Send, which writes one line and reads one answer.
 * At intervals FindTheWayBack must reach a run again. Failures travel as exceptions to Play, which
 * adds the last steps and the open windows.
 */
#include "monkey/Monkey.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Support/Process.h"

#include <algorithm>
#include <array>
#include <numeric>

using Engine::Failure;
using Engine::Json;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr std::size_t kStepsReported = 40;
constexpr int kStepsBetweenWaysBack = 150;
/// The sensible steps that lead from anywhere to a run: a few windows deep, each with a short wait.
constexpr int kWayBackSteps = 60;

const std::array kBalances = {"DiamondCount", "HairCurrencyCount", "StarCount"};

/// The controls that close a window or lead on from it, the likeliest way back first.
const std::array kWayBack = {
    "Close",       "Button1",     "cancelRaycaster", "Guide1Button", "Guide2Button", "Guide3Button", "CloseRaycast",
    "CloseBtn",    "CloseButton", "BackBtn",         "LeaveBtn",     "TextClose",    "NoTxt",        "SkipBtn",
    "ContinueBtn", "GetBtn",      "ClickBtn",        "GetBounsBtn",  "OkBtn",        "ConfirmBtn",   "StartBtn"};

/// Windows that take no taps and stand in nobody's way.
bool StandsAside(const std::string& window) {
    return window == "HintBoxWnd";
}

/// What a player might type, in pieces.
const std::array kWords = {"a",       "Love", "zz",   "123",    "0",     "-1",          " ",    "%s",      "{}",
                           "\\",      "\"",   "'",    "<b>",    "ä",     "ß",           "中文", "العربية", "😀",
                           "e\u0301", "song", "hair", "zs@100", "lmd@3", "mdt@2000000", "@",    "..",      "\t"};
const std::array kKeys = {"Escape", "Return", "Backspace", "Delete", "Tab", "Left", "Right", "Up", "Down", "Space"};

}  // namespace

Monkey::Monkey(Setup setup) : m_setup(std::move(setup)), m_random(m_setup.Seed) {}

Monkey::~Monkey() = default;

// Returns nothing when the whole time was played without a failure. The last way back and the
// quitting can still produce a finding.
std::optional<Monkey::Finding> Monkey::Play() try {
    Launch();
    while (m_gameSeconds < m_setup.GameSeconds) {
        Act();
        Check();
        if (++m_steps % kStepsBetweenWaysBack == 0) {
            FindTheWayBack();
            Check();
        }
    }
    FindTheWayBack();
    Quit();
    return std::nullopt;
} catch (const std::exception& failure) {
    Json windows;
    // m_game is empty when the game has already ended, as after a failed Send or Quit. The
    // defaults below turn a missing or unreadable answer into an empty value, so that the first
    // failure is still the one reported.
    if (m_game) {
        m_game->WriteLine("windows");
        windows = Json::Parse(m_game->ReadLine().value_or("")).value_or(Json())["windows"];
    }
    return Finding{failure.what(), {m_lastSteps.begin(), m_lastSteps.end()}, windows};
}

Json Monkey::Totals() const {
    return Json::Object{{"seed", m_setup.Seed},
                        {"game_hours", std::round(m_gameSeconds / 36) / 100},
                        {"steps", m_steps},
                        {"taps", m_taps},
                        {"refused", m_refused},
                        {"relaunches", m_relaunches},
                        {"kills", m_kills},
                        {"runs_reached", m_runsReached},
                        {"ads_closed_early", m_adsClosedEarly},
                        {"minimised", m_minimised},
                        {"windows_seen", Json::Array(m_windowsSeen.begin(), m_windowsSeen.end())}};
}

// The relaunch count is added to the seed, so each launch has a different one that can still be
// worked out from the first. The data folder stays the same across launches.
void Monkey::Launch() {
    const std::vector<std::string> command = {m_setup.Driver,
                                              "--data-dir",
                                              m_setup.DataFolder,
                                              "--size",
                                              "540x960",
                                              "--seed",
                                              std::to_string(m_setup.Seed + m_relaunches)};
    m_game = std::make_unique<Process>(command, m_setup.Environment);
}

void Monkey::Quit() {
    // The driver ends with 1 after a refused step, which a monkey takes many of.
    const int status = std::exchange(m_game, nullptr)->Finish();
    if (status > EXIT_FAILURE)
        throw Failure("the game ended with {} on quitting", status);
    // Faults during shutdown come too late for Check to ask about, so they are looked for in the
    // log. A log that cannot be read counts as empty.
    for (const std::string& line :
         Engine::Split(Engine::Files::Read(m_setup.DataFolder / "log.txt").value_or(""), '\n')) {
        if (line.find(" Fault ") != line.npos)
            throw Failure("quitting faulted: {}", line);
    }
}

void Monkey::Relaunch() {
    m_lastSteps.push_back("(relaunch)");
    Quit();
    ++m_relaunches;
    Launch();
}

// Unlike Relaunch this skips Quit, so neither the exit status nor the log is examined.
void Monkey::KillAndRelaunch() {
    m_lastSteps.push_back("(kill and relaunch)");
    m_game->Kill();
    m_game = nullptr;
    ++m_relaunches;
    ++m_kills;
    Launch();
}

// One line out, one line back: an answer left unread would be taken for that of the next command.
Json Monkey::Send(const std::string& command) {
    m_game->WriteLine(command);
    const std::optional<std::string> line = m_game->ReadLine();
    // No line means that the game is gone, so its status is collected for the message.
    if (!line) {
        const int status = std::exchange(m_game, nullptr)->Finish();
        throw Failure("the game stopped answering '{}', and ended with {}", command, status);
    }
    return Json::Parse(*line).value();
}

// Returns whether the game accepted the step. A refusal is counted and is not a failure, since
// random steps often miss.
bool Monkey::Try(const std::string& command) {
    while (m_lastSteps.size() >= kStepsReported)
        m_lastSteps.pop_front();
    // Recorded before it is sent, so that a step which ends the game stands last in the report.
    m_lastSteps.push_back(command);

    const Json answer = Send(command);
    const bool done = answer["ok"].AsBool();
    const std::vector<std::string> words = Engine::Split(command, ' ');
    const std::string& word = words.front();
    if (word == "wait" || word == "stall")
        m_gameSeconds += std::stod(words[1]);
    else if (word == "until")
        m_gameSeconds += done ? answer["seconds"].AsDouble() : std::stod(words[2]);
    else if (word == "tap" || word == "key")
        m_gameSeconds += done ? 2 * kFrame : 0;
    else if (word != "state" && word != "get" && word != "windows" && word != "controls" && word != "steer")
        m_gameSeconds += kFrame;
    m_refused += done ? 0 : 1;
    return done;
}

// Keeps the driver's order, whose last entry FindTheWayBack takes for the top window. Leaving out
// those that stand aside keeps them from being mistaken for it.
std::vector<std::string> Monkey::Windows() {
    std::vector<std::string> names;
    for (const Json answer = Send("windows"); const Json& name : answer["windows"].Items()) {
        if (!StandsAside(name.AsString()))
            names.push_back(name.AsString());
    }
    return names;
}

void Monkey::Act() {
    const std::vector<std::string> windows = Windows();
    m_windowsSeen.insert(windows.begin(), windows.end());
    // An ad comes before any random choice.
    if (std::ranges::count(windows, "HouseAd"))
        return SeeToTheAd();

    struct Choice {
        double Weight;
        void (Monkey::*Action)();
    };
    static constexpr std::array kChoices = {
        Choice{40, &Monkey::TapSomething},  Choice{10, &Monkey::Drag},
        Choice{5, &Monkey::TypeSomething},  Choice{4, &Monkey::HitKey},
        Choice{2, &Monkey::Minimise},       Choice{2, &Monkey::Stall},
        Choice{4, &Monkey::SteerAWhile},    Choice{0.4, &Monkey::Relaunch},
        Choice{1, &Monkey::FindTheWayBack}, Choice{0.15, &Monkey::KillAndRelaunch},
    };
    constexpr double kWaiting = 14;
    // The weights sum to 68.55, and waiting brings the total to 82.55, so a tap comes up in about
    // 48 of 100 turns.
    double pick = Uniform(0, std::accumulate(kChoices.begin(), kChoices.end(), kWaiting,
                                             [](double sum, const Choice& choice) { return sum + choice.Weight; }));
    for (const Choice& choice : kChoices) {
        // Each weight is taken off until the pick falls below zero: 52 leaves 12 after
        // TapSomething and 2 after Drag, and TypeSomething takes it. A pick that outlasts the list
        // falls into the share for waiting.
        if ((pick -= choice.Weight) < 0)
            return (this->*choice.Action)();
    }
    Try(fmt::format("wait {:.2f}", Uniform(0.05, 4)));
}

void Monkey::TapSomething() {
    const Json controls = Send("controls")["controls"];
    // Without controls there is nothing to choose from, and the short wait lets the game move on.
    if (controls.Items().empty()) {
        Try("wait 0.2");
        return;
    }
    const Json& control = controls.Items()[Below(static_cast<int>(controls.Items().size()))];
    // A tap through its point rather than its path, as a finger would, so that a look-alike elsewhere is no matter.
    const double x = control["x"].AsDouble();
    const double y = control["y"].AsDouble();
    // Now and then it is hammered, a tap a frame.
    for (int taps = Chance(0.15) ? 2 + Below(5) : 1; taps > 0; --taps) {
        ++m_taps;
        Try(fmt::format("press {} {}", x, y));
        Try("release");
    }
    if (Chance(0.5))
        Try(fmt::format("wait {:.2f}", Uniform(0.05, 1)));
}

void Monkey::Drag() {
    double x = Uniform(0, 1);
    double y = Uniform(0, 1);
    Try(fmt::format("press {:.3f} {:.3f}", x, y));
    for (int moves = 1 + Below(30); moves > 0; --moves) {
        // The limits lie a little outside 0 to 1, so a drag can leave the screen and return.
        x = std::clamp(x + Uniform(-0.15, 0.15), -0.05, 1.05);
        y = std::clamp(y + Uniform(-0.1, 0.1), -0.05, 1.05);
        Try(fmt::format("move {:.3f} {:.3f}", x, y));
    }
    Try("release");
}

std::string Monkey::RandomText() {
    std::string text;
    // One text in ten may have up to 60 pieces, the others up to 6, joined without spaces.
    for (int words = 1 + Below(Chance(0.1) ? 60 : 6); words > 0; --words)
        text += kWords[Below(static_cast<int>(kWords.size()))];
    return text;
}

void Monkey::TypeSomething() {
    // Now and then into the console, which eight taps on the diamonds open.
    if (Chance(0.2) && IsVisible("UIRoot/UIResourceBar/diamondvalue")) {
        for (int tap = 0; tap < 8; ++tap)
            Try("tap UIRoot/UIResourceBar/diamondvalue");
    }
    Try("type " + RandomText());
    if (Chance(0.3))
        Try("key Return");
    if (IsVisible("CheatWnd2") && Chance(0.7))
        Try("tap CheatWnd2/Button");
}

void Monkey::HitKey() {
    Try(std::string("key ") + kKeys[Below(static_cast<int>(kKeys.size()))]);
}

void Monkey::Minimise() {
    ++m_minimised;
    Try("background");
    Try(fmt::format("{} {:.2f}", Chance(0.5) ? "wait" : "stall", Uniform(0.1, 15)));
    Try("foreground");
}

void Monkey::Stall() {
    Try(fmt::format("stall {:.2f}", Chance(0.8) ? Uniform(0.05, 1.5) : Uniform(1.5, 40)));
}

void Monkey::SteerAWhile() {
    Try("steer on");
    Try(fmt::format("wait {:.1f}", Uniform(1, 40)));
    // Switched off within the same action, so that later steps do not start with steering on.
    Try("steer off");
}

void Monkey::SeeToTheAd() {
    if (Chance(0.5)) {
        ++m_adsClosedEarly;
        Try(fmt::format("wait {:.2f}", Uniform(0, 3)));
        // The first tap may come before the ad can be closed. If it is refused, the button gets up
        // to 10 seconds to appear, and is tapped again only if it did.
        if (!Try("tap HouseAd/Close"))
            Try("until HouseAd/Close 10") && Try("tap HouseAd/Close");
    } else if (Try("until HouseAd/Claim 10")) {
        Try("tap HouseAd/Claim");
    } else {
        Try("tap HouseAd/Close");
    }
}

// Asks through Send and not Try, so these questions do not push real steps out of the report or
// count as refused.
void Monkey::Check() {
    const Json state = Send("state");
    if (!state["ok"].AsBool())
        throw Failure("the game cannot tell its state: {}", state["error"].AsString());
    if (state["faults"].AsInt() > 0)
        throw Failure("the game faulted: {}", Send("faults")["recent"].Dump());
    for (const char* balance : kBalances) {
        const Json value = Send(std::string("get ") + balance)["value"];
        // A balance whose answer is no number is passed over.
        if (value.IsNumber() && value.AsDouble() < 0)
            throw Failure("{} is {}", balance, value.Dump());
    }
}

// Tries to reach a run from wherever the game stands, and throws if 60 rounds are not enough,
// which makes a dead end a finding like any fault. Steering and a held finger are let go first, as
// a failed release or an unfinished action could spoil the taps.
void Monkey::FindTheWayBack() {
    Try("steer off");
    Try("release");
    for (int step = 0; step < kWayBackSteps; ++step) {
        const std::vector<std::string> windows = Windows();
        // A paused run does not count: the pause window has to be closed first.
        if (std::ranges::count(windows, "IngameWnd") && !std::ranges::count(windows, "PauseWnd")) {
            ++m_runsReached;
            return;
        }
        if (std::ranges::count(windows, "HouseAd")) {
            Try("until HouseAd/Close 10") && Try("tap HouseAd/Close");
            continue;
        }
        const std::string top = windows.empty() ? "" : windows.back();
        // A refused tap falls through to the general search below.
        if (top == "PrepareWnd" && Try("tap PrepareWnd/StartBtn")) {
            Try("until IngameWnd 3");
            continue;
        }
        const Json controls = Send("controls")["controls"];
        // The order of kWayBack decides, not that of the controls: if OkBtn and Close are both on
        // offer, Close is taken.
        const auto way = std::ranges::find_if(kWayBack, [&](std::string_view name) {
            return std::ranges::any_of(controls.Items(),
                                       [&](const Json& control) { return control["name"].AsString() == name; });
        });
        if (way != kWayBack.end()) {
            for (const Json& control : controls.Items()) {
                if (control["name"].AsString() == *way) {
                    // Pressed at its point, since the name alone may fit several controls; the
                    // first of that name is used.
                    Try(fmt::format("press {} {}", control["x"].AsDouble(), control["y"].AsDouble()));
                    Try("release");
                    break;
                }
            }
        }
        // Also reached when no known control was found, to give a window time to open or close
        // before the next look.
        Try("wait 0.5");
    }
    std::vector<std::string> controls;
    for (const Json answer = Send("controls"); const Json& control : answer["controls"].Items())
        controls.push_back(control["name"].AsString());
    throw Failure("no way back to a run from {}, where {} take taps", Send("windows")["windows"].Dump(),
                  fmt::join(controls, ", "));
}
