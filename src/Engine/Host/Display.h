#pragma once

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace Engine {

/// The window with its GL context, and the events that come through it.
class Display {
public:
    /// An off-screen display needs no desktop. Throws a `Failure` when there is no window or no GL to be had.
    Display(const std::string& title, bool offScreen);
    ~Display();

    /// Hands the waiting events to `Input` and `Screen`. While minimised it sleeps until there is one.
    void PumpEvents();
    void Swap();

    bool IsMinimised() const { return m_minimised; }
    bool WasClosed() const { return m_closed; }

private:
    /// Keeps SDL's video up for as long as the window, also when the constructor throws.
    struct Video {
        explicit Video(bool offScreen);
        ~Video();
    };

    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void MovePointer(int x, int y);
    void FitToDesktop();
    void ReadSize();

    Video m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
    bool m_minimised = false;
    bool m_closed = false;
};

}  // namespace Engine
