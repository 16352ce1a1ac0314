#pragma once

#include "Framework/Framework.h"

#include <vector>

namespace Engine {
class ParticleSystem;
class VirtualCamera;
}  // namespace Engine

class CameraDollyCart;

/// The shots of a run; `Default` films the sky lines.
enum class ECameraType { Road, Swing, End, FollowHair, Idle, Finish, Feature, Default };

/// The rig of virtual cameras that films the run, one for each `ECameraType`.
class CMCameraManager : public Engine::Component {
public:
    static inline Ref<CMCameraManager> Instance;
    /// The road camera's distance while the hair is short.
    static constexpr float kNearestDistance = 2;

    std::vector<Ref<Engine::VirtualCamera>> CMCameras;
    Ref<CameraDollyCart> DollyCart;
    Ref<Engine::ParticleSystem> FollowDownFireworkEffect;
    Ref<Object> BestScorePos;

    static void Describe(Engine::Fields<CMCameraManager>& fields);

    ECameraType CurrentCameraType() const { return m_current; }
    void SetCurrentCameraType(ECameraType type);
    Engine::VirtualCamera& GetCamera(ECameraType type) const;

    /// For every camera that films the runner on the move.
    void SetFollowTarget(Ref<Object> target);
    void SetFinishCameraLookAt(Ref<Object> target);
    void SetEndCameraLookAt(Ref<Object> target);
    void SetFollowHairCameraFollowTarget(Ref<Object> target);

    void SetRoadCMDeadZoneWidth(float width);
    float RoadCameraDistance() const;
    /// A slow change ignores `distance` and eases back to `kNearestDistance`.
    void SetRoadCameraDistrance(bool isSlow, float distance);
    void AllSetDamping(float extra);
    void SetCameraXToZero(ECameraType type);

    /// The confetti of a finished run.
    void PlayCaiDai();
    void PlayDownCaiDai();
    void StopDownCaiDai();

    /// Records the rig's pose, and puts it back for a new run.
    void GetAllCMPos();
    void SetAllCMPos();

private:
    struct Pose {
        Ref<Object> Part;
        Vec3 Position;
        Quat Rotation;
    };

    void OnCreate() override;
    Engine::Routine SlowChangeDistance(float from, float target, float seconds);

    ECameraType m_current = ECameraType::Idle;
    std::vector<Pose> m_startPoses;
};
