#pragma once

#include "BallRunner/Road/RoadCenter.h"
#include "Engine/Animation/Tween.h"
#include "Framework/Core/Singleton.h"

namespace Engine {
class Camera;
}

class CMCamera;

/// Loads the ball's camera, and moves it as the road asks.
class CameraMgr : public Singleton<CameraMgr> {
public:
    bool LoadComplete = false;

    Ref<CMCamera> CmCamera() const { return m_cmCamera; }
    Ref<Engine::Camera> MainCamera() const { return m_mainCamera; }

    /// A camera that is there already is only attached again.
    void LoadCMCamera();
    void DestroyCamera();

    // Each of these three takes over from the one before.
    void MoveDown();
    void MoveUp(float duration);
    void MoveReset(float duration);
    /// Far enough back to show the log, if there is one.
    void MoveUpSeeWood();
    void KillAllTweenCore() { m_offsetTween.Kill(); }

    /// Shifts the guide marker from one centre to another, and refuses to again for `delay` seconds.
    void MoveLeftRightOffset(RoadCenter currentRoadCenter, RoadCenter nextRoadCenter, float delay = 0);
    void ShokeCameraWhileHit();

    /// These two act a frame later, on their own channels. With no target it follows the guide marker again.
    void SetAssociatedPlayer(Ref<Object> followTs);
    void UnAssociatedPlayer();
    Engine::Routine _ResetYDamping();
    void CreateGudingTmpGo();
    void SetParent(Ref<Object> parent);

private:
    Engine::Routine LoadCMCameraIE();
    Engine::Tween MoveTo(Vec3 offset, float duration);
    void Follow(const Ref<Object>& target);

    Ref<CMCamera> m_cmCamera;
    Ref<Engine::Camera> m_mainCamera;
    Vec3 m_cacheFollowOffset;
    Vec3 m_cacheEulerAngle;
    Engine::Tween m_offsetTween;
    Engine::RoutineHandle m_loading;
    Engine::RoutineHandle m_sidewaysLock;
    Engine::RoutineHandle m_shake;
};
