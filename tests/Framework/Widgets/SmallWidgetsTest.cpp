/*
 * Checks small widgets by building a scene, letting frames pass or changing a value, and then
 * comparing sizes, colours or positions. Where a widget changes a mesh, the test calls it directly
 * and works on the vertices, without drawing.
 */
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/Ui.h"
#include "Engine/Ui/UiTest.h"
#include "Framework/Widgets/ComStar.h"
#include "Framework/Widgets/TestHole.h"
#include "Framework/Widgets/UIGradient.h"

namespace {

using SmallWidgets = UiTest;

TEST_F(SmallWidgets, AStarOvershootsAndSettles) {
    Show(R"(
      - name: Back
        RectTransform: {}
        Image: {}
        ComStar: {starBg: ., star: Lit}
        children: [{name: Lit, RectTransform: {}, Image: {}}])");
    const Engine::Image& lit = The<Engine::Image>("Lit");
    EXPECT_FALSE(lit.IsEnabled());

    The<ComStar>("Back").ActiveStar(true);
    // Looks in the middle of the effect, when the star is larger than its final size. The later
    // comparison is exact, so the scale must end on 1 and not merely come near it.
    Wait(0.1f);
    EXPECT_GT(lit.Self().LocalScale().x, 1.3);
    Wait(0.3f);
    EXPECT_EQ(lit.Self().LocalScale(), Vec3(1));
    EXPECT_TRUE(lit.IsEnabled());
    EXPECT_EQ(lit.Alpha(), 1);
}

TEST_F(SmallWidgets, AMarqueeSwingsOnlyWhileItsGraphicOverflows) {
    Show(R"(
      - RectTransform: {Size: [200, 50]}
        ComMarquee: {graphic: Wide, padding: 10, speed: 2}
        children: [{name: Wide, RectTransform: {Size: [300, 50]}, Image: {}}])");
    std::vector<float> places;
    for (int frame = 0; frame < 130; ++frame, Step())
        places.push_back(The("Wide").AnchoredPosition().x);
    // The graphic is 100 wider than its frame, 50 on either side, and the padding adds 10: hence
    // 60 each way. The 130 frames are enough to reach both ends.
    EXPECT_EQ(std::ranges::min(places), -60);
    EXPECT_EQ(std::ranges::max(places), 60);

    // One unit narrower than the frame. The graphic stops where it is and does not return to the
    // middle.
    The("Wide").SetSize({199, 50});
    const Vec2 stoppedAt = The("Wide").AnchoredPosition();
    Step(5);
    EXPECT_EQ(The("Wide").AnchoredPosition(), stoppedAt);
}

TEST_F(SmallWidgets, AHoleIsLeftUncoveredAndLetsTouchesThrough) {
    Show(R"(
      - {name: Below, RectTransform: {Size: 200}, Image: {}}
      - {name: Frame, RectTransform: {Size: 400}, TestHole: {inner_trans: Below, TriangleNum: 64, RaycastTarget: false}}
      - RectTransform: {Size: 200}
        Hole: {}
        children: [{name: Cover, RectTransform: {Size: 800}, HoleImage: {}}])");
    // Cover lies on top, so reaching Below shows that the hole lets the touch through.
    EXPECT_EQ(Engine::Ui::HitTest(CentreOf("Below"))->Name(), "Below");
    EXPECT_EQ(Engine::Ui::HitTest(CentreOf("Below") + Vec2(80, 0))->Name(), "Cover");

    Engine::UiMesh mesh;
    The<TestHole>("Frame").BuildMesh(mesh);
    float area = 0;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.Vertices[mesh.Indices[i + n]].Position; };
        // Half the determinant of two sides is a triangle's area. A gap in the cover would make
        // the sum too small, and triangles laid over each other too large.
        area += std::abs(glm::determinant(glm::mat2(corner(1) - corner(0), corner(2) - corner(0)))) / 2;
    }
    // The hole's corners are rounded with a radius of 20. A corner square of 400 loses a quarter
    // circle, so four leave (4 - pi) * 400, about 343, covered. The tolerance allows for arcs made
    // of straight edges.
    EXPECT_NEAR(area, 400 * 400 - 200 * 200 + (4 - Engine::kPi) * 20 * 20, 1);
}

TEST_F(SmallWidgets, ASliderSnapsToTheNearestOfFiveStops) {
    Show("\n  - {name: Bar, RectTransform: {Size: [800, 80]}, Image: {}, Slider: {}, SliderControl: {}}");
    auto& slider = The<Engine::Slider>("Bar");

    // Stops lie 0.25 apart. A value exactly halfway goes to the lower one: 0.125 falls to 0, while
    // 0.126 rises to 0.25.
    for (const auto& [released, stop] : {std::pair(0.125f, 0.0f), {0.126f, 0.25f}, {0.875f, 0.75f}, {0.876f, 1.0f}}) {
        Point(CentreOf("Bar"), true);
        // Set between press and release, since the press itself may move the slider and the snap
        // follows the release.
        slider.SetValue(released);
        Point(CentreOf("Bar"), false);
        Wait(1);
        EXPECT_EQ(slider.Value(), stop) << released;
    }
}

TEST_F(SmallWidgets, TheSafeAreaEndsBelowANotch) {
    const Ref<Object> canvas = Spawn(R"(
        RectTransform: {}
        Canvas: {}
        SetCanvasBounds: {hasNotch: true, notchHeight: 120}
        children: [{name: SafeArea, RectTransform: {}}])");
    Step();

    const Engine::Rect area = canvas->Child(0).Require<Engine::RectTransform>().ScreenRect();
    EXPECT_VEC2(area.Min, 0, 0);
    EXPECT_VEC2(area.Max, 540, 840);
}

TEST_F(SmallWidgets, TextHelpersFollowTheText) {
    Show(R"(
      - name: Words
        RectTransform: {Size: [300, 60]}
        Text: {Size: 40}
        TextPower: {}
        LineGetSize: {LinePoint: Line}
        children: [{name: Line, RectTransform: {Size: [1, 4]}}])");
    auto& text = The<Engine::Text>("Words");

    // The space becomes a no-break space, at which a line cannot wrap. The line below takes the
    // text's width, up to the 300 of its box, and keeps its height of 4.
    text.SetText("a b");
    EXPECT_EQ(text.GetText(), "a\u00a0b");
    EXPECT_VEC2(The("Line").Size(), text.PreferredWidth(), 4);
    text.SetText("far too long for a box of this width");
    EXPECT_VEC2(The("Line").Size(), 300, 4);
}

TEST_F(SmallWidgets, AGradientReplacesTheColourOfEveryVertexInWholeSteps) {
    Show("\n  - {name: Bar, RectTransform: {}, Image: {}, UIGradient: {gradient: [000000, ffffff]}}");
    auto& effect = The<UIGradient>("Bar");
    const struct {
        UIGradient::Direction Along;
        float Offset;
        std::vector<Color> Tints;
    } cases[] = {
        {UIGradient::Direction::Vertical, 0, {Engine::kBlack, Color::FromRgb(0x404040), Engine::kWhite}},
        {UIGradient::Direction::Horizontal, 0.25f, {Engine::kBlack, Engine::kBlack, Color::FromRgb(0xbfbfbf)}},
    };
    for (const auto& [along, offset, tints] : cases) {
        // The vertices lie at 0, 25 and 100 along the gradient and in reverse order across it, so
        // reading the wrong axis would give other colours.
        Engine::UiMesh mesh;
        for (const auto& [at, tint] :
             {std::pair(Vec2(0, 100), Engine::kClear), {Vec2(25, 75), Engine::kWhite}, {Vec2(100, 0), Engine::kWhite}})
            mesh.Add({.Position = along == UIGradient::Direction::Vertical ? Vec2(at.y, at.x) : at, .Tint = tint});
        effect.GradientType = along;
        effect.Offset = offset;

        // The offset is taken off the place: 0.25 - 0.25 stays black and 1 - 0.25 gives 0.75 *
        // 255, or 191, which is bf. Without an offset, 0.25 gives 63.75, rounded to 64, or 40.
        effect.ModifyMesh(mesh);

        std::vector<Color> found;
        for (const Engine::UiVertex& vertex : mesh.Vertices)
            found.push_back(vertex.Tint);
        EXPECT_EQ(found, tints) << offset;
    }
}

}  // namespace
