/*
 * Checks that the driver's tap command obeys the limits of a finger on the screen. A trial page
 * with reachable and unreachable buttons is placed in the running game, which therefore shares the
 * test's process, and a counter on the buttons shows which taps arrived.
 */
#include "Driver/Game.h"
#include "Engine/Ui/Button.h"
#include "Framework/Windows/UIRoot.h"

namespace {

TEST(UiCommands, TapReachesOnlyWhatAPlayerCould) {
    Game game(Game::Setup{.InProcess = true});
    const Ref<Object> page = Engine::Instantiate(Engine::ParseTemplate(R"(
        use: UI/Kit/Window
        name: Trial
        Canvas: {SortingLayer: 200}
        Image: {}
        children:
          - {use: UI/Kit/Button, name: Twin, active: false}
          - {use: UI/Kit/Button, name: Twin, with: {text: Go}, RectTransform: {Anchor: top-left, Size: [400, 100]}}
          - {use: UI/Kit/Button, name: Hidden, active: false}
          - {use: UI/Kit/Button, name: Away, RectTransform: {Position: [2000, 0]}}
          - {use: UI/Kit/Button, name: Covered}
          - {use: UI/Kit/Card, name: Cover}
          - name: Slot
            RectTransform: {Position: [0, -300]}
            Mask: {}
            children: [{use: UI/Kit/Button, name: Clipped, RectTransform: {Position: [0, -300]}}])"),
                                                 UIRoot::Instance().RootLayer(ECanvasLayer::Guide));
    int clicks = 0;
    for (const auto& button : page->GetAllBelow<Engine::Button>())
        button->OnClick.Add(page, [&] { ++clicks; });

    // The first Twin is inactive, so the path has to resolve to the second. The tap names its
    // label and still reaches the button around it.
    game.Wait(0.1f).Tap("UIRoot/Trial/Twin/Text");
    // In order: inactive, off the screen, under a card, outside its parent's mask, and not there
    // at all.
    for (const std::string name : {"Hidden", "Away", "Covered", "Clipped", "Absent"})
        EXPECT_FALSE(game.Try("tap UIRoot/Trial/" + name)) << name;

    // Also proves that the refused taps clicked nothing on their way.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(game.Text("UIRoot/Trial/Twin"), "Go");
    EXPECT_FALSE(game.Try("until UIRoot/Trial/Hidden 0.1"));
    // The 400 by 100 button measures 200 by 50 here, half its layout size, from the top left
    // corner.
    EXPECT_EQ(game.Do("tree UIRoot/Trial/Twin")["tree"]["rect"].Dump(), "[0.0,0.0,200.0,50.0]");
}

}  // namespace
