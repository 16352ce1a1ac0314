/*
 * Simulates particles on the processor and draws them as one mesh. Starting a system only resets
 * its clock; the late update then calls Advance, which moves and ages the particles, removes the
 * expired and emits the ones now owed through Emit and Launch. An elapsed time of zero marks the
 * beginning of a cycle and releases the burst. For each view GeometryFor rebuilds the mesh, with
 * Placement turning and sizing each particle.
 */
#include "Engine/Render/ParticleSystem.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/Object.h"

namespace Engine {
namespace {

constexpr int kMostParticles = 1000;

// Spreads the factors evenly over a life: 1, 2, 0 at a share of 0.75 lies halfway between the last
// two and gives 1. No factors means no change.
float FactorAt(const std::vector<float>& factors, float share) {
    if (factors.empty())
        return 1;
    const float place = Clamp01(share) * (factors.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(factors[index], factors[std::min(index + 1, factors.size() - 1)], place - index);
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    using P = ParticleSystem;
    fields.Inherit<Drawable>();
    fields.Add("PlayOnEnable", &P::PlayOnEnable).Add("Loop", &P::Loop).Add("Prewarm", &P::Prewarm);
    fields.Add("Duration", &P::Duration).Add("Rate", &P::Rate).Add("Burst", &P::Burst);
    fields.Add("Shape", &P::Shape).Add("Extent", &P::Extent).Add("Angle", &P::Angle).Add("WorldSpace", &P::WorldSpace);
    fields.Add("Lifetime", &P::Lifetime).Add("Speed", &P::Speed).Add("Size", &P::Size).Add("Spin", &P::Spin);
    fields.Add("Flutter", &P::Flutter).Add("Gravity", &P::Gravity).Add("Drag", &P::Drag);
    fields.Add("StartColor", &P::StartColor).Add("Colors", &P::Colors);
    fields.Add("ColorOverLifetime", &P::ColorOverLifetime).Add("SizeOverLifetime", &P::SizeOverLifetime);
    fields.Add("Form", &P::Form).Add("Model", &P::Model).Add("Stretch", &P::Stretch);
    fields.Add("MinParticleSize", &P::MinParticleSize);
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : Self().GetAllBelow<ParticleSystem>())
        system->Start();
}

// Ends the emission only; particles already out live on until their lifetime is over.
void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : Self().GetAllBelow<ParticleSystem>())
        system->m_emitting = false;
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : Self().GetAllBelow<ParticleSystem>())
        system->m_particles.clear();
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    // Mixing in the id gives systems enabled in the same frame different seeds.
    m_chance.seed(Self().Id() * 7919 + Time::Frame());
    if (PlayOnEnable)
        Start();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    m_emitting = false;
    m_particles.clear();
}

// The first particles wait for the late update, by when a pooled effect has been put in its place.
void ParticleSystem::Start() {
    m_emitting = IsLive();
    m_elapsed = m_owed = 0;
}

void ParticleSystem::OnLateUpdate() {
    // Runs through the longest lifetime in steps of the usual limit, so the effect begins as if it
    // had been going for a while. Particles left from an earlier run prevent it.
    if (m_emitting && Prewarm && m_elapsed == 0 && m_particles.empty())
        for (float warmed = 0; warmed < Lifetime.y; warmed += Time::kLongestStep)
            Advance(Time::kLongestStep);
    // A step of zero would leave the elapsed time at 0 and release the burst again in each paused
    // frame.
    if (IsPlaying() && Time::Delta() > 0)
        Advance(Time::Delta());
}

void ParticleSystem::Advance(float seconds) {
    // Particles that are not in world space move in the object's own axes, so gravity is turned
    // into them.
    const Vec3 down = WorldSpace ? -kUp : glm::inverse(Self().Rotation()) * -kUp;
    for (Particle& particle : m_particles) {
        // The exponential slows particles equally however the time is cut into steps, and positive
        // drag cannot reverse them.
        particle.Velocity = (particle.Velocity + down * Gravity * seconds) * std::exp(-Drag * seconds);
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
        particle.Age += seconds;
    }
    // Removal comes before emission, which makes room under the limit; new particles first move in
    // the next step.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    if (!m_emitting)
        return;

    m_owed += Rate * seconds + (m_elapsed == 0 ? Burst : 0);
    Emit(ToInt(m_owed));
    // The fraction stays owed: a Rate of 10 over 0.25 seconds adds 2.5 and carries 0.5 on. Whole
    // particles refused by the limit are not made up for later.
    m_owed -= std::floor(m_owed);
    m_elapsed += seconds;
    if (m_elapsed >= Duration) {
        // Back at zero, a looping system gets its burst again in the next step.
        m_elapsed = 0;
        m_emitting = Loop;
    }
}

void ParticleSystem::Emit(int count) {
    for (; count > 0 && ParticleCount() < kMostParticles; --count) {
        const Ray launch = Launch();
        Particle particle{launch.Origin, launch.Direction * Draw(Speed), StartColor, Draw(Size)};
        if (!Colors.empty())
            particle.Tint = particle.Tint * Colors[m_chance() % Colors.size()];
        particle.Spin = Draw(Spin);
        // Without spin, particles stay upright; with it, each starts at an angle of its own.
        particle.Angle = Spin != Vec2(0) ? Draw({0, 360}) : 0;
        particle.Lifetime = Draw(Lifetime);
        // Converted once, at birth, so the particles stay behind when the object moves. The 3x3
        // matrix leaves the object's position out of the velocity.
        if (WorldSpace) {
            particle.Position = Self().ToWorld(particle.Position);
            particle.Velocity = Mat3(Self().WorldMatrix()) * particle.Velocity;
        }
        m_particles.push_back(particle);
    }
}

Ray ParticleSystem::Launch() {
    const float turn = Draw({0, 2 * kPi});
    const Vec3 outwards(std::cos(turn), std::sin(turn), 0);
    // Gives a unit direction from its cosine to the forward axis. Drawing the cosine evenly, and
    // not the angle, spreads directions evenly over a sphere or a cone's cap; an Angle of 60 draws
    // from 0.5 to 1.
    const auto tilted = [&](float cosine) { return kForward * cosine + outwards * std::sqrt(1 - cosine * cosine); };
    switch (Shape) {
    case EmitterShape::Circle: return {outwards * Extent, outwards};
    case EmitterShape::Cone:
        return {outwards * Extent * Draw({0, 1}), tilted(Draw({std::cos(glm::radians(Angle)), 1}))};
    case EmitterShape::Box: return {Vec3{Draw({-1, 1}), Draw({-1, 1}), Draw({-1, 1})} * Extent, kForward};
    case EmitterShape::Sphere: break;
    }
    const Vec3 direction = tilted(Draw({-1, 1}));
    return {direction * Extent, direction};
}

float ParticleSystem::Draw(Vec2 range) {
    return Lerp(range.x, range.y, std::generate_canonical<float, 24>(m_chance));
}

Mat4 ParticleSystem::Placement(const Particle& particle, const View& view) const {
    const Mat4 toWorld = WorldSpace ? Mat4(1) : Self().WorldMatrix();
    const Vec3 position = toWorld * Vec4(particle.Position, 1);
    const float depth = view.IsOrthographic() ? 1 : (view.WorldToEye * Vec4(position, 1)).z;
    // The view is 2 * depth / Projection[1][1] high at this depth, so MinParticleSize is a share
    // of its height: 0.01 at depth 10, with a projection term of 1, is 0.2 units.
    const float size = std::max(particle.Size * FactorAt(SizeOverLifetime, particle.Age / particle.Lifetime) *
                                    std::abs(Self().WorldScale().y),
                                MinParticleSize * 2 * depth / view.Projection[1][1]);

    // Faces the viewer. Flutter counts turns per second about the particle's upright axis, and
    // adding the angle puts particles out of step.
    Mat3 axes = Mat3(view.Right(), view.Up(), view.Forward()) * size;
    const Vec3 way = Mat3(toWorld) * particle.Velocity * Stretch;
    const Vec3 across = Normalized(glm::cross(way, view.IsOrthographic() ? view.Forward() : position - view.Eye()));
    // A stretched particle lies along its motion: speed 4, Stretch 0.1 and size 0.2 make it 0.6
    // long and 0.2 wide. Without stretch, or when moving straight along the line of sight,
    // `across` is zero and the facing axes are used.
    if (across != Vec3(0))
        axes = Mat3(across * size, way + Normalized(way) * size, glm::cross(across, Normalized(way)) * size);
    else
        axes *= glm::mat3_cast(AngleAxis(particle.Angle, kForward) *
                               AngleAxis(Flutter * (360 * particle.Age + particle.Angle), kUp));
    Mat4 placement(axes);
    placement[3] = Vec4(position, 1);
    return placement;
}

Drawable::Geometry ParticleSystem::GeometryFor(const View& view) {
    // The mesh is reused, so the returned geometry holds until the next call.
    m_mesh.Clear();
    for (const Particle& particle : m_particles) {
        // Marks where this particle's vertices begin, so that its tint leaves the earlier ones
        // alone.
        const size_t first = m_mesh.Vertices.size();
        m_mesh.Append(Model ? *Model : MeshOf(Form), Placement(particle, view));
        const Color fade = ColorOverLifetime ? ColorOverLifetime->Evaluate(particle.Age / particle.Lifetime) : kWhite;
        for (Vertex& vertex : std::span(m_mesh.Vertices).subspan(first))
            vertex.Tint = vertex.Tint * particle.Tint * fade;
    }
    return {&m_mesh};
}

}  // namespace Engine
