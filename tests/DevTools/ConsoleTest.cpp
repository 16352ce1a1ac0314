/*
 * Plays the real game through its cheat console and checks what the commands store, show or start.
 * The helpers open the console from the prepare screen, type a command and confirm it, and the
 * results are read back as stored settings or visible text. The song import tests run the game in
 * the test's own process to reach the importer's rows, then look at the files it wrote, moved or
 * left. A small rendering benchmark closes the set.
 */
#include "DevTools/MusicMakerMono.h"
#include "Driver/Game.h"
#include "Engine/Audio/AudioClip.h"
#include "Support/EngineTest.h"
#include "Support/Recording.h"

#include <gmock/gmock.h>

namespace {

using Engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;

Game& OpenConsole(Game& game) {
    // The console opens after eight taps on the diamond count, so that control must be on screen
    // and not covered by a window.
    for (int tap = 0; tap < 8; ++tap)
        game.Tap("UIRoot/UIResourceBar/diamondvalue");
    return game.Until("CheatWnd2", 1).Wait(0.5f);
}

Game& Enter(Game& game, const std::string& command) {
    // Confirms the text with the console's button and gives the command a moment to take effect
    // before the caller looks.
    return OpenConsole(game).Type(command).Tap("CheatWnd2/Button").Wait(0.1f);
}

TEST(Console, CommandsStoreTheirValuesAndClose) {
    // The cases share one game and build on each other. 100 is added to the 7 diamonds to give
    // 107, and the next sum stops at the largest int instead of wrapping. "cameraxd@3" expects the
    // 2.0 left by "camera@2", since it must not touch that key. A bare "3" selects a channel.
    const std::tuple<std::string, std::string, Json> cases[] = {
        {"zs@100", "DiamondCount", 107},
        {"zs@2147483647", "DiamondCount", 2147483647},
        {"kr@-5", "HairCurrencyCount", -5},
        {"lmd@9.5", "Sensitivity", 9.5},
        {"sawspeed@2", "SawMoveSpeed", 2.0},
        {"hair@0.5", "HiarLength", 0.5},
        {"cm@0.25", "CMDeadZoneWidth", 0.25},
        {"camera@2", "CMCameraDistanRate", 2.0},
        {"cameraxd@3", "CMCameraDistanRate", 2.0},
        {"mdt@120", "MusicDelayTime", 120},
        {"adicount@3", "DayAdiCount", 3},
        {"advcount@4", "DayAdvCount", 4},
        {"GreenC", "UseGreenScene", 1},
        {"greencno", "UseGreenScene", 0},
        {"logshow", "DebugLevel", 1},
        {"channel@1030_blue", "OtherChannel", "1030_blue"},
        {"3", "OtherChannel", "1024_color"},
        {"lv@12", "UnlockedSongsCount", 12},
    };
    Game game({{"DiamondCount", 7}});
    game.ReachPrepareScreen();
    for (const auto& [command, key, value] : cases) {
        Enter(game, command);
        // Comparing the dumped text also checks the number's type: 2.0 and 2 differ here.
        EXPECT_EQ(game.Do("get " + key)["value"].Dump(), value.Dump()) << command;
        // The next case starts by opening the console again, so a console left open ends the test.
        ASSERT_FALSE(game.IsVisible("CheatWnd2")) << command;
    }
}

TEST(Console, OtherTextChangesNothing) {
    Game game({{"DiamondCount", 7}});
    game.ReachPrepareScreen();
    // These come close to real commands: no number, a fraction, too large a number, capitals, not
    // a number, two commands in one, a trailing space. "clear all" must not act as "clear", which
    // would take the 7 diamonds away.
    for (const char* text :
         {"zs@", "zs@1.5", "zs@99999999999", "ZS@5", "lmd@nan", "kr@1zs@1", "fps ", "clear all", "777"}) {
        // The tap on Button1 fails unless the console is still open, so it also proves that the
        // text was refused.
        Enter(game, text).Tap("CheatWnd2/Button1");
        EXPECT_EQ(game.Stored<int>("DiamondCount"), 7) << text;
    }
    // Nothing may be stored for "lmd@nan", not even a default.
    EXPECT_TRUE(game.Do("get Sensitivity")["value"].IsNull());
}

TEST(Console, ALevelFromTheConsoleBringsItsRewardWithoutAResultsScreen) {
    Game game;
    // Read before the command, since the reward is recognised by the outfit changing from this
    // one.
    const int outfit = game.ReachPrepareScreen().Stored<int>("PlayerSkinID");
    Enter(game, "lv@2").TapWhenReady("GetRewardWnd/AdBtn").WatchAd().Wait(1);
    EXPECT_NE(game.Stored<int>("PlayerSkinID"), outfit);
    EXPECT_FALSE(game.IsVisible("GetRewardWnd"));
    EXPECT_EQ(game.State()["faults"].AsInt(), 0);
}

TEST(Console, ClearLeavesAnEmptyStore) {
    Game game({{"DiamondCount", 7}});
    // The relaunch passes no stored settings, so the 7 diamonds are not written again and what is
    // read comes from the cleared store.
    Enter(game.ReachPrepareScreen(), "clear").Relaunch();
    EXPECT_EQ(game.Stored<int>("DiamondCount"), 0);
    EXPECT_EQ(game.Stored<int>("OpenPrepareWndCount"), 0);
}

TEST(Console, ShowsTheFrameRateAndTheLog) {
    // A fixed frame rate makes the counter's text exact.
    Game game({.Fps = 30});
    Enter(game.ReachPrepareScreen(), "debugopen");
    Enter(game, "fps").Wait(1);
    EXPECT_EQ(game.Text("UIRoot/UIFps"), "30.00");
    EXPECT_THAT(game.Text("IngameDebug/Lines"), HasSubstr("\n"));
}

TEST(Console, SwitchesTheSongTableAndStepsThroughLanguages) {
    Game game;
    OpenConsole(game.ReachPrepareScreen()).Tap("CheatWnd2/ButtonL");
    // One step up from the start reaches Korean and one step down returns to English, so the two
    // are neighbours in the list.
    game.Tap("UIRoot/UIVorn/ButtonUp");
    EXPECT_EQ(game.Stored<std::string>("Language"), "Korean");
    game.Tap("UIRoot/UIVorn/ButtonDown").Tap("CheatWnd2/ButtonL");
    EXPECT_EQ(game.Stored<std::string>("Language"), "English");

    game.Tap("CheatWnd2/OpenSwitchSongdataPanel").Wait(0.5f);
    // The label reads "not selected" as long as no table has been forced.
    EXPECT_EQ(game.Text("SwitchSongdataPanel/CurrentSongdataName"), "未选择");
    game.Tap("SwitchSongdataPanel/songdata_br");
    EXPECT_EQ(game.Stored<std::string>("CurrentSongdata"), "songdata_br");
    // Choosing a table closes both the panel and the console, leaving the prepare screen alone.
    EXPECT_THAT(game.Windows(), ElementsAre("PrepareWnd"));
}

TEST(Console, AutorunPlaysASong) {
    Game game({.Config = {"HouseAdFill=0"}});
    Enter(game.ReachPrepareScreen(), "autorun").StartRun().Wait(40);
    // Taken after 40 seconds, the same moment as in the idle run below, so the two scores can be
    // compared. The run then has to reach its results screen as well.
    const auto steered = game.State()["score"].AsInt();
    game.Until("SettlementWnd", 90);

    Game idle;
    idle.ReachPrepareScreen().StartRun().Wait(40);
    EXPECT_GT(steered, idle.State()["score"].AsInt());
}

TEST(SongImportTool, TurnsAFolderIntoNotesAndRowsAndKeepsWhatFails) {
    const TempFolder music;
    // Plucks every 0.3 seconds against one a second give the two songs clearly different note
    // rates, which the order of the rows depends on.
    Recording::Write(music / "Night-Sky by Some-Band Artlist.mp3", 40, 22050, Recording::Plucks(0.3));
    Recording::Write(music / "slow-waltz by ann--bo Artlist.mp3", 40, 22050, Recording::Plucks(1));
    // Four ways to fail: too short, no readable audio, no artist in the name, and not a song file.
    const std::filesystem::path kept[] = {
        Recording::Write(music / "Brief by Someone Artlist.mp3", 5, 22050, Recording::Plucks(0.5)),
        music.Write("Broken by Someone Artlist.mp3", "no audio"),
        music.Write("Nameless.mp3", "no artist"),
        music.Write("Notes by Someone.txt", "no song"),
    };
    Game game({.Config = {"MusicSourceFolder=" + music.Path().string()}, .InProcess = true});
    Enter(game.ReachPrepareScreen(), "musicmaker").Wait(10);

    const std::vector<TempSongData>& rows = MusicMakerMono::Instance().songDataStrList;
    ASSERT_EQ(rows.size(), 2u);
    // Rows are sorted by note rate, slowest first, so the waltz leads although its id, 11001, is
    // the higher one.
    EXPECT_LT(rows[0].noteNumPerMinutes, rows[1].noteNumPerMinutes);
    // Single dashes become spaces and a double dash becomes "&", so "ann--bo" reads "Ann&Bo" here
    // but "ann__bo" in the file name.
    EXPECT_THAT(rows[0].songDataStr(), testing::StartsWith("11001\t\t-sortid+\t0\tSlow Waltz\tAnn&Bo\t11001\t"));
    // 33 tabs make 34 cells, the width of a whole row.
    EXPECT_EQ(std::ranges::count(rows[0].songDataStr(), '\t'), 33);
    for (const char* file :
         {"AssetsPackage/Sounds/Songs/11000_Night_Sky_BY_Some_Band.mp3",
          "AssetsPackage/Notes/11000_Night_Sky_BY_Some_Band.txt", "Resources/Notes/11000_Night_Sky_BY_Some_Band.txt"})
        EXPECT_TRUE(exists(game.DataFolder() / file)) << file;
    // Imported songs leave the source folder; the failed ones have to stay for the user.
    EXPECT_THAT(std::vector<std::filesystem::path>(std::filesystem::directory_iterator(music.Path()), {}),
                testing::UnorderedElementsAreArray(kept));
    std::vector<std::string> copies;
    for (const auto& copy : std::filesystem::directory_iterator(game.DataFolder() / "AssetsPackage/Sounds/Songs"))
        copies.push_back(copy.path().filename().string());
    EXPECT_THAT(copies,
                testing::UnorderedElementsAre("11000_Night_Sky_BY_Some_Band.mp3", "11001_slow_waltz_BY_ann__bo.mp3"))
        << "what fails leaves no copy";

    // A second import goes on with 11002, although the failed files are still in the folder.
    Recording::Write(music / "Encore by Someone Artlist.mp3", 40, 22050, Recording::Plucks(0.5));
    Enter(game, "musicmaker").Wait(10);
    EXPECT_TRUE(exists(game.DataFolder() / "Resources/Notes/11002_Encore_BY_Someone.txt"));
}

TEST(SongImportTool, NamesTheSongByItsFileAndRatesItByItsNotes) {
    std::optional<TempSongData> row = TempSongData::FromFileName(11003, "Night-Sky by Some-Band Artlist.mp3");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->NoteName(), "11003_Night_Sky_BY_Some_Band");

    // The value before the rate is a grade from the notes per minute: 151 gives 4, 150 and 135
    // give 3, and 134 gives 2.
    const std::pair<int, const char*> rates[] = {
        {151, "\t4\t151\t"}, {150, "\t3\t150\t"}, {135, "\t3\t135\t"}, {134, "\t2\t134\t"}};
    for (const auto& [notesPerMinute, cells] : rates) {
        row->noteNumPerMinutes = notesPerMinute;
        EXPECT_THAT(row->songDataStr(), HasSubstr(std::string("\tNight Sky\tSome Band\t11003\t")));
        EXPECT_THAT(row->songDataStr(), HasSubstr(std::string("\t25") + cells)) << notesPerMinute;
    }
    // A name without " by " has no artist to take, so there is no row.
    EXPECT_FALSE(TempSongData::FromFileName(11003, "Night-Sky.mp3"));
}

TEST(SongImportTool, RawSamplesBecomeAClip) {
    const auto clip = MusicMakerMono::ConvertBytesToClip(std::string(44100, '\1'), "raw");
    ASSERT_TRUE(clip);
    // 44100 bytes lasting half a second means 88200 bytes a second, as 16-bit mono at 44100 Hz
    // has.
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
}

using RenderBenchmark = EngineTest;

TEST_F(RenderBenchmark, ReportsOnce) {
    Spawn("{Camera: {}, PerformanceTest: {mesh: {quad: [1, 1]}, mat: {look: Unlit}}}");
    // The second frame is there to show that the report is not repeated.
    for (int frame = 0; frame < 2; ++frame) {
        Step();
        App.Draw();
    }
    const auto isReport = [](const Engine::Log::Line& line) { return line.Text.ends_with("draw times: 8800"); };
    EXPECT_EQ(std::ranges::count_if(Engine::Log::Recent(), isReport), 1);
}

}  // namespace
