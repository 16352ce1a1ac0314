#pragma once

#include "Engine/Render/MeshRenderer.h"
#include "Framework/Framework.h"

namespace Engine {
class SpringBone;
}

/// Draws long hair as a bundle of locks that follow a spring chain, and ripple in the wind of her run. When the chain
/// gets longer, a swell runs down the hair and the tips slide out; when it is cut, the tips are there at once.
class Tresses : public Engine::MeshRenderer {
public:
    struct Lock {
        Vec3 Root;    // where it leaves the head, in this object's space
        Vec2 Offset;  // from the chain: to her right, and away from her back or the road
        float Radius = 0.06f;
        float Flatness = 0.8f;
        float Shorter = 0;  // than the chain
        Vec2 Weave;         // how far it winds from side to side, and in and out
        float Phase = 0;    // of the winding, in degrees
        Color Tint;

        static void Describe(Engine::Fields<Lock>& fields);
    };

    Ref<Engine::SpringBone> Chain;
    std::vector<Lock> Locks;
    float Scalp = 0;        // the radius of a ball around this object, over which the locks lie
    float WeaveLength = 1;  // of one winding
    float Flare = 0;        // how much wider it is where it hangs straight down
    float Sweep = 0;        // how far the wind blows it aside, so that she is not hidden behind it

    static void Describe(Engine::Fields<Tresses>& fields);

    Geometry GeometryFor(const Engine::View& view) override;

private:
    /// A place on the chain, in the world.
    struct Frame {
        Vec3 Position;
        Vec3 Side;
        Vec3 Out;
    };

    /// A cross-section of a lock.
    struct Ring {
        Vec3 Center;
        Vec3 Side;
        Vec2 Radii;
        float Distance = 0;  // from the root
    };

    /// What holds a bone's ornaments.
    struct Holder {
        Ref<Object> Held;
        float Distance = 0;
    };

    void OnLoaded() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    void FeelWind(float seconds);
    void TurnFromCamera(float seconds);
    void Grow(float seconds);
    float Scale() const;
    void LayFrames();
    Frame FrameAt(float share) const;
    float FullnessAt(float distance) const;
    float BlownAsideAt(float distance) const;
    Ring RingAt(const Lock& lock, float distance, float length) const;
    void AddLock(const Lock& lock, float detail);

    float m_length = 0;  // as shown, in this object's units
    float m_swellAt = 0;
    float m_wind = 0;   // from 0 at rest to 1 at a run
    float m_side = -1;  // where the wind blows it: from -1 at her left to 1 at her right
    float m_ripplePhase = 0;
    Vec3 m_lastPosition;
    std::vector<Holder> m_holders;
    std::vector<Frame> m_frames;
    std::vector<Ring> m_rings;
    Engine::Mesh m_mesh;
};
