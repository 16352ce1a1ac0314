/*
 * Runs the chasing log: its HP, its distance behind the guide marker and what it does to things it
 * touches. AddHp and ReduceHp clamp the HP and pass it to CheckOffset, which updates the display
 * and decides when the log breaks. Every change of distance goes through SetOffset, which places
 * the log at once. GoForward ends the following and lets a tween carry the log on.
 */
#include "BallRunner/Wood.h"

#include "BallRunner/GudingTmp.h"
#include "BallRunner/PlayerMgr.h"
#include "BallRunner/Rotater.h"
#include "Data/ObjectTagType.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/ParticleSystem.h"
#include "Run/GameManager.h"
#include "Screens/Run/IngameWnd.h"

REGISTER_COMPONENT(Wood);

namespace {

constexpr float kForwardDistance = 5;
constexpr float kBrokenSeconds = 0.4f;
constexpr float kCloseInSeconds = 1;
constexpr float kFlatBall = 0.1f;

void Flatten(Player& ball) {
    const Vec3 scale = ball.Self().LocalScale();
    ball.Self().SetLocalScale({scale.x, kFlatBall, scale.z});
    if (ball.TuoWeiGo)
        ball.TuoWeiGo->SetActive(false);
    // Disabled rather than stopped, so the ball's spin speed is kept.
    if (const Ref<Rotater> spin = PlayerMgr::Instance().PlayerRotater)
        spin->SetEnabled(false);
}

// One effect serves all hits: it is moved to the object before it plays.
void Smash(Object& object, Engine::ParticleSystem& effect) {
    object.SetActive(false);
    effect.Self().SetPosition(object.Position());
    effect.Play();
}

}  // namespace

void Wood::Describe(Engine::Fields<Wood>& fields) {
    fields.Add("Rotate", &Wood::Rotate)
        .Add("BrokeAnim", &Wood::BrokeAnim)
        .Add("ObsBrokenEffect", &Wood::ObsBrokenEffect)
        .Add("SoundPointBrokenEffect", &Wood::SoundPointBrokenEffect);
}

void Wood::AddHp(int value) {
    // A full log takes no more, so the game is told to stop once for each filling; 95 + 8 ends at
    // 100.
    if (m_hp >= kFull)
        return;
    m_hp = std::min(m_hp + value, kFull);
    if (m_hp == kFull)
        GameManager::Instance().StopGameWhileWoodFullHp();
    CheckOffset();
}

void Wood::ReduceHp(int value) {
    if (m_hp <= 0)
        return;
    m_hp = std::max(m_hp - value, 0);
    CheckOffset();
}

void Wood::AddHpPerSecond() {
    if (!IsGoForward && (m_sinceGain += Engine::Time::Delta()) >= 1) {
        m_sinceGain = 0;
        AddHp(kSecondGain);
    }
}

// The flag is set above 50, survives anything from 1 to 50 and is cleared at 0. So 56, 30, 0
// breaks the log, while 40, 0 does not. The exchange clears it in the same step, so one emptying
// breaks it once.
void Wood::CheckOffset() {
    if (m_hp > kFull / 2)
        m_showHp = true;
    else if (m_hp == 0 && std::exchange(m_showHp, false))
        Break();
    if (IngameWnd::Exist())
        IngameWnd::Instance()->SetHp(m_hp);
}

void Wood::Break() {
    // The spin has to end first, or the next physics step would turn the log out of this pose.
    SetRotate(false);
    Rotate->Self().SetLocalEuler({90, 0, 0});
    BrokeAnim->SetEnabled(true);
    m_unShowHpCor = Engine::Delay(this, kBrokenSeconds, [this] { _UnShowHp(); });
}

void Wood::_UnShowHp() {
    // A closing-in tween left alive would go on overwriting the safe distance set below.
    m_showHpCore.Kill();
    m_unShowHpCor.Stop();
    BrokeAnim->Play("broken");
    BrokeAnim->SetEnabled(false);
    SetRotate(true);
    SetOffset(SafeOffset);
}

void Wood::_ShowHp() {
    m_showHpCore.Kill();
    // A pending return would otherwise send the log back while it closes in.
    m_unShowHpCor.Stop();
    Engine::Log::Info("展示木头");
    m_showHpCore = Engine::Tween::Value(this, m_currentOffset, UnSafeOffset, kCloseInSeconds, [this](float at) {
                       SetOffset(at);
                   }).OnComplete(this, [this] { Engine::Log::Info("展示木头:{}", m_currentOffset); });
}

void Wood::SetOffset(float offset) {
    m_currentOffset = offset;
    FollowGuideTmp();
}

void Wood::FollowGuideTmp() {
    const Ref<GudingTmp> marker = PlayerMgr::Instance().GudingTmp;
    if (IsGoForward || !marker)
        return;
    // Both positions are local, so the distance holds only if log and marker share a parent's
    // space. The offset runs along that space's forward axis, not the marker's.
    Self().SetLocalPosition(marker->Self().LocalPosition() - Engine::kForward * m_currentOffset);
    Self().SetLocalRotation(marker->Self().LocalRotation());
}

void Wood::GoForward() {
    // Set before the tween starts, since FollowGuideTmp would otherwise pull the log back to the
    // marker.
    IsGoForward = true;
    Engine::Tween::LocalMove(Self(), Self().LocalPosition() + Engine::kForward * kForwardDistance, kForwardSeconds);
}

void Wood::SetRotate(bool enable) {
    Rotate->SetEnabled(enable);
}

void Wood::OnContactBegin(Engine::Collider& other) {
    using Tag = ObjectTagType;
    Object& object = other.Self();
    const std::string& tag = object.Tag();
    // The ball is known by its component and tested first, whatever its tag.
    if (const Ref<Player> ball = object.Get<Player>())
        Flatten(*ball);
    else if (tag == Tag::Obstacle || tag == Tag::Ramp || tag == Tag::Depart)
        Smash(object, *ObsBrokenEffect);
    else if (tag == Tag::SoundPoint)
        Smash(object, *SoundPointBrokenEffect);
    else if (tag == Tag::TutorialArrow)
        object.SetActive(false);
}
