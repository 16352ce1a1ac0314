/*
 * Drives the progress bar by frames alone, with no link to the real loading, and offers a way
 * back.
 */
#include "Screens/Run/DownloadWnd.h"

#include "Engine/Ui/Image.h"
#include "Framework/Core/GameLog.h"
#include "Run/GameManager.h"

namespace {

// Shares of the bar; the steps are for each frame.
constexpr float kSlowStep = 0.01f;
constexpr float kSlowUntil = 0.45f;
constexpr float kFastStep = 0.03f;
constexpr float kWaitsFrom = 0.95f;

}  // namespace

void DownloadWnd::OnOpen() {
    OnClick("BackBtn", [] {
        GameLog::Debug("Back Songlist");
        GameManager::Instance().LoadFailAndBack();
    });
    StartRoutine(SimulateProgress());
}

Engine::Routine DownloadWnd::SimulateProgress() {
    for (float fill = 0; fill < kWaitsFrom;) {
        // Takes about 45 slow frames, then about 17 fast ones; the last step overshoots 0.95
        // slightly but stays below 1.
        fill += fill < kSlowUntil ? kSlowStep : kFastStep;
        UpdateSlider(fill);
        co_await Engine::NextFrame();
    }
}
