/*
 * Plays the story chapters through the driven game and checks how a tap moves the text on, where a
 * chapter leads and what is stored about it. The first test follows one chapter to its last line
 * and on to the prepare screen. The second breaks three chapters off midway, by a kill and by a
 * relaunch, and expects each to start over until it is skipped.
 */
#include "Driver/Game.h"

namespace {

constexpr const char* kLine = "StoryWnd/StoryText";
constexpr const char* kPicture = "StoryWnd/AnyClickRaycast";

TEST(Story, ATapCompletesTheLineAndTheNextStartsAnother) {
    Game game;
    game.Until("StoryWnd").Wait(0.5f);
    const std::string begun = game.Text(kLine);
    // Half a second at 28 characters a second gives 14; the two either way leave room for frame
    // timing.
    EXPECT_NEAR(begun.size(), 14, 2) << "28 characters a second";
    EXPECT_FALSE(game.IsVisible("UIRoot/UnlockedSongsCount"));

    const std::string first = game.Tap(kLine).Text(kLine);
    EXPECT_TRUE(first.starts_with(begun) && first.ends_with("clouds."));
    EXPECT_EQ(game.Wait(3).Text(kLine), first);

    EXPECT_TRUE(game.Tap("StoryWnd/RoleImg").Wait(4).Text(kLine).ends_with("made of song!"));
    // No wait follows the last tap, so the closing line has to be complete at once. The chapter
    // still counts as untold here; one more tap ends it.
    EXPECT_TRUE(game.Tap(kPicture).Tap(kPicture).Tap(kPicture).Tap(kPicture).Text(kLine).ends_with("Run with me!"));
    EXPECT_EQ(game.Stored<int>("ChapterIndex1"), 0);

    game.Tap(kPicture).Until("PrepareWnd/StartBtn");
    EXPECT_FALSE(game.IsVisible("StoryWnd"));
    EXPECT_TRUE(game.IsVisible("UIRoot/UnlockedSongsCount"));
    EXPECT_EQ(game.Stored<int>("CanUseHome"), 0);
    EXPECT_FALSE(game.Relaunch().Until("PrepareWnd").IsVisible("StoryWnd"));
}

TEST(Story, AChapterThatWasQuitIsToldAgain) {
    const struct {
        int Level, Chapter;
        const char *Opening, *LeadsTo;
    } kChapters[] = {{1, 1, "Hi,", "PrepareWnd"}, {3, 2, "Look!", "PrepareWnd"}, {6, 3, "We made it", "HomeWnd"}};

    for (const auto& [level, chapter, opening, leadsTo] : kChapters) {
        SCOPED_TRACE(chapter);
        Game game({{"UnlockedSongsCount", level}});
        // Neither a kill nor an orderly relaunch in the middle of the story may mark the chapter
        // as told.
        game.Until("StoryWnd").Wait(0.1f).KillAndRelaunch().Until("StoryWnd").Relaunch().Until("StoryWnd");
        EXPECT_TRUE(game.Wait(1).Text(kLine).starts_with(opening));

        game.Tap("StoryWnd/SkipBtn").Wait(0.2f);
        EXPECT_EQ(game.Windows(), std::vector<std::string>{leadsTo});
        EXPECT_EQ(game.Stored<int>("CurrentStoryIndex"), chapter + 1);
        // The third chapter leads home at first, yet the next launch opens on the prepare screen
        // like the others.
        EXPECT_FALSE(game.Relaunch().Until("PrepareWnd").IsVisible("StoryWnd"));
    }
}

}  // namespace
