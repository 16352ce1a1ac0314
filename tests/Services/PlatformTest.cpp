/*
 * Runs the app's services against a loopback server and a movable clock, then checks what they
 * leave behind: reminders, stored country and switch values, analytics events, log lines and crash
 * logs. Settings and answers are in place before the start-up or a new component sends its
 * requests. Where the server does answer, AwaitFetches comes before the check, as the replies
 * arrive while frames run.
 */
#include "Data/DataManager.h"
#include "Services/Platform/ExceptionHandler.h"
#include "Services/Platform/LoadCountryInfo.h"
#include "Services/ServicesFixture.h"

using namespace testing;
using Engine::DateTime;

namespace {

class Platform : public ServicesFixture {
protected:
    Platform() {
        setenv("TZ", "UTC", true);  // so that no summer time lies between today and the dates below
        tzset();
    }

    // Moves the clock by the distance from now to the target: from 11:59:00 to 12:00:01 is 61
    // seconds.
    static void SetClock(DateTime time) { Engine::Time::AdvanceWallClock(time.SecondsSince(DateTime::Now())); }

    static std::vector<std::string> Reminders() {
        // A missing schedule makes value() throw, so it can't pass for an empty one.
        const Engine::Json schedule = Engine::Json::Parse(DataFile("reminders.json").value()).value();
        std::vector<std::string> times;
        for (const Engine::Json& reminder : schedule.Items())
            times.push_back(reminder["fire_time"].AsString());
        return times;
    }
};

TEST_F(Platform, RemindersAreScheduledOnceAndRenewedAfterTheyFire) {
    // Written before the start-up, so that the services find a 19:00 reminder already scheduled
    // and have to add only the one for noon.
    Folder.Write("data/reminders.json", R"([{"channel": "default_channel", "fire_time": "2030-01-31 19:00:00"}])");
    Start();

    SetClock({2030, 1, 31, 11, 59});
    LeaveAndReturnAfter(1);
    EXPECT_THAT(Reminders(), UnorderedElementsAre("2030-01-31 12:00:00", "2030-01-31 19:00:00"));

    SetClock({2030, 1, 31, 12, 0, 1});
    LeaveAndReturnAfter(1);
    EXPECT_THAT(Reminders(), UnorderedElementsAre("2030-02-01 12:00:00", "2030-01-31 19:00:00"));

    // The clock goes from about 12:00:02 to 19:30:02, past the 19:00 reminder only. That one moves
    // to the next day, while the pending noon one stays as it was.
    LeaveAndReturnAfter(7.5 * 60 * 60);
    EXPECT_THAT(Reminders(), UnorderedElementsAre("2030-02-01 12:00:00", "2030-02-01 19:00:00"));
}

TEST_F(Platform, OnlyASoundAnswerChangesTheStoredCountry) {
    Configure("CountryLookupBase", Server.Url());
    // The order matters: the first answer stores "US", in upper case, and each later one has to
    // leave it alone. Those fail in turn by status, by not being JSON, by a null country and by
    // not being an object.
    const Reply answers[] = {
        Reply::Ok(R"({"country": "us"})"),
        Reply::With(500, R"({"country": "br"})"),
        Reply::Ok("<html>"),
        Reply::Ok(R"({"country": null})"),
        Reply::Ok("[]"),
    };
    for (const Reply& answer : answers) {
        Server.Answer("/geolocation", answer);
        Object::Create("Lookup")->Add<LoadCountryInfo>();
        AwaitFetches();
        EXPECT_EQ(DataManager::CountryCodeByIp.Get(), "US") << answer.Bytes;
    }
}

// Body goes through fmt, so literal braces are doubled: with version 1.2, {{"version{}": 3}} is
// served as {"version1.2": 3}.
struct SwitchFile {
    const char* Name;
    int Status;
    std::string Body;  // "{}" stands for this version
    int Stored;
};

class AppOpenSwitch : public Platform, public WithParamInterface<SwitchFile> {};

TEST_P(AppOpenSwitch, IsReadForThisVersionAndIsOtherwiseOff) {
    const SwitchFile& file = GetParam();
    // No row expects 7, so a stored 0 proves that the switch was written and not merely left over.
    DataManager::SetUseForAppTestOpenAdState(7);
    Configure("ContentServerBase", Server.Url());
    Server.Answer("/IOSPublic/other/adsplash_switch.json.txt",
                  Reply::With(file.Status, fmt::format(fmt::runtime(file.Body), Engine::Device::AppVersion())));

    Start();
    AwaitFetches();

    EXPECT_EQ(DataManager::UseForAppTestOpenAdState(), file.Stored);
}

INSTANTIATE_TEST_SUITE_P(, AppOpenSwitch,
                         Values(SwitchFile{"AsText", 200, R"({{"version0.1": 5, "version{}": "2"}})", 2},
                                SwitchFile{"AsNumber", 200, R"({{"version{}": 3}})", 3},
                                SwitchFile{"ForAnotherVersion", 200, R"({{"version0.1": 5}})", 0},
                                SwitchFile{"NotANumber", 200, R"({{"version{}": "on"}})", 0},
                                SwitchFile{"NotAnObject", 200, "<html>{}</html>", 0},
                                SwitchFile{"ServerError", 500, R"({{"version{}": 4}})", 0}),
                         [](const auto& info) { return info.param.Name; });

// AwaitFetches would throw here, since these requests get no reply. Start alone must be enough for
// the ads to load.
TEST_F(Platform, SilentServersHoldNothingUpAndNoKeyIsLogged) {
    for (const char* setting : {"ContentServerBase", "CountryLookupBase"})
        Configure(setting, Server.Url());
    for (const char* path : {"/geolocation", "/IOSPublic/other/adsplash_switch.json.txt"})
        Server.Answer(path, Reply::Silence());
    DataManager::DebugLevel = 0;

    Start();

    EXPECT_THAT(Events("cloud").Names(), Contains("adv_load_success"));
    for (const char* key :
         {"MediationKey", "RewardedUnit", "BannerUnit", "BiddingAppId", "UsageAppKey", "TrackingAppId"}) {
        const std::string& secret = Engine::Deployment::Text(key);
        EXPECT_THAT(Engine::Log::Recent(), Each(Field(&Engine::Log::Line::Text, Not(HasSubstr(secret)))));
    }
}

TEST_F(Platform, TheCrashLogTakesErrorsAndNoWarnings) {
    Start();
    // Half a second into 13:05:07, a little time may pass before the handler runs without changing
    // the second in the file name.
    SetClock(DateTime(2030, 3, 9, 13, 5, 7).AddSeconds(0.5));
    const auto handler = Engine::Scene::FindFirst<ExceptionHandler>();

    // The file is compared as a whole below, so any trace of this warning in it fails the test.
    handler->Handler("careful", "", ExceptionHandler::LogType::Warning);
    handler->Handler("boom", "here", ExceptionHandler::LogType::Exception);

    EXPECT_EQ(DataFile("Crashlog/2030_03_09-13_05_07.txt"),
              "[time]:3/9/2030 1:05:07 PM\r\n[type]:Exception\r\n[exception message]:boom\r\n[stack trace]:here\r\n");
}

}  // namespace
