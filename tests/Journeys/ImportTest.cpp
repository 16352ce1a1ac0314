/*
 * Drops audio files on the running game and follows them either to a playable song or to a
 * message. A good recording has to yield notes that stay in time with its music to the end.
 * Unusable files have to leave windows, current song and data folder as they were.
 */
#include "Driver/Game.h"
#include "Engine/Core/Files.h"
#include "Support/Recording.h"

#include <gmock/gmock.h>

namespace {

constexpr const char* kConfirm = "DIYSongCofirmWnd";

void Import(Game& game, const std::filesystem::path& file) {
    game.Do("drop " + file.string());
    game.TapWhenReady(std::string(kConfirm) + "/continueBtn").Wait(1);
}

}  // namespace

TEST(Import, ADroppedMp3BecomesASongThatPlaysWithItsMusicToItsEnd) {
    const TempFolder folder;
    Game game;
    Import(game.ReachPrepareScreen(), Recording::Write(folder / "My tune #1.mp3", 35, 48'000, Recording::Plucks(0.4)));
    // Imported songs have negative numbers, apart from the built-in ones.
    EXPECT_LT(game.State()["song"].AsInt(), 0);
    EXPECT_TRUE(exists(game.DataFolder() / "DIYNotes/My tune #1.txt"));

    const Game::Json state = game.ReachPrepareScreen().StartRun().Steer().Wait(30).State();
    // Position 305 belongs to second 30 of the music: 10 units a second, less the half second
    // before it starts.
    EXPECT_NEAR(state["music"].AsDouble(), state["z"].AsDouble() / 10 - 0.5, 0.02);
    EXPECT_GT(state["score"].AsInt(), 0);

    game.Until("SettlementWnd");
    EXPECT_EQ(game.Stored<int>(fmt::format("{}_StarNum", state["song"].AsInt())), 3);
}

TEST(Import, AudioThatMakesNoSongEndsWithAToastAndStoresNothing) {
    const TempFolder folder;
    const std::string whole =
        *Engine::Files::Read(Recording::Write(folder / "a.wav", 60, 8000, Recording::Plucks(0.4)));
    // The first file is a tenth of a second too short. The cut-off one keeps about 40 of its 60
    // seconds, so it is not its length that it is refused for.
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {Recording::Write(folder / "short.flac", 29.9, 8000, Recording::Plucks(0.4)), "30 seconds"},
        {Recording::Write(folder / "silent.ogg", 40, 8000, [](double) { return 0; }), "No music"},
        {folder.Write("cut-off.wav", whole.substr(0, whole.size() * 2 / 3)), "No music"},
        {folder.Write("garbage.mp3", std::string(9000, '?')), "file"},
    };
    Game game;
    const std::vector<std::string> windows = game.ReachPrepareScreen().Windows();
    const int song = game.State()["song"].AsInt();

    game.Do("drop " + folder.Write("letter.txt", "Dear diary").string());
    // A file that is no audio is ignored without even a toast.
    EXPECT_EQ(game.Wait(0.5f).Windows(), windows);

    for (const auto& [file, toast] : cases) {
        SCOPED_TRACE(file);
        Import(game, file);
        EXPECT_THAT(game.Do("tree HintBoxWnd").Dump(), testing::HasSubstr(toast));
        EXPECT_EQ(game.Windows().back(), "HintBoxWnd");
        // The toast has to go by itself within three seconds and leave the earlier windows.
        EXPECT_EQ(game.Wait(3).Windows(), windows);
    }
    EXPECT_EQ(game.State()["song"].AsInt(), song);
    // Not even the folder for notes may be created by a failed import.
    EXPECT_FALSE(exists(game.DataFolder() / "DIYNotes"));
}
