#pragma once

#include "Framework/Core/MonoSingleton.h"

#include <vector>

/// Flies diamonds from a point of the screen to the resource bar, one after another.
class ResourceTrackMoverManager : public MonoSingleton<ResourceTrackMoverManager> {
public:
    static constexpr int kDiamond = 0;
    static constexpr int kPoint = 1;  // has no counter to fly to

    /// Launches `count` of them from a world point of the UI; `onOver` runs when the last has landed.
    void CreateDiamondOrReviveCoinTrackMover(int type, int count, Vec3 position, Callback<> onOver, float startAngle);
    /// Destroys those in flight and launches no more; `onOver` still runs.
    void ClearAllTrackMover();
    void SetIsStop(bool stop) { m_isStop = stop; }

private:
    Engine::Routine LaunchBatch(int type, int count, Vec3 position, Callback<> onOver, float startAngle);
    Ref<Object> LaunchDiamond(Vec3 position, float startAngle);
    void Land(const Ref<Object>& diamond);

    std::vector<Ref<Object>> m_inFlight;
    Ref<Object> m_burst;
    bool m_isStop = false;
};
