/*
 * Grows, cuts and colours the girl's hair, and checks the chain of bones, the drawn mesh and the
 * pickups. Character changes the length, DynamicHair holds the bones at which it can be cut, and
 * HairManager gives the materials. The game waits at the prepare screen, and play begins only
 * where a test sets IsPlay itself, so timers that need play can be told from those that run
 * without it.
 */
#include "Driver/Game.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/MeshRenderer.h"
#include "Framework/Core/ObjectPoolExtensions.h"
#include "Run/CMCameraManager.h"
#include "Run/GameController.h"
#include "Run/GameManager.h"
#include "Run/Hair/Character.h"
#include "Run/Hair/DynamicHair.h"
#include "Run/Hair/HairData.h"
#include "Run/Hair/Tresses.h"
#include "Run/Looks/HairManager.h"
#include "Run/PlayerController.h"

struct Hair : testing::Test {
    Hair() { Play.ReachPrepareScreen().Wait(0.5f); }

    static Character& Girl() { return *PlayerController::Instance->CharacterSc; }
    static DynamicHair& Chain() { return *Girl().Self().GetBelow<DynamicHair>(); }
    static Object& Bone(int number) { return *Chain().GetExistHairObject().at(number); }

    /// How far from her the drawn hair reaches.
    static float Reach() {
        float reach = 0;
        for (const Engine::Vertex& vertex : Girl().Self().GetBelow<Tresses>()->GeometryFor({}).Triangles->Vertices)
            reach = std::max(reach, glm::distance(vertex.Position, Bone(0).Position()));
        return reach;
    }

    static HairData& DropPickup(int color) {
        return ObjectPoolExtensions::SpawnHair(Engine::LoadTemplate("Item/Hair"), nullptr, {0, 50, 0}, color, 1)
            ->Require<HairData>();
    }

    // Runs in this process, because the helpers reach the girl through singletons. As a member it
    // is built before the constructor's body uses it.
    Game Play{Game::Setup{.InProcess = true}};
};

TEST_F(Hair, GrowsToItsLastBoneAndBacksTheCameraOffPastTwentySegments) {
    Girl().ExecuteAddHair(20);
    EXPECT_FLOAT_EQ(CMCameraManager::Instance->RoadCameraDistance(), 2);

    GameManager::Instance().SetIsDoubleHair(true);
    // Doubling counts for growth but not for a cut: 20 + 2 * 5 - 3 = 27.
    Girl().ExecuteAddHair(5);
    Girl().ExecuteCutHair(3);
    EXPECT_EQ(Chain().GetCurrentLength(), 27);
    EXPECT_NEAR(CMCameraManager::Instance->RoadCameraDistance(), 2.2f, 1e-4f);

    // Doubling is still on, so this also covers a sum that an int could not hold; the length stops
    // at 100.
    Girl().ExecuteAddHair(std::numeric_limits<int>::max());
    EXPECT_EQ(Chain().GetCurrentLength(), 100);
    Girl().InitializeHair();
    EXPECT_EQ(Chain().GetCurrentLength(), 0);
}

TEST_F(Hair, ACutAtABoneTakesTheRestWithItsOrnamentsAndColliders) {
    Girl().ExecuteAddHair(16);
    Play.Wait(2);
    const float grown = Reach();
    Bone(4).Require("Decorate/Star").SetActive(true);
    Bone(10).Require("Decorate/Star").SetActive(true);

    Chain().HideAllChild(Bone(6));
    Play.Wait(0.1f);

    EXPECT_EQ(Chain().GetCurrentLength(), 6);
    EXPECT_LT(Reach(), grown - 0.15f);
    EXPECT_TRUE(Bone(4).Require("Decorate/Star").IsActive());
    EXPECT_FALSE(Bone(10).Require("Decorate/Star").IsActive());
    // Bone 6 is the new tip and keeps its collider, while bone 8 beyond it has lost its own.
    EXPECT_FALSE(Bone(6).Require<Engine::Collider>().WorldBounds().IsEmpty());
    EXPECT_TRUE(Bone(8).Require<Engine::Collider>().WorldBounds().IsEmpty());
}

TEST_F(Hair, ACutKeepsTheOrnamentsOfItsNewTipAndTheRestStayGoneWhenItGrowsBack) {
    const int adorned[] = {4, 10, 16};
    const auto shown = [&adorned] {
        return std::ranges::count_if(adorned, [](int bone) { return Bone(bone).Require("Decorate/Star").IsActive(); });
    };
    // An ornament stays up to one bone past the cut: 15 keeps the one on 16, 9 keeps the one on
    // 10, and 10 loses just the one on 16.
    for (const auto& [cutTo, left] : {std::pair(15, 3), {10, 2}, {9, 2}, {3, 1}}) {
        Girl().ExecuteAddHair(16 - Chain().GetCurrentLength());
        for (const int bone : adorned)
            Bone(bone).Require("Decorate/Star").SetActive(true);

        Chain().HideAllChild(Bone(cutTo));
        EXPECT_EQ(shown(), left) << "cut to " << cutTo;
        Girl().ExecuteAddHair(16 - cutTo);
        EXPECT_EQ(shown(), left) << "grown back from " << cutTo;
    }
}

TEST_F(Hair, APickupShowsItsColourAndThePowerUps) {
    GameManager& run = GameManager::Instance();
    run.SetIsDoubleHair(true);
    const Engine::MeshRenderer& lock = *DropPickup(1003).HairRender.at(0);
    EXPECT_EQ(lock.SharedMaterial()->Name, "Materials/Hair/Gold");
    EXPECT_EQ(lock.Properties.GetFloat("_OutlineWidth"), 16);

    // The outline outlasts its power-up by about a second, while the new material is already there
    // at 0.9 seconds.
    run.SetIsDoubleHair(false);
    run.SetIsScrollMulticolor(true);
    Play.Wait(0.9f);
    EXPECT_EQ(lock.SharedMaterial()->Name, "Materials/Hair/RainbowRoad");
    EXPECT_EQ(lock.Properties.GetFloat("_OutlineWidth"), 16);
    Play.Wait(0.2f);
    EXPECT_EQ(lock.Properties.GetFloat("_OutlineWidth"), 0);
}

TEST_F(Hair, APickupLastsTenSecondsOfPlay) {
    const HairData& pickup = DropPickup(1);
    // Play has not begun, so these 11 seconds do not count towards the ten.
    Play.Wait(11);
    GameController::Instance->IsPlay = true;
    Play.Wait(9.9f);
    EXPECT_TRUE(pickup.IsLive());
    Play.Wait(0.2f);
    EXPECT_FALSE(pickup.IsLive());
}

TEST_F(Hair, ColourIdsCountFromOneOrFromAThousandAndOneAndStayInRange) {
    // 3 and 1003 name the same material. Ids below the first give the first one, and 99 is brought
    // back into range too.
    for (const auto& [id, name] :
         {std::pair(3, "Gold"), {1003, "Gold"}, {0, "Pink"}, {-4, "Pink"}, {1001, "Pink"}, {99, "Lime"}})
        EXPECT_EQ(HairManager::Instance->GetMaterialByColorId(id)->Name, fmt::format("Materials/Hair/{}", name)) << id;
}

TEST_F(Hair, MulticolourLastsEightUnpausedSecondsFromTheLastPickup) {
    GameManager& run = GameManager::Instance();
    const auto worn = [] { return PlayerController::Instance->CurrentHair->SharedMaterial()->Name; };
    run.SetIsScrollMulticolor(true);
    Play.Wait(5);
    // Starts the 8 seconds again. The colour set next waits under the rainbow, and the 20 paused
    // seconds cost nothing, so Blue shows after 8 more unpaused seconds.
    run.SetIsScrollMulticolor(true);
    HairManager::Instance->SetHairColor(1002, true);
    run.PauseGame = true;
    Play.Wait(20);
    run.PauseGame = false;

    Play.Wait(7.9f);
    EXPECT_EQ(worn(), "Materials/Hair/RainbowHead");
    Play.Wait(0.2f);
    EXPECT_EQ(worn(), "Materials/Hair/Blue");
}

TEST_F(Hair, ASawThatMeetsOnlyTheTrailShortensIt) {
    Girl().ExecuteAddHair(100);
    GameController::Instance->IsPlay = true;
    PlayerController::Instance->SetPlayerState(EPlayerState::Run);
    // Gives the hair time to stretch out behind her, so that a saw at bone 60 meets the trail and
    // not her body.
    Play.Wait(1.5f);

    ObjectPoolExtensions::Spawn(Engine::LoadTemplate("Item/Gear"), Vec3(0, 0, Bone(60).Position().z));
    Play.Wait(0.2f);

    // The chain moves on between placing the saw and the contact, hence the margin of 10.
    EXPECT_NEAR(Chain().GetCurrentLength(), 58, 10);
    EXPECT_EQ(GameManager::Instance().Score(), Chain().GetCurrentLength() * 5);
}
