/*
 * Loads one camera prefab over a frame, remembers its template offset, and from then on moves it
 * by tweening that offset. Moves start from wherever the camera is, so one can take over from
 * another halfway. Sideways shifts go to the guide marker instead, which the shot follows. Other
 * code waits on LoadComplete before it relies on the camera, since the move methods use it without
 * testing for null.
 */
#include "BallRunner/CameraMgr.h"

#include "BallRunner/BallChannels.h"
#include "BallRunner/CMCamera.h"
#include "BallRunner/GudingTmp.h"
#include "BallRunner/PlayerMgr.h"
#include "Engine/Animation/VirtualCamera.h"
#include "Engine/Render/Camera.h"
#include "Run/GameManager.h"

namespace {

// Heights and depths of the follow offset
const Vec2 kDown{0.7f, -4.25f};
const Vec2 kUp{4.1f, -7.5f};
const Vec2 kBehindLog{4.1f, -11};

constexpr float kDownSeconds = 0.6f;
constexpr float kBehindLogSeconds = 1;
constexpr float kShakeSeconds = 0.1f;
constexpr float kShakeDegrees = 0.1f;
constexpr float kDampingStep = 0.005f;

}  // namespace

// Does nothing while a load is under way, so two quick calls cannot make two cameras. On the first
// branch the main camera found earlier is kept.
void CameraMgr::LoadCMCamera() {
    if (m_cmCamera) {
        m_cmCamera->SetAssociatedPlayer();
        LoadComplete = true;
    } else if (!m_loading.IsRunning()) {
        LoadComplete = false;
        m_loading = GameManager::Instance().StartRoutine(LoadCMCameraIE());
        m_mainCamera = Engine::Camera::Main();
    }
}

Engine::Routine CameraMgr::LoadCMCameraIE() {
    co_await Engine::NextFrame();
    Object& camera = *Engine::Instantiate(BallChannels::HasNewScene() ? "Prefabs/CMCamera3" : "Prefabs/CMCamera2");
    m_cmCamera = camera.Require<CMCamera>();
    m_cmCamera->SetAssociatedPlayer();
    LoadComplete = true;
    // The template's offset and angle must be read before MoveUpSeeWood starts to change them,
    // because MoveReset returns to this offset.
    m_cacheFollowOffset = m_cmCamera->GetFollowOffset();
    m_cacheEulerAngle = camera.LocalEuler();
    MoveUpSeeWood();
}

void CameraMgr::DestroyCamera() {
    // A load still waiting for its frame would otherwise create a camera after this call.
    m_loading.Stop();
    m_sidewaysLock.Stop();
    // Emptying the member first lets the _ResetYDamping loop end and makes the next LoadCMCamera
    // load afresh.
    if (const Ref<CMCamera> camera = std::exchange(m_cmCamera, nullptr))
        camera->Self().Destroy();
    LoadComplete = false;
}

Engine::Tween CameraMgr::MoveTo(Vec3 offset, float duration) {
    KillAllTweenCore();
    CMCamera& camera = *m_cmCamera;
    return Engine::Tween::Value(camera, camera.GetFollowOffset(), offset, duration,
                                [&camera](Vec3 value) { camera.SetFollowOffset(value); });
}

void CameraMgr::MoveDown() {
    Engine::Log::Error("MoveDown");
    // Keeps the present x, while MoveUp and MoveReset go back to the template's. After Follow has
    // centred the shot, this therefore leaves it centred.
    m_offsetTween = MoveTo({m_cmCamera->GetFollowOffset().x, kDown}, kDownSeconds);
}

void CameraMgr::MoveUp(float duration) {
    Engine::Log::Error("MoveUp, ");
    m_offsetTween = MoveTo({m_cacheFollowOffset.x, kUp}, duration);
}

void CameraMgr::MoveUpSeeWood() {
    if (!BallChannels::HasLog())
        return;
    Engine::Log::Error("MoveUp, ");
    MoveTo({m_cacheFollowOffset.x, kBehindLog}, kBehindLogSeconds);
}

void CameraMgr::MoveReset(float duration) {
    m_offsetTween = MoveTo(m_cacheFollowOffset, duration);
}

// A shift asked for while the lock runs is dropped, not queued. The difference between the centres
// is added to LocalPosX, so shifts accumulate, and a delay of 0 takes no lock at all.
void CameraMgr::MoveLeftRightOffset(RoadCenter currentRoadCenter, RoadCenter nextRoadCenter, float delay) {
    if (m_sidewaysLock.IsRunning())
        return;
    PlayerMgr::Instance().GudingTmp->LocalPosX += XOf(nextRoadCenter) - XOf(currentRoadCenter);
    if (delay > 0)
        m_sidewaysLock = Engine::Delay(this, delay, [] {});
}

void CameraMgr::ShokeCameraWhileHit() {
    // A second hit during a shake is ignored, so the shake is not prolonged.
    if (m_shake.IsRunning())
        return;
    Object& camera = m_cmCamera->Self();
    camera.SetLocalEuler(m_cacheEulerAngle - Engine::kRight * kShakeDegrees);
    m_shake = Engine::Delay(camera, kShakeSeconds, [this, &camera] { camera.SetLocalEuler(m_cacheEulerAngle); });
}

void CameraMgr::SetAssociatedPlayer(Ref<Object> followTs) {
    if (BallChannels::HasLooseCamera())
        Engine::Delay(m_cmCamera, 0, [this, followTs] { Follow(followTs); });
}

void CameraMgr::Follow(const Ref<Object>& target) {
    Engine::Log::Error("followTs: {}", target ? target->Name() : "");
    if (!target)
        return m_cmCamera->SetAssociatedPlayer();
    // Dropping x puts the camera straight behind its new target; height and depth stay as they
    // are.
    m_cmCamera->SetFollowOffset(m_cmCamera->GetFollowOffset() * Vec3(0, 1, 1));
    m_cmCamera->Shot().Follow = target;
}

void CameraMgr::UnAssociatedPlayer() {
    if (BallChannels::HasLooseCamera())
        Engine::Delay(m_cmCamera, 0, [this] { m_cmCamera->UnAssociatedPlayer(); });
}

Engine::Routine CameraMgr::_ResetYDamping() {
    // The loop ends when the camera is gone, not when the damping reaches 0. At 0.005 a frame, a
    // damping of 1 takes about 200 frames to run out.
    while (m_cmCamera) {
        Vec3& damping = m_cmCamera->Shot().Damping;
        damping.y = std::max(damping.y - kDampingStep, 0.0f);
        co_await Engine::NextFrame();
    }
}

void CameraMgr::CreateGudingTmpGo() {
    PlayerMgr::Instance().CreateGudingTmp();
    PlayerMgr::Instance().SetGudingTmpParent();
}

void CameraMgr::SetParent(Ref<Object> parent) {
    m_cmCamera->Self().SetParent(std::move(parent));
}
