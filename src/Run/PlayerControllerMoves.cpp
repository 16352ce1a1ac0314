// Running, steering and the rides. Every ride takes over from the very z she has reached, or she would lose the beat.

#include "Data/DataManager.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Spline.h"
#include "Engine/Animation/SplineFollower.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Host/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/Scene.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/SpriteManager.h"
#include "Run/EffectInCamera.h"
#include "Run/Looks/PlayerChangeSkin.h"
#include "Run/PlayerController.h"
#include "Track/SpawnItem.h"

namespace {

using Engine::Tween;

// With her child hung this far below, LeaveSwing lifts her own local y by the same amount, and the
// two cancel out: 4.2 - 4.2 = 0.
constexpr float kHangDepth = 4.2f;  // from the swing's pivot down to her feet
// The ride ends a little past the end of the pole, so a pole length of 30 lets go at a local z of
// 30.1.
constexpr float kSwingOvershoot = 0.1f;
constexpr float kTiltPerUnit = 10;  // degrees for each unit that the drag asks for
constexpr float kSteepestTilt = 45;
constexpr float kDismountSeconds = 0.5f;
constexpr float kJumpClearance = 0.6f;
constexpr int kSurfSkinColor = 4006;
constexpr float kSurfLandingSeconds = 0.25f;

// Limits a sideways position to the road. StepSwing also uses it to cap a single drag before it
// becomes degrees.
float WithinRoad(float x) {
    return std::clamp(x, -PlayerController::kMaxBoundary, PlayerController::kMaxBoundary);
}

}  // namespace

// What the cast to float drops is kept in m_roundedAway and added to the next step. Between 1024
// and 2048 neighbouring floats are about 0.00012 apart, so up to half of that would be lost in a
// frame. The remainder is shared by all carriers, so it passes from runner to swing and back.
void PlayerController::MoveForward(Object& carrier, float distance) {
    // Far down the track a float rounds each step, always the same way; over a song that adds up to a lag one can hear.
    Vec3 position = carrier.Position();
    const double z = position.z + m_roundedAway + distance;
    position.z = static_cast<float>(z);
    m_roundedAway = z - position.z;
    carrier.SetPosition(position);
}

// Gives the sideways movement since the last call, as a share of the screen's width times the
// sensitivity, or nothing while no pointer is down. With a sensitivity of 5, 108 pixels on a
// screen 1080 wide give 0.5. Reading uses the movement up, so call it once a frame: a second call
// would return 0.
std::optional<float> PlayerController::TakeDrag() {
    const float pointerX = Engine::Input::Pointer().x;
    if (Engine::Input::PointerPressed()) {
        isMouseDown = true;
        // Starting from the point of the press makes the first drag 0, so she does not leap to
        // where the finger came down.
        m_lastPointerX = pointerX;
    } else if (Engine::Input::PointerReleased()) {
        isMouseDown = false;
        if (m_state != EPlayerState::Run)
            GameLog::Error("GetMouseButtonUp");
    }
    if (!isMouseDown || !Engine::Input::PointerHeld())
        return std::nullopt;

    // With no earlier position to compare with, the drag is 0.
    const float pixels = pointerX - std::exchange(m_lastPointerX, pointerX).value_or(pointerX);
    return pixels * DataManager::Sensitivity / Engine::Screen::Width();
}

void PlayerController::AutoRun(EPlayerState state) {
    if (state == EPlayerState::Run)
        m_autoRunner.SteerBody(*m_body);
    else if (state == EPlayerState::Swing && m_swingChair)
        m_autoRunner.SteerSwing(*m_swingChair);
}

// Forward movement goes to her own object and steering to the local x of m_body, so neither
// disturbs the other. The drag is read under auto-run too, which keeps the last pointer position
// fresh.
void PlayerController::StepRun(float distance) {
    MoveForward(Self(), distance);

    const std::optional<float> drag = TakeDrag();
    if (DataManager::ThisLaunch->isAutoRun)
        AutoRun(EPlayerState::Run);
    else if (drag)
        m_body->SetLocalX(WithinRoad(m_body->LocalPosition().x + *drag));
}

// The jump has to stop first, because its routine would go on writing her local y under the new
// parent.
void PlayerController::BoardSwing(Ref<Object> chair, float poleLength) {
    StopJump();
    SetPlayerState(EPlayerState::Swing);
    SetChair(chair, poleLength);

    // The chair comes to her z before she is attached, so zeroing her local position moves her in
    // x and y but not along the track.
    chair->SetPosition({chair->Position().x, chair->Position().y, Self().Position().z});
    Self().SetParent(chair);
    Self().SetLocalPosition({});
    SetChildV3(0, -kHangDepth, 0);
}

void PlayerController::SetChair(Ref<Object> chair, float poleLength) {
    m_swingChair = std::move(chair);
    m_swingPoleLength = poleLength;
}

// The chair is what moves, and she travels as its child. Without a chair nothing happens.
void PlayerController::StepSwing(float distance) {
    if (!m_swingChair)
        return;

    MoveForward(*m_swingChair, distance);
    const std::optional<float> drag = TakeDrag();
    if (m_swingChair->LocalPosition().z >= m_swingPoleLength + kSwingOvershoot) {
        LeaveSwing();
    } else if (DataManager::ThisLaunch->isAutoRun) {
        AutoRun(EPlayerState::Swing);
    } else if (drag) {
        Vec3 angles = m_swingChair->LocalEuler();
        // The drag adds to the present tilt: 0.5 adds 5 degrees, and from 43 degrees that stops at
        // 45 instead of 48.
        angles.x = std::clamp(CheckAngle(angles.x) + WithinRoad(*drag) * kTiltPerUnit, -kSteepestTilt, kSteepestTilt);
        m_swingChair->SetLocalEuler(angles);
    }
}

void PlayerController::LeaveSwing() {
    SetPlayerState(EPlayerState::Run);
    Self().SetParent(Engine::Scene::Find("PlayerParent"));
    Tween::LocalRotate(Self(), {}, kDismountSeconds);
    // Just y is tweened, since StepRun is already moving her z and a tween of the whole position
    // would fight it.
    Tween::LocalMoveY(Self(), kHangDepth, kDismountSeconds);
    Tween::Scale(m_swingChair, 0, kDismountSeconds);  // the camera is about to pass between its ropes
}

// An earlier jump is stopped first, or two routines would write her y at once.
void PlayerController::JumpOffFan(float height, float seconds) {
    StopJump();
    m_jump = StartRoutine(Jump(height, seconds));
}

// Fits the clip to the flight, so a clip of 1.2 seconds over a jump of 0.8 plays at speed 1.5.
// `seconds` must not be zero, as it divides the clip's length.
Engine::Routine PlayerController::Jump(float height, float seconds) {
    LockRigibodyY();
    PlayerAniTrigger("Jump");
    PlayerAnimator->Speed = PlayerAnimator->ClipLength("Jump") / seconds;

    const float start = Self().LocalPosition().y;
    const float rise = height + kJumpClearance;
    // OutBack goes beyond its goal and settles back. For a height of 3 she ends 3.6 above her
    // start.
    co_await OverPlayTime(seconds, Engine::Ease::OutBack, [=, this](float t) { Self().SetLocalY(start + rise * t); });

    UnlockRigibodyY();
    PlayerAnimator->Speed = 1;
}

void PlayerController::StopJump() {
    m_jump.Stop();
    // A stopped routine never reaches its own reset, and later clips would keep the jump's speed.
    PlayerAnimator->Speed = 1;
}

void PlayerController::StartSurf() {
    const Ref<Engine::Spline> road = SpawnItem::Instance->TempCurrentSceneSurfRoadSplineConputer;
    StopJump();
    LockRigibodyY();
    DressForSurf(true);

    // Her place across the road passes to the follower before m_body is zeroed; kept in both, it
    // would count twice.
    m_follower->Offset = {m_body->LocalPosition().x, 0};
    m_body->SetLocalPosition({});
    // She joins the spline as far along as she is past its start: at z 152, on a road that starts
    // at 150, that is 2.
    m_follower->Follow(road, Self().Position().z - road->PositionAt(0).z);
    m_follower->Advance(0);
}

void PlayerController::StepSurf(float distance) {
    const std::optional<float> drag = TakeDrag();
    // A finger held still counts as moving, because its drag is 0 and not empty.
    PlayerAnimator->SetBool("MoveSurf", drag.has_value());
    m_follower->Offset.x = WithinRoad(m_follower->Offset.x + drag.value_or(0));

    // A curve is longer than the track it covers; a second stride makes up for that, and keeps her on the beat.
    const float goal = Self().Position().z + distance;
    m_follower->Advance(distance);
    // If a stride of 1 gains 0.9 in z, this one adds the missing 0.1 along the curve and leaves a
    // gap of about 0.01. On a straight it is zero.
    m_follower->Advance(goal - Self().Position().z);
}

void PlayerController::CompleteSurf() {
    m_follower->Following = false;
    m_state = EPlayerState::Run;  // no entry actions: the camera stays as it is

    // Undoes the exchange made in StartSurf: her x goes back to m_body, and must be read before it
    // is zeroed.
    m_body->SetLocalX(WithinRoad(Self().LocalPosition().x));
    Self().SetLocalX(0);
    PlayerAnimator->SetBool("EndSurf", true);
    EffectInCamera::Instance->SpeedLineParticleSystem->Stop();
    DressForSurf(false);
    StartRoutine(LandFromSurf());
}

// Calls must alternate. A second one with true would store the surf material as the one to go back
// to.
void PlayerController::DressForSurf(bool surfing) {
    PlayerChangeSkin& looks = GetPlayerChangeSkin();
    looks.SurfBoardGo->SetActive(surfing);
    looks.SetCurrentClothesActive(!surfing);
    ChangeSkinPs->Play();

    Engine::Drawable& skin = *looks.SkincolorBodys.at(0);
    if (surfing)
        m_skinBeforeSurf = skin.SharedMaterial();
    skin.SetMaterial(surfing ? SpriteManager::Instance().SkinColorMaterials(kSurfSkinColor).Body : m_skinBeforeSurf);
}

// Lets the jump off the board play first, then brings both heights to 0 together, leaving x and z
// to the run.
Engine::Routine PlayerController::LandFromSurf() {
    co_await GlobalFunc::AniCompleteCallback(PlayerAnimator, "Surf_Jump", 0.5f);
    Tween::LocalMoveY(Self(), 0, kSurfLandingSeconds);
    Tween::LocalMoveY(m_body, 0, kSurfLandingSeconds);
}
