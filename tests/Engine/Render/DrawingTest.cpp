/*
 * Draws small scenes and reads single pixels back, so each expected colour can be worked out by
 * hand. Most tests place flat unlit cards before one fixed camera, draw a frame and compare the
 * pixel at a world point's place on the screen. Others check reflections, textures, snapshots,
 * particles and trails, or count the triangles drawn to see that distant geometry is simplified or
 * left out. The last test creates two Apps of its own, since it is about graphics that outlast
 * one.
 */
#include "Engine/Core/Files.h"
#include "Engine/Host/Deployment.h"
#include "Engine/Host/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ImageEffect.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Snapshot.h"
#include "Engine/Render/TrailRenderer.h"
#include "Support/EngineTest.h"
#include "Support/TempFolder.h"

#include <GLES3/gl3.h>

using namespace Engine;

namespace {

// The point is measured from the bottom left and Bitmap rows from the top, hence the flip of y. A
// distance below 12 of 255 forgives rounding in blending; alpha is not compared.
testing::AssertionResult Shows(const Bitmap& picture, Vec2 fromBottomLeft, uint32_t rgb) {
    const uint8_t* pixel = picture.At(fromBottomLeft.x, picture.Height - 1 - fromBottomLeft.y);
    const Vec3 seen(pixel[0], pixel[1], pixel[2]);
    if (glm::distance(seen, Vec3(Color::FromRgb(rgb).ToVec4()) * 255.0f) < 12)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("{:02x}{:02x}{:02x}, not {:06x}", pixel[0], pixel[1], pixel[2],
                                                      rgb);
}

// Eye looks from z = -10 towards positive z on a black ground. A card is 2 wide and high around
// its position, so one at the origin covers -1 to 1.
class Drawing : public EngineTest {
protected:
    // The given text is pasted into the material's map, so it holds further "name: value" pairs or
    // nothing.
    static MeshRenderer& Card(std::string_view material, Vec3 position = {}) {
        const Ref<Object> card =
            Spawn(fmt::format("MeshRenderer: {{Model: {{quad: 2}}, Material: {{look: Unlit, {}}}}}", material));
        card->SetPosition(position);
        return card->Require<MeshRenderer>();
    }

    // Draws anew on each call, so changes made since the last check are seen. The world point is
    // projected as it stands, even where the scene is bent.
    testing::AssertionResult FrameShows(Vec3 world, uint32_t rgb) {
        App.Draw();
        return Shows(Renderer::Screenshot(), Eye.WorldToScreen(world), rgb);
    }

    Camera& Eye = Spawn("{position: [0, 0, -10], Camera: {Clear: Color, Background: '000000'}}")->Require<Camera>();
};

TEST_F(Drawing, MaterialPropertiesReachThePixels) {
    // At height 0.5 a card from -1 to 1 is at 0.75 of its texture, which decides several cases:
    // _Progress 0.8 covers the point and 0.7 doesn't, a gradient from black to red gives 0.75 *
    // 255 = bf, and an offset of 0.5 wraps 1.25 round to 0.25, or 40. Colour and tint multiply:
    // ff8000 by 80ff00 gives 808000.
    const std::pair<std::string_view, uint32_t> cases[] = {
        {"_Color: ff8000, _TintColor: 80ff00", 0x808000},
        {"blend: Alpha, _Color: ff0000/0.5", 0x800080},
        {"blend: Additive, _Color: ff0000/0.5", 0x8000ff},
        {"_Progress: 0.8, _EmptyColor: 00ff00", 0xffffff},
        {"_Progress: 0.7, _EmptyColor: 00ff00", 0x00ff00},
        {"_Clip: 0.7", 0x0000ff},
        {"_MainTex: {gradient: ['000000', ff0000]}", 0xbf0000},
        {"_ScrollTex: {gradient: ['000000', ff0000], offset: [0, 0.5]}", 0x400000},
        {"_MainTex: {gradient: ff0000}, _CacheTex: {gradient: 00ff00}, _ChangeValue: 0.25", 0x40bf00},
        {"_Color: '000000', _Emission: 00ff00", 0x00ff00},
    };
    // This blue card stays behind all cases; it is what blending mixes with and what shows where a
    // card is clipped away.
    Card("_Color: 0000ff", {0, 0, 1});
    for (const auto& [material, rgb] : cases) {
        MeshRenderer& card = Card(material);
        EXPECT_TRUE(FrameShows({0.3f, 0.5f, 0}, rgb)) << material;
        // Otherwise the next case would be drawn together with this card in the same place.
        card.SetEnabled(false);
    }
}

TEST_F(Drawing, OverridesStayWithTheirComponent) {
    MeshRenderer &left = Card("_Color: ff0000", {-1.5f, 0, 0}), &right = Card("", {1.5f, 0, 1});
    right.SetMaterial(left.SharedMaterial());

    // Set on the component and not on the material both cards share, so the other one must stay
    // plain red.
    left.Properties.SetColor("_TintColor", Color::FromRgb(0x808080));

    EXPECT_TRUE(FrameShows({-1.5f, 0, 0}, 0x800000));
    EXPECT_TRUE(FrameShows({1.5f, 0, 1}, 0xff0000));
}

TEST_F(Drawing, TransparentThingsGoFromFarToNearUnlessOrdered) {
    // Both cards have full alpha, so whichever is drawn last covers the other. The near one is
    // made first and would lose if the order of creation counted.
    Card("blend: Alpha, _Color: ff0000", {0, 0, -1});
    MeshRenderer& far = Card("blend: Alpha, _Color: 00ff00");
    EXPECT_TRUE(FrameShows({}, 0xff0000));

    // A higher order is drawn later, and the far card then covers the near one despite its
    // distance.
    far.SortingOrder = 1;
    EXPECT_TRUE(FrameShows({}, 0x00ff00));
}

TEST_F(Drawing, OnlyFrontsOnTheCamerasLayersAreDrawn) {
    Object& card = Card("").Self();
    // A negative scale reverses the winding of the triangles, which must not turn the front into a
    // back.
    card.SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(FrameShows({}, 0xffffff));

    card.SetLocalEuler({0, 180, 0});
    EXPECT_TRUE(FrameShows({}, 0x000000));

    // Turned to the front again, so that the next picture can be black only because of the layer.
    // The card gets that layer through its parent.
    card.SetLocalEuler({});
    card.SetParent(Spawn("layer: 3"));
    Eye.CullingMask = ~(1 << 3);
    EXPECT_TRUE(FrameShows({}, 0x000000));
}

TEST_F(Drawing, FogThickensWithDistanceAndSavesWhatItHides) {
    RenderSettings::Current() = {
        .Fog = true,
        .FogColor = Color::FromRgb(0xff0000),
        .FogStart = 5,
        .FogEnd = 15,
        .Sky = Material::FromData(Data::Parse(
            "{_SunColor: ffffff/0, _TopColor: ff0000, _MiddleColor: ff0000, _BottomColor: ff0000}", "sky"))};
    Card("_Color: 0000ff");
    // The card is 10 from the camera, halfway between 5 and 15, so blue and fog red mix in equal
    // parts.
    EXPECT_TRUE(FrameShows({}, 0x800080));

    const Mesh& row =
        *Spawn("MeshRenderer: {Model: {repeat: 400, box: 0.5, position: [0, -1, $$i]}}")->Require<MeshRenderer>().Model;
    App.Draw();
    // Fog is full 15 from the camera, at z = 5, so only the first few of the 400 boxes can be
    // seen. They are one mesh, so leaving out the rest has to work on parts of it.
    EXPECT_GT(Renderer::TrianglesDrawn(), 60);
    EXPECT_LT(Renderer::TrianglesDrawn(), row.TriangleCount() / 10);
}

TEST_F(Drawing, TheBendCarriesTheDistanceAside) {
    Card("", {0, 0, 40});
    RenderSettings::Current().Bend = {2, 1};

    // At a distance of 50 the card shows 5 towards negative x and 2.5 up, while its object stays
    // where it was. WorldToScreen ignores the bend, so the point is given where the card ends up.
    EXPECT_TRUE(FrameShows({-5, 2.5f, 40}, 0xffffff));
    EXPECT_TRUE(FrameShows({0, 0, 40}, 0x000000));
}

TEST_F(Drawing, ACameraFillsATextureThatAnotherShows) {
    // This card covers heights 0 to 2 and the second camera looks at height 0, so its texture is
    // red above and green below. Standing at x = 100 keeps both out of Eye's own view.
    Card("_Color: ff0000", {100, 1, 0});
    Camera& closeUp =
        Spawn("{position: [100, 0, -1.5], Camera: {Target: {Size: 64}, Clear: Color, Background: 00ff00}}")
            ->Require<Camera>();
    Card("").SharedMaterial()->SetTexture("_MainTex", closeUp.Target);

    // Red must be on top; a texture filled upside down would swap the two colours.
    EXPECT_TRUE(FrameShows({0, 0.5f, 0}, 0xff0000));
    EXPECT_TRUE(FrameShows({0, -0.5f, 0}, 0x00ff00));
}

TEST_F(Drawing, AMirrorShowsWhatIsBeforeItAndNothingBehind) {
    Card("_Color: ff0000", {1, 0, 0});
    // Below the mirror at y = -2. It is two-sided so that facing the wrong way can't be the reason
    // why it is missing.
    Card("_Color: 00ff00, twoSided: true", {-1, -6, 0});
    RenderTexture reflection(Screen::Width(), Screen::Height());
    App.RequireGraphics();

    Renderer::DrawReflection(Eye, {0, -2, 0}, kUp, ~0, reflection);

    // Height 0 is reflected to -4 in the plane at -2. The card at -6 would appear at 2, where the
    // picture must stay black.
    EXPECT_TRUE(Shows(reflection.Read(), Eye.WorldToScreen({1, -4, 0}), 0xff0000));
    EXPECT_TRUE(Shows(reflection.Read(), Eye.WorldToScreen({-1, 2, 0}), 0x000000));
}

TEST_F(Drawing, AnImageEffectReworksItsCamerasPicture) {
    struct Smear : ImageEffect {
        void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
            Material half(Look::Screen);
            half.SetFloat("_BlurAmount", 0.5f);
            // White goes down first and the picture over it at half strength, so red ff0000
            // becomes ff8080.
            Renderer::Blit(*Texture::White(), destination);
            Renderer::Blit(source, destination, &half);
        }
    };
    // Off the centre on purpose: a picture turned upside down by the effect would put the card at
    // y = -2.
    Card("_Color: ff0000", {0, 2, 0});
    Eye.Self().Add<Smear>();

    EXPECT_TRUE(FrameShows({0, 2, 0}, 0xff8080));
}

TEST_F(Drawing, ScreenPointsAndRaysLeadBackToTheWorld) {
    // Tilted about all three axes, so that a mistake in a single one can't cancel out.
    Eye.Self().SetEuler({20, -15, 5});
    const Vec3 point(1, -2, 3);
    for (const bool orthographic : {false, true}) {
        Eye.Orthographic = orthographic;
        const Vec3 screen = Eye.WorldToScreen(point);
        const Ray ray = Eye.ScreenToRay(screen);

        EXPECT_LT(glm::distance(Eye.ScreenToWorld(screen), point), 1e-3f);
        // The cross product with a unit direction is the point's distance from the ray's line.
        EXPECT_LT(glm::length(glm::cross(point - ray.Origin, ray.Direction)), 1e-3f);
    }
}

TEST_F(Drawing, ASnapshotFitsItsSubjectOnAClearGroundAndSurvivesAFile) {
    Object& subject = ParseTemplate(
        "MeshRenderer: {Model: {cone: [2, 8], position: [50, 0, 0], color: ff0000}, Material: {look: Unlit}}");
    const TempFolder folder;
    App.RequireGraphics();

    // The subject is a parsed template that is never instantiated, and its model lies 50 to the
    // side, so the picture has to be framed around what the subject holds.
    Snapshot{.Size = {100, 100}}.Take(subject).SavePng(folder / "icon.png");

    const std::string bytes = Files::Read(folder / "icon.png").value();
    const Bitmap icon = Bitmap::Decode(bytes);
    ASSERT_EQ(icon.Width, 100);
    // The cone is wide at the bottom and pointed at the top. Shows counts from the bottom and At
    // from the top, so x = 35 is red near the base but empty 12 rows below the upper edge.
    EXPECT_TRUE(Shows(icon, {35, 12}, 0xff0000));
    EXPECT_EQ(icon.At(50, 12)[3], 255);
    EXPECT_EQ(icon.At(35, 12)[3], 0);
    // A PNG broken off after 60 bytes gives null, as does text that is no picture; neither throws.
    EXPECT_EQ(Texture::FromBytes(bytes.substr(0, 60)), nullptr);
    EXPECT_EQ(Texture::FromBytes("not a picture"), nullptr);
}

TEST_F(Drawing, ParticlesPlayWithTheirChildrenAndLiveOnAfterAStop) {
    const Ref<Object> effect = Spawn(R"(
ParticleSystem: {PlayOnEnable: false, Burst: 5, Duration: 0.1, Speed: 0, Size: 1, Form: Disc, StartColor: 00ff00, WorldSpace: true}
children: [{name: Smoke, position: [50, 0, 0], ParticleSystem: {PlayOnEnable: false, Loop: true, Rate: 20}}])");
    ParticleSystem &burst = effect->Require<ParticleSystem>(),
                   &smoke = effect->Require("Smoke").Require<ParticleSystem>();
    Step();
    EXPECT_FALSE(burst.IsPlaying());

    burst.Play();
    // The effect is moved after Play but before the next frame, so the burst appears at height 2.
    // In world space it stays there when the effect goes back.
    effect->SetPosition({0, 2, 0});
    Wait(0.52f);
    effect->SetPosition({});
    EXPECT_EQ(burst.ParticleCount(), 5);
    EXPECT_TRUE(FrameShows({0, 2, 0}, 0x00ff00));

    burst.Stop();
    Wait(0.2f);
    // 20 a second for 0.52 seconds makes 10. Stopping the parent stops the child's supply, but
    // those already in the air live out their time.
    EXPECT_EQ(smoke.ParticleCount(), 10);
    Wait(1);
    EXPECT_FALSE(burst.IsPlaying() || smoke.IsPlaying());
}

TEST_F(Drawing, ATrailMarksTheWayAndThenFades) {
    const Ref<Object> spark = Spawn("TrailRenderer: {Time: 0.5, StartWidth: 0.5, EndWidth: 0.5}");
    // Lays the trail's first point at the origin; without this frame there would be no stretch up
    // to height 3.
    Step();
    spark->SetPosition({0, 3, 0});
    Step();
    EXPECT_TRUE(FrameShows({0, 1.5f, 0}, 0xffffff));

    Wait(0.6f);
    EXPECT_TRUE(FrameShows({0, 1.5f, 0}, 0x000000));
}

TEST_F(Drawing, TheWindowShowsTheFrameWithOrWithoutAntialiasing) {
    MeshRenderer& card = Card("_Color: ffffff", {0, 3, 0});
    Card("_Color: 0000ff", {0, 3, 1});
    const Vec3 at = Eye.WorldToScreen({0, 3, 0});
    // The colour changes with the setting, so a picture left over from the first round can't pass
    // for the second.
    for (const auto& [samples, rgb] : {std::pair("4", 0xff0000), std::pair("0", 0x00ff00)}) {
        Deployment::Override("Antialiasing", samples);
        card.Properties.SetColor("_Color", Color::FromRgb(rgb));

        App.Show();

        std::array<uint8_t, 4> pixel{};
        // OpenGL counts rows from the bottom, as WorldToScreen does, so y needs no flip here.
        glReadPixels(ToInt(at.x), ToInt(at.y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        EXPECT_EQ(pixel[0] << 16 | pixel[1] << 8 | pixel[2], rgb) << samples;
        EXPECT_TRUE(FrameShows({0, 3, 0}, rgb));
    }
}

TEST_F(Drawing, AFarModelLosesTrianglesButNotItsColours) {
    const Ref<Object> post = Spawn(R"(
MeshRenderer:
  Material: {look: Unlit}
  Model: {tube: [[0, -2, 0], [0, 2, 0]], radius: 0.5, sides: 32, steps: 40, color: [ff0000, 0000ff, 0000ff, ff0000]})");
    post->SetPosition({0, 0, 30});

    // The tube is red at both ends and blue in the middle. If simplifying kept just the end rings,
    // their red would spread over this point.
    EXPECT_TRUE(FrameShows({0, 0, 30}, 0x0000ff));
    EXPECT_LT(Renderer::TrianglesDrawn(), post->Require<MeshRenderer>().Model->TriangleCount() / 2);
}

TEST_F(Drawing, AFarModelWhoseVerticesMoveKeepsItsSimplerVersionsUntilItsTrianglesChange) {
    const Ref<Object> post = Spawn(R"(
MeshRenderer:
  Material: {look: Unlit, _Color: 0000ff}
  Model: {tube: [[0, -2, 0], [0, 2, 0]], radius: 0.5, sides: 32, steps: 40})");
    post->SetPosition({0, 0, 30});
    Mesh& tube = *post->Require<MeshRenderer>().Model;
    const int whole = tube.TriangleCount();
    // The first draw from afar is what the simpler versions date from; the loop then changes the
    // vertices alone.
    App.Draw();
    for (int step = 1; step <= 2; ++step) {
        // As a skinned mesh is posed: the same triangles, over vertices that moved away from where they were drawn.
        for (Vertex& vertex : tube.Vertices)
            vertex.Position.x += 60;
        tube.MarkChanged();
        // The camera moves along by the same 60, so the post keeps its distance and stays in the
        // picture.
        Eye.Self().SetPosition(Eye.Self().Position() + Vec3(60, 0, 0));
        EXPECT_TRUE(FrameShows({60.0f * step, 0, 30}, 0x0000ff)) << step;
        EXPECT_LT(Renderer::TrianglesDrawn(), whole / 2) << step;
    }
    // Three indices are one triangle. The simpler versions no longer fit, so the whole mesh less
    // that one is drawn.
    tube.Indices().resize(tube.Indices().size() - 3);
    tube.MarkChanged();
    App.Draw();
    EXPECT_EQ(Renderer::TrianglesDrawn(), whole - 1);
}

TEST(Redrawing, ASecondAppDrawsWithWhatTheFirstLoaded) {
    // Each round ends its App before the next begins, and the new colour shows that the second one
    // really drew.
    for (const uint32_t rgb : {0xff0000, 0x00ff00}) {
        App app;
        Instantiate(ParseTemplate(fmt::format("Camera: {{Clear: Color, Background: {:06x}}}", rgb)));
        app.Draw();
        EXPECT_TRUE(Shows(Renderer::Screenshot(), {5, 5}, rgb));
    }
}

}  // namespace
