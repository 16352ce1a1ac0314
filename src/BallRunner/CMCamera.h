#pragma once

#include "Framework/Framework.h"

namespace Engine {
class VirtualCamera;
}

/// The shot that follows the ball's guide marker.
class CMCamera : public Engine::Component {
public:
    float AimAhead = 6;  // how far down the road from the marker it looks
    bool CanMoveOffset = false;

    static void Describe(Engine::Fields<CMCamera>& fields);

    Engine::VirtualCamera& Shot() const;

    /// Along the sloping road's axes, as is the one in its template; (1, 1, 1) without a shot.
    Vec3 GetFollowOffset() const { return m_followOffset; }
    void SetFollowOffset(Vec3 offset);

    void SetAssociatedPlayer();
    void UnAssociatedPlayer();

private:
    void OnCreate() override;

    Vec3 m_followOffset{1};
};
