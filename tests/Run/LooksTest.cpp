/*
 * Puts looks on two models, the runner in the game and a preview as in a store, and checks which
 * child objects are active under each container. Wear uses one switch for outfits, hair styles,
 * accessories, wings and skin colours, and the id decides which kind it is. The runner's hair is
 * also kept in PlayerController as the current hair, which a preview must not touch.
 */
#include "Data/LookTables.h"
#include "Driver/Game.h"
#include "Engine/Core/Package.h"
#include "Engine/Render/MeshRenderer.h"
#include "Run/GameManager.h"
#include "Run/Looks/HairManager.h"
#include "Run/Looks/PlayerChangeSkin.h"
#include "Run/PlayerController.h"

struct Looks : testing::Test {
    Looks() { Play.ReachPrepareScreen().Wait(0.1f); }

    static PlayerChangeSkin& Runner() { return PlayerController::Instance->GetPlayerChangeSkin(); }

    static std::string Shown(const Ref<Object>& container) {
        std::string names;
        // Joins the names without a gap, so two active children give a text that fits no single
        // id, and none gives an empty one.
        for (const Ref<Object>& child : container->Children())
            names += child->IsActive() ? child->Name() : "";
        return names;
    }

    PlayerChangeSkin& OpenPreview() {
        PlayerChangeSkin& preview = Engine::Instantiate("Player/Preview")->Require<PlayerChangeSkin>();
        Play.Wait(0.1f);
        return preview;
    }

    void Wear(PlayerChangeSkin& model, int id) {
        model.SwitchHairOrSkin(id, GameManager::GetStoreTypeById(id));
        Play.Wait(0.05f);
    }

    template <class Rows>
    void ExpectAllWearable(const Rows& rows, const Ref<Object>& container, const char* prefix, const char* picture) {
        // A nearly empty table would let the loop pass without checking much. A failure here
        // leaves this helper, not the calling test.
        ASSERT_GT(rows.size(), 4u);
        for (const LookData* look : rows) {
            Wear(Runner(), look->Id);
            EXPECT_EQ(Shown(container), fmt::format("{}{}", prefix, look->Id));
            EXPECT_TRUE(Engine::Package::Exists(fmt::format("Pictures/Looks/{}_{}", picture, look->Id))) << look->Id;
        }
    }

    // The stored outfit and accessory are what the Christmas test expects to find on the preview,
    // 1002 and 3001.
    Game Play{Game::Setup{.Stored = {{"PlayerSkinID", 1002}, {"PlayerAccessoriseID", 3001}}, .InProcess = true}};
};

TEST_F(Looks, EveryLookOfTheTablesHasItsModelAndItsPicture) {
    ExpectAllWearable(SkinDataManager::Instance().GetAllItem(), Runner().ClothesContainer, "", "Skin");
    ExpectAllWearable(HairDataManager::Instance().GetAllItem(), Runner().HairContainer, "", "Hair");
    ExpectAllWearable(AccessoriesDataManager::Instance().GetAllItem(), Runner().AccessoriseContainer, "",
                      "Accessories");
    ExpectAllWearable(WingsDataManager::Instance().GetAllItem(), Runner().WingsContainer, "Wing", "Wing");

    for (const SkincolorData* skin : SkincolorDataManager::Instance().GetAllItem()) {
        Wear(Runner(), skin->Id);
        for (const auto& part : {Runner().SkincolorFaces.at(0), Runner().SkincolorBodys.at(0)})
            EXPECT_EQ(part->SharedMaterial()->GetColor("_Color"), Color::Parse(skin->SkinColor)) << skin->Id;
    }
}

TEST_F(Looks, ANewHairStyleBringsItsTrailAndKeepsTheRunsColour) {
    EXPECT_EQ(PlayerController::Instance->CurrentHair->SharedMaterial()->Name, "Materials/Hair/Blue") << "the outfit's";
    HairManager::Instance->SetHairColor(1005, false);

    // The style changes after the run's colour is set, so the new hair has to take over Mint and
    // share that very material with its trail.
    Wear(Runner(), 2008);

    const Engine::MeshRenderer& head = *PlayerController::Instance->CurrentHair;
    EXPECT_EQ(head.Self().Name(), "2008");
    EXPECT_EQ(head.SharedMaterial()->Name, "Materials/Hair/Mint");
    EXPECT_TRUE(Runner().PonytailHairTrail->IsActive());
    EXPECT_FALSE(Runner().DefaultHairTrail.at(0)->IsActive());
    EXPECT_EQ(Runner().PonytailHairTrail->Require<Engine::MeshRenderer>().SharedMaterial(), head.SharedMaterial());
}

TEST_F(Looks, TryingHairOnInAStoreLeavesTheRunnerAlone) {
    PlayerChangeSkin& preview = OpenPreview();
    Wear(preview, 2010);

    EXPECT_EQ(Shown(preview.HairContainer), "2010");
    // Had the preview's hair been taken as the current one, it would lie outside the runner's own
    // objects.
    EXPECT_TRUE(PlayerController::Instance->CurrentHair->Self().IsInside(Runner().Self()));
}

TEST_F(Looks, TheChristmasSceneDressesTheRunnerButNotTheStoreModel) {
    GameManager::Instance().IsChirstmasScene = true;
    // The runner was dressed before the flag changed, so Init has to dress her again.
    Runner().Init();
    const PlayerChangeSkin& preview = OpenPreview();

    EXPECT_EQ(Shown(Runner().ClothesContainer) + Shown(Runner().AccessoriseContainer), "10113008");
    EXPECT_EQ(Shown(preview.ClothesContainer) + Shown(preview.AccessoriseContainer), "10023001");

    // Hiding and showing must bring back the Christmas outfit, not the stored 1002.
    Runner().SetCurrentClothesActive(false);
    Runner().SetCurrentClothesActive(true);
    EXPECT_EQ(Shown(Runner().ClothesContainer), "1011") << "after the surf road";
}
