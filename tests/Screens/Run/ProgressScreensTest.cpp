/*
 * Opens the download and loading windows on the engine fixture and checks the percentage that
 * builds up over time and the tip that each showing picks.
 */
#include "Engine/Ui/Text.h"
#include "Framework/App/GlobalFunc.h"
#include "Screens/Run/DownloadWnd.h"
#include "Screens/Run/LoadingWnd.h"
#include "Support/EngineTest.h"

namespace {

using ProgressScreens = EngineTest;

TEST_F(ProgressScreens, TheDownloadBarSpeedsUpAndWaitsShortOfFull) {
    const auto percent = GlobalFunc::OpenWnd<DownloadWnd>()->Control<Engine::Text>("Percent");
    Step(45);
    EXPECT_EQ(percent->GetText(), "46%");
    // This single step adds three points, while the first 45 steps together added 46.
    Step();
    EXPECT_EQ(percent->GetText(), "49%");
    Wait(5);
    EXPECT_EQ(percent->GetText(), "97%");
}

TEST_F(ProgressScreens, TheLoadingTipsComeInOrderAndThenOneAtATime) {
    std::string shown;
    for (int showing = 0; showing < 8; ++showing) {
        const auto window = GlobalFunc::OpenWnd<LoadingWnd>();
        for (const char tip : {'1', '2', '3', '4'}) {
            if (window->IsVisible(std::string("tip") + tip))
                shown += tip;
        }
    }
    // The four later showings may pick any tip.
    EXPECT_EQ(shown.substr(0, 4), "1234");
    EXPECT_EQ(shown.size(), 8u);
}

}  // namespace
