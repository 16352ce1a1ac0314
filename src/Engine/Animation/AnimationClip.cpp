/*
 * Turns a state's key data into cubic curves and samples them into poses. The constructor reads a
 * track for each named object; ReadTrack builds its three curves, and ReadCurve accepts several
 * notations and gives the keys their slopes. Sample writes to the slot that a track's Target
 * names, so the pose list it gets must be as long as the shared name list.
 */
#include "Engine/Animation/AnimationClip.h"

#include "Engine/Core/Fields.h"

namespace Engine {

namespace {

/// The slope at a key between two others. It is level at a turning point, so that no curve overshoots its keys.
float SlopeBetween(float before, float after) {
    // This is the harmonic mean, which leans to the flatter slope: 1 and 3 give 1.5. The test also
    // keeps the divisor from being 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

AnimationClip::AnimationClip(const Data& state, std::vector<std::string>& names)
    : m_length(state.Get("length", 1.0f)), m_loops(state.Get("loop", false)) {
    if (m_length <= 0)
        state.Fail("a state needs a length above 0");

    for (const auto& [name, node] : state["keys"].Entries()) {
        Track& track = m_tracks.emplace_back(ReadTrack(node, state["keys"]));
        // For a new name, find returns the end, so Target is the index that push_back is about to
        // fill. Clips read with the same `names` therefore agree on the numbers.
        track.Target = std::ranges::find(names, name) - names.begin();
        if (track.Target == names.size())
            names.push_back(name);
    }
}

AnimationClip::Track AnimationClip::ReadTrack(const Data& node, const Data& siblings) const {
    node.AllowOnly({"position", "rotation", "scale", "mirror", "phase", "repeats", "linear"});
    const bool mirrored = node.Has("mirror");
    // A mirrored track takes its keys, repeats and linearity from the sibling; the phase may be
    // its own, for example to put one leg half a cycle behind the other.
    const Data& source = mirrored ? siblings.Require(node["mirror"].Text()) : node;
    const bool smooth = !source.Get("linear", false);

    Track track;
    track.Phase = node.Get("phase", source.Get("phase", 0.0f));
    track.Repeats = source.Get("repeats", 1.0f);
    track.Curves = {ReadCurve(source["position"], smooth), ReadCurve(source["rotation"], smooth),
                    ReadCurve(source["scale"], smooth)};
    if (mirrored) {
        // Reflects in the plane x = 0. The slopes flip with the values, or the curve would bend
        // the wrong way between its keys.
        for (const auto& [channel, flip] : {std::pair(Position, Vec3(-1, 1, 1)), {Rotation, Vec3(1, -1, -1)}}) {
            for (Key& key : track.Curves[channel])
                key = {key.Time, key.Value * flip, key.Slope * flip};
        }
    }
    return track;
}

AnimationClip::Curve AnimationClip::ReadCurve(const Data& node, bool smooth) const {
    Curve curve;
    const auto add = [&](float time, const Data& value) {
        if (!curve.empty() && time <= curve.back().Time)
            value.Fail("keys go in the order of their times");
        curve.push_back({time, value.As<Vec3>(), Vec3(0)});
    };

    if (!node) {
        return curve;
    } else if (node.IsMap()) {
        for (const auto& [time, value] : node.Entries())
            add(value.WithText(time).As<float>(), value);
    } else if (node.IsList() && !node.Items().empty() && node.Items().front().IsList()) {
        // A loop keeps one span for the way back to the first key: four values lie at 0, 0.25, 0.5
        // and 0.75, but at 0, 1/3, 2/3 and 1 without a loop. The minimum of 1 keeps a single value
        // from dividing by 0.
        const std::size_t spans = std::max<std::size_t>(node.Items().size() - (m_loops ? 0 : 1), 1);
        for (const Data& value : node.Items())
            add(static_cast<float>(curve.size()) / spans, value);
    } else {
        add(0, node);
    }

    // Ends the loop on its first value, so that wrapping from 1 to 0 makes no jump.
    if (m_loops && curve.size() > 1 && curve.back().Time < 1)
        curve.push_back({1, curve.front().Value, Vec3(0)});
    // With the chord as the slope at both ends, the cubic becomes a straight line.
    if (smooth)
        Smooth(curve);
    else if (curve.size() == 2)
        curve[0].Slope = curve[1].Slope = (curve[1].Value - curve[0].Value) / (curve[1].Time - curve[0].Time);
    else if (curve.size() > 2)
        node.Fail("a linear curve has two keys");
    return curve;
}

void AnimationClip::Smooth(Curve& curve) const {
    const auto chord = [&](std::size_t i) {
        return (curve[i + 1].Value - curve[i].Value) / (curve[i + 1].Time - curve[i].Time);
    };
    const auto slope = [&](std::size_t before, std::size_t after) {
        const Vec3 a = chord(before);
        const Vec3 b = chord(after);
        return Vec3(SlopeBetween(a.x, b.x), SlopeBetween(a.y, b.y), SlopeBetween(a.z, b.z));
    };

    for (std::size_t i = 1; i + 1 < curve.size(); ++i)
        curve[i].Slope = slope(i - 1, i);
    // The last chord and the first meet at the seam, so both end keys get one slope and the loop
    // passes without a kink. Without a loop, the end keys stay level.
    if (m_loops && curve.size() > 2)
        curve.front().Slope = curve.back().Slope = slope(curve.size() - 2, 0);
}

Vec3 AnimationClip::Evaluate(const Curve& curve, float time, Vec3 fallback) {
    if (curve.empty())
        return fallback;
    const auto next = std::ranges::upper_bound(curve, time, {}, &Key::Time);
    if (next == curve.begin())
        return curve.front().Value;
    if (next == curve.end())
        return curve.back().Value;

    const Key& from = *(next - 1);
    const float span = next->Time - from.Time;
    const float t = (time - from.Time) / span;
    // Cubic Hermite interpolation: the mix below is level at both keys, and this term brings in
    // their slopes while being 0 at t = 0 and t = 1.
    const Vec3 bulge = (from.Slope * (1 - t) - next->Slope * t) * (span * t * (1 - t));
    return glm::mix(from.Value, next->Value, t * t * (3 - 2 * t)) + bulge;
}

void AnimationClip::Sample(float time, std::vector<Pose>& poses) const {
    for (const Track& track : m_tracks) {
        // Phase and repeats count only in a loop: time 1.25 with 2 repeats and phase 0.1 gives
        // 2.6, which wraps to 0.6.
        const float at = m_loops ? Repeat(time * track.Repeats + track.Phase, 1) : time;
        poses[track.Target] = {Evaluate(track.Curves[Position], at, Vec3(0)),
                               FromEuler(Evaluate(track.Curves[Rotation], at, Vec3(0))),
                               Evaluate(track.Curves[Scale], at, Vec3(1))};
    }
}

}  // namespace Engine
