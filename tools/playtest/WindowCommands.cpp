// The commands that list and open windows.

#include "playtest/Session.h"

#include "Engine/Scene/Scene.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Windows/HintBoxWnd.h"
#include "Framework/Windows/WindowClasses.h"
#include "Framework/Windows/WindowManager.h"

namespace Playtest {
namespace {

// The toast window can be visible with nothing to say, so it counts only while it has a message.
bool ShowsSomething(const IWindow& window) {
    const auto* toasts = dynamic_cast<const HintBoxWnd*>(&window);
    return window.Visible() && (!toasts || toasts->HasMessage());
}

Json::Object Windows(Session&, Arguments&) {
    Json::Array names;
    for (const Ref<IWindow>& window : WindowManager::AllWindows()) {
        if (ShowsSomething(*window))
            names.emplace_back(window->ClassName());
    }
    // Looked up in the scene by name, as it is not taken from the window manager's list.
    if (Engine::Scene::Find("HouseAd"))
        names.emplace_back("HouseAd");
    return {{"windows", names}};
}

Json::Object Open(Session& session, Arguments& arguments) {
    const std::string name = arguments.Word();
    const std::shared_ptr<IWindow> window = WindowClasses::InstanceOf(name);
    // The failure lists the known names, so that a mistyped one can be put right from the answer
    // alone.
    if (!window)
        throw Engine::Failure("there is no window '{}'; there are {}", name, fmt::join(WindowClasses::Names(), ", "));
    GlobalFunc::OpenWnd(*window);
    // The window gets one frame before the answer, so the next command does not meet it in the
    // moment of opening.
    session.Step();
    return {};
}

const Command kWindows{"windows", Windows};
const Command kOpen{"open", Open};

}  // namespace
}  // namespace Playtest
