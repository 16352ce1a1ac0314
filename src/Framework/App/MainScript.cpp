/*
 * Keeps the application root within reach and ties the app's life to its services. Instance
 * creates the root on demand, OnCreate registers it and keeps it across scenes, and the first
 * frame applies the stored log level and starts the social SDK. Initialize deals with a change of
 * day, OnFinishLoadTables starts ads and analytics, and both pause paths set the same listener
 * volume.
 */
#include "Framework/App/MainScript.h"

#include "Data/DataManager.h"
#include "Engine/Audio/Audio.h"
#include "Framework/Core/GameLog.h"
#include "Services/Ads/AdsManager.h"
#include "Services/Analytics/AnalyticHelper.h"
#include "Services/Sdk/SocialSdk.h"

namespace ZorvikFramework {

namespace {

void Mute(bool muted) {
    Engine::Audio::SetListenerVolume(muted ? 0 : 1);
}

}  // namespace

REGISTER_COMPONENT(MainScript);

void MainScript::Describe(Engine::Fields<MainScript>& fields) {
    fields.Add("usePauseOverride", &MainScript::usePauseOverride);
}

Ref<MainScript> MainScript::Instance() {
    if (!s_instance)
        Create();
    return s_instance;
}

// Leaves s_instance empty on failure, so the next call of Instance tries again.
void MainScript::Create() {
    const Ref<Object> original = Engine::FindTemplate("MainScript");
    if (!original)
        return GameLog::Error("The template MainScript cannot be found");
    s_instance = Engine::Instantiate(*original)->Get<MainScript>();
    if (!s_instance)
        Engine::Log::Error("The template MainScript has no MainScript component");
}

void MainScript::OnCreate() {
    s_instance = this;
    Self().KeepAcrossScenes();
}

void MainScript::OnFirstFrame() {
    GameLog::DebugLevel = static_cast<EDebugLevel>(DataManager::DebugLevel.Get());
    InitSocialSdk();
}

void MainScript::OnDestroy() {
    // The stored level is the player's, and goes with the app that read it.
    GameLog::DebugLevel = EDebugLevel::All;
}

void MainScript::Initialize() {
    if (!std::exchange(m_isInit, true))
        InitDayResetAll();
}

void MainScript::InitDayResetAll() {
    const Engine::DateTime now = Engine::DateTime::Now();
    // Year and day in one number: day 65 of 2024 gives 2024065. A day has at most three digits, so
    // no two days share a number.
    const int today = now.Year() * 1000 + now.DayOfYear();
    if (DataManager::GameDayofYear == today)
        return;
    // DoDayResetAll reads the old stored day to recognise a first launch, so the new day is stored
    // after it.
    DoDayResetAll();
    DataManager::GameDayofYear = today;
}

void MainScript::DoDayResetAll() {
    // Zero stands for no day stored yet; the counters are then left as they are.
    const bool isFirstLaunch = DataManager::GameDayofYear == 0;
    if (isFirstLaunch)
        return;
    DataManager::IsOldUserNextDay = true;
    DataManager::DayAutoPopPrepareSkin = false;
    DataManager::DayAdiCount = 0;
    DataManager::DayAdvCount = 0;
}

void MainScript::OnFinishLoadTables() {
    AdsManager::instance->CheckAdLoad();
    AnalyticHelper::Initialize();
    InitEventTracking();
}

void MainScript::InitEventTracking() {
    Self().Require("SDKManager/AnalyticDataHelper").SetActive(true);
}

void MainScript::InitSocialSdk() {
    SocialSdk::Start();
    GameLog::Debug("InitSocialSdk");
}

void MainScript::OnAppPause(bool paused) {
    Mute(paused);
    if (!paused)
        InitSocialSdk();
}

void MainScript::OnPauseCallback(bool isPaused) {
    // A repeated state is dropped, so one pause is logged and applied once.
    if (!usePauseOverride || isPaused == m_isPaused)
        return;
    Engine::Log::Info("App was {}.", isPaused ? "paused" : "resumed");
    PauseOverride(isPaused);
}

void MainScript::PauseOverride(bool pause) {
    GameLog::Debug(pause ? "(Pause Override) Pause game while ad is shown."
                         : "(Pause Override) Resume game after ad is closed.");
    m_isPaused = pause;
    Mute(pause);
}

}  // namespace ZorvikFramework
