/*
 * Covers the song search, the search for audio files and the card that leads to it. The word
 * matching is tested directly on SearchWords, and the popular list through SearchWnd. The other
 * tests tap and type in the windows, then read the visible rows back through Rows(). Tests that
 * reach into the game's own objects run it in process.
 */
#include "Data/SongDataManager.h"
#include "Driver/Game.h"
#include "Framework/Windows/UIRoot.h"
#include "Screens/Menu/SearchWnd.h"
#include "Screens/Menu/Songs/DIYSongLoadCard.h"
#include "Screens/Menu/Songs/SearchWords.h"
#include "Services/Ads/AdsManager.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

Game& ReachSearch(Game& game) {
    return game.ReachPrepareScreen().Tap("PrepareWnd/SonglistBtn").Tap("SongListWnd/Search").Wait(0.1f);
}

/// The names of the rows in view, from the top.
std::vector<std::string> Rows(Game& game, const std::string& window) {
    std::vector<std::string> rows;
    // The answer is declared in the loop header because the loop walks over references into it.
    // Chained onto a temporary, they could outlive the tree they point to.
    for (const Game::Json answer = game.Do("tree " + window + "/Content");
         const Game::Json& cell : answer["tree"]["children"].Items()) {
        // The rows sit two levels down: Content holds cells and each cell holds its rows, of which
        // the hidden ones are passed over.
        for (const Game::Json& row : cell["children"].Items()) {
            if (row["visible"].AsBool())
                rows.push_back(row["name"].AsString());
        }
    }
    return rows;
}

std::vector<int> PopularIds() {
    std::vector<int> ids;
    for (const SongData* song : SearchWnd::GetMostPopularList())
        ids.push_back(song->SongId);
    return ids;
}

TEST(Search, WordsAreLiteralAndAnEmptyOneMatchesAll) {
    // Spaces around the text are trimmed and one matching word is enough. The doubled space and
    // the trailing tab leave an empty word behind, which occurs in any text, so "Rain" matches
    // although neither typed word is in it.
    const struct {
        const char *Typed, *Text;
        bool Matches;
    } cases[] = {
        {"  Love ", "GLOVES", true}, {"  Love ", "You", false},   {"love you", "Young", true},
        {"love you", "Rain", false}, {"love  you", "Rain", true}, {"love\t", "Rain", true},
        {"(", "Rain (live)", true},  {".*", "Rain", false},       {"ПЕСНЯ", "Моя песня", true},
    };
    for (const auto& each : cases)
        EXPECT_EQ(SearchWords(each.Typed).AnyOccursIn(each.Text), each.Matches) << each.Typed << " in " << each.Text;
    EXPECT_TRUE(SearchWords("   ").IsEmpty());
    // The tab is not trimmed as spaces are, so this still counts as a search.
    EXPECT_FALSE(SearchWords("\t").IsEmpty());
}

TEST(Search, ShowsMatchesOfNameAndAuthorAbovePopularSongs) {
    Game game;
    EXPECT_THAT(Rows(ReachSearch(game), "SearchWnd"),
                ElementsAre("Popular", "Song106", "Song108", "Song107", "Song109", "Song110", "Song104"));

    // Matches stand above the "Popular" heading and are not removed below it, so Song109 appears
    // twice.
    EXPECT_THAT(Rows(game.Type("Night"), "SearchWnd"),
                ElementsAre("Song104", "Song109", "Popular", "Song106", "Song108", "Song107", "Song109", "Song110"));

    // Typing adds to what the field holds, so the old word has to be cleared first.
    game.Tap("SearchWnd/CleanTxtBtn").Type("picnic");
    EXPECT_EQ(Rows(game, "SearchWnd")[0], "Song103");

    game.Tap("SearchWnd/Song103/LikeState").Tap("SearchWnd/cancelRaycaster").Wait(0.1f);
    EXPECT_THAT(game.Windows(), ElementsAre("PrepareWnd", "SongListWnd"));
    // The like was given in the search window and must show in the song list behind it.
    EXPECT_TRUE(game.IsVisible("SongListWnd/Song103/LikeState/Enable"));
    EXPECT_FALSE(game.IsVisible("UIRoot/UIResourceBar"));
}

TEST(Search, AnyTextIsHarmless) {
    // With the developer keys on, a letter that slips past the text field would set off a
    // shortcut.
    Game game({.DeveloperKeys = true});
    ReachSearch(game);

    // Pattern and format characters, unclosed markup, code points that fonts may lack, a direction
    // override, invalid UTF-8 and a very wide line.
    for (const std::string& text : std::vector<std::string>{"([{\\%s{0}", "<size=9999><color=#", "\U0001F984\U0010FFFD",
                                                            "\u202Eكتب最佳", "\xff\xc3", std::string(500, 'W')}) {
        // The screenshot makes sure that the text is also drawn, not just searched for.
        game.Tap("SearchWnd/CleanTxtBtn").Type(text).Do("shot " + (game.DataFolder() / "search.png").string());
        EXPECT_EQ(Rows(game, "SearchWnd")[0], "NoMatch") << text;
    }
    for (const char* key : {"E", "F", "C", "S", "R"})
        game.Key(key);

    EXPECT_EQ(game.Wait(1).Windows().back(), "SearchWnd");
    EXPECT_EQ(game.Stored<int>("DiamondCount"), 0);
}

TEST(Search, PopularSongsAreLockedOnesFirstAndNeverHiddenOnes) {
    Game game({.InProcess = true});
    game.ReachPrepareScreen();
    SongDataManager& songs = SongDataManager::Instance();
    for (const int id : {104, 106, 107, 108, 110, 112})
        songs.GetItem(id)->SetIsUnLock(true);
    // Of the songs that fit into the six places, 109, 105 and 102 are still locked and lead the
    // list.
    EXPECT_THAT(PopularIds(), ElementsAre(109, 105, 102, 106, 103, 108));

    songs.GetItem(105)->UnlockType = SongData::kHiddenLock;

    // With 105 hidden the others move up, and 107 takes the free sixth place.
    EXPECT_THAT(PopularIds(), ElementsAre(109, 102, 106, 103, 108, 107));
    EXPECT_EQ(Rows(game.Open("SearchWnd").Type("glass"), "SearchWnd")[0], "NoMatch");
}

TEST(Search, FilesAreFoundByNameAndAnUnreadableOneLeavesTheSearchUsable) {
    const TempFolder home;
    // The files have audio names but no audio in them, so they are listed and fail when one is
    // imported.
    for (const char* name : {"Song A.mp3", "B-Side.wav", "Intro \U0001F984.mp3"})
        home.Write(std::string("Music/") + name, "no audio");
    // Must happen before the game starts, which then finds its music under the temporary home.
    // XDG_CONFIG_HOME would take precedence over the configuration folder below HOME, so it is
    // removed.
    setenv("HOME", home.Path().c_str(), true);
    unsetenv("XDG_CONFIG_HOME");
    Game game;
    game.ReachPrepareScreen().Tap("PrepareWnd/SonglistBtn").Open("DIYSearchWnd").Wait(0.1f);
    game.Do("shot " + (game.DataFolder() / "files.png").string());
    EXPECT_EQ(Rows(game, "DIYSearchWnd").size(), 3u);
    EXPECT_THAT(Rows(game.Type("x"), "DIYSearchWnd"), ElementsAre("NoMatch"));

    // Removes the "x" first; otherwise the field would hold "xa".
    game.Key("Backspace").Type("a").Tap("DIYSearchWnd/DIYSongCard").Wait(0.5f);
    EXPECT_EQ(game.Text("DIYSongCofirmWnd/musicNameTxt"), "Song A");
    // The import must end in a hint and leave the search open, as its cancel area is tapped next.
    game.Tap("DIYSongCofirmWnd/continueBtn").Until("HintBoxWnd").Wait(0.1f).Tap("DIYSearchWnd/cancelRaycaster");

    EXPECT_TRUE(game.IsVisible("SongListWnd"));
    EXPECT_FALSE(game.IsVisible("UIRoot/UIResourceBar"));
}

TEST(Search, TheLoadCardOpensTheFileSearchAfterAnAdAndHintsOnce) {
    Game game({.InProcess = true});
    game.ReachPrepareScreen();
    UIItem::Create<DIYSongLoadCard>(UIRoot::Instance().SafeLayer(ECanvasLayer::Main));

    for (const bool isFirstTime : {true, false}) {
        game.Wait(5).Tap("UIRoot/DIYSongLoadCard/adBtn");
        AdsManager::instance->TryShowRewardAds(AdsType::songlist, "SongListWnd");
        game.WatchAd().Until("DIYSearchWnd");

        // The hint belongs to the first opening. The second round runs in the same game and must
        // not show it again.
        EXPECT_EQ(game.IsVisible("HintBoxWnd/message"), isFirstTime);
        game.Tap("DIYSearchWnd/cancelRaycaster");
    }
}

}  // namespace
