#pragma once

#include "Engine/Core/DateTime.h"
#include "Framework/Core/ForTheApp.h"
#include "Framework/Framework.h"
#include "Services/Analytics/EventMap.h"
#include "Services/Analytics/EventNames.h"

/// The front end of the event-tracking SDK. Until its object is activated, and while the stored switch is off, nothing
/// is tracked and no counter moves.
class AnalyticDataHelper : public Engine::Component {
public:
    bool DefaultOpen = true;  // the switch of a new installation

    static void Describe(Engine::Fields<AnalyticDataHelper>& fields);

    /// The stored switch: 1 on, 0 off, -1 unset. A change takes effect at the next launch.
    static int IsOpenState();
    static void SetIsOpenState(int state);
    static bool IsOpen() { return IsOpenState() == 1; }
    static void FetchRemoteSetting();

    static void Track(std::string_view eventName, const EventMap& properties = {});
    static void SetPageShow(const std::string& pageName, EventMap dic = {}, int songId = 0);
    static void SetButtonClick(const std::string& buttonId, const std::string& pageName, int songId = 0);
    /// Once a launch.
    static void SetEnterGameSuccess(const std::string& pageName);
    static void TapToPlay(const EventMap& dic);
    static void GameFinish(const EventMap& dic);
    static void ClickRevive(const EventMap& dic);
    static void ClickReviveSuccess(const EventMap& dic);
    static void AdsShouldshow(const std::string& page, int situation, int adsType, int adsId);
    static void AdsClick(const std::string& page, int situation, int adsType, int adsId, int actorId);
    static void AdsShowSucceed(const EventMap& dic);
    static void ShowIDFA();
    static void IDFAResult(bool success);

    static void UserSet(const EventMap& properties);
    static void UserSetOnce(const EventMap& properties);
    static void SetUserProperty(UserProperty type, EventValue value);
    static void SetAddTotalAdvShow(int count) { AddToCounter(UserProperty::total_adv_show, count); }
    static void SetAddTotalAdiShow(int count) { AddToCounter(UserProperty::total_adi_show, count); }
    static void SetAddTotalSong(int count) { AddToCounter(UserProperty::total_song, count); }
    static void SetTotalDiamond(int count) { SetUserProperty(UserProperty::diamond, count); }

    /// Doubles as text that reads back exactly; an empty text is 0.
    static std::string DoubleToString(double value);
    static double StringToDouble(std::string_view text);
    static void SetDouble(std::string_view key, double value);
    static double GetDouble(std::string_view key, double fallback = 0);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { ReportEnd(); }

    static void Track(Event_DataType type, const EventMap& properties = {});
    static void AddToCounter(UserProperty counter, int count);
    static void ReportDevice();
    static Engine::Routine StartAttribution();
    void ReportOpen();
    void ReportEnd();

    static inline ForTheApp<bool> m_openTrack;
    static inline ForTheApp<bool> m_hasEnteredGame;

    Engine::DateTime m_timeGameStart;  // of the current active stretch
    bool m_isGameStart = false;
    int m_pauseCount = 0;
};

/// The particulars of one ad request, as its events carry them.
struct AdAnalticData {
    std::string page;
    int event_situation = 0;
    int ads_type = 0;

    EventMap GetPostData(const std::string& errorCode = {}) const;
};
