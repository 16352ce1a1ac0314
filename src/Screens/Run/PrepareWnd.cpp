/*
 * Prepares the next run and starts it. OnOpen resets what the last run left behind, wires the
 * buttons, shows the song and picks the background to come. The start button launches TurnBack1,
 * which closes this window, waits for the player's turn and hands over to StartGame, which opens
 * the HUD and starts the music. From the closing on, the code works through singletons and touches
 * no member of the window.
 */
#include "Screens/Run/PrepareWnd.h"

#include "BallRunner/PlayerMgr.h"
#include "BallRunner/Road/RoadManager.h"
#include "Data/ConstData.h"
#include "Data/DataManager.h"
#include "Data/SongData.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SpringCollider.h"
#include "Engine/Core/Dispatcher.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Image.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Core/EMessageType.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/LanguagesManager.h"
#include "Framework/Core/SpriteManager.h"
#include "Framework/Windows/UIRoot.h"
#include "Framework/Windows/WindowManager.h"
#include "Home/StoryWnd.h"
#include "Run/CMCameraManager.h"
#include "Run/GameController.h"
#include "Run/GameManager.h"
#include "Run/Hair/Character.h"
#include "Run/Looks/PlayerChangeSkin.h"
#include "Run/PlayerController.h"
#include "Screens/Menu/NewStoreWnd.h"
#include "Screens/Menu/RateUsWnd.h"
#include "Screens/Menu/SettingWnd.h"
#include "Screens/Menu/SongListWnd.h"
#include "Screens/Menu/StoreWnd.h"
#include "Screens/Run/IngameWnd.h"
#include "Screens/Run/TutorialWoodWnd.h"
#include "Screens/ScreenActions.h"
#include "Services/Analytics/AnalyticDataHelper.h"
#include "Services/Analytics/AnalyticHelper.h"
#include "Services/Sdk/TrackingSdk.h"
#include "Track/Props/DynamincStairCollider.h"

using namespace ScreenActions;

namespace {

/// The backgrounds take turns: these two, then a plain colour.
constexpr std::array kScenicBackgrounds{ConstData::DefaultBakcgroundId, 1011};
constexpr int kBackgroundTurns = 3;

/// The number of scenic backgrounds for a plain one.
int TurnOf(int backgroundId) {
    // An id that is not in the table yields the table's size, so 1011 gives 1 and a plain colour
    // gives 2.
    return std::ranges::find(kScenicBackgrounds, backgroundId) - kScenicBackgrounds.begin();
}

// Goes by the scene in use now, not by the background chosen for later. Scenic ones get a long
// fade from 30 to 100, plain ones a short band from 45 to 60.
void SetFogDistances() {
    const bool isScenic = TurnOf(DataManager::CurrentSceneId) < std::ssize(kScenicBackgrounds);
    Engine::RenderSettings& world = Engine::RenderSettings::Current();
    world.FogStart = isScenic ? 30 : 45;
    world.FogEnd = isScenic ? 100 : 60;
}

}  // namespace

void PrepareWnd::OnOpen() {
    GameLog::Error("open preparwnd");
    ++DataManager::HowManyShowPrepareWnd;
    ++DataManager::OpenPrepareWndCount;
    ResetRun();

    GameManager& game = GameManager::Instance();
    game.TryShowChristmasWnd();
    game.JudgePopRateusWnd();
    DataManager::ThisLaunch->FirstStart = false;
    Engine::Dispatcher::Send(EMessageType::InputIsEnable, false);
    if (!StoryWnd::Exist())
        UIRoot::Instance().ShowResourceBar(true);

    WireButtons();
    ShowSong();
    ShowHome();
    GameLog::Error("DataManager.IsFirstStart:{}", DataManager::IsFirstStart.Get());
    AnalyticHelper::SetPageShow("ready", DescribeSong(CurrentSong()), CurrentSong().SongId);

    // Must precede SetNextSceneIcon, which reads the `NextBackgroundId` set here.
    ChooseNextBackground();
    SetFogDistances();
    SetNextSceneIcon();
    WireOffers();

    // The player or its character may not exist yet; the looks and the hair are then left alone.
    if (const Ref<PlayerController> player = PlayerController::Instance; player && player->CharacterSc) {
        player->GetPlayerChangeSkin().Init();
        player->CharacterSc->InitializeHair();
        Engine::Launch(player, AddHairFunc(game.GetNoStorewndQuitHairLength()));
    }
}

void PrepareWnd::ResetRun() {
    GameManager& game = GameManager::Instance();
    SongData& song = CurrentSong();
    // The last song can be the current one, so the old flags are cleared first; the other way
    // round, a replayed song would end up unselected.
    if (game.LastSongData)
        game.LastSongData->IsPlay = game.LastSongData->IsSelected = false;
    game.LastSongData = &song;
    song.IsPlay = false;
    song.IsSelected = true;

    IngameWnd::CloseIfOpen();
    game.IsCanShowDoorReward = true;
    game.SetIsMagnet(false);
    game.SetIsDoubleHair(false);
    GameController::Instance->IsPlay = false;
}

void PrepareWnd::WireButtons() {
    // Launched on the player and not on this window, because the routine closes the window and
    // still has to go on.
    OnPress("StartBtn", [] { Engine::Launch(PlayerController::Instance, TurnBack1()); });
    OnClick("Setting", [] { GlobalFunc::OpenWnd<SettingWnd>(); });
    OnClick("SkinBtn", OnClickSkinBtn);
    OnClick("SonglistBtn", OnClickSonglistBtn);
    SetVisible("SkinBtn/RedPoint", DataManager::ShowShopRedPoint);
    RefreshSongRedPoint();
}

void PrepareWnd::ShowSong() {
    UpdateSongNameText();
    const auto showBest = [this] {
        SetText("BestTxt", fmt::format("{}:{}", LanguagesManager::Instance().Name("best"), CurrentSong().BestScore()));
    };
    showBest();
    // The label contains a translated word, so it is built again at each change of language, with
    // the score read afresh.
    LanguagesManager::Instance().OnLanguageChange.Add(this, showBest);
}

void PrepareWnd::ShowHome() {
    SetVisible("Home", DataManager::CanUseHome);
    SetText("Home/HairCurrencyText", DataManager::HairCurrencyCount);
    OnClick("Home", [] {
        AnalyticDataHelper::Track("home_click");
        Engine::Scene::Load("Art_Scenes1");
    });
}

void PrepareWnd::UpdateSongNameText() {
    SetText("SongNameTxt", CurrentSong().Name);
}

void PrepareWnd::RefreshSongRedPoint() {
    SetVisible("SonglistBtn/RedPoint", DataManager::SongListRedPoint);
}

void PrepareWnd::ChooseNextBackground() {
    GameManager& game = GameManager::Instance();
    // A count of 0 is replaced by the turn after the current scene. The default scene has turn 0,
    // which gives 1 and so 1011 next; a plain colour has turn 2, which gives 3, and 3 % 3 = 0
    // leads back to the default.
    if (game.ThisGamePlayedCount == 0)
        game.ThisGamePlayedCount = TurnOf(DataManager::CurrentSceneId) + 1;
    const int turn = game.ThisGamePlayedCount % kBackgroundTurns;
    game.NextBackgroundId =
        turn < std::ssize(kScenicBackgrounds) ? kScenicBackgrounds[turn] : GameManager::GetPureColorBackGroundId();
}

void PrepareWnd::SetNextSceneIcon() {
    const int id = GameManager::Instance().NextBackgroundId;
    // A negative id hides the icon and is never looked up as a sprite.
    SetVisible("NextSceneIcon", id >= 0);
    if (id >= 0)
        SpriteManager::Instance().SetSceneIconImage(Control<Engine::Image>("NextSceneIcon"), std::to_string(id));
}

void PrepareWnd::OnClickSkinBtn() {
    PlayClick();
    if (DataManager::isNewStoreChannel)
        GlobalFunc::OpenWnd<NewStoreWnd>();
    else
        GlobalFunc::OpenWnd<StoreWnd>();
}

void PrepareWnd::OnClickSonglistBtn() {
    PlayClick();
    // A song list that already exists is shown again instead of being opened a second time.
    if (SongListWnd::Exist())
        SongListWnd::Instance()->Show();
    else
        GlobalFunc::OpenWnd<SongListWnd>();
}

Engine::Routine PrepareWnd::TurnBack1() {
    PlayerController& player = *PlayerController::Instance;
    player.PlayerAniTrigger("TurnBack");
    player.PlayerAnimator->Self().SetRotation({});
    GameController::Instance->IsPlay = true;
    CloseIfOpen();
    CMCameraManager::Instance->SetCurrentCameraType(ECameraType::Road);

    // The run proper waits for the turn to finish. `player` is a reference held across this wait,
    // so the player has to stay alive until then.
    co_await GlobalFunc::AniCompleteCallback(player.PlayerAnimator, "Body_TurnAround", 1);
    player.isMouseDown = true;  // the finger that pressed the button may steer on
    StartGame();
}

// Needs the player, its character and the stair collider to exist, as none of them is checked
// here. TurnBack1 has normally closed the window already, and CloseIfOpen allows for that.
void PrepareWnd::StartGame() {
    CloseIfOpen();
    DataManager::IsFirstStart = false;
    GameManager::Instance().StartGame();
    TrackingSdk::Track("game_play", {{"cloth_id", DataManager::PlayerSkinID.Get()},
                                     {"hair_id", DataManager::PlayerHairID.Get()},
                                     {"song_id", CurrentSong().SongId},
                                     {"song_name", CurrentSong().Name},
                                     {"lv", DataManager::PlayerLevel.Get()}});

    GameController::Instance->IsPlay = true;
    PlayerController::Instance->PlayerAnimator->Self().SetRotation({});
    PlayerController::Instance->SetPlayerState(EPlayerState::Run);
    // Makes the character's dynamic parts collide with the planes of the stairs.
    for (const Ref<Engine::SpringPlane>& plane : DynamincStairCollider::Instance->Planes)
        PlayerController::Instance->CharacterSc->AddColliderToDynamic(*plane);
    GlobalFunc::OpenWnd<IngameWnd>();
    GameController::Instance->PlayMusicAfterLeadIn();
}

void PrepareWnd::ShowLooksButton(bool shown) {
    SetVisible("SkinBtn", shown);
    SetVisible("line", shown);
}

void PrepareWnd::OpenSkinPanel() {
    ShowLooksButton(false);
    ReportClick("SkinBtn", "PrepareWnd");
}

void PrepareWnd::OnClickSkinBackBtn() {
    PlayClick();
    ShowLooksButton(true);
}

// Opens the looks panel by itself after the player has passed it by often enough in one day.
// Before the first such opening the patience is 4: calls on one day count 1, 2, 3, 4, and the
// fourth opens it. Afterwards 3 are enough.
Engine::Routine PrepareWnd::CheckOpenSkinPopPanel() {
    co_await Engine::Frames(2);
    // Tested after the wait, so a tutorial that opens within those two frames still holds the
    // panel back.
    if (TutorialWoodWnd::Exist())
        co_return;

    Engine::Stored<int>& timesPassedBy = DataManager::NotClickWeaponBtnInPlayGameWndTimes;
    const Engine::DateTime now = Engine::DateTime::Now();
    if (now.DayOfYear() != DataManager::LastPrePareWndDate.Get().DayOfYear()) {
        DataManager::LastPrePareWndDate = now;
        // A new day starts at 1, not 0, because this visit counts too.
        timesPassedBy = 1;
    } else if (!DataManager::DayAutoPopPrepareSkin) {
        ++timesPassedBy;
    }

    const int patience = DataManager::NewUserAutoPopPrepareSkinPanel ? 3 : 4;
    if (timesPassedBy.Get() != patience)
        co_return;
    DataManager::NewUserAutoPopPrepareSkinPanel = true;
    OpenSkinPanel();
    // While the flag below is set, the count is not raised on the same day, so it stays at -1 and
    // cannot reach the patience again.
    timesPassedBy = -1;
    DataManager::DayAutoPopPrepareSkin = true;
}

void PrepareWnd::OnActorSelected(const ActorData* actor) {
    // Without data the earlier selection and the previewed player stay as they are.
    if (!actor)
        return GameLog::Error("角色数据为空！");
    // Only the pointer is kept, so the actor's data must outlive the selection.
    m_selectedActorData = actor;
    PlayerMgr::Instance().ReviewPlayer(*actor, RoadManager::Instance().MapParent);
    ReportClick("200", "PrepareWnd");
}

void PrepareWnd::JudgePopWnd() {
    const bool isNew = !DataManager::IsOldUserNextDay && DataManager::OpenSettlementWndTimes < 2;
    // Asks for a rating only if that window was never opened, fewer than two settlements were
    // shown and this launch has brought at least three results with three stars.
    if (isNew && DataManager::OpenRateUsWndTimes.Get() == 0 && DataManager::ThisLaunch->GetThreeStarTimes >= 3)
        WindowManager::AddPopWnd(RateUsWnd::Instance(), PopListType::songlistWnd);
    // Runs whether or not the rating window was added, and after it, so that a window added just
    // now is already in the list.
    WindowManager::GetPopWnd(PopListType::songlistWnd);
}
