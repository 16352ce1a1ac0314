/*
 * Gathers the game's events and user properties and passes them to the tracking SDK, provided that
 * tracking is on. OnCreate settles the stored switch and copies it into m_openTrack, which the
 * tracking and user-property methods test for the rest of the launch. OnFirstFrame then describes
 * the device, starts attribution and opens the first active stretch. From there, pausing, resuming
 * and quitting close and open stretches, whose lengths are reported in seconds.
 */
#include "Services/Analytics/AnalyticDataHelper.h"

#include "Data/DataManager.h"
#include "Engine/Core/Json.h"
#include "Engine/Host/Deployment.h"
#include "Engine/Host/Device.h"
#include "Engine/Storage/Settings.h"
#include "Framework/Core/DeviceTypeChecker.h"
#include "Framework/Core/GameLog.h"
#include "Services/Platform/Fetch.h"
#include "Services/Sdk/AttributionSdk.h"
#include "Services/Sdk/TrackingSdk.h"

using Engine::DateTime;
using Engine::Deployment;
using Engine::Device;
using Engine::Settings;

REGISTER_COMPONENT(AnalyticDataHelper);

namespace {

constexpr std::string_view kSwitchKey = "Analytic_Data_Helper";
constexpr int kUnset = -1;
constexpr int kPlaceholderYear = 2000;  // a first play "in 2000" was never recorded

// Falls back to the current time when the stored text is missing, cannot be parsed or carries the
// placeholder year.
DateTime FirstInstallTime() {
    const auto stored = DateTime::Parse(Settings::GetString("FirstPlayTime"));
    return stored && stored->Year() != kPlaceholderYear ? *stored : DateTime::Now();
}

/// With the full-width colons that the reports are keyed on.
std::string StartTimeText(DateTime time) {
    // Dividing by 100 leaves tenths of a millisecond, padded to four digits: 12345 microseconds
    // become 123 and are written as 0123.
    return fmt::format("{}：{:04}", time.Format("%Y-%m-%d %H：%M：%S"), time.Microsecond() / 100);
}

}  // namespace

void AnalyticDataHelper::Describe(Engine::Fields<AnalyticDataHelper>& fields) {
    fields.Add("DefaultOpen", &AnalyticDataHelper::DefaultOpen);
}

int AnalyticDataHelper::IsOpenState() {
    return Settings::GetInt(kSwitchKey, kUnset);
}
void AnalyticDataHelper::SetIsOpenState(int state) {
    Settings::SetInt(kSwitchKey, state);
}

// Only a body of exactly "0" turns the switch off; other bodies, even an empty one, turn it on. A
// failed request leaves the stored value alone. m_openTrack is not touched, so the current launch
// goes on as it began.
void AnalyticDataHelper::FetchRemoteSetting() {
    Fetch(Owner::App(), Deployment::Text("TrackingSwitchUrl"), [](const Engine::HttpRequest& request) {
        if (!request.Failed())
            SetIsOpenState(request.Body() == "0" ? 0 : 1);
    });
}

void AnalyticDataHelper::OnCreate() {
    // The default has to be stored before IsOpen is read, because the unset value -1 would count
    // as off. Once a value is stored, whether from here or from the remote setting, DefaultOpen
    // has no more say.
    if (IsOpenState() == kUnset)
        SetIsOpenState(DefaultOpen);
    *m_openTrack = IsOpen();
    TrackingSdk::Enable(*m_openTrack);
    TrackingSdk::CalibrateTime(Deployment::Text("TimeServer"));
}

void AnalyticDataHelper::OnFirstFrame() {
    if (!*m_openTrack)
        return;
    m_timeGameStart = DateTime::Now();
    // Lets ReportEnd work from now on. With tracking off this is never reached, so no stretch is
    // measured.
    m_isGameStart = true;

    // Comes before the first Track, so that the app id and the super properties are in place when
    // game_start is sent.
    ReportDevice();
    StartRoutine(StartAttribution());
    Track(Event_DataType::game_start, {{"is_first", DataManager::IsFirstStart.Get()}});
    ReportOpen();
    TrackingSdk::EnableAutoTrack();
    AddToCounter(UserProperty::total_game_play, 1);
}

// Calls the SDK directly for most of its work, without testing m_openTrack, and so relies on
// OnFirstFrame having returned early when tracking is off.
void AnalyticDataHelper::ReportDevice() {
    TrackingSdk::SetAppId(Deployment::Text("TrackingAppId"));
    GameLog::Debug("(AnalyticDataHelper) device {} distinct {}", TrackingSdk::DeviceId(), TrackingSdk::DistinctId());

    const EventMap superProperties{
        {"is_phone", std::string(Engine::EnumName(DeviceTypeChecker::GetDeviceType()))},
        {"brand", Device::Model()},
        {"app_vision", Device::AppVersion()},
        {"ram", Device::MemoryMegabytes()},
        {"ab_test", DataManager::OtherChannel()},
        {"is_firstStart", DataManager::IsFirstStart.Get()},
        {"total_star", DataManager::StarCount.Get()},
        {"country", "country"},
    };
    TrackingSdk::SetSuperProperties(superProperties);
    GameLog::Debug("(AnalyticDataHelper) {}", ToJson(superProperties).Dump());

    if (!DataManager::IsNoFirstGame())
        TrackingSdk::TrackFirst(Engine::EnumName(Event_DataType::device_active));
    // Set once, since FirstInstallTime may answer with the current time when nothing was recorded;
    // a later launch must not move the date.
    UserSetOnce({{"first_install_time", FirstInstallTime().Format("%Y-%m-%d %H:%M:%S")}});
    UserSet({{"last_game_start_time", StartTimeText(DateTime::Now())}});
    UserSetOnce({{"channel", DataManager::OtherChannel()}});
}

Engine::Routine AnalyticDataHelper::StartAttribution() {
    AttributionSdk::Start({{"ta_distinct_id", TrackingSdk::DistinctId()}, {"ta_account_id", TrackingSdk::DeviceId()}});
    AttributionSdk::SendEvent("af_install");

    // The routine is suspended here until the attribution SDK has a result, and the dereference
    // below depends on that. If no result arrives, the three properties are not set.
    co_await Engine::Until([] { return AttributionSdk::Result().has_value(); });
    const AttributionSdk::Conversion& result = *AttributionSdk::Result();
    UserSetOnce(
        {{"af_ad_status", result.Status}, {"af_ad_channel", result.Channel}, {"af_media_source", result.MediaSource}});
}

void AnalyticDataHelper::OnAppPause(bool paused) {
    if (paused) {
        // The stretch is closed before the SDK hears of the pause, and on return the new one is
        // opened before the SDK hears of that.
        ReportEnd();
        ++m_pauseCount;
    } else {
        m_timeGameStart = DateTime::Now();
        ReportOpen();
    }
    TrackingSdk::OnAppPause(paused);
}

void AnalyticDataHelper::ReportOpen() {
    // False for the launch itself, when no pause has been counted, and true after the first return
    // from the background.
    Track("kavel_open", {{"kavel_resume_from_background", m_pauseCount > 0}});
}

void AnalyticDataHelper::ReportEnd() {
    if (!m_isGameStart)
        return;
    const DateTime now = DateTime::Now();
    // The exchange yields the old start and moves it to now, so no time is counted twice: a pause
    // after 60 seconds reports 60, and a further call 5 seconds later reports 5.
    const double seconds = now.SecondsSince(std::exchange(m_timeGameStart, now));
    Track("kavel_end", {{"kavel_duration", seconds}});
    SetUserProperty(UserProperty::total_game_time, seconds);
}

void AnalyticDataHelper::Track(std::string_view eventName, const EventMap& properties) {
    // The other event methods of this class end here, so they need no test of their own. Before
    // OnCreate has run the flag is still false, and events are dropped rather than queued.
    if (!*m_openTrack)
        return;
    GameLog::Debug("(AnalyticDataHelper) {} {}", eventName, ToJson(properties).Dump());
    TrackingSdk::Track(eventName, properties);
}

void AnalyticDataHelper::Track(Event_DataType type, const EventMap& properties) {
    Track(Engine::EnumName(type), properties);
}

void AnalyticDataHelper::SetPageShow(const std::string& pageName, EventMap dic, int songId) {
    // The properties come from EventShape, which AnalyticHelper also uses, so that both routes
    // carry the same keys for the same event.
    Track(Event_DataType::page_show, EventShape::PageShow(pageName, std::move(dic), songId));
}

void AnalyticDataHelper::SetButtonClick(const std::string& buttonId, const std::string& pageName, int songId) {
    Track(Event_DataType::button_click, EventShape::ButtonClick(buttonId, pageName, songId));
}

void AnalyticDataHelper::SetEnterGameSuccess(const std::string& pageName) {
    // The switch is tested first, so the once-a-launch flag is not used up while tracking is off.
    if (*m_openTrack && !std::exchange(*m_hasEnteredGame, true))
        Track(Event_DataType::enter_game_success, {{"page", pageName}});
}

void AnalyticDataHelper::TapToPlay(const EventMap& dic) {
    Track(Event_DataType::game_play, dic);
}
void AnalyticDataHelper::GameFinish(const EventMap& dic) {
    Track(Event_DataType::game_finish, dic);
}
void AnalyticDataHelper::ClickRevive(const EventMap& dic) {
    Track(Event_DataType::click_revive, dic);
}
void AnalyticDataHelper::ClickReviveSuccess(const EventMap& dic) {
    Track(Event_DataType::click_revive_success, dic);
}
void AnalyticDataHelper::AdsShowSucceed(const EventMap& dic) {
    Track("adv_show_success", dic);
}
void AnalyticDataHelper::ShowIDFA() {
    Track(Event_DataType::show_idfa);
}
void AnalyticDataHelper::IDFAResult(bool success) {
    Track(Event_DataType::allow_result, {{"is_allow", success}});
}

void AnalyticDataHelper::AdsShouldshow(const std::string& page, int situation, int adsType, int adsId) {
    Track(Event_DataType::ads_shouldshow,
          {{"page", page}, {"event_situation", situation}, {"ads_type", adsType}, {"ads_id", adsId}});
}

void AnalyticDataHelper::AdsClick(const std::string& page, int situation, int adsType, int adsId, int actorId) {
    Track(Event_DataType::ads_click, EventShape::AdsClick(page, situation, adsType, adsId, actorId));
}

void AnalyticDataHelper::UserSet(const EventMap& properties) {
    if (*m_openTrack)
        TrackingSdk::UserSet(properties);
}

void AnalyticDataHelper::UserSetOnce(const EventMap& properties) {
    if (*m_openTrack)
        TrackingSdk::UserSetOnce(properties);
}

void AnalyticDataHelper::SetUserProperty(UserProperty type, EventValue value) {
    // The enum's own name becomes the property key, so renaming an enumerator changes the reported
    // property, and for a counter the settings key too.
    UserSet({{std::string(Engine::EnumName(type)), std::move(value)}});
}

void AnalyticDataHelper::AddToCounter(UserProperty counter, int count) {
    if (!*m_openTrack)
        return;
    const std::string_view key = Engine::EnumName(counter);
    // The counter lives in the settings under its enum name, and the SDK receives the new total,
    // not the increment: 7 stored and a count of 1 store and send 8.
    Settings::SetInt(key, Settings::GetInt(key) + count);
    SetUserProperty(counter, Settings::GetInt(key));
}

std::string AnalyticDataHelper::DoubleToString(double value) {
    // Writes the shortest decimal text that parses back to the same double, so 0.1 becomes "0.1".
    return fmt::to_string(value);
}
double AnalyticDataHelper::StringToDouble(std::string_view text) {
    return Engine::Parse<double>(text).value_or(0);
}
void AnalyticDataHelper::SetDouble(std::string_view key, double value) {
    Settings::SetString(key, DoubleToString(value));
}

double AnalyticDataHelper::GetDouble(std::string_view key, double fallback) {
    // The fallback takes the same trip through text and is used when the key is missing. Text that
    // is present but cannot be parsed gives 0, not the fallback.
    return StringToDouble(Settings::GetString(key, DoubleToString(fallback)));
}

EventMap AdAnalticData::GetPostData(const std::string& errorCode) const {
    EventMap data{{"page", page}, {"event_situation", event_situation}, {"ads_type", ads_type}};
    // The key fail_reason appears only when there is an error, so its absence tells a success from
    // a failure.
    if (!errorCode.empty())
        data["fail_reason"] = errorCode;
    return data;
}
