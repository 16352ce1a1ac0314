/*
 * Fires events and ad revenue through the analytics layer and reads back what each receiver got:
 * cloud, attribution, social and tracking. Each receiver has its own rules for readiness, value
 * types and repeats, so the same event may look different or be absent from one to the next.
 * Sessions, revenue thresholds and remote values are checked through stored settings too. A local
 * server plays the remote side, and tests wait for a fetch to finish before they look at its
 * result.
 */
#include "Data/SongDataManager.h"
#include "Services/Ads/Taichi.h"
#include "Services/Analytics/AnalyticDataHelper.h"
#include "Services/Analytics/AnalyticHelper.h"
#include "Services/Analytics/RemoteData.h"
#include "Services/Sdk/TrackingSdk.h"
#include "Services/ServicesFixture.h"

using namespace testing;
using Engine::Settings;

namespace {

constexpr double kMinute = 60;
// In seconds, 86400.
constexpr double kDay = 24 * 60 * kMinute;

using Funnel = ServicesFixture;
using Tracking = ServicesFixture;
using RemoteValues = ServicesFixture;

class Revenue : public ServicesFixture {
protected:
    // The locale is set before Start so that the player counts as being in the US, the key used in
    // the threshold tables.
    Revenue() { setenv("LC_ALL", "en_US.UTF-8", true); }

    static std::vector<std::string> Milestones() { return Events("social").Names({"AdLTV"}); }
};

TEST_F(Funnel, DropsEventsUntilTheCloudIsReadyAndSendsMostValuesAsText) {
    Settings::SetInt("user_type", 200);
    MainScript::Instance();
    // Fired before Start, when the cloud is not ready. Attribution receives it, while for the
    // cloud it is lost and not sent later.
    AnalyticHelper::FireEvent("early", {}, true, true);
    Start();

    // For the cloud the int becomes text while the long and the real stay numbers; attribution
    // gets the real as text too. A parameter without a value is left out.
    AnalyticHelper::FireEvent(Event_Type::btn_bonusweapon_close,
                              {{"int", 5}, {"long", std::int64_t{5}}, {"real", 0.5}, {"absent", {}}}, true, true);
    // A u given by the caller is kept, as text, and not replaced by the layer's own.
    AnalyticHelper::FireEvent("own", {{"u", 9}});

    EXPECT_THAT(Events("cloud").Values("early"), IsEmpty());
    EXPECT_THAT(Events("attribution").Values("early"), ElementsAre(R"({"u":"0"})"));
    EXPECT_THAT(Events("cloud").Values("btn_bonusweapon_close"),
                ElementsAre(R"({"int":"5","long":5,"real":0.5,"u":"1"})"));
    EXPECT_THAT(Events("attribution").Values("btn_bonusweapon_close", "real"), ElementsAre(R"("0.5")"));
    EXPECT_THAT(Events("cloud").Values("own", "u"), ElementsAre(R"("9")"));
}

TEST_F(Funnel, PagesAndButtonsNameTheSongWhenThereIsOne) {
    Start();
    SongDataManager::Instance().Init();
    const SongData& song = *SongDataManager::Instance().GetSongBySortId(1);

    AnalyticHelper::SetPageShow("a", {}, song.SongId);
    // No song has this id, so the id is sent without a name. An id of 0, as in the button click
    // below, adds no song fields at all.
    AnalyticHelper::SetPageShow("b", {}, -5);
    // Parameters from the caller are sent as they are, without page a name or song added.
    AnalyticHelper::SetPageShow("c", {{"page", "own"}}, song.SongId);
    AnalyticHelper::SetButtonClick("000", "d", 0);

    EXPECT_THAT(Events("cloud").Values("page_show"),
                ElementsAre(fmt::format(R"({{"page":"a","song_id":"{}","song_name":"{}"}})", song.SongId, song.Name),
                            R"({"page":"b","song_id":"-5"})", R"({"page":"own"})"));
    EXPECT_THAT(Events("cloud").Values("button_click"), ElementsAre(R"({"button_id":"000","page":"d"})"));
}

TEST_F(Funnel, HalfAnHourAwayStartsANewSession) {
    Start();
    LeaveAndReturnAfter(29 * kMinute);
    EXPECT_EQ(Settings::GetInt("session_id"), 0);
    LeaveAndReturnAfter(31 * kMinute);
    EXPECT_EQ(Settings::GetInt("session_id"), 1);
    // An hour was spent away in total, yet less than two seconds are booked.
    EXPECT_LT(Settings::GetFloat("session_duration"), 2) << "time away is not active time";
}

TEST_F(Tracking, AFirstLaunchReportsDeviceStartPauseAndCounters) {
    Start();
    AnalyticDataHelper::SetAddTotalSong(1);
    AnalyticDataHelper::SetAddTotalSong(2);
    // Start has already reported this event on a first launch, so the repeat is dropped. The
    // second channel value below is dropped in the same way.
    TrackingSdk::TrackFirst("device_active");
    AnalyticDataHelper::UserSetOnce({{"channel", "another"}});
    LeaveAndReturnAfter(kMinute);

    const Analytics events = Events("tracking");
    EXPECT_THAT(events.Names({"device", "game", "kavel"}),
                ElementsAre("device_active", "game_start", "kavel_open", "kavel_end", "kavel_open"));
    EXPECT_THAT(events.Values("game_start"),
                ElementsAre(AllOf(HasSubstr(R"("is_first":true)"), HasSubstr(R"("total_star":0)"))));
    EXPECT_THAT(events.Values("kavel_open", "kavel_resume_from_background"), ElementsAre("false", "true"));
    // The counter sends its running total and not the amount added: 1, then 1 + 2 = 3.
    EXPECT_THAT(events.Values("user_set", "total_song"), ElementsAre("1", "3"));
    EXPECT_THAT(events.Values("user_set_once", "channel"), SizeIs(1));
    EXPECT_THAT(events.Values("user_set_once", "af_ad_status"), SizeIs(1));
}

TEST_F(Tracking, SwitchedOffItWritesAndCountsNothing) {
    Server.Answer("/switch", Reply::Ok("0"));
    Configure("TrackingSwitchUrl", Server.Url() + "/switch");
    AnalyticDataHelper::FetchRemoteSetting();
    // The switch has to be fetched before Start, or the launch events would go out under the
    // default.
    AwaitFetches();

    Start();
    AnalyticDataHelper::SetAddTotalSong(1);
    TrackingSdk::Track("direct");
    LeaveAndReturnAfter(1);

    EXPECT_THAT(Events("tracking").Names(), IsEmpty());
    EXPECT_FALSE(Settings::Has("total_song"));
}

TEST_F(Revenue, SmallTotalsReportAtTheirStepsAndImplausibleOnesAsErrors) {
    Start();
    for (const double revenue : {0.004, 0.004, 0.004, 0.04, 5.0})
        Taichi::Instance().ImpressionSuccessRevenue001Event(revenue);

    // Two impressions make 0.008 and report nothing; the third makes 0.012, which is reported and
    // cleared. The next, 0.04, is enough by itself.
    EXPECT_THAT(Events("cloud").Values("Total_Ads_Revenue_001", "value"), ElementsAre("0.012", "0.04"));
    // The other total runs on to 0.012 + 0.04 = 0.052 before it reports and returns to zero. The
    // 5.0 goes into neither total, only into the error event. Only the start is compared because
    // the sum may carry floating-point digits.
    EXPECT_THAT(Events("cloud").Values("Total_Ads_Revenue_005", "value"), ElementsAre(StartsWith("0.052")));
    EXPECT_THAT(Events("tracking").Values("tachi_error", "value"), ElementsAre("5.0"));
    EXPECT_EQ(Settings::GetString("Total_Ads_Revenue005"), "0");
}

TEST_F(Revenue, OneMilestoneFiresAnImpressionAndTheyStartOverEachDay) {
    Start();
    Taichi::Instance().ImpressionSuccessEvent(0.073);
    EXPECT_THAT(Milestones(), IsEmpty()) << "reaching a threshold is not passing it";
    Taichi::Instance().ImpressionSuccessEvent(0.5);
    // The total of 0.573 has passed several thresholds, but a single impression fires one
    // milestone.
    EXPECT_THAT(Milestones(), ElementsAre("AdLTV_OneDay_Top50Percent"));

    for (int impression = 0; impression < 6; ++impression)
        Taichi::Instance().ImpressionSuccessEvent(0.001);
    // Six small impressions bring out the four milestones still open, one at a time, and the other
    // two find nothing left to fire.
    EXPECT_THAT(Milestones(), AllOf(SizeIs(5), Contains("AdLTV_OneDay_Top10Percent")));

    Engine::Time::AdvanceWallClock(2 * kDay);
    Taichi::Instance().ImpressionSuccessEvent(0.08);
    // A value of 0.08 shows that the total began again at zero; it passes the 0.073 threshold
    // alone.
    EXPECT_THAT(Events("cloud").Values("AdLTV_OneDay_Top50Percent", "value"), ElementsAre(_, "0.08"));
}

TEST_F(Revenue, OnlyASoundThresholdTableReplacesTheOneInUse) {
    const std::string sound = R"({"US": [9.0, 9.0, 9.0, 9.0, 0.001]})";
    Configure("RevenueTableUrl", Server.Url() + "/table");
    Start();
    const std::string packaged = Settings::GetString("Taichi_Json_Data");
    EXPECT_TRUE(Taichi::ToDouble(packaged));

    // The sound table comes last, since each bad answer before it has to leave the packaged one in
    // place.
    for (const std::string& text :
         std::vector<std::string>{"{}", "[]", "junk", R"({"US": 0.1})", R"({"US": [1]})", sound}) {
        Server.Answer("/table", Reply::Ok(text));
        Taichi::Instance().StartUpdateRevenueJson();
        AwaitFetches();
        EXPECT_EQ(Settings::GetString("Taichi_Json_Data"), text == sound ? sound : packaged) << text;
    }
    // 0.002 lies above the 0.001 of the new table but below every packaged threshold, so a
    // milestone proves that the new table is in use.
    Taichi::Instance().ImpressionSuccessEvent(0.002);
    EXPECT_THAT(Milestones(), SizeIs(1));
}

TEST_F(RemoteValues, StoredAndFetchedOnesKeepTheTypeOfTheirDefault) {
    using Key = RemoteData::Key;
    // Stored before Start and not named in the server's answer, so the 120 has to survive the
    // fetch.
    Settings::SetInt("Qolt_Ad_Show_PlayTime", 120);
    Server.Answer("/config",
                  Reply::Ok(R"({"Ad_Show_BackMain": "1", "Revive_Text": "3|7", "Xmas_Over_Time": 4, "Odd": 1})"));
    Configure("RemoteConfigUrl", Server.Url() + "/config");
    Start();
    RemoteData& data = *RemoteData::Instance;

    data.LoadRemoteConfig();
    AwaitFetches();

    EXPECT_TRUE(RemoteData::loaded);
    EXPECT_EQ(data.GetInt(Key::Ad_Show_PlayTime), 120);
    // The server sent this as text, and it is stored as a number.
    EXPECT_EQ(Settings::GetInt("Qolt_Ad_Show_BackMain"), 1);
    EXPECT_THAT(data.GetFloatArray(Key::Revive_Text), ElementsAre(3, 7));
    // A plain 4 does not fit a default that is a list, so the default of two zeros stays. The text
    // 3|7 does fit and is split at the bar.
    EXPECT_THAT(data.GetFloatArray(Key::Xmas_Over_Time), ElementsAre(0, 0));
}

}  // namespace
