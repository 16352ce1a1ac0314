#pragma once

#include "Engine/Core/Gradient.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Render/ParticleForms.h"

#include <random>

namespace Engine {

/// Sphere and Circle (in the xy plane) send particles outwards; Cone and Box send them along +z.
enum class EmitterShape { Sphere, Circle, Cone, Box };

/// Emits small shapes that fly, turn and fade. Each `Vec2` range is written `[least, most]`, or as one number.
class ParticleSystem : public Drawable {
public:
    bool PlayOnEnable = true;
    bool Loop = false;
    bool Prewarm = false;  // starts as if it had long been playing
    float Duration = 1;    // seconds of emission
    float Rate = 0;        // particles a second
    int Burst = 0;         // particles at the start of each loop

    EmitterShape Shape = EmitterShape::Sphere;
    Vec3 Extent;              // half the emitter's size
    float Angle = 25;         // of a cone, from its axis
    bool WorldSpace = false;  // particles stay behind when the object moves

    Vec2 Lifetime{1};
    Vec2 Speed{1};
    Vec2 Size{0.2f};
    Vec2 Spin;          // degrees a second; a particle that spins starts at any angle
    float Flutter = 0;  // turns a second about its own axis, like confetti
    float Gravity = 0;  // units a second squared, down the world
    float Drag = 0;     // share of the speed lost in a second

    Color StartColor;
    std::vector<Color> Colors;  // each particle takes one, times `StartColor`
    std::optional<Gradient> ColorOverLifetime;
    std::vector<float> SizeOverLifetime;  // factors, spread evenly

    ParticleForm Form = ParticleForm::Glow;
    MeshPtr Model;              // takes the form's place
    float Stretch = 0;          // seconds of its way that a particle is drawn along
    float MinParticleSize = 0;  // share of the screen's height

    static void Describe(Fields<ParticleSystem>& fields);

    /// These three also reach the systems below this one. `Play` starts the emission over.
    void Play();
    /// Ends the emission; the particles live on.
    void Stop();
    void Clear();

    bool IsPlaying() const { return m_emitting || !m_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }

    Geometry GeometryFor(const View& view) override;

private:
    struct Particle {
        Vec3 Position;
        Vec3 Velocity;
        Color Tint;
        float Size = 0;
        float Angle = 0;
        float Spin = 0;
        float Age = 0;
        float Lifetime = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    const MaterialPtr& FallbackMaterial() const override { return EffectMaterial(); }

    void Start();
    void Advance(float seconds);
    void Emit(int count);
    Ray Launch();
    float Draw(Vec2 range);
    Mat4 Placement(const Particle& particle, const View& view) const;

    std::vector<Particle> m_particles;
    std::minstd_rand m_chance;  // its own, so that effects never change the game's luck
    bool m_emitting = false;
    float m_elapsed = 0;
    float m_owed = 0;  // the part of a particle that the rate has not yet made whole
    Mesh m_mesh;
};

}  // namespace Engine
