/*
 * Prepares a run, keeps its clock and takes it apart again. InitNoteAndMp3 reads the notes, hands
 * them to the runner and the track builder, and raises CompleteInitMp3, after which OnUpdate feeds
 * the builder every frame. The clock advances only while IsPlay is set, whereas the music waits
 * for the runner's own track time. The Clear methods reset the counters, return some objects to
 * the pool and destroy others.
 */
#include "Run/GameController.h"

#include "Data/ConstData.h"
#include "Data/DataManager.h"
#include "Data/RewardDataManager.h"
#include "Data/SongData.h"
#include "Engine/Render/Material.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Core/ObjectPoolExtensions.h"
#include "Framework/Core/SoundManager.h"
#include "Framework/Windows/UIRoot.h"
#include "Run/CMCameraManager.h"
#include "Run/Finish/EndTrailHair.h"
#include "Run/GameManager.h"
#include "Run/PlayerController.h"
#include "Screens/Run/DownloadWnd.h"
#include "Screens/Run/IngameWnd.h"
#include "Screens/Run/PrepareWnd.h"
#include "Track/NoteReader.h"
#include "Track/SpawnItem.h"

REGISTER_COMPONENT(GameController);

namespace {

constexpr float kFanMemoryMs = 2000;  // how long a passed fan still counts as the current one

void RecycleChildren(const Object& parent) {
    // The list is copied and walked from the back, so recycling may change the parent's children
    // without upsetting the loop.
    const std::vector<Ref<Object>> children = parent.Children();
    std::for_each(children.rbegin(), children.rend(), ObjectPoolExtensions::Recycle);
}

// Riders with "hair" in their name, in upper or lower case, are recycled on their own before the
// tiles that carry them.
void RecyclePlatform(const Object& holder) {
    for (const Ref<Object>& tile : holder.Children()) {
        for (const Ref<Object>& rider : tile->Children()) {
            if (Engine::ToLower(rider->Name()).find("hair") != std::string::npos)
                ObjectPoolExtensions::Recycle(rider);
        }
    }
    RecycleChildren(holder);
}

/// The music starts from the runner's own place in the song, so the length of a frame does not come between them.
Engine::Routine JoinWithMusic(Ref<PlayerController> player) {
    // Track time is negative during the lead-in. If the wait ends on a reading of 0.01, the music
    // is started at 0.01 and not at zero.
    co_await Engine::Until([player] { return player->TrackTime() >= 0; });

    const SongData& song = *GameManager::Instance().CurrentSongData();
    if (song.IsDIY())
        SoundManager::Instance().PlayMusicDIY(false, player->TrackTime());
    else
        SoundManager::Instance().PlayMusic(song.File, player->TrackTime());
}

}  // namespace

void GameController::Describe(Engine::Fields<GameController>& fields) {
    fields.Add("RoadBorderMaterials", &GameController::RoadBorderMaterials)
        .Add("NeedRecyleContent", &GameController::NeedRecyleContent)
        .Add("MoveStageTrs", &GameController::MoveStageTrs)
        .Add("IngameDebug", &GameController::IngameDebug)
        .Add("SceneCloud", &GameController::SceneCloud)
        .Add("SceneChirstmas", &GameController::SceneChirstmas);
}

void GameController::OnFirstFrame() {
    // Entering the scene prepares a run of the current song at once; with no song to be had, this
    // call throws.
    GameManager::Instance().InitCurrentSongData(GameManager::Instance().CurrentSongData());
    UIRoot::Instance().CreateCommonComponent();
}

void GameController::OnUpdate() {
    // Spawning does not depend on IsPlay, so the track is built before the start and goes on being
    // built in a pause.
    if (GameManager::Instance().CompleteInitMp3)
        SpawnItem::Instance->CreateItem(m_notes);
    if (!IsPlay)
        return;

    GameTimer += Engine::Time::Delta();
    if (IngameWnd::Exist())
        IngameWnd::Instance()->UpdateProgress(GameTimer / (SongEndTime + ConstData::SpawnDelayTime));
}

void GameController::InitNoteAndMp3() {
    GameManager& game = GameManager::Instance();
    game.SetSceneByBGId(DataManager::CurrentSceneId);
    // The runner is kept from song to song and has to exist before the lines below use
    // PlayerController::Instance.
    if (!m_player)
        CreatePlayer();
    GlobalFunc::OpenWnd<PrepareWnd>();

    m_notes = NoteReader::Read(game.SongNoteAsset);
    PlayerController::Instance->SetNotes(m_notes);
    SpawnItem::Instance->GetSwingTime(m_notes);
    SpawnItem::Instance->LoadedSwingQue.clear();
    CMCameraManager::Instance->SetCurrentCameraType(ECameraType::Idle);
    DownloadWnd::CloseIfOpen();
    // Raised last, because OnUpdate passes m_notes to the builder as soon as it sees this flag.
    game.CompleteInitMp3 = true;
}

void GameController::PlayMusicAfterLeadIn() {
    Engine::Launch(PlayerController::Instance, JoinWithMusic(PlayerController::Instance));
}

void GameController::CreatePlayer() {
    m_player = CreatePlayerObj("CharacterChanger_01");
}

Ref<Object> GameController::CreatePlayerObj(const std::string& name) {
    return Engine::Instantiate(Engine::LoadTemplate("Player/" + name), ConstData::PlyaerSpawnPos, Quat());
}

void GameController::ClearPlayerEntity() {
    // m_player is already null when Destroy runs, so the next InitNoteAndMp3 creates a new runner.
    if (m_player)
        std::exchange(m_player, nullptr)->Destroy();
}

void GameController::ClearAllDatas() {
    GameManager::Instance().SetScore(0);
    GameManager::Instance().SetHairCount(0);
    GameTimer = 0;
}

// Items on the road and the platform's tiles go back to the pool, while the children of the other
// three parents are destroyed. The parents themselves stay for the next run.
void GameController::ClearSceneItem() {
    Self().DestroyChildren();
    RecycleChildren(*SpawnItem::Instance->ItemContentOnRoadObj);
    NeedRecyleContent->DestroyChildren();
    RecyclePlatform(*MoveStageTrs);
    SpawnItem::Instance->StaitContentOnRoadObj->DestroyChildren();
}

// The hair is coloured and activated before it is let down. UnfoldHair also starts the sequence
// that ends in the results window, so nothing more has to be called for that.
void GameController::UnfoldHair() {
    PlayerController::Instance->EndTrailHair->ShowEndTrailUnfold();
    PlayerController::Instance->EndTrailHair->UnfoldHair(GameManager::Instance().Score());
    CMCameraManager::Instance->SetCurrentCameraType(ECameraType::FollowHair);
}

void GameController::Pop(int id, int type) {
    RewardData reward;
    reward.reward_type = type;
    reward.reward_id = id;
    reward.adv = GameManager::Instance().DoorRewardStruct.Adv;
    GameManager::PopReward(reward);
}

int GameController::GetFanIndex() const {
    const std::vector<float>& fans = SpawnItem::Instance->AllFansTime;
    // The fan times must ascend. With a spawn delay of 1000 and the clock at 10 seconds, the
    // search is for the first fan after 10000 - 2000 - 1000 = 7000, so fans at 5000, 7000 and 8000
    // give index 2.
    const auto next = std::ranges::upper_bound(fans, GameTimer * 1000 - kFanMemoryMs - ConstData::SpawnDelayTime);
    return next == fans.end() ? 0 : next - fans.begin();
}

int GameController::GetFanIndex(float startTime) const {
    const std::vector<float>& fans = SpawnItem::Instance->AllFansTime;
    // lower_bound finds the first fan at or after startTime, and the one before it is wanted. With
    // fans at 5000, 7000 and 8000, a start of 7500 gives 2 - 1 = 1; a start of 4000 gives -1,
    // which is raised to 0.
    return std::max<int>(std::ranges::lower_bound(fans, startTime) - fans.begin() - 1, 0);
}
