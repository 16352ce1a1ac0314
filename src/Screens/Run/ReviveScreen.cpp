/*
 * Handles the choice after a fall: revive, move on to the next song, or give up. Derived screens
 * supply the countdown through Timing, which StartTiming runs and which counts on m_time. An offer
 * for an ad goes through AwaitAd, which stops the countdown; a watched ad revives the runner or
 * changes the song, and a failed one resumes the countdown. Every way out without a revival ends
 * in Load, which builds a new runner and sets the song.
 */
#include "Screens/Run/ReviveScreen.h"

#include "Data/ConstData.h"
#include "Data/DataManager.h"
#include "Data/SongDataManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/UiTweens.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/SoundManager.h"
#include "Framework/Core/SpriteManager.h"
#include "Framework/Core/UILocalization.h"
#include "Framework/Windows/HintBoxWnd.h"
#include "Run/CMCameraManager.h"
#include "Run/GameController.h"
#include "Run/GameManager.h"
#include "Run/PlayerController.h"
#include "Screens/Run/IngameWnd.h"
#include "Screens/Run/PrepareWnd.h"
#include "Screens/ScreenActions.h"
#include "Services/Ads/AdWatingWnd.h"
#include "Services/Ads/AdsManager.h"
#include "Services/Analytics/AnalyticDataHelper.h"
#include "Services/Analytics/AnalyticHelper.h"
#include "Services/Sdk/TrackingSdk.h"
#include "Track/Items/MoveStageController.h"
#include "Track/SpawnItem.h"

using namespace ScreenActions;

namespace {

constexpr const char* kPage = "ReviveWnd";
constexpr float kGiveUpDelay = 2;
constexpr float kGiveUpFadeTime = 0.5f;
constexpr int kOuterLane = 2;
constexpr float kHoleReach = 1.5f;
constexpr float kDropHeight = 0.3f;

/// Leaves the moving platform at rest on the left, if the runner fell from it.
void ParkPlatform(float runnerZ) {
    const Ref<MoveStageController> platform = GameController::Instance->MoveStageTrs->Get<MoveStageController>();
    if (!platform || !SpawnItem::Instance->JudgeInMoveStageByDistance(runnerZ))
        return;
    const Vec3 place = platform->Self().Position();
    // Only x changes, to -2, the outermost lane; clearing isCanMove keeps the platform there.
    platform->Self().SetPosition({-kOuterLane, place.y, place.z});
    platform->isCanMove = false;
}

}  // namespace

void ReviveScreen::OnOpen() {
    BorrowProgressBar();
    SetFaildLoseContent();
    OnClick("NoTxt", [this] { OnClickNoTxt(); });
    StartRoutine(DelayShowNoTxt());
    PlayerController::Instance->AccurateDeath = 0;
    ReportPage("revive");
}

void ReviveScreen::OnClose() {
    m_timeCor.Stop();
    // The callbacks registered by AwaitAd refer to this screen, so they are dropped when it
    // closes.
    AdsManager::instance->RemoveAllRewardListeners();
    AdsManager::instance->HideBanner();
}

void ReviveScreen::OnActive() {
    // Resumes the countdown that OnDeactive stopped. While an ad is pending it must stay stopped,
    // or the offer could lapse behind the ad.
    if (!m_timeCor.IsRunning() && !m_isAwaitingAd)
        StartTiming();
    IWindow::OnActive();
}

void ReviveScreen::BorrowProgressBar() {
    if (!IngameWnd::Exist())
        return;
    // The bar takes its place under SliderPosition, with offset and scale reset to fit there.
    // ReviveSuccess hands it back through SetSliderActive(true).
    const Ref<Object> bar = IngameWnd::Instance()->GetIngameSlider(Control("SliderPosition"));
    bar->SetLocalPosition({});
    bar->SetLocalScale(1);
    IngameWnd::Instance()->SetSliderActive(false);
}

void ReviveScreen::SetFaildLoseContent() {
    GameManager& game = GameManager::Instance();
    // Without a star, or on the skip channel, the next song is the lure. Otherwise, or when there
    // is no next song, m_song stays null and the score is shown as what would be lost.
    if (game.StarCount() <= 0 || DataManager::isSkipChannel)
        m_song = SongDataManager::Instance().GetNextMusic(&CurrentSong());

    SetText("TitleText", UILocalization::Name(m_song ? "revive_next" : "revive_lose"));
    if (m_song) {
        SetText("SongName", m_song->Name);
        SetText("SingerName", m_song->Author);
        SpriteManager::Instance().SetCoverImage(Control<Engine::Image>("SongCover"), m_song->Cover);
        SetVisible("SongCover", true);
    } else {
        SetText("DiamondText", game.Score());
        SetVisible(Control("DiamondText")->Parent(), true);
    }
}

Engine::Routine ReviveScreen::DelayShowNoTxt() {
    const Ref<Engine::CanvasGroup> giveUp = Control<Engine::CanvasGroup>("NoTxt");
    // For two seconds taps pass through the give-up text. It takes them again as the fade begins,
    // not when it ends.
    giveUp->BlocksRaycasts = false;
    co_await Engine::Seconds(kGiveUpDelay);
    giveUp->BlocksRaycasts = true;
    Engine::UiTweens::Fade(giveUp, 1, kGiveUpFadeTime);
}

void ReviveScreen::StartTiming() {
    // The old countdown is stopped first; two running together would count the seconds twice as
    // fast.
    m_timeCor.Stop();
    m_timeCor = StartRoutine(Timing());
}

// From 4, the first call gives 3 and fills the dial to 0.75; the cast avoids integer division.
// There is no stop at zero, so the caller decides when time is up.
int ReviveScreen::CountDown() {
    --m_time;
    SetFill("TimeImg", static_cast<float>(m_time) / kSeconds);
    ShowTime();
    return m_time;
}

// Must be called before the ad is requested, so that the callbacks are in place when a result
// comes. Switching off interaction keeps further taps from asking for another ad.
void ReviveScreen::AwaitAd(Callback<> onWatched) {
    m_timeCor.Stop();
    m_isAwaitingAd = true;
    CanvasGroup().Interactable = false;

    AdsManager& ads = *AdsManager::instance;
    ads.AddRewardedViewCallback(std::move(onWatched));
    ads.AddRewardedViewNoCompleteCallback({this, [this] { ReStartTiming(); }});
    const auto failed = [this] {
        if (!AdWatingWnd::Exist())  // while the wait goes on, the next try may yet bring an ad
            ReStartTiming();
    };
    ads.AddRewardAdFailCallback({this, failed});
}

// Undoes AwaitAd and the hiding in OnContinueBtn. m_time is not reset, so the countdown goes on
// with the seconds that were left.
void ReviveScreen::ReStartTiming() {
    m_isAwaitingAd = false;
    CanvasGroup().Alpha = 1;
    CanvasGroup().Interactable = true;
    StartTiming();
}

void ReviveScreen::OnContinueBtn() {
    PlayClick();
    TrackingSdk::Track("click_revive", {{"song_id", CurrentSong().SongId}, {"song_name", CurrentSong().Name}});
    AwaitAd({this, [this] { ReviveSuccess(); }});
    // Hides the screen while the ad is awaited; ReStartTiming brings it back if none is completed.
    CanvasGroup().Alpha = 0;

    const auto noAdCame = [this] {
        ReStartTiming();
        HintBoxWnd::Show(UILocalization::Name("network_failed"));
    };
    AdsManager::instance->TryShowRewardAds(AdsType::revive, kPage, {this, noAdCame}, false);
}

void ReviveScreen::ReviveSuccess() {
    PlayerController& player = *PlayerController::Instance;
    // Has to come before the runner is moved, because the platform is judged by the z at which she
    // fell.
    ParkPlatform(player.Self().Position().z);
    // After any other cause of death she goes on from where she stands.
    if (player.Causeofdeath == ECauseofdeath::Fall)
        PutRunnerBack();

    IngameWnd::Instance()->SetSliderActive(true);
    // The collider and vertical movement come back after the move, when she already has her new
    // place.
    player.GetControllerPlayer().Require<Engine::CapsuleCollider>().SetEnabled(true);
    player.UnlockRigibodyY();
    SoundManager::Instance().UnPauseMusic();
    GameController::Instance->IsPlay = true;
    player.SetPlayerState(EPlayerState::Run);
    player.SetReviveCamera();
    GameLog::Debug("Revive Success");

    const EventMap song{{"song_id", CurrentSong().SongId}};
    AnalyticHelper::ClickReviveSuccess(song);
    AnalyticDataHelper::ClickReviveSuccess(song);
    ++DataManager::ReviveTimes;
    Close();
}

void ReviveScreen::PutRunnerBack() {
    GameLog::Debug("复活成功");
    PlayerController& player = *PlayerController::Instance;
    const float bodyY = player.GetControllerPlayer().LocalPosition().y;
    const float z = player.Self().Position().z - ConstData::PlayerDeadOffsetZ;
    // The root goes back along the track at x 0, and the lane is given to the body below it. With
    // a body height of 0.1 the root is set to 0.2, so the two add up to the drop height of 0.3.
    player.Self().SetPosition({0, kDropHeight - bodyY, z});
    player.SetChildV3(static_cast<float>(GetPlayerXPos(SpawnItem::Instance->HoleOutDic, z)), bodyY, 0);
}

// Gathers the lanes of all holes within 1.5 of z on either side, then takes the first free lane
// from -2 to 2. For z 10 and holes at 9 in lane -2, 11.5 in lane 0 and 12 in lane -1, the last is
// too far off, so the result is -1.
int ReviveScreen::GetPlayerXPos(const std::map<float, std::vector<int>>& holes, float z) {
    std::set<int> doubtful;
    for (const auto& [holeZ, lanes] : holes) {
        if (std::abs(holeZ - z) <= kHoleReach)
            doubtful.insert(lanes.begin(), lanes.end());
    }
    for (int lane = -kOuterLane; lane <= kOuterLane; ++lane) {
        if (!doubtful.contains(lane)) {
            GameLog::Debug("{}____________s", lane);
            return lane;
        }
    }
    GameLog::Debug("无路可退");
    return 0;
}

void ReviveScreen::PlayNextSong() {
    AwaitAd({this, [this] { SkipToNextSong(); }});
    AdsManager::instance->TryShowRewardAds(AdsType::clickReviveSkip, kPage, {this, [this] { ReStartTiming(); }});
}

void ReviveScreen::SkipToNextSong() {
    // Prefers the song on show, so the player gets what was offered. If there is no next song at
    // all, the same one starts over.
    SongData* next = m_song ? m_song : SongDataManager::Instance().GetNextMusic(&CurrentSong());
    if (!next)
        return ReTry();
    next->SetIsUnLock(true);
    Load(*next);
}

void ReviveScreen::OnClickNoTxt() {
    AskForInterstitial("SettlementWnd");
    PlayClick();
    IngameWnd::CloseIfOpen();
    ReTry();
}

void ReviveScreen::EndGame() {
    AskForInterstitial("SettlementWnd");
    GlobalFunc::OpenWnd<PrepareWnd>();
    ReTry();
}

void ReviveScreen::AskForInterstitial(const std::string& page) {
    AdsManager::instance->ShowInterstitialVideo(AdType::ShowInts, page);
}

void ReviveScreen::ReTry() {
    CMCameraManager::Instance->SetRoadCMDeadZoneWidth(0);
    Load(CurrentSong());
}

void ReviveScreen::Load(SongData& song) {
    // The flag is cleared while CurrentSong() still gives the old song. The old runner is removed
    // before the new one is created.
    CurrentSong().IsPlay = false;
    GameController::Instance->ClearPlayerEntity();
    GameController::Instance->CreatePlayer();
    GameManager::Instance().InitCurrentSongData(&song);
    Close();
}
