/*
 * Sets backgrounds on a live game and checks that each comes with its icon, a single horizon and
 * its item, and that the horizon travels with the camera.
 */
#include "Data/BackgroundDataManager.h"
#include "Data/ConstData.h"
#include "Driver/Game.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Texture.h"
#include "Run/Effects/Horizon.h"
#include "Run/GameManager.h"

TEST(Scenery, EveryBackgroundHasAnIconAndReplacesTheOneBefore) {
    Game game(Game::Setup{.InProcess = true});
    game.ReachPrepareScreen();

    for (const BackgroundData* background : BackgroundDataManager::Instance().GetAllItem()) {
        const int id = background->background_id;
        SCOPED_TRACE(id);
        // Set before the scene is changed, so that the flag fits this id and not the one of the
        // pass before.
        GameManager::Instance().IsChirstmasScene = id == ConstData::ChirstmasBackgroundId;
        GameManager::Instance().SetSceneByBGId(id);
        game.Wait(0.1f);

        EXPECT_TRUE(Engine::Texture::Load(fmt::format("Pictures/Scenes/{}", id)));
        EXPECT_EQ(Engine::Scene::FindAll<Horizon>().size(), 1u);
        // A camera_item of 0 means that there is no item to look for.
        EXPECT_TRUE(background->camera_item == 0 || game.IsVisible(background->item_name));
    }
}

TEST(Scenery, TheHorizonNeverComesNearer) {
    Game game(Game::Setup{.Stored = {{"CurrentSceneId", 1005}}, .InProcess = true});
    game.ReachPrepareScreen().StartRun().Wait(3);

    const float cameraZ = Engine::Camera::Main()->Self().Position().z;
    // Near the start a fixed horizon could pass too, so the camera must have moved on first.
    ASSERT_GT(cameraZ, 10);
    EXPECT_NEAR(Engine::Scene::FindAll<Horizon>().at(0)->Self().Position().z, cameraZ, 1);
}
