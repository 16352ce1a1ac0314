/*
 * Follows the game's traffic with outside services: one test reads the event logs left by two
 * launches, the other lets a local web server offer an update and a country and looks for both in
 * the game's data.
 */
#include "Driver/Game.h"
#include "Framework/Resources/VersionLists.h"
#include "Support/Analytics.h"
#include "Support/Nginx.h"

#include <gmock/gmock.h>

using namespace testing;

TEST(ServicesJourney, TwoLaunchesLeaveTheirEventsInOrder) {
    Game game;
    game.Wait(3).Do("background");
    game.Do("foreground");
    game.Relaunch().Wait(3);

    const Analytics tracking(game.DataFolder(), "tracking");
    // Going to the background ends the first kavel pair, the return opens the second, and the
    // relaunch ends that and opens a third. The third is still open when the log is read, hence
    // three opens and two ends.
    EXPECT_THAT(tracking.Names({"device_", "game_start", "kavel_"}),
                ElementsAre("device_active", "game_start", "kavel_open", "kavel_end", "kavel_open", "kavel_end",
                            "game_start", "kavel_open"));
    EXPECT_THAT(tracking.Values("user_set", "total_game_play"), ElementsAre("1", "2"));
    EXPECT_THAT(tracking.Values("user_set_once", "first_install_time"), SizeIs(1));
    EXPECT_THAT(Analytics(game.DataFolder(), "cloud").Values("adv_load_success", "u"), ElementsAre(R"("0")", R"("1")"));
    EXPECT_THAT(Analytics(game.DataFolder(), "social").Values("activate_app"), SizeIs(3));
}

TEST(ServicesJourney, AnOnlineLaunchUpdatesItselfAndLearnsItsCountry) {
    const Nginx server;
    // The lists lead from one to the next: this one names game-148, whose own list names news.txt
    // with its hash and its length of 4.
    server.Publish("Public/config/allver-148.ver.txt", "Ver:2\ngame-148||hash|1\n");
    server.Publish("Public/game-148.ver.txt",
                   "Ver:2|FileCount:1\nnews.txt|" + ZorvikFramework::HashOf("news") + "|4\n");
    server.Publish("Public/game-148/news.txt", "news");
    server.Publish("geolocation", R"({"country": "br"})");

    Game game({.Config = {"ContentServerBase=" + server.Url(), "CountryLookupBase=" + server.Url()}});
    game.Wait(20);

    EXPECT_THAT(game.Windows(), Not(Contains("StartUpWnd")));
    EXPECT_EQ(Engine::Files::Read(game.DataFolder() / "vercache/game-148/news.txt"), "news");
    EXPECT_EQ(game.Stored<std::string>("CountryCodeByIp"), "BR");
}
