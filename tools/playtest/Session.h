#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Signal.h"
#include "Engine/Host/App.h"

#include <string>
#include <string_view>
#include <vector>

namespace Playtest {

using Engine::Json;

struct Options {
    Engine::AppOptions App;
    int Seed = 1;
    int Fps = 60;
    /// "KEY=JSON" entries, written to the settings store before the launch.
    std::vector<std::string> Stored;
    /// A note file that every packaged song loads in place of its own.
    std::string Notes;

    /// Reads the driver's command line, without the program's name; throws on a mistake. None after `--help`.
    static std::optional<Options> Parse(std::vector<std::string> arguments);
};

/// The real game on a virtual clock, played one command at a time. A process can hold one, once.
class Session : public Engine::Tracked {
public:
    explicit Session(Options options);

    /// Answers `{"ok":true,...}` or `{"ok":false,"error":"..."}`.
    Json Execute(std::string_view line);
    /// Whether every command succeeded and the game has had no fault.
    bool IsClean() const;

    void Step() { Step(FrameSeconds()); }
    void Step(float seconds);
    float FrameSeconds() const { return 1.0f / static_cast<float>(m_options.Fps); }

    Engine::App& App() { return m_app; }
    const Options& Launched() const { return m_options; }

    /// Raised before each frame, for whatever plays along.
    Engine::Signal<> BeforeFrame;
    /// Raised with the first word of each command.
    Engine::Signal<std::string_view> BeforeCommand;

private:
    Options m_options;
    Engine::App m_app;
    bool m_allSucceeded = true;
};

/// The rest of a command's line. Asking for what is not there throws.
class Arguments {
public:
    explicit Arguments(std::string_view text) : m_rest(text) {}

    bool IsEmpty() const;
    std::string Word();
    float Number();
    /// All that is left, blanks within it included.
    std::string Rest();

private:
    std::string_view m_rest;
};

/// A word that the driver understands: `const Command kWait{"wait", Wait};` beside the function. The function returns
/// the members of its answer, and fails by throwing.
struct Command {
    using Action = Json::Object (*)(Session&, Arguments&);

    Command(std::string_view word, Action action);

    static Action Find(std::string_view word);
};

}  // namespace Playtest
