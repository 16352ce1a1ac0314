/*
 * Shows score, progress, stars, power-ups, judgements and the gate reward while a run is on.
 * OnOpen lays out the stars from the song's thresholds; UpdateProgress then moves the slider and
 * walks `m_starIndex` along that list, so the thresholds have to ascend. The score and the
 * judgement pop each keep one tween, which is killed before the next starts. Around a pause, the
 * ball's permissions are cached by CachePlayerState and put back when the message to continue
 * arrives.
 */
#include "Screens/Run/IngameWnd.h"

#include "BallRunner/Player.h"
#include "BallRunner/PlayerMgr.h"
#include "Data/DataManager.h"
#include "Data/LookTables.h"
#include "Data/SongData.h"
#include "Data/SoundTagType.h"
#include "Engine/Core/Dispatcher.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Scene/Template.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/UiTweens.h"
#include "Framework/Core/EMessageType.h"
#include "Framework/Core/SoundManager.h"
#include "Framework/Core/SpriteManager.h"
#include "Framework/Widgets/ComStar.h"
#include "Framework/Windows/UIRoot.h"
#include "Run/CMCameraManager.h"
#include "Run/Finish/RoadFinish.h"
#include "Run/GameController.h"
#include "Run/GameManager.h"
#include "Screens/ScreenActions.h"

using namespace ScreenActions;
using Engine::Tween;

namespace {

constexpr std::size_t kStars = 3;
/// By `EItemAcitveType`; each lies directly in its bar.
constexpr std::array kPowerUpFills{"DoubleHairPercent", "MagnetPercent", "ScrollMulticolorPercent"};
/// By `AttackType`.
constexpr std::array kJudgementPanels{"MissPanel", "PerfectPanel", "MARVELOUS", "EXCELLENT", "GOOD"};

// A judgement's pop: two scales, then seconds.
constexpr float kMaxSize = 1.5f;
constexpr float kRestSize = 0.8f;
constexpr float kZoomInTime = 0.2f;
constexpr float kZoomOutTime = 0.3f;
constexpr float kDelayTime = 0.5f;
constexpr float kFadeTime = 0.5f;

// A gate look's card slides in, stays in full view for a while, and slides away to the side.
constexpr float kDoorRewardAwayX = 320;
constexpr float kDoorRewardSlideTime = 0.5f;
constexpr float kDoorRewardStayTime = 3;

// Throws for a type outside these four; a null result is left to the caller, which then shows
// nothing.
LookData* FindGateLook(int id, EStoreType type) {
    switch (type) {
    case EStoreType::Skin: return SkinDataManager::Instance().GetItem(id);
    case EStoreType::Hair: return HairDataManager::Instance().GetItem(id);
    case EStoreType::Accessories: return AccessoriesDataManager::Instance().GetItem(id);
    case EStoreType::Skincolor: return SkincolorDataManager::Instance().GetItem(id);
    default: throw std::out_of_range("type");
    }
}

}  // namespace

void IngameWnd::OnOpen() {
    UIRoot::Instance().ShowResourceBar(true);
    m_progressSlider = Control<Engine::Slider>("ProgressSlider");
    OnClick("PauseBtn", OnClickPauseBtn);
    CMCameraManager::Instance->SetRoadCMDeadZoneWidth(DataManager::CMDeadZoneWidth);
    Engine::Dispatcher::AddListener(EMessageType::ClosePauseWndAndContinue, this, [this] { OnPauseWndClose(); });
    SetStarPos();

    DataManager::IsFirstInGameWnd = false;
    ReportPage("game", DescribeSong(CurrentSong()), CurrentSong().SongId);
    // Shows points scored before the window was open, which would otherwise wait for the next
    // change.
    if (const int score = GameManager::Instance().Score(); score > 0)
        UpdateScore(score);
}

void IngameWnd::OnActive() {
    Engine::RenderSettings::Current().Fog = true;  // the pause and the revive offer take it away
    Window::OnActive();
}

void IngameWnd::OnClickPauseBtn() {
    // Going on after a pause would set a fallen or finished runner off again.
    const Ref<Player> ball = PlayerMgr::Instance().CurrentPlayer;
    // Either sign is enough: a run in play, or a ball that has not stopped. With neither, the
    // button does nothing.
    if (GameController::Instance->IsPlay || (ball && !ball->IsStopped()))
        GameManager::Instance().GamePause();
}

void IngameWnd::UpdateScore(int score) {
    SetText("ScoreTxt", score);
    BounceScore(1.15f, 0.2f);
}

void IngameWnd::TweenScoreText() {
    BounceScore(1.5f, 0.75f);
}

void IngameWnd::BounceScore(float from, float seconds) {
    const Ref<Object> score = Control("ScoreTxt");
    if (!score)
        return;
    // The old tween has to go before the scale is set, or it would go on pulling the label its own
    // way.
    m_scoreTextTween.Kill();
    score->SetLocalScale(from);
    m_scoreTextTween = Tween::Scale(score, 1, seconds);
}

// Thresholds are shares of the bar: 0.5 on a bar 600 wide puts the star at x = 300. Widgets
// without a threshold are hidden and stay out of `m_comStars`, so no later step meets them.
void IngameWnd::SetStarPos() {
    const std::vector<float>& places = GameManager::Instance().StarValues;
    const float width = Control<Engine::RectTransform>("ProgressSlider")->Width();
    for (std::size_t i = 0; i < kStars; ++i) {
        const Ref<ComStar> star = Control<ComStar>(fmt::format("StarBg{}", i + 1));
        SetVisible(star, i < places.size());
        if (i >= places.size())
            continue;
        star->Threshold = places[i];
        star->Self().Require<Engine::RectTransform>().SetAnchoredX(places[i] * width);
        star->ActiveStar(false);
        m_comStars.push_back(star);
    }
}

void IngameWnd::UpdateProgress(float value) {
    // Null until OnOpen has run; progress reported earlier is dropped.
    if (!m_progressSlider)
        return;
    const float share = value * 1000;
    // Compares the new share with the one still in the slider, so it has to run before SetValue.
    // Going from 0.89 to 0.91 plays the animation; going on from 0.91 to 0.92 does not.
    if (constexpr float kNearTheEnd = 0.9f; share > kNearTheEnd && m_progressSlider->Value() <= kNearTheEnd)
        RoadFinish::PlayEndAnimator();
    m_progressSlider->SetValue(share);
    CurrentSong().process = share;
    // Only the next unlit star is tested. A jump past two thresholds lights one now and the other
    // at the next call.
    if (m_starIndex < m_comStars.size() && share > m_comStars[m_starIndex]->Threshold)
        LightNextStar();
}

void IngameWnd::LightNextStar() {
    m_comStars[m_starIndex]->ActiveStar(true);
    const int lit = static_cast<int>(++m_starIndex);
    // If the run already counts this many stars, the star just lights up, with no sound and no
    // lower count.
    if (GameManager& game = GameManager::Instance(); game.StarCount() < lit) {
        game.SetStarCount(lit);
        SoundManager::Instance().PlaySound(SoundTagType::Settlement_Star);
    }
}

// Needs the slider found by OnOpen. The stars in the copy are looked up by the names of the
// originals and given their lit state one by one.
Ref<Object> IngameWnd::GetIngameSlider(Ref<Object> parent) const {
    const Ref<Object> copy = Engine::Instantiate(m_progressSlider->Self(), std::move(parent));
    for (const Ref<ComStar>& star : m_comStars)
        Control<ComStar>(star->Self().Name(), copy)->ActiveStar(star->IsActive());
    return copy;
}

void IngameWnd::SetPercentItemActive(EItemAcitveType type, bool isActive) {
    // The fill's parent is the whole bar, so frame and fill come and go together. A type outside
    // the table makes `at` throw.
    if (const Ref<Object> fill = Control(kPowerUpFills.at(static_cast<int>(type))))
        fill->Parent()->SetActive(isActive);
}

void IngameWnd::PlayAttackTypeAnim(AttackType type) {
    // Killing the running pop also hides its panel through OnKill. This must come first: when the
    // same judgement repeats, a later kill would hide the new pop.
    m_popTweeners.Kill();
    if (const Ref<Object> panel = Control(kJudgementPanels.at(static_cast<int>(type))))
        StartPlayTextAnimation(*panel);
}

// Grows from nothing to 1.5, settles at 0.8, rests and fades: 0.2 + 0.3 + 0.5 + 0.5 = 1.5 seconds
// in all.
void IngameWnd::StartPlayTextAnimation(Object& panel) {
    const Ref<Engine::CanvasGroup> group = panel.Require<Engine::CanvasGroup>();
    panel.SetLocalScale(0);
    group->Alpha = 1;
    m_popTweeners = Engine::Sequence(this)
                        .Append(Tween::Scale(panel, kMaxSize, kZoomInTime))
                        .Append(Tween::Scale(panel, kRestSize, kZoomOutTime))
                        .AppendInterval(kDelayTime)
                        .Append(Engine::UiTweens::Fade(group, 0, kFadeTime))
                        .OnKill(group, [group] { group->Alpha = 0; });
}

void IngameWnd::ShowDoorReward(int id, EStoreType type) {
    LookData* look = FindGateLook(id, type);
    // Returning here also leaves the run's gate reward as it was.
    if (!look || !WndObject())
        return;
    SetDoorRewardProgress(*look);
    const Ref<Engine::Image> picture = Control<Engine::Image>("DoorRewardImg");
    SpriteManager::Instance().SetRewardIcon(picture, id);
    picture->SetNativeSize();
}

void IngameWnd::SetDoorRewardProgress(LookData& look) {
    // Keeps the address of the look, which therefore has to outlive its time as the reward.
    GameManager::Instance().DoorRewardStruct.ThisGameDoorReward = &look;
    const int timesShown = look.ShowDoorRewardNumebr();
    // A look not shown before reads 1/2. After that the text is still written, but
    // `ProgressComplete` is made visible in its place.
    SetText("ProgressText", fmt::format("{}/2", timesShown + 1));
    SetVisible(timesShown > 0 ? "ProgressComplete" : "ProgressText", true);
    if (look.IsUnlock())
        return;

    const Ref<Object> card = Control("DoorReward");
    Tween::LocalMoveX(card, 0, kDoorRewardSlideTime);
    // Both slides are created at once and only the delay keeps them apart: this one starts at 3.5
    // seconds and ends at 4.
    Tween::LocalMoveX(card, kDoorRewardAwayX, kDoorRewardSlideTime)
        .SetDelay(kDoorRewardSlideTime + kDoorRewardStayTime);
}

void IngameWnd::PlayCaidaiEffect() {
    if (const Ref<Engine::ParticleSystem> ribbons = Control<Engine::ParticleSystem>("guangyun"))
        ribbons->Play();
}

void IngameWnd::CachePlayerState() {
    if (const Ref<Player> ball = PlayerMgr::Instance().CurrentPlayer) {
        m_cacheCanFall = ball->CanFall();
        m_cacheCanFlyUp = ball->CanFlyUp();
    }
}

// Relies on CachePlayerState having run before the pause; without it both permissions would be set
// to their initial false.
void IngameWnd::OnPauseWndClose() {
    if (const Ref<Player> ball = PlayerMgr::Instance().CurrentPlayer) {
        ball->SetCanFall(m_cacheCanFall);
        ball->SetCanFlyUp(m_cacheCanFlyUp);
    }
}
