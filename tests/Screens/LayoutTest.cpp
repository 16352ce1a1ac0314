/*
 * Walks through the game's screens in twelve languages and measures their labels and buttons at
 * three window shapes. Inspect() waits for a screen, resizes the window and passes what it finds
 * to CheckLabel() and CheckButton(). These record blemishes in a set that TearDown() reports, so
 * one run lists the faults of all the screens it reached instead of stopping at the first. The
 * steps of the long test depend on their order, because each starts from the window the previous
 * one left.
 */
#include "Data/RewardDataManager.h"
#include "Engine/Host/Screen.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/ScrollRect.h"
#include "Engine/Ui/Text.h"
#include "Framework/Windows/IWindow.h"
#include "Framework/Windows/WindowClasses.h"
#include "Screens/Run/RunScreensTest.h"
#include "playtest/UiPath.h"

namespace {

using Engine::Rect;

constexpr float kDesignWidth = 1080;
constexpr float kDesignHeight = 1920;
constexpr float kSmallestReadable = 22;  // design units: 11 pixels in the default window
constexpr float kBannerHeight = 100;
// The last shape stays in force after Inspect(), so the taps that lead to the next screen happen
// at 540 by 960.
constexpr glm::ivec2 kShapes[] = {{450, 1050}, {720, 960}, {540, 960}};

/// Checks the labels and buttons of each screen, in one language, at 9:21, 3:4 and 9:16.
class Layout : public RunScreensTest, public testing::WithParamInterface<const char*> {
protected:
    Game& Launch() {
        const Game::Setup setup{.Stored = {{"CanUseHome", 1}, {"DiamondCount", 98760}},
                                .Locale = std::string(GetParam()) + ".UTF-8",
                                .Fps = 20};
        return Prepare(TestTrack(60000), AtLevel(6, setup));
    }

    // A failed ASSERT leaves this function but not the test, so the screens after a missing one
    // are still inspected.
    void Inspect(Game& game, const std::string& path) {
        SCOPED_TRACE(path);
        game.Until(path).Wait(0.6f);
        const Ref<Object> screen = Playtest::FindVisible(path);
        ASSERT_TRUE(screen);
        for (const glm::ivec2 shape : kShapes) {
            Engine::Screen::SetWindowSize(shape.x, shape.y);
            // At 20 frames a second this is two frames in which the layout can follow the new
            // window size.
            game.Wait(0.1f);
            for (const Ref<Engine::Text>& label : screen->GetAllBelow<Engine::Text>())
                CheckLabel(*label);
            for (const Ref<Engine::Button>& button : screen->GetAllBelow<Engine::Button>())
                CheckButton(button->Self());
        }
    }

    void TearDown() override { EXPECT_TRUE(m_blemishes.empty()) << fmt::to_string(fmt::join(m_blemishes, "\n")); }

private:
    static float PixelsPerUnit() {
        // The tighter side decides: 450 by 1050 gives min(0.417, 0.547) = 0.417, and 720 by 960
        // gives min(0.667, 0.5) = 0.5.
        return std::min(Engine::Screen::Width() / kDesignWidth, Engine::Screen::Height() / kDesignHeight);
    }

    // Filters out what the player cannot see. The width test also drops collapsed frames, for
    // which CheckLabel() could not work out a scale.
    static bool IsShown(const Object& object) {
        return object.IsActiveInScene() && Engine::CanvasGroup::EffectOn(object).Alpha > 0 &&
               object.Require<Engine::RectTransform>().ScreenRect().Width() > 0;
    }

    void CheckLabel(const Engine::Text& label) {
        const Engine::TextLayout& text = label.Layout();
        if (!IsShown(label.Self()) || text.Glyphs.empty())
            return;
        const auto& frame = label.Self().Require<Engine::RectTransform>();
        // Divides the label's pixels per own unit by those of the screen, which leaves its scale
        // in design units. A frame 200 wide that covers 50 pixels at 0.5 pixels per unit has scale
        // 0.5, so text of size 40 counts as 20 and is too small.
        const float scale = frame.ScreenRect().Width() / frame.Width() / PixelsPerUnit();
        // One unit of slack absorbs rounding. The height gets a quarter of the text size on top,
        // so size 40 in a frame 50 high may reach 61.
        if (text.Extent.x > frame.Width() + 1 || text.Extent.y > frame.Height() + text.Size / 4 + 1)
            Note(label.Self(), "overflows with " + label.GetText());
        // The second limit catches text that is still readable but squeezed: a font size of 50 may
        // shrink to 30, not to 28.
        if (text.Size * scale < kSmallestReadable || text.Size < label.FontSize() * 0.6f)
            Note(label.Self(), fmt::format("shrinks to {:.0f} for {}", text.Size * scale, label.GetText()));
    }

    void CheckButton(const Object& button) {
        const Rect rect = button.Require<Engine::RectTransform>().ScreenRect();
        const Vec2 screen = Engine::Screen::Size();
        // A button as wide as the screen is taken for a backdrop, which may reach past the edges.
        // Buttons in a scroll view are skipped below because they can be scrolled out of sight.
        const bool isBackground = rect.Width() >= screen.x;
        if (!IsShown(button) || isBackground || button.GetAbove<Engine::ScrollRect>())
            return;
        if (rect.Min.x < 0 || rect.Min.y < 0 || rect.Max.x > screen.x || rect.Max.y > screen.y)
            Note(button, "leaves the screen");
        else if (Engine::Scene::Find("HouseBanner") && rect.Min.y < kBannerHeight * PixelsPerUnit())
            Note(button, "lies under the banner");
    }

    // The set merges equal entries, so a fault that reads the same at several shapes is listed
    // once.
    void Note(const Object& object, const std::string& blemish) { m_blemishes.insert(object.Path() + " " + blemish); }

    std::set<std::string> m_blemishes;
};

TEST_P(Layout, EveryScreenFitsAndCanBeRead) {
    Game& game = Launch();
    Inspect(game, "PrepareWnd");
    Inspect(game.Wait(1), "HouseBanner");
    for (const char* name :
         {"AboutUsWnd",       "AdjustDelayWnd", "AdsDropWnd",     "BeforeAdiWnd", "ChristmasWnd", "DIYSearchWnd",
          "DIYSongCofirmWnd", "GetDiamondWnd",  "GuideWnd",       "LanguageWnd",  "LoadingWnd",   "NewStoreWnd",
          "RateUsWnd",        "SearchWnd",      "SensitivityWnd", "SettingWnd",   "ShopWnd",      "SongListWnd",
          "StoreWnd",         "TutorialWnd",    "TutorialWoodWnd"}) {
        Inspect(game.Open(name), name);
        // Closes each window before the next opens, so that they do not pile up over one another.
        WindowClasses::InstanceOf(name)->Close();
    }

    Inspect(Reload(game).StartRun(), "IngameWnd");
    Inspect(game.Tap("IngameWnd/PauseBtn"), "PauseWnd");
    Inspect(game.Tap("PauseWnd/StartBtn").Open("ReviveWnd"), "ReviveWnd");
    // The window was opened by name on top of a resumed run, and has to go before that run can be
    // finished.
    WindowClasses::InstanceOf("ReviveWnd")->Close();
    Inspect(Finish(game, 12340).Wait(3), "SettlementWnd");
    Inspect(game.Tap("SettlementWnd/BottomAdbtn"), "HouseAd");
    // The ad is closed before the reward is offered, so GetRewardWnd is not inspected beneath it.
    game.CloseAd();
    GameManager::PopReward({.reward_type = 2, .reward_id = 1002, .adv = 1});
    Inspect(game.Wait(3), "GetRewardWnd");
}

TEST_P(Layout, TheHomeFitsAndCanBeRead) {
    Game& game = Launch();
    Inspect(game.Tap("PrepareWnd/Home"), "HomeWnd");
    Inspect(game.Open("PopupWnd"), "PopupWnd");
}

// The bare locale doubles as the test's name, which may hold just letters, digits and underscores.
// That is why Launch() appends ".UTF-8" later instead of having it in these values.
INSTANTIATE_TEST_SUITE_P(Languages, Layout,
                         testing::Values("en_US", "zh_CN", "es_ES", "pt_BR", "ru_RU", "ar_EG", "fr_FR", "de_DE",
                                         "it_IT", "id_ID", "ja_JP", "ko_KR"),
                         [](const auto& locale) { return locale.param; });

}  // namespace
