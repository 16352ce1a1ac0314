#pragma once

#include "Framework/Core/ForTheApp.h"
#include "Framework/Framework.h"

/// The host's half of app-open ads: it asks the game after the launch and on each return, and shows the card.
class AppOpenPlugin : public Engine::Component {
public:
    /// Holds app-open ads back for that long from now, in place of any earlier hold.
    static void SetOpenAdWaitTime(int seconds);
    static bool IsHeld();
    static void ShowAdIfAvailable();

private:
    void OnFirstFrame() override;
    void OnAppPause(bool paused) override;

    void Ask();

    static inline ForTheApp<double> m_heldUntil;  // real time
    int m_questions = 0;
};
