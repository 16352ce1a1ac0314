/*
 * Brings up SDL's video, a window and an OpenGL ES 3 context, in that order, and then translates
 * SDL's events for the rest of the engine. `PumpEvents` drains SDL's queue: pointer, wheel, keys,
 * text and dropped files go to `Input`, which holds them until its next `BeginFrame`, and a new
 * size goes to `Screen`. Closing and minimising only set flags, which the owner has to ask for.
 */
#include "Engine/Host/Display.h"

#include "Engine/Core/Package.h"
#include "Engine/Host/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Texture.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

namespace Engine {
namespace {

constexpr glm::ivec2 kSmallestWindow{180, 320};
constexpr std::string_view kIcon = "Pictures/WindowIcon";

// Gives nothing for a key that the game does not know, and `Handle` then ignores the event. Both
// Enter keys count as `Return`.
std::optional<Key> KeyOf(SDL_Keycode code) {
    static const std::map<SDL_Keycode, Key> kNamedKeys = {
        {SDLK_SPACE, Key::Space},   {SDLK_RETURN, Key::Return},       {SDLK_KP_ENTER, Key::Return},
        {SDLK_ESCAPE, Key::Escape}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
        {SDLK_TAB, Key::Tab},       {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},           {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
    };
    // SDL's letter codes are consecutive, and `Key` has to list its letters the same way: `SDLK_c`
    // becomes `Key::A` + 2.
    if (code >= SDLK_a && code <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    const auto named = kNamedKeys.find(code);
    return named == kNamedKeys.end() ? std::nullopt : std::optional(named->second);
}

void ShowIcon(SDL_Window& window) {
    Bitmap icon = Bitmap::Decode(Package::Read(kIcon).value_or(""));
    if (icon.Empty())
        return;
    // The surface borrows the bitmap's pixels instead of copying them, so `icon` must live until
    // the surface is freed. A row is four bytes for each pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.Pixels.data(), icon.Width, icon.Height, 32,
                                                              icon.Width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(&window, surface);
    SDL_FreeSurface(surface);
}

/// Keeps the GL driver's libraries, which SDL loaded for the context, until the process ends. Unloading them at exit
/// gains nothing, and would leave the memory that they still hold looking lost to a sanitized build's leak checker.
void KeepDriverLoaded() {
    // The names are gathered first and the libraries opened after the walk, so that the loader's
    // list is not touched while it is being read.
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            const std::string_view name = library->dlpi_name;
            for (const std::string_view driver : {"_dri.so", "libEGL_mesa", "libGLX_mesa", "libglapi", "libgallium"})
                if (name.find(driver) != std::string_view::npos)
                    static_cast<std::vector<std::string>*>(found)->emplace_back(name);
            // Zero lets the walk go on to the next library; any other value would end it.
            return 0;
        },
        &drivers);
    // The handles are never closed: that is the point.
    for (const std::string& driver : drivers)
        dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

Display::Video::Video(bool offScreen) {
    if (offScreen) {
        // The override priority wins over an `SDL_VIDEODRIVER` in the environment. Like the other
        // hints here, it has to be set before SDL's video starts.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Leaves interrupt and terminate signals to the process; SDL would otherwise turn them
        // into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // The click that brings the window to the front also reaches the game, instead of only giving
    // it the focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Failure("Cannot open a window: {}", SDL_GetError());

    // With no desktop SDL falls back on a driver that shows nothing, and the game would run unseen for ever.
    if (!offScreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
        SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
        // A constructor that throws gets no destructor call, so the video has to be shut down by
        // hand here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Failure("Cannot open a window: there is no display");
    }
}

Display::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Display(const std::string& title, bool offScreen)
    : m_video(offScreen), m_window(nullptr, SDL_DestroyWindow), m_context(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    if (!offScreen)
        FitToDesktop();
    // Read after `FitToDesktop`, which may have shrunk it.
    const glm::ivec2 size = Screen::WindowSize();
    m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    if (m_window)
        m_context.reset(SDL_GL_CreateContext(m_window.get()));
    // Catches both failures, since without a window the context was never tried. The throw takes
    // down the window, if any, and then the video.
    if (!m_context)
        throw Failure("Cannot start OpenGL ES 3: {}", SDL_GetError());
    // Has to follow the creation of the context: only libraries that are already loaded can be
    // found and kept.
    KeepDriverLoaded();

    if (!offScreen) {
        SDL_SetWindowMinimumSize(m_window.get(), kSmallestWindow.x, kSmallestWindow.y);
        // `Swap` then waits for the screen's refresh, where the driver supports it.
        SDL_GL_SetSwapInterval(1);
        ShowIcon(*m_window);
        // The system may have given the window another size than the one asked for, so `Screen`
        // takes the real one. An off-screen display keeps the size as set.
        ReadSize();
    }
}

// The members go in reverse order of declaration: the context before its window, and SDL's video
// last. Reordering them in the class would break this.
Display::~Display() = default;

void Display::FitToDesktop() {
    constexpr int kTitleBar = 40;
    SDL_Rect usable;
    const glm::ivec2 wanted = Screen::WindowSize();
    // Shrinks in proportion when the desktop is too low: 540x960 with 900 usable pixels becomes
    // 860 high, and 540 * 860 / 960 = 483 wide. If the bounds are unknown, the size stays.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h < wanted.y) {
        const int height = usable.h - kTitleBar;
        Screen::SetWindowSize(wanted.x * height / wanted.y, height);
    }
}

void Display::ReadSize() {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(m_window.get(), &size.x, &size.y);
    Screen::SetWindowSize(size.x, size.y);
}

void Display::PumpEvents() {
    // Given no event to fill, SDL leaves the one that woke it in the queue, so the loop below
    // still handles it, and it may be the one that restores the window.
    if (m_minimised)
        SDL_WaitEvent(nullptr);
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
}

void Display::Swap() {
    SDL_GL_SwapWindow(m_window.get());
}

void Display::MovePointer(int x, int y) {
    // SDL counts y down from the window's top, the game up from the bottom, and side bars shift x.
    // In a 1000x960 window the screen is 720 wide and starts at 140, so SDL's (140, 0) becomes (0,
    // 960).
    Input::MovePointer(Vec2(x, Screen::Height() - y) - Screen::Viewport().Min);
}

void Display::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: m_closed = true; break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
    case SDL_MOUSEMOTION: MovePointer(event.motion.x, event.motion.y); break;
    case SDL_MOUSEWHEEL: Input::TurnWheel(event.wheel.preciseY); break;
    case SDL_TEXTINPUT: Input::Type(event.text.text); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            // Queued ahead of the button, so that the press or release happens at the place of the
            // click even if no motion event came before it.
            MovePointer(event.button.x, event.button.y);
            Input::SetPointerDown(event.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Only the editing keys repeat.
        if (const std::optional<Key> key = KeyOf(event.key.keysym.sym);
            key && (!event.key.repeat || *key >= Key::Backspace))
            Input::SetKeyDown(*key, event.type == SDL_KEYDOWN);
        break;
    case SDL_DROPFILE:
        Input::DropFile(event.drop.file);
        // SDL hands over ownership of this string. `DropFile` has made its own path from it by
        // now.
        SDL_free(event.drop.file);
        break;
    default: break;
    }
}

void Display::HandleWindowEvent(int kind) {
    switch (kind) {
    // Sent for a resize by the player as well as by the program.
    case SDL_WINDOWEVENT_SIZE_CHANGED: ReadSize(); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: m_minimised = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: m_minimised = false; break;
    default: break;
    }
}

}  // namespace Engine
