/*
 * Drives the settings screen and the pages behind it, comparing what they show with what is
 * stored. Most tests start the game with a stored value and then check when a tap changes it: at
 * once for the vibration switch, on closing for the delay, on confirming for the sensitivity. Two
 * tests look deeper, one at font sizes through the window objects and one at the height of a mark
 * on the calibration strip.
 */
#include "Driver/Game.h"
#include "Engine/Core/Files.h"
#include "Engine/Ui/Text.h"
#include "Screens/Menu/Settings/AdjustDelayWnd.h"
#include "Screens/Menu/Settings/LanguageWnd.h"

#include <gmock/gmock.h>

namespace {

using testing::EndsWith;

Game& ReachSettings(Game& game) {
    return game.ReachPrepareScreen().Tap("PrepareWnd/Setting").Wait(0.5f);
}

float MiddleY(Game& game, const std::string& path) {
    const Game::Json rect = game.Do("tree " + path)["tree"]["rect"];
    // The rect lists x, y, width and height, so this is y plus half the height.
    return rect.Items()[1].AsDouble() + rect.Items()[3].AsDouble() / 2;
}

TEST(SettingsScreen, TheVibrationSwitchShowsWhatIsStored) {
    Game game({{"IsVibrate", 0}});
    EXPECT_TRUE(ReachSettings(game).IsVisible("SettingWnd/Switcher/Off"));

    EXPECT_TRUE(game.Tap("SettingWnd/Vibrate").IsVisible("SettingWnd/Switcher/On"));
    EXPECT_TRUE(game.Stored<bool>("IsVibrate"));
    EXPECT_FALSE(game.Tap("SettingWnd/Vibrate").Stored<bool>("IsVibrate"));
}

TEST(SettingsScreen, TheLanguageListMarksTheCurrentOneAndATapOnItKeepsIt) {
    Game game({{"Language", "Arabic"}});
    ReachSettings(game).Tap("SettingWnd/Languages").Wait(0.5f);
    EXPECT_EQ(game.Text("LanguageWnd/Chosen/Text"), "العربية");

    game.Tap("LanguageWnd/Arabic");

    // Choosing the current language still closes the list and returns to the settings.
    EXPECT_EQ(game.Windows().back(), "SettingWnd");
    EXPECT_EQ(game.Stored<std::string>("Language"), "Arabic");
}

TEST(SettingsScreen, EachScriptHasItsSizeAndTheCalibrationsButtonShrinksInRussian) {
    // Running in process lets the test reach the window objects through Instance().
    Game game({.InProcess = true});
    // Opens the language list on top of the calibration, so that both windows exist when their
    // sizes are read.
    ReachSettings(game).Tap("SettingWnd/Adjustment").Open("LanguageWnd").Wait(0.5f);
    const auto nameSize = [](const std::string& row) {
        return LanguageWnd::Instance()->Control<Engine::Text>(row + "/NameText")->FontSize();
    };
    const auto doneSize = [] { return AdjustDelayWnd::Instance()->Control<Engine::Text>("TextClose")->FontSize(); };
    for (const auto& [row, size] : {std::pair("Arabic", 60), {"Korean", 48}, {"Japanese", 46}, {"English", 48}})
        EXPECT_EQ(nameSize(row), size) << row;
    EXPECT_EQ(doneSize(), 56);

    game.Tap("LanguageWnd/Russian");

    // The calibration window was open during the change, so it must resize its label without being
    // reopened.
    EXPECT_EQ(doneSize(), 40);
}

TEST(SettingsScreen, APageOpensOnlyIfItsAddressIsSet) {
    // Sets one address and leaves the one behind the rating button empty.
    Game game({.Config = {"PolicyBase=https://pages.example"}});
    ReachSettings(game).Tap("SettingWnd/Sensitive").Tap("SettingWnd/CloseButton");
    game.Open("AboutUsWnd").Wait(0.5f).Tap("AboutUsWnd/TermOfService");
    game.Open("RateUsWnd").Wait(0.5f).Tap("RateUsWnd/TopScore");

    // The pattern requires the two pages and the missing address in the order of the taps.
    EXPECT_THAT(Engine::Files::Read(game.DataFolder() / "log.txt").value(),
                testing::ContainsRegex("pages.example[^ ]*Privacy.*pages.example[^ ]*Contact.*give no address"));
}

TEST(SettingsScreen, TheDelayIsSteppedInHundredthsAndStoredOnClosing) {
    const struct {
        // Values in milliseconds. A small step is 10, so 290 becomes 300, and the large step down
        // takes 100 to 0. Results stop at 9990 either way: 9950 ends there after a large step up,
        // and a wildly low stored value is pulled up to -9990.
        int Before;
        const char *Step, *Shown;
        int After;
    } cases[] = {{290, "More", "+0.30s", 300},
                 {-40, "Less", "-0.05s", -50},
                 {100, "MuchLess", "+0.00s", 0},
                 {9950, "MuchMore", "+9.99s", 9990},
                 {-2000000000, "Less", "-9.99s", -9990}};
    for (const auto& each : cases) {
        Game game({{"MusicDelayTime", each.Before}});
        ReachSettings(game).Tap("SettingWnd/Adjustment").Tap(std::string("AdjustDelayWnd/") + each.Step);
        EXPECT_EQ(game.Text("AdjustDelayWnd/DelayText"), each.Shown);
        // The new delay is on display, but the stored one must not change until the window closes.
        EXPECT_EQ(game.Stored<int>("MusicDelayTime"), each.Before);

        EXPECT_EQ(game.Tap("AdjustDelayWnd/CloseBtn").Stored<int>("MusicDelayTime"), each.After);
        EXPECT_TRUE(game.IsVisible("UIRoot/UIResourceBar"));
    }
}

TEST(SettingsScreen, ATapOnTheCalibrationBeatIsMarkedThereButOneOnAButtonIsNot) {
    constexpr float kSilence = 1, kClip = 3, kBeat = 1.5f;
    Game game;
    // Adds up to 6.5 s: a full round of silence and clip, then the silence and 1.5 s of the second
    // round, which is when the beat sounds.
    ReachSettings(game).Tap("SettingWnd/Adjustment").Wait(kSilence + kClip + kSilence + kBeat);

    game.Tap("AdjustDelayWnd/Strip");
    const float mark = MiddleY(game, "AdjustDelayWnd/PreLine");
    EXPECT_NEAR(mark, MiddleY(game, "AdjustDelayWnd/Beat"), 10);

    // A tap on a button half a second later would land elsewhere on the strip if it were taken for
    // a beat, so the mark must stay exactly where it was.
    EXPECT_EQ(MiddleY(game.Wait(0.5f).Tap("AdjustDelayWnd/More"), "AdjustDelayWnd/PreLine"), mark);
}

TEST(SettingsScreen, TheSensitivityIsStoredOnlyWhenConfirmed) {
    Game game({{"DragSensitive", 3.0}});
    game.ReachPrepareScreen();
    // Backing out comes first, so the second round again starts from 3. The same drag then stores
    // 20 once it is confirmed.
    for (const auto& [button, stored] : {std::pair("BackBtn", 3), std::pair("ConfirmBtn", 20)}) {
        game.Open("SensitivityWnd").Wait(0.5f).Drag({0.5f, 0.54f}, {0.95f, 0.54f});
        game.Tap(std::string("SensitivityWnd/") + button);

        EXPECT_EQ(game.Stored<int>("DragSensitive"), stored);
        EXPECT_EQ(game.Windows().back(), "PrepareWnd");
    }
}

TEST(RateUs, CountsItsOpeningsAndOnlyAnAnswerEndsThePrompts) {
    // The number behind the # counts the openings. The window is opened twice here, so #4 becomes
    // #6, and a record without a number counts from zero to #2.
    for (const auto& [record, count] : {std::pair("3/9/2024#4", "#6"), std::pair("3/9/2024", "#2")}) {
        Game game({{"PopRateUsDateAndTimes", record}, {"IsClickRate", 1}});
        ReachSettings(game).Tap("SettingWnd/RateUs").Wait(0.5f).Tap("RateUsWnd/CloseBtn");
        // Closing the window is no answer, so the flag stays set. The low grade below clears it,
        // but does not mark the game as rated.
        EXPECT_TRUE(game.Stored<bool>("IsClickRate"));

        game.Tap("SettingWnd/RateUs").Wait(0.5f).Tap("RateUsWnd/LowGrade");

        EXPECT_FALSE(game.Stored<bool>("IsClickRate"));
        EXPECT_FALSE(game.Stored<bool>("RateUsIsAlready"));
        EXPECT_THAT(game.Stored<std::string>("PopRateUsDateAndTimes"), EndsWith(count));
    }
}

}  // namespace
