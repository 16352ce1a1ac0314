/*
 * Launches whole games and checks what a start leaves behind: the scene, the log, the log level
 * and the stored counters. Values a launch should find are passed to the Game constructor, and
 * results are read back from the running game or its data folder. A start counts as finished once
 * the resource bar exists.
 */
#include "Driver/Game.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Package.h"
#include "Engine/Scene/Scene.h"
#include "Framework/Core/GameLog.h"
#include "Support/OtherPackage.h"

#include <gmock/gmock.h>

namespace {

TEST(StartUp, GoesThroughItsWindowToTheGameAndIsSilentInTheBackground) {
    Game game({.InProcess = true});
    EXPECT_EQ(game.Windows(), std::vector<std::string>{"StartUpWnd"});

    game.Until("UIRoot/UIResourceBar", 2);
    EXPECT_EQ(Engine::Scene::Name(), "Game");

    game.Do("background");
    EXPECT_EQ(Engine::Audio::ListenerVolume(), 0);
    game.Do("foreground");
    EXPECT_EQ(Engine::Audio::ListenerVolume(), 1);
}

TEST(StartUp, GoesOnWithoutATableThatCannotBePreloaded) {
    const OtherPackage package;
    // The complete package is copied first, so that the table list is the only thing that differs.
    // It has to be mounted before the game starts and reads it.
    std::filesystem::copy(Engine::Package::Folder(), package.Path(), std::filesystem::copy_options::recursive);
    package.Write("LocalData/Tables.json", R"(["config", "NoSuchTable"])");
    package.Mount();

    Game game({.InProcess = true});
    game.Until("UIRoot/UIResourceBar", 2);

    EXPECT_EQ(Engine::Scene::Name(), "Game");
    EXPECT_THAT(Engine::Files::Read(game.DataFolder() / "log.txt").value(),
                testing::HasSubstr("could not be preloaded"));
}

TEST(StartUp, TheStoredLogLevelHoldsForThatGameAlone) {
    {
        Game game({.Stored = {{"DebugLevel", 3}}, .InProcess = true});
        game.Until("UIRoot/UIResourceBar", 2);
        EXPECT_EQ(GameLog::DebugLevel, EDebugLevel::Warn);
    }
    EXPECT_EQ(GameLog::DebugLevel, EDebugLevel::All);
}

TEST(StartUp, ClearsTheDailyCountersOnALaterDayOnly) {
    const int today = Game().Stored<int>("GameDayofYear");
    // A last day of 0 clears nothing although it lies before today, while yesterday and a day long
    // past both clear.
    const struct {
        int LastDay;
        bool Clears;
    } launches[] = {{0, false}, {today, false}, {today - 1, true}, {today - 1000, true}};

    for (const auto& launch : launches) {
        Game game({{"GameDayofYear", launch.LastDay}, {"DayAdvCount", 7}});
        EXPECT_EQ(game.Stored<int>("DayAdvCount"), launch.Clears ? 0 : 7) << launch.LastDay;
        // The flag is stored as a number, so true compares as 1 and false as 0.
        EXPECT_EQ(game.Stored<int>("IsOldUserNextDay"), launch.Clears);
        EXPECT_EQ(game.Stored<int>("GameDayofYear"), today);
    }
}

}  // namespace
