/*
 * Builds small scenes from template text, moves time on by steps or waits, and checks where
 * objects, materials and pixels end up. The effects run in a bare engine; the finish pieces need a
 * prepared game, because they work with its track, cameras and windows. Tests that look at pixels
 * go through RedAt, which draws a frame for each reading.
 */
#include "Engine/Animation/VirtualCamera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/TextMesh.h"
#include "Run/CMCameraManager.h"
#include "Run/CameraDollyCart.h"
#include "Run/Effects/LoopClip.h"
#include "Run/Finish/CombineMeshes.h"
#include "Run/Finish/EndTrailHair.h"
#include "Run/Finish/ScoreBoard.h"
#include "Run/GameController.h"
#include "Run/RunTest.h"
#include "Support/EngineTest.h"

namespace {

using Effects = EngineTest;
using FinishPieces = RunTest;

TEST_F(Effects, SceneryKeepsUpWithTheCameraBothWays) {
    const Ref<Object> camera = Spawn("{tag: MainCamera, Camera: {}}");
    const Ref<Object> scenery =
        Spawn("{EndlessScenery: {Length: 100, Behind: 10}, children: [{position: [0, 0, 30]}]}");

    // The piece is kept between 10 behind the camera and 90 ahead by moving it whole lengths of
    // 100. At 41 the limit is 31, so 30 becomes 130; the last two cases need several lengths in
    // one step.
    for (const auto& [cameraZ, pieceZ] : {std::pair(39.0f, 30.0f), {41, 130}, {750, 830}, {0, 30}}) {
        camera->SetLocalZ(cameraZ);
        Step();
        EXPECT_EQ(scenery->Child(0).Position().z, pieceZ);
    }
}

TEST_F(Effects, TheDollyCartWaitsToBeginAndReportsTheEndOnce) {
    const Ref<Object> rig = Spawn(R"(
        Spline: {Points: [[0, 0, 0], [0, 0, 6]]}
        children: [{CameraDollyCart: {Path: .., Speed: 3}}])");
    CameraDollyCart& cart = *rig->GetBelow<CameraDollyCart>();
    int ends = 0;
    cart.OnCompelete.Add(cart, [&] { ++ends; });

    // Had the cart moved during this second, it would stand at 6 and not at 3 after the next one.
    Wait(1);
    cart.isBegin = true;
    Wait(1);
    EXPECT_NEAR(cart.Self().Position().z, 3, 0.01f);

    Wait(3);
    EXPECT_NEAR(cart.Self().Position().z, 6, 0.01f);
    EXPECT_EQ(ends, 1);
}

TEST_F(Effects, AStoppedClipSettlesOnTheNotchBefore) {
    // Both go down to the next lower stop: -0.4 ends at -0.6, not back at 0.
    for (const auto& [stoppedAt, settled] : {std::pair(0.4f, 0.0f), {-0.4f, -0.6f}}) {
        const Ref<Object> strip =
            Spawn(fmt::format("{{MeshRenderer: {{Material: {{_Clip: {}}}}}, LoopClip: {{renderer: .}}}}", stoppedAt));

        strip->Require<LoopClip>().StopLoop();
        Wait(0.6f);

        EXPECT_NEAR(strip->Require<Engine::Drawable>().SharedMaterial()->GetFloat("_Clip"), settled, 1e-4f);
    }
}

TEST_F(Effects, CombinedMeshesStayWhereTheirPiecesStood) {
    const Ref<Object> group = Spawn(R"(
        position: [10, 0, 0]
        CombineMeshes: {}
        children: [{repeat: 2, position: [0, $(i * 3), 0], MeshRenderer: {Model: {box: 1}}}])");

    group->Require<CombineMeshes>().CombineMeshe();

    const Engine::Mesh& whole = *group->Require<Engine::MeshRenderer>().Model;
    EXPECT_EQ(whole.Submeshes.size(), 2u);
    // The pieces stand at y = 0 and y = 3, so the middle is 1.5. An x of 10 here would mean that
    // the group's own position counted twice when drawn.
    EXPECT_EQ(whole.LocalBounds().Center(), Vec3(0, 1.5f, 0));
    EXPECT_FALSE(group->Child(1).IsActive());
}

/// The red at a point of the screen, in fractions from the top left.
int RedAt(Engine::App& app, Vec2 point) {
    // Draws one more frame on every call, so an effect that carries over from frame to frame moves
    // on with each reading.
    app.Draw();
    const Engine::Bitmap frame = Engine::Renderer::Screenshot();
    return *frame.At(Engine::ToInt(point.x * frame.Width), Engine::ToInt(point.y * frame.Height));
}

constexpr const char* kRedBox =
    "{position: [0, 1, 8], MeshRenderer: {Model: {box: 1.5}, Material: {look: Unlit, _Color: ff0000}}}";

TEST_F(Effects, MotionBlurLeavesHalfOfWhatHasGone) {
    Spawn("{position: [0, 1, 0], Camera: {Clear: Color, Background: black}, CurvedEffect: {}, MotionBlur: {}}");
    const Ref<Object> box = Spawn(kRedBox);
    ASSERT_EQ(RedAt(App, {0.5f, 0.5f}), 255);

    box->SetActive(false);

    EXPECT_NEAR(RedAt(App, {0.5f, 0.5f}), 128, 3);
    EXPECT_NEAR(RedAt(App, {0.5f, 0.5f}), 64, 3);
}

TEST_F(Effects, AMirrorShowsWhatStandsOnIt) {
    Spawn("{position: [0, 1, 0], Camera: {Clear: Color, Background: black}}");
    Spawn(kRedBox);
    Spawn("{layer: 4, Mirror: {}, MeshRenderer: {Model: {plane: [40, 40]}, Material: {look: Unlit, _Color: black, "
          "_Reflection: 1}}}");

    // The box is centred 1 above the plane, so its image is centred 1 below, in the lower half of
    // the screen; the left side shows the plain black plane.
    EXPECT_GT(RedAt(App, {0.5f, 0.72f}), 200);
    EXPECT_LT(RedAt(App, {0.1f, 0.72f}), 20);
}

TEST_F(FinishPieces, TheScoreTowerCountsUpInFivesPastTwiceTheSongsHair) {
    Game& game = Prepare(TestTrack(9000).Hair(2000, 2250));
    const Ref<Object> tower = Engine::Instantiate(Engine::ParseTemplate("ScoreBoard: {BaseEntity: [Finish/Board]}"));
    ScoreBoard& boards = tower->Require<ScoreBoard>();

    boards.StartRoutine(boards.SpawnBoard());
    game.Wait(1);

    // Nineteen boards in steps of 5 that end with 100 begin at 10. The board for 100 has index 18,
    // hence y = -18 * 1.35 = -24.3.
    ASSERT_EQ(tower->ChildCount(), 19);
    EXPECT_EQ(boards.Boards().at(100)->GetBelow<Engine::TextMesh>()->Text(), "100");
    EXPECT_NEAR(boards.Boards().at(100)->Position().y, -1.35f * 18, 1e-3f);
}

TEST_F(FinishPieces, LettingTheHairDownLeadsToTheResults) {
    Game& game = Prepare(TestTrack(9000));

    GameController::UnfoldHair();
    game.Wait(1);

    const CMCameraManager& cameras = *CMCameraManager::Instance;
    EXPECT_EQ(cameras.GetCamera(cameras.CurrentCameraType()).Follow->Name(), "Bone100");
    EXPECT_NEAR(game.Do("until SettlementWnd")["seconds"].AsDouble(), 4, 0.1);
}

}  // namespace
