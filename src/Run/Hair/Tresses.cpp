/*
 * Builds a tube of rings around a spring chain for each lock, anew whenever the geometry is asked
 * for. OnLateUpdate first moves the state that shapes them: wind, side, shown length and swell.
 * GeometryFor then lays frames along the chain, and AddLock strings rings on them through RingAt.
 * Lengths and distances are in this object's units, and Scale turns them into the world units of
 * the chain's points.
 */
#include "Run/Hair/Tresses.h"

#include "Engine/Animation/Ease.h"
#include "Engine/Animation/SpringBone.h"
#include "Engine/Render/Camera.h"

using Engine::Normalized;

REGISTER_COMPONENT(Tresses);

namespace {

constexpr int kSides = 6;
constexpr int kFewestRings = 16;
constexpr float kRingsPerUnit = 7;
constexpr float kRingsPerWinding = 6;
constexpr float kFullDetailDistance = 5;  // from farther away it has fewer rings
constexpr float kLeastDetail = 0.55f;
constexpr float kRootLength = 0.4f;  // over which a lock leaves its root and joins the bundle
constexpr float kRootTaper = 0.12f;
constexpr float kFlareLength = 0.85f;
constexpr float kTipLength = 0.32f;
constexpr float kColorPeriod = 2.5f;  // units of hair to one repeat of a texture
constexpr float kLevelling = 0.15f;   // how quickly, link by link, the bundle rolls back to lying flat

constexpr float kLushLength = 3;  // from here on it has its full body
constexpr float kLushness = 0.25f;

constexpr float kFullWindSpeed = 9;
constexpr float kWindLag = 0.6f;  // seconds
// Units in a single frame. A move this long is taken for a jump to another place, not for running,
// and raises no wind.
constexpr float kLeap = 3;
constexpr float kRipplePeriod = 0.46f;  // one to each pair of steps
constexpr float kRippleLength = 3.2f;
constexpr float kRippleReach = 0.085f;
constexpr float kSweepLength = 4;
constexpr float kSweepTurnsAt = 0.25f;  // this far to the camera's right
constexpr float kSweepLag = 0.5f;       // seconds
constexpr float kGathering = 0.2f;      // the wind narrows it by this share, which lets her body show

constexpr float kGrowthLag = 0.4f;  // seconds
constexpr float kSwellSpeed = 9;
constexpr float kSwellLength = 0.45f;
constexpr float kSwellHeight = 0.35f;
// A place for the swell so far down that FullnessAt adds nothing for it on hair of ordinary
// length.
constexpr float kSwellGone = 100;

// Rises fast and then levels off, half the way giving 0.75, so that the ends of a lock close in a
// dome and not in a cone.
float Rounded(float share) {
    return Engine::Eased(Engine::Ease::OutQuad, share);
}

}  // namespace

void Tresses::Lock::Describe(Engine::Fields<Lock>& fields) {
    fields.Add("Root", &Lock::Root)
        .Add("Offset", &Lock::Offset)
        .Add("Radius", &Lock::Radius)
        .Add("Flatness", &Lock::Flatness)
        .Add("Shorter", &Lock::Shorter)
        .Add("Weave", &Lock::Weave)
        .Add("Phase", &Lock::Phase)
        .Add("Tint", &Lock::Tint);
}

void Tresses::Describe(Engine::Fields<Tresses>& fields) {
    fields.Inherit<MeshRenderer>()
        .Add("Chain", &Tresses::Chain)
        .Add("Locks", &Tresses::Locks)
        .Add("Scalp", &Tresses::Scalp)
        .Add("WeaveLength", &Tresses::WeaveLength)
        .Add("Flare", &Tresses::Flare)
        .Add("Sweep", &Tresses::Sweep);
}

void Tresses::OnLoaded() {
    float distance = 0;
    // Follows the first children and adds up their local x, so with bones 0.2 apart the first two
    // holders lie at 0.2 and 0.4. The chain's own bone is the starting point, and a holder on it
    // is not collected.
    for (Object* bone = &Chain->Self(); bone->ChildCount() > 0;) {
        bone = &bone->Child(0);
        distance += bone->LocalPosition().x;
        if (const Ref<Object> holder = bone->Find("Decorate"))
            m_holders.push_back({holder, distance});
    }
}

void Tresses::OnEnable() {
    MeshRenderer::OnEnable();
    // Zero tells Grow and GeometryFor to take over the chain's length at once, so that hair does
    // not slide out each time it is enabled.
    m_length = 0;
    m_swellAt = kSwellGone;
}

void Tresses::OnLateUpdate() {
    FeelWind(Engine::Time::Delta());
    TurnFromCamera(Engine::Time::Delta());
    Grow(Engine::Time::Delta());
    // The ornaments get the same push aside that RingAt gives the locks, and so stay in the hair.
    for (const Holder& holder : m_holders)
        holder.Held->SetLocalZ(BlownAsideAt(holder.Distance));
}

void Tresses::FeelWind(float seconds) {
    const float travel = glm::distance(std::exchange(m_lastPosition, Self().Position()), Self().Position()) / Scale();
    // A speed of 4.5 units a second gives half the wind, and 9 or more gives all of it. The test
    // for seconds keeps a frame without time from dividing by zero.
    const float wind = seconds > 0 && travel < kLeap ? std::min(travel / seconds / kFullWindSpeed, 1.0f) : 0;
    m_wind += (wind - m_wind) * Engine::DampedShare(kWindLag, seconds);
    // Wrapping at 1 does not show, because one whole phase is one full turn of the sine in
    // BlownAsideAt.
    m_ripplePhase = Engine::Repeat(m_ripplePhase + seconds / kRipplePeriod, 1);
}

// Being nearer to the camera, the hair seems further off the middle than she is. Blown inwards, it would cover her.
void Tresses::TurnFromCamera(float seconds) {
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    // Without a camera, or near its middle, she counts as being on the left.
    const bool isRight = camera && camera->Self().ToLocal(Self().Position()).x > kSweepTurnsAt;
    m_side += ((isRight ? 1 : -1) - m_side) * Engine::DampedShare(kSweepLag, seconds);
}

void Tresses::Grow(float seconds) {
    const float length = Chain->Length();
    const float missing = length - m_length;
    m_swellAt += kSwellSpeed * seconds;
    // A cut shows at once, and so does hair on its first frame. Only a gain in length is drawn out
    // over time.
    if (m_length == 0 || missing < 0) {
        m_length = length;
        return;
    }

    m_length += missing * Engine::DampedShare(kGrowthLag, seconds);
    // A new swell has to wait until the last one has left the tip, and the final 0.08 units of
    // growth are too little to start one. At a shown length of 4, the old swell must be past 4.45.
    if (missing > kTipLength / 4 && m_swellAt > m_length + kSwellLength)
        m_swellAt = 0;
}

Engine::Drawable::Geometry Tresses::GeometryFor(const Engine::View& view) {
    if (m_length == 0) {  // drawn before its first frame, as for an icon
        Chain->Step(0);
        m_length = Chain->Length();
    }
    m_mesh.Clear();
    // A chain without length leaves the mesh empty. RingAt divides by that length, and FrameAt
    // needs two frames to blend.
    if (Chain->Length() > 0) {
        LayFrames();
        const float distance = glm::distance(view.Eye(), Self().Position()) / Scale();
        // At a distance of 8 the detail is 0.625; at 10 it would be 0.5 and is held at 0.55. An
        // orthographic view does not shrink things with distance, so it gets full detail.
        const float detail = view.IsOrthographic() ? 1 : std::clamp(kFullDetailDistance / distance, kLeastDetail, 1.0f);
        for (const Lock& lock : Locks)
            AddLock(lock, detail);
    }
    m_mesh.MarkChanged();
    return {&m_mesh};
}

float Tresses::Scale() const {
    // The length of the x axis stands for all three, so this object has to be scaled evenly.
    return glm::length(Vec3(Self().WorldMatrix()[0]));
}

void Tresses::LayFrames() {
    const std::span<const Vec3> points = Chain->Points();
    m_frames.clear();
    Vec3 side = Self().Right();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The direction is taken across two points on either side, or as many as there are, which
        // smooths out kinks. Of 10 points, number 5 looks from 3 to 7 and number 0 from 0 to 2.
        const Vec3 along = Normalized(points[std::min(i + 2, points.size() - 1)] - points[i < 2 ? 0 : i - 2]);
        side.y *= 1 - kLevelling;
        // Each side is the previous one with its share along the hair removed. Carrying it on like
        // this keeps the bundle from twisting suddenly where the chain bends.
        side = Normalized(side - along * glm::dot(side, along));
        m_frames.push_back({points[i], side, glm::cross(side, along)});
    }
}

Tresses::Frame Tresses::FrameAt(float share) const {
    const float place = Engine::Clamp01(share) * (m_frames.size() - 1);
    // Held to the last pair, so that a share of 1 still has a frame after it: with 10 frames,
    // place 9 becomes index 8 with t = 1.
    const std::size_t index = std::min(static_cast<std::size_t>(place), m_frames.size() - 2);
    const Frame& from = m_frames[index];
    const Frame& to = m_frames[index + 1];
    const float t = place - index;
    return {glm::mix(from.Position, to.Position, t), glm::mix(from.Side, to.Side, t), glm::mix(from.Out, to.Out, t)};
}

float Tresses::FullnessAt(float distance) const {
    const float swell = kSwellHeight * (1 - glm::smoothstep(0.0f, kSwellLength, std::abs(distance - m_swellAt)));
    const float lushness = kLushness * glm::smoothstep(1.0f, kLushLength, distance);
    // In full wind, 3 units down and away from a swell, this gives 1 + 0.25 - 0.2 = 1.05.
    return 1 + swell + lushness - kGathering * m_wind * glm::smoothstep(0.0f, kRootLength, distance);
}

float Tresses::BlownAsideAt(float distance) const {
    const float ripple = kRippleReach * std::sin((distance / kRippleLength - m_ripplePhase) * 2 * Engine::kPi);
    // The sweep is whole for the first unit, half at 2.5 and gone at 4, while the ripple runs on
    // to the tip. The last factor below is 0 at the root, which holds the hair to the head.
    const float sweep = Sweep * m_side * (1 - glm::smoothstep(1.0f, kSweepLength, distance));
    return (ripple + sweep) * m_wind * Rounded(distance);
}

Tresses::Ring Tresses::RingAt(const Lock& lock, float distance, float length) const {
    const Frame frame = FrameAt(distance / Chain->Length());
    // Out is level where the hair hangs straight down, which gives 1, and upright where it lies
    // flat, which gives 0.
    const float hanging = (1 - std::abs(frame.Out.y)) * (1 - m_wind);
    const float flare = 1 + Flare * hanging * glm::smoothstep(0.0f, kFlareLength, distance);
    const Vec2 size = Vec2(flare, 1) * FullnessAt(distance);

    const float winding = distance / WeaveLength * 2 * Engine::kPi + glm::radians(lock.Phase);
    // The second sine runs twice as fast, so a lock winds in a figure of eight. With no phase, a
    // quarter of WeaveLength down, it is farthest to the side and at middle depth.
    const Vec2 offset = (lock.Offset + lock.Weave * Vec2(std::sin(winding), std::sin(2 * winding))) * size;
    const Vec3 inBundle = (frame.Side * (offset.x + BlownAsideAt(distance)) + frame.Out * offset.y) * Scale();
    // Measured from the first frame, so that at distance 0 the blend below lands on the lock's own
    // root, and from 0.4 on wholly in the bundle.
    const Vec3 atRoot = Self().ToWorld(lock.Root) - m_frames.front().Position;
    const Vec3 fromHead =
        frame.Position + glm::mix(atRoot, inBundle, glm::smoothstep(0.0f, kRootLength, distance)) - Self().Position();
    // A centre inside the scalp's ball is pushed straight out to its surface; one outside keeps
    // its place.
    const Vec3 center = Self().Position() + Normalized(fromHead) * std::max(glm::length(fromHead), Scalp * Scale());

    // Both ends shrink to nothing, which closes the tube without caps.
    const float taper = Rounded(distance / kRootTaper) * Rounded((length - distance) / kTipLength);
    return {center, frame.Side, size * Vec2(1, lock.Flatness) * (lock.Radius * taper * Scale()), distance};
}

void Tresses::AddLock(const Lock& lock, float detail) {
    const float length = std::max(m_length - lock.Shorter, kTipLength);
    // A winding lock keeps 6 rings to a winding however far off it is, or its curves would turn
    // into corners. With a WeaveLength of 1, detail 0.55 and length 4, that makes 8.8 + 24, cut to
    // 32 spans.
    const float ringsPerUnit =
        std::max(kRingsPerUnit * detail, lock.Weave == Vec2(0) ? 0 : kRingsPerWinding / WeaveLength);
    const int spans = static_cast<int>(kFewestRings * detail + length * ringsPerUnit);
    m_rings.clear();
    for (int i = 0; i <= spans; ++i) {
        // Closest at the root and the tip, where the outline changes fastest.
        const float even = static_cast<float>(i) / spans;
        m_rings.push_back(RingAt(lock, length * glm::mix(even, glm::smoothstep(0.0f, 1.0f, even), 0.5f), length));
    }

    std::vector<std::uint32_t>& indices = m_mesh.Indices();
    for (int i = 0; i <= spans; ++i) {
        const Ring& ring = m_rings[i];
        const Vec3 along = Normalized(m_rings[std::min(i + 1, spans)].Center - m_rings[std::max(i - 1, 0)].Center);
        // The frame's side need not be square to the lock, which strays from the chain, so both
        // axes are made afresh from the direction between the neighbouring rings.
        const Vec3 across = Normalized(glm::cross(along, ring.Side));
        const Vec3 side = glm::cross(across, along);
        // The last corner repeats the place of the first, but with 1 and not 0 as its texture
        // coordinate. Sharing one vertex would squeeze the whole texture backwards into the last
        // side.
        for (int corner = 0; corner <= kSides; ++corner) {
            const float around = static_cast<float>(corner) / kSides;
            const float x = std::cos(around * 2 * Engine::kPi);
            const float y = std::sin(around * 2 * Engine::kPi);
            const std::uint32_t here = m_mesh.Vertices.size();
            m_mesh.Vertices.push_back({ring.Center + side * (x * ring.Radii.x) + across * (y * ring.Radii.y),
                                       side * (x * lock.Flatness) + across * y,
                                       {around, ring.Distance / kColorPeriod},
                                       lock.Tint});
            // A ring has 7 vertices, so vertex 0 makes the triangles 0, 1, 7 and 1, 8, 7. The last
            // ring and the repeated corner have nothing to join on to.
            if (const std::uint32_t next = here + kSides + 1; i < spans && corner < kSides)
                indices.insert(indices.end(), {here, here + 1, next, here + 1, next + 1, next});
        }
    }
}
