/*
 * Prepares events and hands them to the cloud SDK and, on request, to the attribution SDK.
 * FireEvent adds the user type and the location, then passes on to LogEvent, which the plainer
 * methods call directly. The location and user type are shared by the whole app, whereas the
 * session times belong to the single live component. Initialize should run before events are
 * fired, since it sets the user type they carry.
 */
#include "Services/Analytics/AnalyticHelper.h"

#include "Data/DataManager.h"
#include "Engine/Core/Json.h"
#include "Engine/Host/Deployment.h"
#include "Engine/Storage/Settings.h"
#include "Framework/Core/GameLog.h"
#include "Services/Analytics/CloudSdkMgr.h"
#include "Services/Sdk/AttributionSdk.h"
#include "Services/Sdk/UsageSdk.h"

using Engine::DateTime;
using Engine::Settings;

REGISTER_COMPONENT(AnalyticHelper);

namespace {

constexpr double kSessionBreakSeconds = 30 * 60;  // a longer absence starts a new session

/// Turns the entries into text, but for the absent ones and those of the given types.
template <class... Kept>
EventMap AsTextExcept(EventMap map) {
    // The map is a copy, so the caller's values stay as they were. With double among the kept
    // types 0.01 remains a number; with none kept it becomes the text "0.01".
    for (auto& [name, value] : map) {
        if (!(std::holds_alternative<std::monostate>(value) || ... || std::holds_alternative<Kept>(value)))
            value = ToText(value);
    }
    return map;
}

}  // namespace

void AnalyticHelper::OnCreate() {
    // A second component removes itself and leaves the first one's session state untouched.
    if (instance)
        return Self().Destroy();
    instance = this;
    m_startActiveTime = m_lastActiveTime = DateTime::Now();
}

void AnalyticHelper::Initialize() {
    const std::string channel = DataManager::OtherChannel();
    GameLog::Warn("(AnalyticHelper) Init {}", channel);
    UsageSdk::Start(Engine::Deployment::Text("UsageAppKey"), channel);

    *m_userType = Settings::GetInt("user_type") > 0 ? 1 : 0;
    // Stores the day of the year, which is at least 1, so the next launch reads a positive number
    // and counts the player as returning. The read above must come first, or a new player would
    // look like a returning one.
    Settings::SetInt("user_type", DateTime::Now().DayOfYear());
}

void AnalyticHelper::OnAppPause(bool paused) {
    const DateTime now = DateTime::Now();
    if (paused) {
        // Adds only the stretch since the last return, because m_startActiveTime is moved on every
        // resume and time in the background is left out.
        m_sessionDuration += static_cast<float>(now.SecondsSince(m_startActiveTime));
        m_lastActiveTime = now;
        Settings::SetFloat("session_duration", m_sessionDuration);
        Settings::SetFloat("session_play", 0);
        return;
    }
    // An absence of 31 minutes starts a new session with its duration back at 0; one of 10
    // minutes, or of exactly 30, continues the old one.
    if (now.SecondsSince(m_lastActiveTime) > kSessionBreakSeconds) {
        m_sessionDuration = 0;
        m_lastActiveTime = now;
        Settings::SetInt("session_id", ++m_sessionId);
    }
    m_startActiveTime = now;
}

void AnalyticHelper::FireEvent(Event_Type type, EventMap data, bool paged, bool toAttribution) {
    FireEvent(EventName(type), std::move(data), paged, toAttribution);
}

void AnalyticHelper::FireEvent(std::string_view type, EventMap data, bool paged, bool toAttribution) {
    // Here emplace keeps an existing entry, so a caller that supplies its own "u" or "p" has the
    // last word.
    data.emplace("u", *m_userType);
    if (paged && !m_currentLocation->empty())
        data.emplace("p", Engine::ToLower(*m_currentLocation));
    LogEvent(type, data, toAttribution);
}

void AnalyticHelper::SongEvent(Event_Type type, int songId, EventMap data, bool toAttribution) {
    // Plain assignment, unlike the emplace in FireEvent: the songId argument replaces a "sid"
    // already in the map.
    data["sid"] = songId;
    FireEvent(type, std::move(data), true, toAttribution);
}

void AnalyticHelper::EquipEvent(Event_Type type, const std::string& equip) {
    FireEvent(type, {{"eid", equip}});
}

void AnalyticHelper::LogEvent(std::string_view name, const EventMap& param, bool toAttribution) {
    GameLog::Debug("(AnalyticHelper) {} {}", name, ToJson(param).Dump());
    // The cloud SDK gets doubles and 64-bit integers as numbers, which keeps revenue usable as a
    // value. The attribution call below receives the unconverted map and turns all its present
    // values into text.
    CloudSdkMgr::LogEvent(name, AsTextExcept<double, std::int64_t>(param));
    if (toAttribution)
        SendAttribution(name, param);
}

void AnalyticHelper::SendAttribution(std::string_view name, const EventMap& values) {
    AttributionSdk::SendEvent(name, AsTextExcept<>(values));
}

void AnalyticHelper::SetPageShow(const std::string& pageName, EventMap dic, int songId) {
    LogEvent("page_show", EventShape::PageShow(pageName, std::move(dic), songId));
}

void AnalyticHelper::SetButtonClick(const std::string& buttonId, const std::string& pageName, int songId) {
    LogEvent("button_click", EventShape::ButtonClick(buttonId, pageName, songId));
}

void AnalyticHelper::AdsClick(const std::string& page, int situation, int adsType, int adsId, int actorId) {
    LogEvent("ads_click", EventShape::AdsClick(page, situation, adsType, adsId, actorId));
}

void AnalyticHelper::SetLocaltion(std::string_view location) {
    *m_currentLocation = "show_" + Engine::ToLower(location);
    // The location doubles as the event name: moving to "Home" logs "show_home", and later paged
    // events carry that same text as "p".
    LogEvent(*m_currentLocation);
}

void AnalyticHelper::StartLevel(std::string_view level) {
    GameLog::Debug("(AnalyticHelper) StartLevel {}", level);
}
void AnalyticHelper::FailLevel(std::string_view level) {
    GameLog::Debug("(AnalyticHelper) FailLevel {}", level);
}
void AnalyticHelper::FinishLevel(std::string_view level) {
    GameLog::Debug("(AnalyticHelper) FinishLevel {}", level);
}
