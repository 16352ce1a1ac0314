/*
 * Checks how colours change during a run and in parts spawned alone. The first test rolls through
 * gates and compares the fog, the ball, the notes and the blocks with the theme that the manager
 * names as the latest. The others need no song: they spawn a template, send it a colour or a
 * message, let time pass and read the materials.
 */
#include "BallRunner/ModifyColorManager.h"
#include "BallRunner/Themes/ModifyColor.h"

#include "BallRunner/BallTest.h"
#include "BallRunner/Obstacles/Obstacles.h"
#include "Engine/Core/Dispatcher.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/RenderSettings.h"
#include "Support/EngineTest.h"

namespace {

using BallThemes = BallTest;
using ThemeParts = EngineTest;

const Color kRed{1, 0, 0};
const Color kBlue{0, 0, 1};

// Reads the shared material, so a colour set on a copy would not show. The object must have a mesh
// renderer on it or below it.
Color ColorOf(const Object& object) {
    return object.GetBelow<Engine::MeshRenderer>(Engine::Search::All)->SharedMaterial()->GetColor("_Color");
}

}  // namespace

TEST_F(BallThemes, EachGateChangesTheThemeAndAShowsPointsWearItsColourFromTheStart) {
    DataManager::SetChannel("122_xinchangjing");
    std::vector rings{Start(2000)};
    // Six gates a second apart, from 5 s to 10 s, each followed half a second later by a row of
    // pieces. The first three have the _show action.
    for (int time = 5000; time < 11'000; time += 1000) {
        rings.push_back({.Time = time, .Action = time < 8000 ? "s_changecolor_show" : "s_changecolor"});
        rings.push_back({time + 500, {2101, 0, 2201}});
    }
    rings.push_back(End(12'000));
    Play(rings);

    const ModifyColorManager& themes = *ModifyColorManager::Instance;
    for (int gate = 0, before = 0; gate < 6; ++gate) {
        RollTo(5.2f + gate);
        const int theme = themes.LastColorIndex();
        // std::exchange stores the new theme and gives back the last one, so two gates in a row
        // may not give the same theme. As before starts at 0, the first gate must also leave theme
        // 0.
        EXPECT_NE(theme, std::exchange(before, theme));
        EXPECT_EQ(Engine::RenderSettings::Current().FogColor, themes.FogModifyColor->ColorOf(theme));
        EXPECT_EQ(Ball().ChangeColorMats[0]->GetColor("_Color"), themes.PlayerModifyColor->ColorOf(theme));
        // The row of each gate adds one note and one block, so the gate's number is also their
        // index on the map. They are read 0.3 s before the ball reaches them.
        if (gate < 3) {
            EXPECT_EQ(ColorOf(OnMap<SoundPoint>()[gate]->Self()), themes.SoundPoint2ModifyColor->ColorOf(theme));
            EXPECT_EQ(ColorOf(OnMap<ObsBlock>()[gate]->Self()), themes.ObsBlock2ModifyColor->ColorOf(theme));
        }
    }
}

TEST_F(ThemeParts, APartRecoloursWhatItsListsReach) {
    ModifyColor& part = Spawn(R"(
ModifyColor:
  gradient: [ff0000, 0000ff]
  materials: [{}, {}, {}]
  rendererColoPropertyName: [_Color, _Color, _Color]
  alphas: [51, 255]
  useAlphas: [true, false]
  graduleColor: [true]
  graduleDuration: [0.5, 0.5]
  graduleRangeName: [_Range, _Range]
  rendererColoPropertyOriName: [_OldColor, _OldColor]
  particleSystems: [.]
ParticleSystem: {ColorOverLifetime: [white, white/0]}
)")
                            ->Require<ModifyColor>();

    part.SetColor(1);
    // The gradient has two colours, at indices 0 and 1, so 2 lies past its end and the blue stays.
    part.SetColor(2);
    // The first alpha is 51 of 255, which is 0.2. The second flag in useAlphas is false, so 255 is
    // passed over and the second material keeps 0.2.
    const Color faint = kBlue.WithAlpha(0.2f);
    EXPECT_EQ(part.materials[1]->GetColor("_Color"), faint) << "the first one's alpha stays";
    // The third material has a property name but no entry in either alpha list, and is left as it
    // was.
    EXPECT_EQ(part.materials[2]->GetColor("_Color"), Engine::kWhite);
    EXPECT_EQ(part.particleSystems[0]->StartColor, faint);
    // While the gradual change of 0.5 s runs, the old colour is not yet written; it takes the new
    // value once the change is over, as seen after 0.6 s.
    EXPECT_FALSE(part.materials[0]->Has("_OldColor"));
    Wait(0.6f);
    EXPECT_EQ(part.materials[0]->GetColor("_OldColor"), faint);
    EXPECT_FALSE(part.materials[1]->Has("_Range")) << "a missing flag means no gradual change";
}

TEST_F(ThemeParts, ADestroyedPartLeavesTheManager) {
    const ModifyColorManager& themes = Spawn("ModifyColorManager: {}")->Require<ModifyColorManager>();
    const Ref<Object> part = Spawn("ModifyColor: {IsForFog: true, gradient: ff0000}");
    Step();
    EXPECT_EQ(themes.FogModifyColor->ColorOf(0), kRed);

    part->Destroy();
    Step();
    EXPECT_TRUE(themes.ModifyColorList.empty() && !themes.FogModifyColor);
}

TEST_F(ThemeParts, AColourMessageFlashesOneGroupOfLinesAndOneSideOfTheSky) {
    const Ref<Object> scene = Spawn(R"(
SceneModifyControl: {linePath: [.], boxPath: [.], roadPath: [.]}
children: [{each: [Line1, Line2, Line3, Line4, box, left, right], name: $item, MeshRenderer: {Material: {_Color: black}}}]
)");
    const auto flash = [&](std::string message) {
        Engine::Dispatcher::Send("", message);
        Wait(0.2f);
        std::vector<std::string> lit;
        for (const Ref<Object>& child : scene->Children()) {
            if (ColorOf(*child) != Engine::kBlack)
                lit.push_back(child->Name());
        }
        // The lights need this time to go back to black. Otherwise those of one message would be
        // counted with the next.
        Wait(1);
        return lit;
    };

    using testing::ElementsAre;
    EXPECT_THAT(flash("1/1"), ElementsAre("Line1", "Line2", "Line3", "Line4", "box"));
    std::string last;
    for (int round = 0; round < 8; ++round) {
        const std::vector<std::string> lit = flash("3/0");
        // Exactly one line may light up, and not the one of the round before. In the first round
        // last is empty, so any of the four will do.
        ASSERT_THAT(lit, ElementsAre(testing::Ne(last), "box", "left"));
        last = lit[0];
    }
}
