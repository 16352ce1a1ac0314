#pragma once

#include "Framework/Framework.h"

/// Keeps the noon and the evening reminder scheduled, renewing them whenever the app leaves or returns.
class DailyPush : public Engine::Component {
public:
    int UniversalPushID = 0;
    int MusicPushID = 0;

private:
    void OnFirstFrame() override;
    void OnAppPause(bool paused) override;
};
