#pragma once

#include "Framework/Windows/Window.h"

/// Blocks the screen with a spinner while a rewarded ad loads, or an imported song is prepared.
class AdWatingWnd : public Window<AdWatingWnd> {
public:
    using Window::Show;
    /// After `seconds` it is marked to close, but stays until `SetClose`.
    static void Show(float seconds);
    /// Without the spinner.
    static void ShowThenAutoClose(float seconds);
    static void SetClose();
    /// Its time is up, or it is not open.
    static bool NeedClose() { return !Exist() || Instance()->m_needClose; }

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }
    bool CanBeActiveWindow() const override { return false; }

private:
    void OnOpen() override;
    Engine::Routine AutoClose(float seconds, bool closeDirectly);

    Engine::RoutineHandle m_spinner;
    bool m_needClose = false;
};
