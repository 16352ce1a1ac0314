// Hits and misses, and the auto-run that steers from one sound point to the next.

#include "BallRunner/Player.h"

#include "BallRunner/BallChannels.h"
#include "BallRunner/BallHud.h"
#include "BallRunner/CameraMgr.h"
#include "BallRunner/Obstacles/Obstacles.h"
#include "BallRunner/PlayerMgr.h"
#include "BallRunner/Wood.h"
#include "Data/DataManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Ui/Ui.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Core/Vibration.h"
#include "Run/GameManager.h"
#include "Screens/Run/IngameWnd.h"

namespace {

// Seconds
constexpr float kMissTolerance = 0.1f;
// A burst needs more than this since the last one that played. After a burst at 10.00 s, a point
// at 10.03 s gets none and one at 10.06 s does.
constexpr float kHitEffectGap = 0.05f;
constexpr float kObstacleAfterlife = 0.5f;

constexpr float kAutoRunSpeed = 6;  // units a second
constexpr int kPointFlight = 1;

// Without a HUD that shows hp, or on a channel without the log, the point vanishes with no flight.
// A position behind the camera has a negative screen z and would project to a misleading place, so
// it is dropped too.
void SendPointToHud(Vec3 from) {
    const Ref<Engine::Camera> camera = CameraMgr::Instance().MainCamera();
    if (!camera || !IngameWnd::Exist() || !IngameWnd::Instance()->IsShowHp || !BallChannels::HasLog())
        return;
    if (const Vec3 screen = camera->WorldToScreen(from); screen.z > 0) {
        const Vec3 onCanvas = Engine::Ui::ScreenToWorld(Vec2(screen));
        GameManager::Instance().StartRoutine(GlobalFunc::DelayGetChestView(kPointFlight, 1, onCanvas));
    }
}

}  // namespace

// Null before the first target is set and once the index has run past the last ring, so callers
// need no separate flag for the end of the song.
const RingData* Player::CurrentNeedHitSoundPointRingData() const {
    const std::vector<RingData*>& rings = GameManager::Instance().SoundPointRingDataLink;
    return m_ringToHit && *m_ringToHit < rings.size() ? rings[*m_ringToHit] : nullptr;
}

// A new target also allows one new glide. AutoRun takes that permission back as soon as it has
// acted on it.
void Player::SetCurrentNeedHitSoundPointRingData(std::size_t index) {
    m_ringToHit = index;
    m_canAutoMove = true;
}

void Player::OnEnterSoundPoint(Engine::Collider& point) {
    SendPointToHud(point.Self().Position());
    point.Self().SetActive(false);
    if (ExplodEffect && m_passTime - m_lastSoundPointExpEffectTime > kHitEffectGap) {
        ExplodEffect->Play();
        m_lastSoundPointExpEffectTime = m_passTime;
    }
    Vibration::Vibrate(DataManager::Vibrate_Time_Fierce);
    ++GameManager::Instance().HitSoundPointNum;
    BallHud::ShowJudgement(AttackType::Perfect);
    OnHitSoundPoint(point.Self().Require<SoundPoint>());
    if (const Ref<Wood> log = PlayerMgr::Instance().Wood)
        log->ReduceHp(Wood::kHitRelief);
}

// Rings are matched by start time. With rings at 10.0 and 10.5 s, a hit on the first moves the
// target on and pauses the miss check for 0.5 s.
void Player::OnHitSoundPoint(const SoundPoint& point) {
    const RingData* due = CurrentNeedHitSoundPointRingData();
    if (!due)
        return;
    if (RingDataManager::GetStartTime(point.RingData()) == RingDataManager::GetStartTime(*due))
        SetCurrentNeedHitSoundPointRingData(*m_ringToHit + 1);
    // `due` still names the ring from before the step, which makes the difference the gap between
    // the two rings.
    if (const RingData* next = CurrentNeedHitSoundPointRingData())
        m_missCheckRest = RingDataManager::GetStartSeconds(*next) - RingDataManager::GetStartSeconds(*due);
}

void Player::CheckMiss() {
    if (m_missCheckRest) {
        if ((*m_missCheckRest -= Engine::Time::Delta()) <= 0)
            m_missCheckRest.reset();
        return;
    }
    const RingData* due = CurrentNeedHitSoundPointRingData();
    // A ring that starts at 12.0 s counts as missed from about 12.1 s on.
    if (!due || m_passTime - RingDataManager::GetStartSeconds(*due) < kMissTolerance)
        return;

    BallHud::ShowJudgement(AttackType::Miss);
    SetCurrentNeedHitSoundPointRingData(*m_ringToHit + 1);
    if (const Ref<Wood> log = PlayerMgr::Instance().Wood)
        log->AddHp(Wood::kMissGain);
}

// Looks at the front of the list alone and takes away at most one obstacle a call. An obstacle
// further back waits for those ahead of it.
void Player::RetireObstacle() {
    auto& obstacles = GameManager::Instance().ObstacleLink;
    if (obstacles.empty())
        return;
    const IObstacle& oldest = *obstacles.front();
    if (m_passTime - RingDataManager::GetStartSeconds(oldest.RingData()) > kObstacleAfterlife) {
        oldest.Self().SetActive(false);
        obstacles.erase(obstacles.begin());
    }
}

void Player::AutoRun() {
    const RingData* due = CurrentNeedHitSoundPointRingData();
    if (!due || !m_canAutoMove || m_passTime >= RingDataManager::GetStartSeconds(*due))
        return;
    // Spent even when the ring has no sound point lane, so the search isn't repeated until the
    // target changes.
    m_canAutoMove = false;
    if (const std::optional<int> lane = FirstLaneWith(ObstacleType::SoundPoint, *due)) {
        // The distance runs from the lane of the last glide's goal, not from where the ball is
        // now, and has to be taken before m_inRoadType changes. From lane 1 to lane 3 it is 2
        // units, a third of a second.
        StartRoutine(Glide(*lane - static_cast<int>(m_inRoadType)));
        m_inRoadType = static_cast<InRoadType>(*lane);
    }
}

/// Glides add up, so one that starts before the last has ended still leaves the ball on its lane.
Engine::Routine Player::Glide(float units) {
    while (units != 0) {
        // Once the rest is smaller than a full step, clamp returns the rest itself, so the
        // subtraction gives exactly 0 and the loop ends. With steps of 0.1, a glide of 0.25 goes
        // 0.1, 0.1, 0.05.
        const float step =
            std::clamp(units, -kAutoRunSpeed * Engine::Time::Delta(), kAutoRunSpeed * Engine::Time::Delta());
        Self().Translate(Engine::kRight * step);
        units -= step;
        co_await Engine::NextFrame();
    }
}
