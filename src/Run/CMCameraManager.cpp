/*
 * Chooses which virtual camera films the run and adjusts the cameras' targets, distance and
 * damping. Switching works through priorities: one camera is raised above the rest. The rig's pose
 * is recorded on creation, and SetAllCMPos returns to it for a new run, so GetAllCMPos must run
 * before anything moves.
 */
#include "Run/CMCameraManager.h"

#include "Data/SoundTagType.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Animation/VirtualCamera.h"
#include "Engine/Render/ParticleSystem.h"
#include "Framework/Core/SoundManager.h"
#include "Run/CameraDollyCart.h"
#include "Screens/Run/IngameWnd.h"

REGISTER_COMPONENT(CMCameraManager);

using enum ECameraType;

void CMCameraManager::Describe(Engine::Fields<CMCameraManager>& fields) {
    fields.Add("CMCameras", &CMCameraManager::CMCameras)
        .Add("DollyCart", &CMCameraManager::DollyCart)
        .Add("FollowDownFireworkEffect", &CMCameraManager::FollowDownFireworkEffect)
        .Add("BestScorePos", &CMCameraManager::BestScorePos);
}

void CMCameraManager::OnCreate() {
    Instance = this;
    GetAllCMPos();
    SetCurrentCameraType(Idle);
}

void CMCameraManager::SetCurrentCameraType(ECameraType type) {
    // All cameras are lowered first, so exactly one is left at priority 1.
    for (const Ref<Engine::VirtualCamera>& camera : CMCameras)
        camera->Priority = 0;
    GetCamera(type).Priority = 1;
    // The end shot also sets the dolly cart going.
    if (type == End)
        DollyCart->isBegin = true;
    m_current = type;
}

Engine::VirtualCamera& CMCameraManager::GetCamera(ECameraType type) const {
    // CMCameras must hold the cameras in the order of ECameraType, since the type is used as the
    // index; at() throws if the list is too short.
    return *CMCameras.at(static_cast<std::size_t>(type));
}

void CMCameraManager::SetFollowTarget(Ref<Object> target) {
    // The end, hair and idle cameras are left out and keep their own targets.
    for (const ECameraType type : {Road, Swing, Finish, Feature, Default})
        GetCamera(type).Follow = target;
}

void CMCameraManager::SetFinishCameraLookAt(Ref<Object> target) {
    GetCamera(Finish).LookAt = std::move(target);
}

void CMCameraManager::SetEndCameraLookAt(Ref<Object> target) {
    GetCamera(End).LookAt = std::move(target);
}

void CMCameraManager::SetFollowHairCameraFollowTarget(Ref<Object> target) {
    GetCamera(FollowHair).Follow = std::move(target);
}

void CMCameraManager::SetRoadCMDeadZoneWidth(float width) {
    GetCamera(Road).DeadZoneWidth = width;
}

float CMCameraManager::RoadCameraDistance() const {
    return GetCamera(Road).Distance;
}

void CMCameraManager::SetRoadCameraDistrance(bool isSlow, float distance) {
    constexpr float kEaseSeconds = 2;
    if (isSlow)
        StartRoutine(SlowChangeDistance(RoadCameraDistance(), kNearestDistance, kEaseSeconds));
    else
        GetCamera(Road).Distance = distance;
}

// It takes a share off whatever the distance is, so hair that grows meanwhile still pushes the camera back.
Engine::Routine CMCameraManager::SlowChangeDistance(float from, float target, float seconds) {
    float& distance = GetCamera(Road).Distance;
    for (float left = seconds; left > 0; left -= Engine::Time::Delta()) {
        // From 6 to 2 in 2 seconds, a frame of 0.5 seconds takes off 1. If the hair adds 1
        // meanwhile, the distance ends at 3. The last frame counts only the time left, and the
        // result never falls below kNearestDistance.
        distance =
            std::max(distance - (from - target) * std::min(Engine::Time::Delta(), left) / seconds, kNearestDistance);
        co_await Engine::NextFrame();
    }
}

void CMCameraManager::AllSetDamping(float extra) {
    // Adds to the present damping, so repeated calls pile up; a negative value takes some back.
    GetCamera(Road).Damping += extra;
}

void CMCameraManager::SetCameraXToZero(ECameraType type) {
    Engine::Tween::LocalMoveX(GetCamera(type).Self(), 0, 1);
}

void CMCameraManager::PlayCaiDai() {
    if (IngameWnd::Exist())
        IngameWnd::Instance()->PlayCaidaiEffect();
    SoundManager::Instance().PlaySound(SoundTagType::CaiDai);
}

void CMCameraManager::PlayDownCaiDai() {
    FollowDownFireworkEffect->Play();
}

void CMCameraManager::StopDownCaiDai() {
    FollowDownFireworkEffect->Stop();
}

void CMCameraManager::GetAllCMPos() {
    // Cleared so that a second recording replaces the first. Parts that are inactive at this
    // moment are not recorded, and so are not put back later.
    m_startPoses.clear();
    Self().ForEachBelow(
        [this](Object& part) {
            m_startPoses.push_back({part, part.LocalPosition(), part.LocalRotation()});
        },
        Engine::Search::ActiveOnly);
}

void CMCameraManager::SetAllCMPos() {
    // A slow distance change still running would otherwise go on altering the road camera after
    // the reset.
    StopRoutines();
    DollyCart->Position = 0;
    SetCurrentCameraType(Idle);
    for (const Pose& pose : m_startPoses) {
        pose.Part->SetLocalPosition(pose.Position);
        pose.Part->SetLocalRotation(pose.Rotation);
    }
    // Sets the distance at once, without easing.
    SetRoadCameraDistrance(false, kNearestDistance);
}
