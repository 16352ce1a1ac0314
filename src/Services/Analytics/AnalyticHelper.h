#pragma once

#include "Engine/Core/DateTime.h"
#include "Framework/Core/ForTheApp.h"
#include "Framework/Framework.h"
#include "Services/Analytics/EventMap.h"
#include "Services/Analytics/EventNames.h"

/// The analytics funnel: events go to the cloud SDK once it is ready and, when asked, to the attribution SDK. It also
/// counts sessions.
class AnalyticHelper : public Engine::Component {
public:
    static inline Ref<AnalyticHelper> instance;

    /// Starts the usage SDK, and tells a new player from a returning one.
    static void Initialize();

    /// These add the user type "u" and, when `paged`, the current location "p".
    static void FireEvent(Event_Type type, EventMap data = {}, bool paged = true, bool toAttribution = false);
    static void FireEvent(std::string_view type, EventMap data = {}, bool paged = true, bool toAttribution = false);
    static void SongEvent(Event_Type type, int songId, EventMap data = {}, bool toAttribution = false);
    static void EquipEvent(Event_Type type, const std::string& equip);

    /// These send the event as it is.
    static void LogEvent(std::string_view name, const EventMap& param = {}, bool toAttribution = false);
    static void SetPageShow(const std::string& pageName, EventMap dic = {}, int songId = 0);
    static void SetButtonClick(const std::string& buttonId, const std::string& pageName, int songId = 0);
    static void AdsClick(const std::string& page, int situation, int adsType, int adsId, int actorId);
    static void TapToPlay(const EventMap& dic) { LogEvent("game_play", dic); }
    static void ClickReviveSuccess(const EventMap& dic) { LogEvent("click_revive_success", dic); }
    static void FirstShowWndEvnet(const std::string& name) { LogEvent("show_" + name + "_first"); }
    static void SendAttribution(std::string_view name, const EventMap& values);

    /// Moves to a page and reports it.
    static void SetLocaltion(std::string_view location);
    static void SetCurrentLocation(std::string location) { *m_currentLocation = std::move(location); }
    static void StartLevel(std::string_view level);
    static void FailLevel(std::string_view level);
    static void FinishLevel(std::string_view level);

    int sessionID() const { return m_sessionId; }

private:
    void OnCreate() override;
    void OnAppPause(bool paused) override;

    static inline ForTheApp<std::string> m_currentLocation;
    static inline ForTheApp<int> m_userType;  // 1 for a returning player

    int m_sessionId = 0;
    float m_sessionDuration = 0;  // seconds
    Engine::DateTime m_startActiveTime;
    Engine::DateTime m_lastActiveTime;
};
