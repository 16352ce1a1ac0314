/*
 * Turns a follow offset given along the road's axes into the shot's own offset and a pitch, and
 * attaches the shot to the guide marker.
 */
#include "BallRunner/CMCamera.h"

#include "BallRunner/GudingTmp.h"
#include "BallRunner/PlayerMgr.h"
#include "Engine/Animation/VirtualCamera.h"
#include "Run/GameManager.h"

REGISTER_COMPONENT(CMCamera);

void CMCamera::Describe(Engine::Fields<CMCamera>& fields) {
    fields.Add("AimAhead", &CMCamera::AimAhead);
}

Engine::VirtualCamera& CMCamera::Shot() const {
    return Self().Require<Engine::VirtualCamera>();
}

void CMCamera::OnCreate() {
    if (const Ref<Engine::VirtualCamera> shot = Self().Get<Engine::VirtualCamera>())
        SetFollowOffset(shot->FollowOffset);
}

// Offset and pitch must change together, or the road point slips out of the centre. With AimAhead
// 6, an offset of height 4.1 and depth -7.5 gives atan2(4.1, 13.5), about 16.9 degrees on top of
// the slope.
void CMCamera::SetFollowOffset(Vec3 offset) {
    m_followOffset = offset;
    Shot().FollowOffset = Engine::FromEuler({GameManager::Slope, 0, 0}) * offset;
    Self().SetLocalEuler({GameManager::Slope + glm::degrees(std::atan2(offset.y, AimAhead - offset.z)), 0, 0});
}

void CMCamera::SetAssociatedPlayer() {
    const PlayerMgr& players = PlayerMgr::Instance();
    if (!players.CurrentPlayer)
        Engine::Log::Error("当前Player对象为空！");
    else if (players.GudingTmp)
        Shot().Follow = players.GudingTmp->Self();
}

void CMCamera::UnAssociatedPlayer() {
    Shot().Follow = nullptr;
}
