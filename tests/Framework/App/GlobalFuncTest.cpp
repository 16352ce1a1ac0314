/*
 * Checks the game's global helpers: song ids, the choice of the next song, opening of web pages
 * and the import of songs. The first group calls them inside the plain engine fixture. The import
 * tests start a whole game instead, because their results are windows, and wait for PrepareWnd
 * before they act.
 */
#include "Framework/App/GlobalFunc.h"
#include "Data/DataManager.h"
#include "Data/SongDataManager.h"
#include "Driver/Game.h"
#include "Engine/Host/Deployment.h"
#include "Engine/Host/Device.h"
#include "Engine/Host/Phone.h"
#include "Framework/Core/UILocalization.h"
#include "Support/EngineTest.h"

namespace {

using GlobalHelpers = EngineTest;

TEST_F(GlobalHelpers, AnImportedSongsIdIsAHashOfItsUtf16Name) {
    EXPECT_EQ(GlobalFunc::GetDIYSongId(""), -371857150);
    EXPECT_EQ(GlobalFunc::GetDIYSongId("abc"), -1099313834);
    // The note sign lies outside the basic plane and takes two UTF-16 units, so a hash over UTF-8
    // bytes or whole code points would differ.
    EXPECT_EQ(GlobalFunc::GetDIYSongId("长发 🎵 mix"), -2039043935);
}

TEST_F(GlobalHelpers, TheNextSongIsAnUnlockedLaterOneOrElseTheFirst) {
    const std::vector<SongData*> songs = SongDataManager::Instance().GetSongsBySortId();
    for (SongData* song : songs)
        song->SetIsUnLock(true);

    EXPECT_GT(GlobalFunc::GetNextSong(*songs.front())->CompareTo(*songs.front()), 0);
    SongData afterAll;
    // Sorts behind the real songs, so no later one is left and the search falls back to the first
    // item.
    afterAll.SortId = 1'000'000;
    EXPECT_EQ(GlobalFunc::GetNextSong(afterAll), SongDataManager::Instance().GetAllItem().front());
}

TEST_F(GlobalHelpers, OnlyPagesWithAnAddressOpen) {
    std::vector<std::string> opened;
    Engine::Device::PageOpener = [&](const std::string& url) { opened.push_back(url); };
    Engine::Deployment::Override("StoreBase", "https://store.example");

    GlobalFunc::Privacy();
    GlobalFunc::RateUs();

    // One entry for two calls: Privacy has no address here and opens nothing.
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/store/apps/details?id=org.longlocks.game"});
    EXPECT_TRUE(DataManager::RateUsIsAlready);
}

TEST(SongImporting, AFileThatIsNoAudioEndsInAToastWithNothingLeftWaiting) {
    Game game({.InProcess = true});
    const TempFolder music;
    // The waiting window is opened by hand, so the last check shows that the failed import closes
    // it.
    game.Until("PrepareWnd").Open("AdWatingWnd");

    GlobalFunc::StartDIY(music.Write("song.mp3", "not a song"));

    EXPECT_EQ(game.Wait(0.5f).Text("HintBoxWnd/Content"), UILocalization::Name("unable_to_find_mp3_file"));
    EXPECT_FALSE(game.IsVisible("AdWatingWnd"));
}

TEST(SongImporting, TheSearchOpensOnlyOnceTheStorageMayBeRead) {
    using Engine::Phone;
    Game game({.InProcess = true});
    game.Until("PrepareWnd");
    Phone::StoragePermission = Phone::Permission::NotAsked;
    Phone::RequestStoragePermission = [] { Phone::StoragePermission = Phone::Permission::Granted; };

    // The first call finds no permission and only asks for it. The second finds it granted and
    // opens the search.
    for (const bool opens : {false, true}) {
        GlobalFunc::GetPerMissionScanning();
        EXPECT_EQ(game.Wait(0.1f).IsVisible("DIYSearchWnd"), opens);
    }
}

}  // namespace
