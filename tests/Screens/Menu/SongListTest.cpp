/*
 * Plays the song list through a driven game: taps, typing, wheel turns and drags go in by control
 * path, and texts, visibility, stored values, the current song and the music position are read
 * back. Small helpers bring the game to the list and back to the prepare screen and wait out the
 * fades between them. Tests that reach into singletons such as SongListWnd or SongDataManager
 * start the game with InProcess set; the others use the driver alone. Diamond sums, relaunches and
 * reused cards show that a tap acts on the song it was made for.
 */
#include "Data/DataManager.h"
#include "Data/SongDataManager.h"
#include "Driver/Game.h"
#include "Engine/Core/Files.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Framework/Resources/SoundAssetManager.h"
#include "Run/GameManager.h"
#include "Screens/Menu/SongListWnd.h"
#include "Screens/Menu/Songs/NormalSongCard.h"
#include "Screens/Menu/Songs/SongListAdapter.h"
#include "Support/Analytics.h"
#include "Support/TestServer.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using testing::ElementsAre;

// 101 to 103 are free, 104 costs 300 diamonds, 105 an ad, and 109 costs 600 by a tap anywhere on its card.

constexpr const char* kBar = "UIRoot/UIResourceBar";

// Expects the prepare screen to be up or on its way; ReachList is the one to call after a launch.
Game& OpenList(Game& game) {
    return game.TapWhenReady("PrepareWnd/SonglistBtn").Wait(0.1f);
}

Game& ReachList(Game& game) {
    return OpenList(game.ReachPrepareScreen());
}

// Positive notches go down the list and negative ones up, the reverse of the driver's wheel sign.
// The pointer is first put in the middle of the screen so that the wheel turns over the list, and
// the wait lets the scrolling settle.
Game& Scroll(Game& game, int notchesDown) {
    game.Do("move 0.5 0.5");
    game.Do(fmt::format("wheel {}", -notchesDown));
    return game.Wait(0.6f);
}

/// The name on the prepare screen, once the list has faded.
std::string PreparedSong(Game& game) {
    game.Until("PrepareWnd").Wait(1.2f);
    EXPECT_THAT(game.Windows(), ElementsAre("PrepareWnd"));
    return game.Text("PrepareWnd/SongNameTxt");
}

int CurrentSong(Game& game) {
    return game.State()["song"].AsInt();
}

// Seconds into the music, or nothing when the driver reports null, as it does while a preview is
// paused.
std::optional<double> Music(Game& game) {
    const Game::Json position = game.State()["music"];
    return position.IsNull() ? std::nullopt : std::optional(position.AsDouble());
}

TEST(SongList, UnlocksFavouritesAndTheLanguageAreThereAfterARelaunch) {
    Game game({{"DiamondCount", 350}});
    // The unlock takes 300 of the 350 diamonds; the 50 left are checked after the relaunch. Buying
    // also makes the song the current one and closes the list.
    ReachList(game).Tap("SongListWnd/Song102/LikeState").Tap("SongListWnd/Song104/diamondBtn");
    EXPECT_EQ(PreparedSong(game), "Night Market");

    // Typed in capitals although the song is called "Glass Garden", so the search has to ignore
    // case.
    OpenList(game).Tap("SongListWnd/Search").Type("GLASS").Tap("SearchWnd/Song105/adBtn").WatchAd();
    EXPECT_EQ(PreparedSong(game), "Glass Garden");
    EXPECT_TRUE(game.IsVisible(kBar));

    game.Tap("PrepareWnd/Setting").Wait(0.5f).Tap("SettingWnd/Languages").Wait(0.5f).Tap("LanguageWnd/German");
    EXPECT_EQ(game.Text("SettingWnd/CurrentLanguage"), "Deutsch");

    ReachList(game.Relaunch());
    EXPECT_EQ(game.Stored<int>("DiamondCount"), 50);
    EXPECT_EQ(game.Text("SongListWnd/SongScrollView/NameTxt"), "Glass Garden");  // the first card in view
    // The list opens at the current song, 105, so the cards before it come into view only after
    // scrolling back up.
    Scroll(game, -20);
    EXPECT_TRUE(game.IsVisible("SongListWnd/Song102/LikeState/Enable"));
    EXPECT_TRUE(game.IsVisible("SongListWnd/Song104/playBtn"));
    EXPECT_TRUE(game.IsVisible("SongListWnd/Song105/playBtn"));
    EXPECT_EQ(game.Text("SongListWnd/Song101/DiffTxt"), "Leicht");
}

TEST(SongList, ACardShowsItsSongsStarsTagAndDifficulty) {
    // The combo flag moves the stars of 101 to StarPanelCombo, while 102 has none and keeps
    // StarPanel. Stars count from 0, so two stars light Star0 and Star1 and leave Star2 dark.
    Game game({.Stored = {{"101_StarNum", 3}, {"IsFullCombo_101", 1}, {"102_StarNum", 2}}, .InProcess = true});
    ReachList(game);
    const auto shown = [&game](const std::string& path) { return game.IsVisible("SongListWnd/" + path); };
    const auto tint = [](const std::string& card) {
        return SongListWnd::Instance()->Control<Engine::Text>(card + "/DiffTxt")->GetColor();
    };
    EXPECT_TRUE(shown("Song101/StarPanelCombo/Star2"));
    EXPECT_FALSE(shown("Song101/StarPanel"));
    EXPECT_TRUE(shown("Song102/StarPanel/Star1"));
    EXPECT_FALSE(shown("Song102/StarPanel/Star2") || shown("Song102/StarPanelCombo"));
    EXPECT_FALSE(shown("Song103/StarPanel/Star0"));

    EXPECT_TRUE(shown("Song102/hotImg") && shown("Song105/newImg"));
    EXPECT_FALSE(shown("Song101/hotImg") || shown("Song101/newImg") || shown("Song102/newImg"));
    EXPECT_EQ(tint("Song101"), DataManager::EasyColor);

    game.Tap("SongListWnd/Hot");  // where the songs of a hard level are
    // A card can be found only once its row has been scrolled near, so the loop goes a notch at a
    // time and gives up after 20 turns.
    for (int turn = 0; turn < 20 && !shown("Song110/DiffTxt"); ++turn)
        Scroll(game, 1);
    EXPECT_EQ(game.Text("SongListWnd/Song110/DiffTxt"), "Inferno");
    EXPECT_EQ(tint("Song110"), DataManager::HellColor);
    EXPECT_TRUE(shown("Song110/HellIcon"));
    EXPECT_FALSE(shown("Song109/HellIcon"));
}

TEST(SongList, OnlyTheTrackedClicksTellACardsButtonsApart) {
    Game game({{"DiamondCount", 350}});
    // Three clicks are made in this order: the ad button of 105, the diamond button of 104 and,
    // once 104 is owned, its play button. The closed ad unlocks nothing but its click is still
    // recorded.
    ReachList(game).Tap("SongListWnd/Song105/adBtn").CloseAd().Tap("SongListWnd/Song104/diamondBtn");
    PreparedSong(game);
    OpenList(game).Tap("SongListWnd/Song104/playBtn");
    PreparedSong(game);

    const auto clicks = [&game](const std::string& sdk) {
        std::vector<std::string> buttons;
        for (const std::string& click : Analytics(game.DataFolder(), sdk).Values("button_click")) {
            // Buttons of other windows are recorded under the same event, so clicks are kept by
            // window name.
            if (click.find("SongListWnd") != click.npos)
                buttons.push_back(Game::Json::Parse(click).value()["button_id"].AsString());
        }
        return buttons;
    };
    EXPECT_THAT(clicks("cloud"), ElementsAre("000", "000", "000"));
    // In the order of the taps, 001 is the ad button, 002 the diamond button and 000 the play
    // button. The other record gives 000 for all three.
    EXPECT_THAT(clicks("tracking"), ElementsAre("001", "002", "000"));
}

TEST(SongList, HammeringAPriceChargesOnce) {
    for (const std::string window : {"SongListWnd", "SearchWnd"}) {
        Game game({{"DiamondCount", 5000}});
        ReachList(game);
        if (window == "SearchWnd")
            game.Tap("SongListWnd/Search").Type("market");

        game.Tap(window + "/Song104/diamondBtn");
        // The first tap has already bought the song. Twenty more follow within about 0.8 seconds,
        // and the driver has to refuse each of them; a single one that got through would take the
        // balance from 4700 to 4400.
        for (int tap = 0; tap < 20; ++tap) {
            EXPECT_FALSE(game.Try("tap " + window + "/Song104/diamondBtn")) << window;
            game.Wait(0.04f);
        }

        EXPECT_EQ(game.Stored<int>("DiamondCount"), 4700) << window;
    }
}

TEST(SongList, ASongThatIsUnlockedBehindItsCardIsNotPaidFor) {
    Game game({.Stored = {{"DiamondCount", 500}}, .InProcess = true});
    ReachList(game);
    // Changes the data without telling the card, which still offers its diamond button. The tap
    // must therefore look at the song and not at what the card shows: the song is chosen and the
    // 500 diamonds stay.
    SongDataManager::Instance().GetItem(104)->SetIsUnLock(true);

    game.Tap("SongListWnd/Song104/diamondBtn");

    EXPECT_EQ(PreparedSong(game), "Night Market");
    EXPECT_EQ(game.Stored<int>("DiamondCount"), 500);
}

TEST(SongList, AnUnlockGoesToTheSongThatWasTappedThoughItsCardIsReused) {
    Game game({.Stored = {{"DiamondCount", 299}}, .InProcess = true});
    // Switching to the hot tab binds the cards to other songs while a purchase is still waiting
    // for its ad.
    const auto reuseCards = [] { SongListWnd::Instance()->TabHotFunc(); };

    ReachList(game).Tap("SongListWnd/Song105/adBtn").CloseAd();
    EXPECT_FALSE(game.Stored<bool>("105_IsUnLock"));

    // One diamond short of 300, so the tap leads to the offer of diamonds. The watched ad adds
    // 1000 and the purchase then completes without another tap: 299 + 1000 - 300 = 999.
    game.Tap("SongListWnd/Song104/diamondBtn");
    reuseCards();
    game.Wait(0.5f).Tap("GetDiamondWnd/AdBtn").WatchAd();
    EXPECT_EQ(PreparedSong(game), "Night Market");
    EXPECT_EQ(game.Stored<int>("DiamondCount"), 999);

    OpenList(game).Tap("SongListWnd/Song107/adBtn");
    reuseCards();
    game.WatchAd();
    EXPECT_EQ(PreparedSong(game), "Coral Highway");

    std::vector<int> locked;
    for (const SongData* song : SongDataManager::Instance().GetLockSongs())
        locked.push_back(song->SongId);
    // 104 and 107 were unlocked after their cards had changed hands. 105 is still locked because
    // its ad was closed early.
    EXPECT_THAT(locked, ElementsAre(105, 106, 108, 109, 110, 112));
}

TEST(SongList, AskedForAgainAsItFadesItOpensAfresh) {
    Game game;
    ReachList(game).Tap("SongListWnd/Song102/playBtn");

    // Asks for the list while it is still fading from the tap on 102. The wait outlasts that fade,
    // so the close button can be tapped only if the end of the old fade did not take the reopened
    // list with it.
    OpenList(game).Wait(1.5f).Tap("SongListWnd/CloseButton");

    EXPECT_EQ(CurrentSong(game), 102);
}

TEST(SongList, OnlyACardSoldWholeBuysByATapOnItsName) {
    Game game({{"DiamondCount", 1000}});
    // None of these may buy: the name on 108, the preview button on 109, the name on 102 and a
    // short drag over the cards. The balance must still be 1000 before the name on 109 is tapped,
    // which costs 600 and leaves 400.
    Scroll(ReachList(game), 30).Tap("SongListWnd/Song108/NameTxt").Tap("SongListWnd/Song109/PlayMusicBtn");
    Scroll(game, -30).Tap("SongListWnd/Song102/NameTxt");
    Scroll(game, 30).Drag({0.5f, 0.4f}, {0.5f, 0.35f}).Wait(1);
    EXPECT_EQ(game.Stored<int>("DiamondCount"), 1000);

    game.Tap("SongListWnd/Song109/NameTxt");

    EXPECT_EQ(PreparedSong(game), "Biscuit Bandits");
    EXPECT_EQ(game.Stored<int>("DiamondCount"), 400);
}

TEST(SongList, APreviewPausesResumesAndIsUndoneByClosing) {
    Game game;
    // The second preview replaces the first, so the pause sign has to move from 102 to 104.
    ReachList(game).Tap("SongListWnd/Song102/PlayMusicBtn").Tap("SongListWnd/Song104/PlayMusicBtn").Wait(3);
    EXPECT_EQ(game.Text("SongListWnd/CD/SongName"), "Night Market");
    EXPECT_TRUE(game.IsVisible("SongListWnd/Song104/Pause"));
    EXPECT_FALSE(game.IsVisible("SongListWnd/Song102/Pause"));

    EXPECT_EQ(Music(game.Tap("SongListWnd/Song104/PlayMusicBtn").Wait(2)), std::nullopt);
    // Three seconds were heard before the pause and one after it, which makes 4. Starting over
    // would give about 1, and counting the paused time about 6.
    EXPECT_NEAR(Music(game.Tap("SongListWnd/Song104/PlayMusicBtn").Wait(1)).value_or(0), 4, 0.3);

    // A preview makes its song the current one for the time being; closing puts back 101, the song
    // the list was opened with.
    game.Tap("SongListWnd/CloseButton").Wait(0.3f);
    EXPECT_EQ(CurrentSong(game), 101);
    EXPECT_EQ(Music(game), std::nullopt);
    EXPECT_TRUE(game.IsVisible(kBar));
}

TEST(SongList, ClosingAfterAPreviewKeepsItWhenTheListOpenedOnAnImportedSong) {
    Game game({.InProcess = true});
    SongData imported{.SongId = -7, .Name = "Mine"};
    imported.SetIsDIY(true);
    game.ReachPrepareScreen();
    GameManager::Instance().SetCurrentSongData(&imported);

    // Here the list opens on a song that is not in its table, so closing has nothing of its own to
    // go back to and the previewed 104 stays current.
    OpenList(game).Tap("SongListWnd/Song104/PlayMusicBtn").Tap("SongListWnd/CloseButton");

    EXPECT_EQ(CurrentSong(game), 104);
    // `imported` is a local declared after the game and is destroyed before it, so a song from the
    // table is set before the test ends.
    GameManager::Instance().SetCurrentSongData(SongDataManager::Instance().GetItem(101));
}

/// A game whose song 104 has its audio or its notes on a server that answers only when told to.
class LatePreview : public testing::Test {
protected:
    // Starts a preview of 104 and returns once its download is waiting on the server. The member
    // pointer picks which file, audio or notes, gets a name that has to be fetched from `path`.
    // The silent reply keeps the request open until Answer, and the loop allows about 12 seconds
    // for it to arrive.
    void Preview(std::string SongData::*file, const std::string& path) {
        m_server.Answer(path, TestServer::Reply::Silence());
        ReachList(game);
        SongDataManager::Instance().GetItem(104)->*file = "late";
        game.Tap("SongListWnd/Song104/PlayMusicBtn");
        for (int frame = 0; frame < 600 && m_server.Requests(path).empty(); ++frame)
            game.Wait(0.02f);
        ASSERT_THAT(m_server.Requests(path), testing::SizeIs(1));
    }

    // Releases the waiting request with the bytes of a real packaged file, then gives the game
    // half a second to take them in.
    void Answer(const std::string& packaged) {
        const auto file = Engine::Files::ProgramFolder() / "package" / packaged;
        m_server.Continue(TestServer::Reply::Ok(Engine::Files::Read(file).value()).Bytes);
        game.Wait(0.5f);
    }

    // Declared before the game because the game's configuration needs its address; it also
    // outlives the game, as members are destroyed in reverse order.
    TestServer m_server;
    Game game{{.Config = {"ContentServerBase=" + m_server.Url()}, .InProcess = true}};
};

TEST_F(LatePreview, AudioThatArrivesAsTheListFadesChangesNothing) {
    Preview(&SongData::File, "/Public/resources/sounds/late");

    game.Tap("SongListWnd/Song102/playBtn");
    Answer("Sounds/Songs/night-market.ogg");

    // Shows that the audio did arrive, so the unchanged song and the silence below are not owed to
    // a failed download.
    EXPECT_TRUE(SoundAssetManager::Instance().Load("late"));
    EXPECT_EQ(CurrentSong(game), 102);
    EXPECT_EQ(Music(game), std::nullopt);
}

TEST_F(LatePreview, NotesThatArriveAsTheListFadesChangeNothing) {
    Preview(&SongData::Note, "/Public/resources/notes/late.txt");

    game.Tap("SongListWnd/Song102/playBtn");
    // Taken after 102 was chosen and before the late notes arrive, so it holds what the run should
    // go on using.
    const std::string notes = GameManager::Instance().SongNoteAsset;
    Answer("Notes/night-market.txt");

    // Compared inside EXPECT_TRUE, so a failure does not print two whole note files.
    EXPECT_TRUE(GameManager::Instance().SongNoteAsset == notes);
    EXPECT_EQ(Music(game), std::nullopt);
}

TEST(SongList, APreviewThatCannotBeHadSaysSoAndChangesNothing) {
    Game game({.InProcess = true});
    ReachList(game);
    SongDataManager::Instance().GetItem(104)->File = "nowhere";

    game.Tap("SongListWnd/Song104/PlayMusicBtn").Until("HintBoxWnd");

    EXPECT_EQ(CurrentSong(game), 101);
}

TEST(SongList, TheBackgroundFlashesToAPreviewAndComesBackFromTheSettings) {
    Game game({.InProcess = true});
    ReachList(game);
    const Ref<Engine::Image> light = SongListWnd::Instance()->Control<Engine::Image>("TabImageBg");
    // Looks at the light 40 times over 10 seconds and counts the different green values. A steady
    // light gives 1 and a flashing one several.
    const auto coloursSeen = [&] {
        std::set<float> greens;
        for (int look = 0; look < 40; ++look, game.Wait(0.25f))
            greens.insert(light->GetColor().g);
        return greens.size();
    };
    EXPECT_EQ(coloursSeen(), 1u);

    // The settings, opened over the list, switch the light off. The list is then hidden and opened
    // again, and the flashing has to start anew on the same image, which the check for a live
    // reference makes sure of.
    game.Tap("SongListWnd/Song102/PlayMusicBtn").Open("SettingWnd").Wait(0.5f);
    EXPECT_FALSE(light->IsEnabled());
    SongListWnd::Instance()->Hide();
    game.Tap("SettingWnd/CloseButton").Open("SongListWnd");

    ASSERT_TRUE(light && light->IsLive());
    EXPECT_GT(coloursSeen(), 2u);
}

TEST(SongList, ItsFairyLightsTakeTurnsEverySecond) {
    Game game({.InProcess = true});
    ReachList(game);
    const Ref<Engine::Image> even = SongListWnd::Instance()->Control<Engine::Image>("Festival/Even");
    const Ref<Engine::Image> odd = SongListWnd::Instance()->Control<Engine::Image>("Festival/Odd");

    std::vector<bool> lit;
    for (int second = 0; second < 4; ++second, game.Wait(1)) {
        EXPECT_NE(even->IsEnabled(), odd->IsEnabled()) << second;
        lit.push_back(even->IsEnabled());
    }

    // Either string of lights may be lit at the first look, so both orders pass as long as they
    // change every second.
    EXPECT_THAT(lit, testing::AnyOf(ElementsAre(true, false, true, false), ElementsAre(false, true, false, true)));
}

TEST(SongList, TheHotTabClearsTheRedPointsAndSomeCountriesHaveNoTabs) {
    Game game;
    EXPECT_TRUE(ReachList(game).IsVisible("SongListWnd/Hot/RedPoint"));

    game.Tap("SongListWnd/Hot");

    EXPECT_EQ(game.Text("SongListWnd/SongScrollView/NameTxt"), "Tidal Steps");
    EXPECT_FALSE(game.IsVisible("SongListWnd/Hot/RedPoint"));
    // The mark on the prepare screen's button goes together with the one on the tab.
    EXPECT_FALSE(game.Tap("SongListWnd/CloseButton").IsVisible("PrepareWnd/SonglistBtn/RedPoint"));

    // With this locale the list still shows its songs, but without the two tabs.
    Game british({.Locale = "en_GB.UTF-8"});
    EXPECT_TRUE(ReachList(british).IsVisible("SongListWnd/Song101"));
    EXPECT_FALSE(british.IsVisible("SongListWnd/Hot") || british.IsVisible("SongListWnd/Main"));
}

TEST(SongList, TheChristmasOfferUnlocksItsSongsAndStaysOnTheHotTab) {
    Game game;
    game.ReachPrepareScreen().Open("ChristmasWnd").Wait(0.5f).Tap("ChristmasWnd/ClickBtn").CloseAd();
    // 112 stands for the songs of the offer: the closed ad must leave it locked, and the watched
    // one unlocks it and opens the list on the hot tab.
    EXPECT_FALSE(game.Stored<bool>("112_IsUnLock"));

    game.Tap("ChristmasWnd/ClickBtn").WatchAd();

    EXPECT_TRUE(game.Stored<bool>("112_IsUnLock"));
    EXPECT_THAT(game.Windows(), ElementsAre("PrepareWnd", "SongListWnd"));
    EXPECT_TRUE(game.IsVisible("SongListWnd/HotSelect"));
}

TEST(SongList, AThousandSongsScrollByWheelAndDragWithOnlyTheCardsInView) {
    // Songs and rows are declared before the game and so outlive it, as the list is handed plain
    // pointers. The vector has its full size from the start, which keeps those pointers valid.
    std::vector<SongData> songs(1000);
    std::vector<SongData*> rows;
    for (int id = 1000; SongData & song : songs) {
        // Initialisers run from left to right, so the later fields see the raised id. The first
        // song gets SongId 1000, then UnlockType 1001 % 6 = 5 and Hard 1001 % 7 = 0.
        song = {.SongId = id++, .Name = "Song", .Cover = "comet-tail", .UnlockType = id % 6, .Hard = id % 7};
        rows.push_back(&song);
    }
    Game game({.InProcess = true});
    ReachList(game);
    const Ref<SongListAdapter> list = SongListWnd::Instance()->Control<SongListAdapter>("SongScrollView");

    list->SetSongs(rows);
    // CellOf takes a row and not a song id: row 999 is song 1999. It gives nothing while no card
    // stands for that row.
    for (int turn = 0; turn < 200 && !list->CellOf(999); ++turn)
        Scroll(game, 25);

    EXPECT_TRUE(game.IsVisible("SongListWnd/Song1999"));
    // Eight cards at most serve a thousand rows, so they have to be reused as rows pass out of
    // view.
    EXPECT_LE(list->Self().GetAllBelow<NormalSongCard>(Engine::Search::All).size(), 8u);

    // and back up by flicks of the finger
    for (int flick = 0; flick < 100 && !list->CellOf(0); ++flick)
        game.Drag({0.5f, 0.3f}, {0.5f, 0.8f}, 4).Wait(0.2f);
    EXPECT_TRUE(game.Wait(1).IsVisible("SongListWnd/Song1000"));
    EXPECT_THAT(game.Windows(), ElementsAre("PrepareWnd", "SongListWnd"));  // no flick bought a card it began on
    EXPECT_LE(list->Self().GetAllBelow<NormalSongCard>(Engine::Search::All).size(), 8u);
    game.Tap("SongListWnd/CloseButton");
}

}  // namespace
