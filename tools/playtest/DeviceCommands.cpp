// The commands that stand in for the clock, the pointer, the keyboard and the desktop.

#include "playtest/Session.h"

#include "Engine/Core/Strings.h"
#include "Engine/Host/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Storage/Settings.h"

namespace Playtest {
namespace {

using namespace Engine;

float Duration(Arguments& arguments) {
    const float seconds = arguments.Number();
    if (seconds < 0)
        throw Failure("time only goes forward");
    return seconds;
}

void MovePointer(Arguments& arguments) {
    // Read into variables one after the other, because C++ does not fix the order in which a
    // call's arguments are evaluated.
    const float x = arguments.Number();
    const float y = arguments.Number();
    // The command counts y from the opposite edge to the one that Input uses: 0.25 0.1 on a
    // 540x960 screen is the point 135, 864.
    Input::MovePointer(Vec2(x, 1 - y) * Screen::Size());
}

Key KeyNamed(const std::string& name) {
    for (int key = 0; key <= static_cast<int>(Key::End); ++key) {
        if (EqualsIgnoreCase(EnumName(static_cast<Key>(key)), name))
            return static_cast<Key>(key);
    }
    // Comes after the search, as a second name for Return.
    if (EqualsIgnoreCase(name, "Enter"))
        return Key::Return;
    throw Failure("there is no key '{}'", name);
}

// Input needs a frame to take effect, so the commands that change it end with one.
Json::Object OneFrame(Session& session) {
    session.Step();
    return {};
}

Json::Object Wait(Session& session, Arguments& arguments) {
    // Rounds to whole frames: half a second at 60 frames a second is 30 steps, and less than half
    // a frame is none.
    for (long frames = std::lround(Duration(arguments) / session.FrameSeconds()); frames > 0; --frames)
        session.Step();
    return {};
}

// Hands the whole time to a single step, as when the game hangs, where Wait splits it into frames.
Json::Object Stall(Session& session, Arguments& arguments) {
    session.Step(Duration(arguments));
    return {};
}

// The pointer moves first, so that the press lands at the new place; it stays down until a
// release.
Json::Object Press(Session& session, Arguments& arguments) {
    MovePointer(arguments);
    Input::SetPointerDown(true);
    return OneFrame(session);
}

Json::Object Move(Session& session, Arguments& arguments) {
    MovePointer(arguments);
    return OneFrame(session);
}

Json::Object Release(Session& session, Arguments&) {
    Input::SetPointerDown(false);
    return OneFrame(session);
}

Json::Object Wheel(Session& session, Arguments& arguments) {
    Input::TurnWheel(arguments.Number());
    return OneFrame(session);
}

Json::Object Type(Session& session, Arguments& arguments) {
    Input::Type(arguments.Rest());
    return OneFrame(session);
}

Json::Object HitKey(Session& session, Arguments& arguments) {
    const Key key = KeyNamed(arguments.Word());
    Input::SetKeyDown(key, true);
    // The game gets one frame with the key down; without it, press and release would fall into the
    // same frame.
    session.Step();
    Input::SetKeyDown(key, false);
    return OneFrame(session);
}

Json::Object Drop(Session& session, Arguments& arguments) {
    // A relative path is resolved against the working folder of this process.
    Input::DropFile(std::filesystem::absolute(arguments.Rest()));
    return OneFrame(session);
}

template <bool InBackground>
Json::Object SetInBackground(Session& session, Arguments&) {
    session.App().SetInBackground(InBackground);
    return OneFrame(session);
}

Json::Object Get(Session&, Arguments& arguments) {
    const std::optional<Settings::Value> value = Settings::Get(arguments.Rest());
    // A setting that was never stored gives a JSON null.
    return {{"value", value ? std::visit([](const auto& stored) { return Json(stored); }, *value) : Json()}};
}

Json::Object Faults(Session&, Arguments&) {
    Json::Array lines;
    for (const Log::Line& line : Log::Recent()) {
        if (line.Severity == Log::Level::Fault)
            lines.emplace_back(line.Text);
    }
    // The count comes from the log's own counter and not from the lines gathered here, so the two
    // may differ.
    return {{"count", Log::FaultCount()}, {"recent", lines}};
}

Json::Object Shot(Session& session, Arguments& arguments) {
    const std::string file = arguments.Rest();
    // Draws without a step, so taking a picture does not move the game on.
    session.App().Draw();
    Renderer::Screenshot().SavePng(file);
    return {{"triangles", Renderer::TrianglesDrawn()}};
}

const Command kCommands[] = {
    {"wait", Wait},
    {"stall", Stall},
    {"press", Press},
    {"move", Move},
    {"release", Release},
    {"wheel", Wheel},
    {"type", Type},
    {"key", HitKey},
    {"drop", Drop},
    {"background", SetInBackground<true>},
    {"foreground", SetInBackground<false>},
    {"get", Get},
    {"faults", Faults},
    {"shot", Shot},
};

}  // namespace
}  // namespace Playtest
