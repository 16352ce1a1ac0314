#pragma once

#include "Framework/Framework.h"

namespace ZorvikFramework {

/// The application root, which lives as long as the app: it starts the services, and mutes the game in the background.
class MainScript : public Engine::Component {
public:
    /// Lets `OnPauseCallback` mute the game.
    bool usePauseOverride = false;

    static void Describe(Engine::Fields<MainScript>& fields);
    /// Made from the template "MainScript" on first use; none if that is missing.
    static Ref<MainScript> Instance();

    /// Once a launch: starts the per-day counters afresh on a new day.
    void Initialize();
    void OnFinishLoadTables();
    /// For an ad network that says when its ads cover the game.
    void OnPauseCallback(bool isPaused);

private:
    static void Create();
    static void InitDayResetAll();
    static void DoDayResetAll();
    static void InitSocialSdk();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;
    void InitEventTracking();
    void PauseOverride(bool pause);

    static inline Ref<MainScript> s_instance;
    bool m_isInit = false;
    bool m_isPaused = false;
};

}  // namespace ZorvikFramework
