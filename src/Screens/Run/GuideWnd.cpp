/*
 * Flips `Guide2` every half second, 100 times in all: about 50 seconds, and the even count leaves
 * it as it began.
 */
#include "Screens/Run/GuideWnd.h"

namespace {

constexpr int kBlinks = 100;
constexpr float kBlinkTime = 0.5f;

}  // namespace

void GuideWnd::OnOpen() {
    OnClick("OKBtn", [this] { Close(); });
    StartRoutine(SwitchActiveLoop());
}

Engine::Routine GuideWnd::SwitchActiveLoop() {
    for (int i = 0; i < kBlinks; ++i) {
        co_await Engine::Seconds(kBlinkTime);
        SetVisible("Guide2", !IsVisible("Guide2"));
    }
}
