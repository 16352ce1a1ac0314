/*
 * Breaks songs on purpose, through missing audio, missing notes or garbled note text, and checks
 * where the game ends up. The fixture runs the game in process, so its tests can edit the song
 * table through Song() and then start a load with InitCurrentSongData. The BadNotes tests instead
 * hand a whole note text to a new Game and watch which windows appear.
 */
#include "Data/SongDataManager.h"
#include "Engine/Core/Package.h"
#include "Run/RunTest.h"

namespace {

// Hands out the table's own entry, so an edit made here is what the next load reads. The sort id
// must exist.
SongData& Song(int sortId) {
    return *SongDataManager::Instance().GetSongBySortId(sortId);
}

class SongLoading : public testing::Test {
protected:
    SongLoading() { m_game.ReachPrepareScreen(); }

    /// The sort id of the song that ends up on the prepare screen.
    int Load(SongData& song) {
        GameManager::Instance().InitCurrentSongData(&song);
        m_game.Until("PrepareWnd", 20);
        EXPECT_FALSE(m_game.IsVisible("DownloadWnd"));
        return GameManager::Instance().CurrentSongData()->SortId;
    }

    Game m_game{Game::Setup{.InProcess = true}};
};

TEST_F(SongLoading, AFailedLoadGoesBackToThePreviousSongAndThenToTheFirst) {
    ASSERT_EQ(Load(Song(2)), 2);
    Song(3).File = "no-such-audio";
    EXPECT_EQ(Load(Song(3)), 2);

    // Song 2 was the fallback of the load above. With its notes gone too, the fall goes from 3
    // past 2 to 1.
    Song(2).Note = "no-such-notes";
    EXPECT_EQ(Load(Song(3)), 1);
}

TEST_F(SongLoading, AnImportedSongWithoutItsNoteFileFailsAtOnce) {
    SongData imported = Song(2);
    imported.SongId = -7;
    imported.Note = "gone";
    imported.SetIsDIY(true);

    GameManager::Instance().InitCurrentSongData(&imported);
    // The limit is 2 instead of the 20 in Load(), so a slow failure does not pass.
    m_game.Until("PrepareWnd", 2);

    EXPECT_EQ(GameManager::Instance().CurrentSongData(), &Song(1));
}

TEST_F(SongLoading, AnAbandonedLoadLeavesNoTrace) {
    Song(2).File = "no-such-audio";
    GameManager::Instance().InitCurrentSongData(&Song(2));

    EXPECT_EQ(Load(Song(3)), 3);

    // Leaves the load of song 2 time to fail. If it were still alive, its fallback would replace
    // song 3 here.
    m_game.Wait(20);
    EXPECT_EQ(GameManager::Instance().CurrentSongData(), &Song(3));
    EXPECT_EQ(GameManager::Instance().SongNoteAsset, Engine::Package::Read("Notes/" + Song(3).Note));
}

TEST(BadNotes, WhenNoSongHasUsableNotesTheGameSaysSoAndStopsTrying) {
    for (const char* notes : {"\n", "title\nStartTime\tLine\n", "\x01\xff garbage\n\t\t\n,,,\n"}) {
        Game game(Game::Setup{.Notes = notes});

        game.Until("HintBoxWnd/Content").Wait(20);

        EXPECT_FALSE(game.IsVisible("PrepareWnd"));
        EXPECT_FALSE(game.IsVisible("HintBoxWnd/Content")) << "still retrying";
    }
}

TEST(BadNotes, BadItemsAreSkippedAndTheRunReachesItsResults) {
    TestTrack track(9000);
    // The long number exceeds even 64 bits, and the second row has eight cells for five lanes.
    track.Set(2000, "Line", "7777,x,,-1,99999999999999999999").Set(2200, "Line", "0,0,0,0,0,0,1101,1601");
    track.Put(2500, EItemType(kSwingEndCode)).Put(3000, EItemType::LargeSwing).Put(4000, EItemType::Fan);
    track.Set(4500, "door", "1901,1902_a_b_c,1903_1_1_1").Set(5000, "decorate", "1,2,3");
    track.Set(5500, "Stair", "1505,x,1502").Put(6000, EItemType::Wing).Set(6000, "WingId", "0,0,../Hair");
    // Two billion still fits a 32-bit int, but the row sorts behind the end row at 9000, some 23
    // days out. The run must reach its results all the same.
    track.Hair(7000, 7000).Set(2'000'000'000, "Line", "1101");
    Game game(Game::Setup{.Notes = track.Text()});

    game.ReachPrepareScreen().StartRun().Until("SettlementWnd");
}

}  // namespace
