#pragma once

#include "Engine/Core/Data.h"
#include "Engine/Core/Math.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {

/// Keyframed offsets from the rest pose of named objects; the format is in docs/motion.md.
class AnimationClip {
public:
    /// Position and rotation are added to the rest pose, and scale multiplies it.
    struct Pose {
        Vec3 Position{0};
        Quat Rotation{1, 0, 0, 0};
        Vec3 Scale{1};
    };

    /// Reads a state's `length`, `loop` and `keys`. Its objects are numbered by their place in `names`, which grows.
    AnimationClip(const Data& state, std::vector<std::string>& names);

    float Length() const { return m_length; }
    bool Loops() const { return m_loops; }

    /// Sets the poses of the objects it has keys for. `time` is normalised: 1 is the clip's end.
    void Sample(float time, std::vector<Pose>& poses) const;

private:
    enum Channel { Position, Rotation, Scale, ChannelCount };

    struct Key {
        float Time = 0;
        Vec3 Value;
        Vec3 Slope;
    };
    using Curve = std::vector<Key>;

    struct Track {
        std::size_t Target = 0;
        float Phase = 0;
        float Repeats = 1;
        std::array<Curve, ChannelCount> Curves;
    };

    Track ReadTrack(const Data& node, const Data& siblings) const;
    Curve ReadCurve(const Data& node, bool smooth) const;
    void Smooth(Curve& curve) const;
    static Vec3 Evaluate(const Curve& curve, float time, Vec3 fallback);

    float m_length = 1;
    bool m_loops = false;
    std::vector<Track> m_tracks;
};

}  // namespace Engine
