#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class SplineFollower;

/// A smooth path through points. A place on it is a fraction of its length, from 0 to 1.
class Spline : public Component {
public:
    std::vector<Vec3> Points;  // in the object's own space

    static void Describe(Fields<Spline>& fields);

    /// To be called after changing the points.
    void Rebuild();

    /// In the object's own units.
    float Length() const { return m_distances.empty() ? 0 : m_distances.back(); }
    /// In the world.
    Vec3 PositionAt(float fraction) const;
    /// Looking along the path, upright.
    Quat RotationAt(float fraction) const;

    /// Its one trigger, which fires when a follower crosses that place going forward.
    void SetTrigger(float fraction, Callback<SplineFollower&> action);

private:
    friend class SplineFollower;

    void OnLoaded() override { Rebuild(); }

    std::vector<Vec3> m_samples;
    std::vector<float> m_distances;  // from the start to each sample
    float m_triggerAt = 0;
    Callback<SplineFollower&> m_trigger;
};

}  // namespace Engine
