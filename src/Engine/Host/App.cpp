/*
 * Owns the program's life from start to end. The constructor resets state that outlives an app and
 * opens its services, `Run` loops over events, `Step` and `Show`, and the destructor takes things
 * down in order. `Step` cuts a frame into even steps, and each `StepOnce` delivers input and
 * results before the game moves. In the background no steps run and only the calendar goes on.
 */
#include "Engine/Host/App.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Jobs.h"
#include "Engine/Core/Package.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/Deployment.h"
#include "Engine/Host/Device.h"
#include "Engine/Host/Display.h"
#include "Engine/Host/FrameClock.h"
#include "Engine/Host/Phone.h"
#include "Engine/Host/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Net/Http.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/World.h"
#include "Engine/Storage/Settings.h"
#include "Engine/Ui/Ui.h"

#include <malloc.h>

#include <thread>

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// Frame times are floats; without this, a whole number of steps could fall a hair short.
constexpr double kSlack = 1e-6;

// These belong to the process, not to one app: the constructor resets the first two, and the
// destructor empties the list.
bool g_quitting = false;
std::int64_t g_framesShown = 0;
std::vector<std::function<void()>> g_atEnd;

double SystemSeconds() {
    return Duration(Clock::now().time_since_epoch()).count();
}

/// A software renderer takes and frees large blocks every frame. Handing each back to the system costs four times
/// the drawing itself.
void KeepFreedMemory() {
    // Blocks below 32 MiB then come from the heap, and the heap's free top is handed back only
    // beyond 64 MiB.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

void ApplyConfig(const std::vector<std::string>& overrides) {
    for (const std::string& entry : overrides) {
        // Only the first sign divides, so "a=b=c" sets "a" to "b=c".
        const std::size_t equals = entry.find('=');
        if (equals == entry.npos)
            throw Failure("--config takes KEY=VALUE, not '{}'", entry);
        Deployment::Override(entry.substr(0, equals), entry.substr(equals + 1));
    }
}

}  // namespace

void AppOptions::SetSize(const std::string& text) {
    constexpr int kLargest = 8192;
    const std::vector<std::string> sides = Split(text, 'x');
    // A side that is no number becomes 0 and fails the range test. For "540" the front and back
    // are the same piece, so the count must be tested too.
    Width = Parse<int>(sides.front()).value_or(0);
    Height = Parse<int>(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(Width, Height) < 1 || std::max(Width, Height) > kLargest)
        throw Failure("--size takes WIDTHxHEIGHT, such as 540x960, not '{}'", text);
}

App::App(AppOptions options) : m_options(std::move(options)) {
    KeepFreedMemory();
    g_quitting = false;
    g_framesShown = 0;
    Time::Start();
    // Mounting the folder already in use indexes it anew, and throws here, before anything else is
    // opened, when it is missing.
    Package::Mount(Package::Folder());
    Deployment::ForgetOverrides();
    ApplyConfig(m_options.Config);
    Screen::SetWindowSize(m_options.Width, m_options.Height);
    Input::Forget();
    Input::AllowDeveloperKeys(m_options.DeveloperKeys);

    Log::Forget();
    Log::Open(m_options.DataFolder.empty() ? "" : m_options.DataFolder / "log.txt", m_options.Verbose);
    if (!m_options.DataFolder.empty()) {
        Device::SetDataFolder(m_options.DataFolder);
        Settings::Open(m_options.DataFolder);
    } else {
        Settings::Clear();
    }
    // A headless app does without graphics until the first `Draw` or `Show` asks for them.
    if (!m_options.Headless) {
        RequireGraphics();
        Audio::OpenDevice();
    }
}

App::~App() {
    // Set first, so that whatever runs from here on sees `IsQuitting`. The quit message goes out
    // while settings, jobs, routines and the world are all still there.
    g_quitting = true;
    World::Instance().SendAppQuit();
    Settings::Close();
    Jobs::Shutdown();
    StopAllRoutines();
    World::Instance().Clear();
    Audio::Shutdown();
    // What was plugged in or answered for this app goes with it; a callback may hold on to what is gone.
    Device::PageOpener = nullptr;
    Device::Motor = nullptr;
    Phone::Reset();
    // The last comers first, and those that come while the others end as well.
    while (!g_atEnd.empty()) {
        // Taken off the list before it runs, as it may add to the list: if B, added after A, adds
        // C, the order is B, C, A.
        const std::function<void()> action = std::move(g_atEnd.back());
        g_atEnd.pop_back();
        action();
    }
}

void App::Run() {
    FrameClock clock;
    Clock::time_point nextFrame = Clock::now();
    while (!g_quitting) {
        const double beforeEvents = SystemSeconds();
        m_display->PumpEvents();
        if (m_display->WasClosed())
            return;
        if (m_inBackground) {
            // Time spent on events in the background goes to the calendar alone, and the new clock
            // keeps the absence out of the next frame's length.
            Time::AdvanceWallClock(SystemSeconds() - beforeEvents);
            clock = {};
        }
        SetInBackground(m_display->IsMinimised());
        if (m_inBackground)
            continue;

        Step(clock.Tick(SystemSeconds(), Audio::DeviceSeconds()));
        Show();

        const auto period = std::chrono::duration_cast<Clock::duration>(Duration(1.0 / Time::TargetFrameRate()));
        // A late frame moves the schedule to the present instead of leaving a debt. At 60 frames a
        // second, one that takes 40 ms is followed at once by the next, but not by a burst of
        // short ones.
        nextFrame = std::max(nextFrame + period, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void App::Step(float seconds) {
    if (m_inBackground) {  // as on a phone, no frames run
        Time::AdvanceWallClock(seconds);
        return;
    }
    // A frame of 1/30 s gives 2 steps and one of 40 ms gives 2 of 20 ms; at 1/144 s the quotient
    // rounds to 0, so one step is forced.
    const int steps = std::max(1, ToInt(std::round(seconds / Time::kUsualStep)));
    ++g_framesShown;
    Audio::BeginFrame(seconds);
    for (int step = 0; step < steps; ++step)
        StepOnce(seconds / static_cast<float>(steps));
    Audio::EndFrame();
    Settings::Commit();
}

void App::StepOnce(float seconds) {
    Time::BeginFrame(seconds);
    // Without this, the workers' speed would decide in which frame `Deliver` hands over their
    // results.
    if (m_options.Headless)
        Jobs::WaitForWorkers();
    Guard(Http::Pump);
    Jobs::Deliver();
    Input::BeginFrame();
    Guard(Ui::ProcessInput);

    // When input has just frozen the game, `Delta` is still above 0 and the game plays out this
    // step, whose time `Now` has already counted.
    if (Time::Frozen() && Time::Delta() == 0)
        StepRoutines();
    else
        StepGame();

    World::Instance().EndFrame();
    Guard(Ui::UpdateLayout);
}

void App::StepGame() {
    World& world = World::Instance();
    // Taken before the flag is set, after which `Delta` would be the physics step itself. Steps of
    // 1/60 s owe 16.7 ms, then 33.3 ms, which pays for one physics step and leaves 13.3 ms: five
    // physics steps in six.
    m_physicsDebt += Time::Delta();
    Time::SetInPhysicsStep(true);
    for (; m_physicsDebt + kSlack >= Time::kPhysicsStep; m_physicsDebt -= Time::kPhysicsStep) {
        world.RunPhysicsStep();
        Guard(Physics::Step);
    }
    Time::SetInPhysicsStep(false);

    // The order matters: late updates see what updates, routines and animation did in this step,
    // and cameras come last, so they follow final positions.
    world.RunUpdates();
    StepRoutines();
    Guard(StepAnimation);
    world.RunLateUpdates();
    Guard(StepCameras);
}

// A window belongs to its app and is made once. The off-screen display is shared by all headless
// apps in the process and keeps the first one's title.
void App::RequireGraphics() {
    if (m_options.Headless) {
        // Loaded textures, meshes and shaders outlive an app, so the next one needs the same context.
        static const Display offScreen(m_options.Title, true);
    } else if (!m_display) {
        m_display = std::make_unique<Display>(m_options.Title, false);
    }
}

void App::Draw() {
    RequireGraphics();
    Guard(Renderer::DrawFrame);
}

void App::Show() {
    RequireGraphics();
    Renderer::ShowFrame();
    if (m_display)
        m_display->Swap();
}

void App::SetInBackground(bool inBackground) {
    // Called on every turn of the loop, so only a change gets past this line.
    if (std::exchange(m_inBackground, inBackground) == inBackground)
        return;
    if (inBackground)
        Input::SetPointerDown(false);
    World::Instance().SendAppPause(inBackground);
    // `Step` returns early in the background, so what the pause handlers did to sound and settings
    // has to be passed on here.
    Audio::EndFrame();
    Settings::Commit();
}

void App::AtEnd(std::function<void()> action) {
    g_atEnd.push_back(std::move(action));
}

void App::Quit() {
    // Only a request: `Run` finishes and shows the current frame before its loop ends.
    g_quitting = true;
}

std::int64_t App::FramesShown() {
    return g_framesShown;
}

bool App::IsQuitting() {
    return g_quitting;
}

}  // namespace Engine
