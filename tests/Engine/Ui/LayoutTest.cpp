/*
 * Spawns small canvases from templates and compares the rectangles that anchors, layout groups and
 * fitters give with figures worked out by hand. Template positions and sizes are in design units,
 * while ScreenRect and CentreOf give pixels, with y growing upwards. In the starting window the
 * root is 1080 by 1920 units, so unit figures are halved.
 */
#include "Engine/Host/Screen.h"
#include "Engine/Ui/CanvasScaler.h"
#include "Engine/Ui/UiTest.h"
#include "Engine/Ui/UiTweens.h"

using namespace Engine;

namespace {

using UiLayout = UiTest;

TEST_F(UiLayout, AnchoredRectsFollowTheScreen) {
    Show(R"(
      - name: Page
        RectTransform: {Margins: [100, 200, 20, 40], Anchor: stretch}
        children: [{name: Corner, RectTransform: {Anchor: top-right, Position: [-20, -20], Size: [200, 100]}}])");
    EXPECT_VEC2(The("Page").ScreenRect().Min, 50, 20);
    EXPECT_VEC2(The("Corner").ScreenRect().Max, 520, 850);

    Screen::SetWindowSize(720, 960);
    Step();
    EXPECT_VEC2(Root->Require<RectTransform>().Size(), 1080, 1440);

    // Matching the height brings back 1920 / 960 = 2 units a pixel. The root is then 1440 wide,
    // and Corner starts at (1440 - 20 - 20 - 200) / 2 = 600.
    Root->Add<CanvasScaler>().SetMatch(1);
    EXPECT_VEC2(The("Corner").ScreenRect().Min, 600, 800);
}

TEST_F(UiLayout, MovingReparentingAndCloningKeepAnchoredAndLocalPositionsInStep) {
    Show(R"(
      - {name: Small, RectTransform: {Size: 200}}
      - {name: Dot, RectTransform: {Anchor: left, Position: [40, 0]}})");
    Object& dot = The("Dot").Self();
    Object& small = The("Small").Self();
    EXPECT_VEC2(dot.LocalPosition(), -500, 0);

    dot.SetLocalX(-440);
    EXPECT_VEC2(The("Dot").AnchoredPosition(), 100, 0);
    EXPECT_VEC2(Instantiate(dot, small)->LocalPosition(), 0, 0);

    dot.SetParent(small, Keep::WorldPose);
    // The left edge of Small lies at -100, so the kept x of -440 is -340 from its anchor.
    EXPECT_VEC2(dot.Require<RectTransform>().AnchoredPosition(), -340, 0);
    dot.SetParent(Root, Keep::LocalPose);
    EXPECT_VEC2(dot.Require<RectTransform>().AnchoredPosition(), -340, 0);
}

TEST_F(UiLayout, FittersGrowThroughNestedGroups) {
    Show(R"(
      - name: Column
        RectTransform: {Anchor: top-left}
        VerticalLayout: {Padding: 10, Spacing: 20, Align: TopLeft}
        ContentSizeFitter: {Width: true, Height: true}
        children:
          - name: Grid
            RectTransform: {}
            GridLayout: {CellSize: [100, 50], Spacing: 10, Columns: 3}
            ContentSizeFitter: {Width: true, Height: true}
            children: [{repeat: 4, name: Cell$i, RectTransform: {}}]
          - {name: Foot, RectTransform: {Size: 60}})");

    // Grid is 3 * 100 + 2 * 10 = 320 wide and 2 * 50 + 10 = 110 high, and Column adds its padding,
    // the spacing and Foot.
    EXPECT_VEC2(The("Column").Size(), 340, 210);
    EXPECT_VEC2(CentreOf("Cell3"), 30, 912.5);
    EXPECT_VEC2(CentreOf("Foot"), 20, 875);
}

TEST_F(UiLayout, AFittedTextGrowsAsItIsTyped) {
    Show("\n  - {name: Line, RectTransform: {}, Text: {}, ContentSizeFitter: {Width: true}}");
    Text& line = The<Text>("Line");

    UiTweens::Type(line, "一<color=red>二三</color>四", 1);
    Wait(0.6f);
    // At 0.6 of the second, 0.6 * 4 = 2.4 lets two characters show. Tags count for nothing, and an
    // open one is closed.
    EXPECT_EQ(line.GetText(), "一<color=red>二</color>");
    EXPECT_NEAR(The("Line").Width(), 2 * line.FontSize(), 0.1);

    Wait(0.5f);
    EXPECT_EQ(line.GetText(), "一<color=red>二三</color>四");
}

}  // namespace
