// Dressing the scene in a background.

#include "Data/BackgroundDataManager.h"
#include "Data/ConstData.h"
#include "Data/DataManager.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/RenderSettings.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/ObjectPoolExtensions.h"
#include "Framework/Core/SpriteManager.h"
#include "Run/GameController.h"
#include "Run/GameManager.h"
#include "Track/SpawnItem.h"

namespace {

constexpr std::array kPlainBackgrounds{1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010};
constexpr std::array kChristmasSkies{1002, 1004, 1008, 1011};

// Sky and fog colour are looked up apart, because at Christmas the sky is drawn at random while
// the fog colour stays that of the background itself. An id that the catalogue lacks leaves the
// previous sky or colour in place.
void SetSkyAndFog(int backgroundId, bool isChristmas) {
    Engine::RenderSettings& settings = Engine::RenderSettings::Current();
    const SpriteManager& catalogue = SpriteManager::Instance();
    if (const auto sky = catalogue.Background(isChristmas ? Engine::Random::Pick(kChristmasSkies) : backgroundId))
        settings.Sky = sky->Mat;
    if (const auto fog = catalogue.Background(backgroundId))
        settings.FogColor = fog->FogColor;
    settings.FogStart = isChristmas ? 30 : 15;
    settings.FogEnd = isChristmas ? 100 : 60;
}

/// Hides the backdrops that travel with the camera, but for the one that `shown` names. True if it names one.
bool ShowCameraItem(const BackgroundData* shown) {
    const Ref<Object> camera = Engine::Scene::Find("Camera");
    const bool hasItem = shown && shown->camera_item == 1;
    // Every row with a camera item is visited, so the backdrop of the previous background is
    // switched off as well. Names are compared and not rows: if two rows share a backdrop, both
    // give it the same answer and the later one cannot undo the earlier.
    for (const BackgroundData* background : BackgroundDataManager::Instance().GetAllItem()) {
        if (background->camera_item == 1)
            camera->Require(background->item_name).SetActive(hasItem && background->item_name == shown->item_name);
    }
    return hasItem;
}

}  // namespace

// Stores the id that was asked for, even when the Christmas background is shown in its place, so
// the stored choice is not overwritten by the season.
void GameManager::SetSceneByBGId(int backgroundId) {
    DataManager::CurrentSceneId = backgroundId;

    const int shownId = IsChirstmasScene ? ConstData::ChirstmasBackgroundId : backgroundId;
    const bool hasIsland = shownId == ConstData::DefaultBakcgroundId;
    SetSkyAndFog(shownId, IsChirstmasScene);
    // At Christmas a null row is passed, which hides all the camera backdrops.
    const bool hasCameraItem =
        ShowCameraItem(IsChirstmasScene ? nullptr : BackgroundDataManager::Instance().GetItem(shownId));
    GameController::Instance->ActiveSceneChirstmas(IsChirstmasScene);
    // Clouds appear only when neither Christmas, a camera backdrop nor the island fills the scene.
    GameController::Instance->ActiveSceneCloud(!IsChirstmasScene && !hasCameraItem && !hasIsland);
    ShowIsland(hasIsland);
}

// Can be called repeatedly: an island that already stands is kept, and hiding clears m_island so
// that the next show spawns a new one.
void GameManager::ShowIsland(bool shown) {
    if (!shown)
        ObjectPoolExtensions::Recycle(std::exchange(m_island, nullptr));
    else if (!m_island)
        m_island = ObjectPoolExtensions::Spawn(*SpawnItem::Instance->IsLandGo);
}

int GameManager::GetPureColorBackGroundId() {
    return Engine::Random::Pick(kPlainBackgrounds);
}

void GameManager::SetNextBackgroundId() {
    const auto locked =
        BackgroundDataManager::Instance().Where([](const BackgroundData& row) { return !row.IsUnLock(); });
    // The first locked row is next, and -1 means that none is left to unlock.
    NextBackgroundId = locked.empty() ? -1 : locked.front()->background_id;
}

// Finds for each fan the start of the last sky line that begins no later than the next fan; the
// last fan takes the final row. With fans at 0, 10 and 20 and lines at 4, 9, 15 and 25, the result
// begins 9, 15, 25. A later match overwrites an earlier one, so the rows must be in ascending
// order. At most ten fans are handled, and entries without a fan or a line stay 0.
std::array<float, 10> GameManager::GetTime() {
    const std::vector<float>& fans = SpawnItem::Instance->AllFansTime;
    std::array<float, 10> ends{};
    for (std::size_t fan = 0; fan < std::min(fans.size(), ends.size()); ++fan) {
        for (const NoteData& row : SpawnItem::Instance->GetSkyLineData()) {
            if (fan + 1 == fans.size() || row.StartTime <= fans[fan + 1])
                ends[fan] = row.StartTime;
        }
    }
    GameLog::Debug("Sky lines end at {}", fmt::to_string(fmt::join(ends, ", ")));
    return ends;
}
