/*
 * Puts up a waiting overlay and runs its countdown. The ad flow polls NeedClose and closes the
 * overlay itself, while ShowThenAutoClose leaves that to the countdown.
 */
#include "Services/Ads/AdWatingWnd.h"

#include "Engine/Ui/Canvas.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Core/Utils.h"
#include "Framework/Windows/UIRoot.h"
#include "Services/Ads/LoadingRing.h"

namespace {

constexpr float kSpinnerSpeed = 0.03f;  // a frame

}  // namespace

void AdWatingWnd::Show(float seconds) {
    const auto window = GlobalFunc::OpenWnd<AdWatingWnd>();
    window->StartRoutine(window->AutoClose(seconds, false));  // with or without a spinner, the wait must end
    window->m_spinner.Stop();
    if (const Ref<LoadingRing> ring = window->Control<LoadingRing>("LoadingImg"))
        window->m_spinner = window->StartRoutine(Utils::LoadingTexture(ring->Material(), kSpinnerSpeed));
}

void AdWatingWnd::ShowThenAutoClose(float seconds) {
    const auto window = GlobalFunc::OpenWnd<AdWatingWnd>();
    window->StartRoutine(window->AutoClose(seconds, true));
}

void AdWatingWnd::SetClose() {
    if (!Exist())
        return;
    const auto window = Instance();
    // Also ends the countdown of this window, which checks the flag every frame.
    window->m_needClose = true;
    window->m_spinner.Stop();
    window->Close();
}

void AdWatingWnd::OnOpen() {
    // Takes the sorting layer of the canvas it is assigned to, so that it sorts with the message
    // boxes.
    WndObject()->Require<Engine::Canvas>().SortingLayer = UIRoot::Instance().CanvasOf(CanvasLayer()).SortingLayer;
}

Engine::Routine AdWatingWnd::AutoClose(float seconds, bool closeDirectly) {
    // Counts down by frame time, so the overlay lasts the same at any frame rate.
    for (; seconds > 0 && !m_needClose; seconds -= Engine::Time::Delta())
        co_await Engine::NextFrame();
    m_needClose = true;
    if (closeDirectly && WndObject())  // one that was closed early must not close its successor
        SetClose();
}
