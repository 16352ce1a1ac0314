/*
 * Settles a finished run and shows its results. Opening fixes the payouts and texts first, then
 * tries an interstitial; the reveal of the stars follows when that ad closes, fails or is not
 * there. Input stays blocked from the wiring of the controls until the reveal ends or a timer runs
 * out. Diamonds not taken by then are paid on closing. The run's score, stars and diamond count
 * live in GameManager and are partly overwritten here, so the order of the steps matters.
 */
#include "Screens/Run/SettlementScreen.h"

#include "Data/ChannelDataManager.h"
#include "Data/ConstData.h"
#include "Data/DataManager.h"
#include "Data/LookData.h"
#include "Data/SongDataManager.h"
#include "Data/SoundTagType.h"
#include "Engine/Render/ParticleSystem.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/SoundManager.h"
#include "Framework/Resources/TextAssetManager.h"
#include "Framework/Widgets/ComStar.h"
#include "Framework/Windows/UIRoot.h"
#include "Framework/Windows/WindowManager.h"
#include "Run/CMCameraManager.h"
#include "Run/GameController.h"
#include "Run/GameManager.h"
#include "Screens/Menu/GetRewardWnd.h"
#include "Screens/Menu/SongListWnd.h"
#include "Screens/Menu/UIResourceBar.h"
#include "Screens/Run/CountUp.h"
#include "Screens/Run/IngameWnd.h"
#include "Screens/Run/RotateArrow.h"
#include "Screens/ScreenActions.h"
#include "Services/Ads/AdsManager.h"
#include "Services/Analytics/AnalyticDataHelper.h"
#include "Services/Analytics/AnalyticHelper.h"

using namespace ScreenActions;

namespace {

constexpr int kAllStars = 3;
constexpr int kScorePerDiamond = ConstData::SingleHairScore * ConstData::ScoreChangeDiamondMulti;
constexpr float kStarGap = 0.5f;
constexpr float kLongestBlock = 5;  // seconds, should the reveal never start

// Uses the same test of the daily limit as ShowInterstitialVideo, so a refusal for that reason is
// not reported as an ad that was not ready.
void ReportInterstitial(bool isReady) {
    if (DataManager::DayAdiCount > AdsManager::instance->Adi_Max)
        return;
    const EventMap readiness{{"value", isReady ? "1" : "0"}};
    AnalyticHelper::FireEvent("adi_isready", readiness);
    AnalyticDataHelper::Track("adi_isready", readiness);
}

void ResetStage() {
    GameController::Instance->ClearPlayerEntity();
    CMCameraManager::Instance->SetRoadCMDeadZoneWidth(0);
    GameController::Instance->CreatePlayer();
    CMCameraManager::Instance->StopDownCaiDai();
    UIRoot::Instance().ShowResourceBar(true);
}

}  // namespace

// Init must come before ShowInterstitial: with no ad ready, the failure callback runs at once and
// may start the reveal, which needs the stars that Init collects.
void SettlementScreen::OnOpen() {
    s_current = this;
    m_lastPlaySongData = &CurrentSong();
    Init();

    GameManager& game = GameManager::Instance();
    ++game.ThisGamePlayedCount;
    DataManager::CurrentSceneId = game.NextBackgroundId;
    ShowInterstitial();
    IngameWnd::CloseIfOpen();
    ++DataManager::OpenSettlementWndTimes;
    ResetStage();
}

void SettlementScreen::OnClose() {
    if (!m_initComplete)
        return;
    // The exchange reads and sets the flag in one step. If an ad has already paid 72 for a base of
    // 12, the flag is set and closing adds nothing.
    if (!std::exchange(m_isGetDiamond, true))
        DataManager::DiamondCount += m_baseDiamonds;
    GameManager::Instance().SetStarCount(0);
    m_starCor.Stop();
    // Drops the continuation, so that an interstitial ending later does not resume a closed
    // screen.
    AdsManager::instance->ShowIntersAdCallback = nullptr;
    s_current = nullptr;
}

void SettlementScreen::Init() {
    GameManager& game = GameManager::Instance();
    if (DataManager::ReviveTimes.Get() == 0)
        DataManager::ReviveTimes = 1;
    // Taken before InitText writes the score with its bonuses back to the game. The best score is
    // therefore compared without those bonuses.
    const int score = game.Score() * game.multiple;

    WireControls();
    RecordStars();

    SongDataManager& songs = SongDataManager::Instance();
    SongData* next = songs.GetNextMusic(m_lastPlaySongData);
    // Falling back to the song just played keeps this pointer usable for leaving, even after the
    // last song.
    m_nextLockSongData = next ? next : m_lastPlaySongData;
    m_nextLockSongData->SetIsUnLock(true);
    GameLog::Debug("songDatas.Count:{}", songs.GetAllItem().size());

    if (m_lastPlaySongData->BestScore() < score)
        m_lastPlaySongData->SetBestScore(score);
    InitText(score);
    ReportResult();
    SetVisible("PlayerPatent", true);
    // Set last, because the arrow starts to call RefreshAdText once this is true, and that needs
    // the highlights and the base diamonds. OnClose also pays nothing without it.
    m_initComplete = true;
}

void SettlementScreen::WireControls() {
    OnClick("BottomAdbtn", [this] { AdBtn(); });
    OnClick("GetBounsBtn", [this] { GetBounsFunc(); });
    OnClick("NoTxt", [this] { Depart(); });
    OnClick("OpenSonglistWnd", [] { GlobalFunc::OpenWnd<SongListWnd>(); });
    // The order of the children must match Zone::Index, since RefreshAdText lights a highlight by
    // its place in this list. The first child of each zone is its highlight.
    for (const Ref<Object>& zone : Control("DrawALotteryOrRaffle")->Children())
        m_numberArray.emplace_back(zone->Child(0));

    SetVisible("UnableRaycast", true);
    Engine::Delay(this, kLongestBlock, [this] { ReleaseInput(); });
}

// Must run before InitText, which replaces the diamond count that selects the star panel here.
void SettlementScreen::RecordStars() {
    const GameManager& game = GameManager::Instance();
    // Only an improvement on the song's record counts: three stars on a song that had one add two,
    // and a repeat with fewer adds none.
    if (const int gained = game.StarCount() - m_lastPlaySongData->StarNum(); gained > 0) {
        GlobalFunc::AddStar(gained);
        m_lastPlaySongData->SetStarNum(game.StarCount());
    }
    if (game.StarCount() >= kAllStars)
        ++DataManager::ThisLaunch->GetThreeStarTimes;

    const Ref<Object> panel = Control(game.DiamondCount() < game.DiamondTotalThisSong ? "StarPanel" : "StarPanelCombo");
    SetVisible(panel, true);
    for (int number = 1; number <= kAllStars; ++number)
        m_comStar.push_back(Control<ComStar>(fmt::format("Star{}", number), panel));
}

// Expects the score without bonuses. HairText shows what that score alone is worth in diamonds,
// while DiamondText and the payout use the score after ApplyBonuses.
void SettlementScreen::InitText(int score) {
    GameManager& game = GameManager::Instance();
    game.SetScore(ApplyBonuses(score));
    // Integer division: a remainder too small for a whole diamond is dropped.
    m_baseDiamonds = game.Score() / kScorePerDiamond;

    SetText("ScoreArea/HairText", score / kScorePerDiamond);
    SetText("ScoreText", game.Score() / ConstData::SingleHairScore);
    SetText("ScoreArea/DiamondText", m_baseDiamonds);
    SetText("DiamondTxt", m_baseDiamonds);

    // ScoreMul comes on top of the base rather than replacing it: a base of 10 with a ScoreMul of
    // 0.5 gives 15. The payout still starts from m_baseDiamonds.
    game.SetDiamondCount(Engine::ToInt(game.ScoreMul * static_cast<float>(m_baseDiamonds)) + m_baseDiamonds);
    if (m_baseDiamonds >= game.DiamondTotalThisSong)
        m_lastPlaySongData->SetIsFullCombo(true);
}

void SettlementScreen::ReportResult() const {
    const SongData& song = *m_lastPlaySongData;
    EventMap result = DescribeSong(song);
    // The page report goes out before the star count and duration are added; those belong to the
    // GameFinish event alone.
    AnalyticHelper::SetPageShow(song.IsDIY() ? "zidingyi" : "result", result, song.SongId);
    result["star"] = GameManager::Instance().StarCount();
    result["game_duration"] = song.duration_time * 1000;
    AnalyticDataHelper::GameFinish(result);
}

// The success callback arrives when the ad has been asked to show, not when it ends. So it only
// stores the continuation, which the closed or failed event of the interstitial runs later.
// Without an ad, the continuation runs straight away.
void SettlementScreen::ShowInterstitial() {
    const auto goOn = [this] {
        GameLog::Debug("AfterInterVideo");
        AfterInterVideo();
        AdsManager::instance->ShowIntersAdCallback = nullptr;
    };
    const auto shown = [this, goOn] {
        ReportInterstitial(true);
        AdsManager::instance->ShowIntersAdCallback = {this, goOn};
    };
    const auto notShown = [goOn] {
        ReportInterstitial(false);
        goOn();
    };
    AdsManager::instance->ShowInterstitialVideo(AdType::ShowInts, "SettlementWnd", {this, shown}, {this, notShown});
}

void SettlementScreen::InitStar() {
    if (!WndObject())
        return;
    // Stops a reveal still under way, so that a second call cannot play the stars twice.
    m_starCor.Stop();
    m_starCor = StartRoutine(RevealStars());
}

Engine::Routine SettlementScreen::RevealStars() {
    // Capped because m_comStar holds exactly three stars.
    const int earned = std::min(GameManager::Instance().StarCount(), kAllStars);
    const bool isWin = earned == kAllStars;
    // This hook may queue a reward in the settlementWnd list, so it has to run before GetPopWnd is
    // called for that list.
    BeforeReveal();
    WindowManager::GetPopWnd(PopListType::settlementWnd);
    UIRoot::Instance().ResourceBar->UpdateLevel();
    SetVisible(isWin ? "VictoryText" : "FailedText", true);
    for (const Ref<CountUp>& number : WndObject()->GetAllBelow<CountUp>())
        number->Play();

    SoundManager& sound = SoundManager::Instance();
    for (int i = 0; i < earned; ++i) {
        // Checked anew for each star, so a tap halfway through removes the remaining pauses but
        // still shows every earned star.
        if (!m_skipStarAnim)
            co_await Engine::Seconds(kStarGap);
        m_comStar[i]->ActiveStar(true);
        sound.PlaySound(SoundTagType::Settlement_Star);
    }
    if (isWin)
        Control<Engine::ParticleSystem>("CheerEffect")->Play();
    sound.PlaySound(isWin ? SoundTagType::cheer : SoundTagType::Settlement_Fail);

    ReleaseInput();
    // Set after any finished reveal, whether or not all stars were earned.
    m_lastPlaySongData->SetIsComplete(true);
}

void SettlementScreen::QueueDoorReward(int showingsNeeded) {
    const GameManager::DoorReward gate = GameManager::Instance().DoorRewardStruct;
    LookData* look = gate.ThisGameDoorReward;
    if (!look)
        return;
    // Counted before the test: with two showings needed, the first run leaves the count at 1 and
    // returns, and the second reaches 2 and goes on. A look already unlocked is counted but not
    // queued.
    look->AddDoorRewardShowNumber();
    if (look->DoorRewardShowNumber() < showingsNeeded || look->IsUnlock())
        return;
    look->ClearDoorRewardShowNumber();

    RewardData reward;
    reward.reward_id = look->Id;
    // The type follows from the range of the id: 1999 gives 2, 2000 to 2999 give 3, and 3000
    // upwards gives 4.
    reward.reward_type = look->Id < 2000 ? 2 : look->Id < 3000 ? 3 : 4;
    reward.adv = gate.Adv;
    // Copies the reward, since the pop-up may open long after this function has returned. The
    // callback belongs to the app, as this static method has no screen to own it.
    const auto handOver = [reward] {
        GetRewardWnd::Instance()->RewardData = reward;
        GetRewardWnd::Instance()->InitRewardPop();
    };
    WindowManager::AddPopWnd(GetRewardWnd::Instance(), PopListType::settlementWnd, {Owner::App(), handOver});
}

void SettlementScreen::BlockInput() {
    m_isBlockedForGood = true;
    SetVisible("UnableRaycast", true);
}

// Leaves the blocker up once BlockInput has been called. If the player takes the diamonds after
// three seconds, the five-second timer still fires but does not unlock the screen.
void SettlementScreen::ReleaseInput() {
    SetVisible("UnableRaycast", m_isBlockedForGood);
}

RotateArrow& SettlementScreen::Arrow() const {
    return *ControlRoot()->GetBelow<RotateArrow>(Engine::Search::All);
}

// The arrow calls this on every update while it swings, so m_magnification is always the zone last
// shown. With a base of 12 and a magnification of 6, the button reads 12, X6 and 72.
void SettlementScreen::RefreshAdText(int magnification, int lightTxtIndex) {
    for (int zone = 0; zone < std::ssize(m_numberArray); ++zone)
        m_numberArray[zone]->SetActive(zone == lightTxtIndex);

    m_magnification = magnification;
    SetText("BottomAdbtn/HairText", m_baseDiamonds);
    SetText("BottomAdbtn/MagnificationText", fmt::format("X{}", magnification));
    SetText("BottomAdbtn/DiamondText", magnification * m_baseDiamonds);
}

void SettlementScreen::HideLastHighlightTxt() {
    for (const Ref<Object>& highlight : m_numberArray)
        highlight->SetActive(false);
}

// The text is refreshed from the callback, once the table is there; a negative index leaves it
// untouched.
void SettlementScreen::LoadChannelData() {
    const auto loaded = [](int index) {
        if (index < 0)
            return;
        GameLog::Debug("[NewChannel] 结算页加载渠道表成功");
        ChannelDataManager::Instance().ShowText();
    };
    TextAssetManager::Instance().UnloadAssets("Channel.txt");
    TextAssetManager::Instance().Preload({"Channel"}, {Owner::App(), loaded});
}
