/*
 * Collects the visible submeshes of one view and draws them in sorted order, skipping shader and
 * uniform changes that would repeat the last ones. Begin stores the view and empties the lists,
 * Add culls and ranks, and Finish sorts, draws and leaves a fixed GL state behind. The items hold
 * plain pointers to meshes, materials and overrides, so these must stay alive and unchanged from
 * Add to the end of Finish. Bending happens in the vertex shader, where the frustum tests cannot
 * see it, so a bent view skips them.
 */
#include "Engine/Render/Gpu/ScenePass.h"

#include "Engine/Render/Gpu/GpuMesh.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

constexpr int kSkyQueue = 2500;
/// A software renderer sets triangles up on our thread, and its own threads fill none of them in before a flush. But
/// each flush has them store and load the target again, which with multisampling costs more than it gains: there the
/// ground and the sky alone are handed over.
constexpr int kTrianglesPerHandOver = 5'000;
constexpr float kUnseenDetail = 0.7f;  // pixels
/// What begins nearer than this, and is deeper than this, has few triangles and many pixels. It comes first, with the
/// sky, so that a software renderer's threads fill it in while ours sets up the triangles of the rest.
constexpr float kGroundDepth = 16;
constexpr int kGroundBand = -1;
constexpr glm::uvec2 kSkyCells{8, 20};

struct SkyRow {
    std::string_view Uniform;
    std::string_view Property;
    Vec4 Fallback;
};

const SkyRow kSkyRows[] = {
    {"uSkyTop", "_TopColor", Color::FromRgb(0x74b6ff).ToVec4()},
    {"uSkyMiddle", "_MiddleColor", Color::FromRgb(0xe6cdf0).ToVec4()},
    {"uSkyBottom", "_BottomColor", Color::FromRgb(0xb79cf0).ToVec4()},
    {"uSunColour", "_SunColor", Color::FromRgb(0xfff6c9, 0.85f).ToVec4()},
    {"uSunDirection", "_SunDirection", {0, 0.05f, 1, 0}},
};

/// A grid over the screen, fine enough for the sky's colour to be worked out at its corners alone.
const Mesh& SkyGrid() {
    static const Mesh grid = [] {
        Mesh mesh;
        for (uint32_t y = 0; y <= kSkyCells.y; ++y) {
            for (uint32_t x = 0; x <= kSkyCells.x; ++x) {
                // At x = 1, y = 1, here is 10 and below is 1, which gives the triangles 0, 9, 10
                // and 0, 10, 1. In the first row below wraps around, but no triangle is made
                // there.
                const uint32_t here = mesh.Vertices.size(), below = here - kSkyCells.x - 1;
                mesh.Vertices.push_back({Vec3(Vec2(x, y) / Vec2(kSkyCells) * 2.0f - 1.0f, 0)});
                if (x > 0 && y > 0)
                    mesh.Indices().insert(mesh.Indices().end(), {below - 1, here - 1, here, below - 1, here, below});
            }
        }
        return mesh;
    }();
    return grid;
}

float LargestScale(const Mat4& transform) {
    return std::max(
        {glm::length(Vec3(transform[0])), glm::length(Vec3(transform[1])), glm::length(Vec3(transform[2]))});
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

}  // namespace

void ScenePass::Begin(const View& view, const RenderSettings& settings, int pixelsHigh) {
    m_view = view;
    // At distance 1 the picture spans 2 / Projection[1][1] units, so with 2 there and 1000 pixels,
    // 0.7 of a pixel is 0.0007 units. An orthographic view or an unknown height gets 0, which
    // keeps all detail.
    m_tolerance =
        pixelsHigh > 0 && !view.IsOrthographic() ? kUnseenDetail * 2 / (view.Projection[1][1] * pixelsHigh) : 0;
    m_worldToClip = view.Projection * view.WorldToEye;
    m_settings = settings;
    m_items.clear();
    m_informed.clear();
    m_shader = nullptr;
}

void ScenePass::Add(Drawable& drawable) {
    const auto [mesh, toWorld] = drawable.GeometryFor(m_view);
    if (!mesh || mesh->Submeshes.empty() || mesh->Vertices.empty())
        return;
    // Null instead of an empty list, so that drawables sharing a material compare equal in Prepare
    // and spare a second Apply.
    const MaterialProperties* overrides = drawable.Properties.All().empty() ? nullptr : &drawable.Properties;
    // Surplus materials draw the last submesh again: two submeshes with three materials give
    // submeshes 0, 1, 1.
    for (size_t slot = 0; slot < std::max(mesh->Submeshes.size(), drawable.Materials().size()); ++slot)
        Add(*mesh, std::min(slot, mesh->Submeshes.size() - 1), {drawable.MaterialFor(slot).get(), overrides}, toWorld,
            drawable.SortingOrder);
}

void ScenePass::Add(const Mesh& mesh, size_t submesh, Looks::Surface surface, const Mat4& toWorld, int order) {
    const Bounds& box = mesh.LocalBounds();
    if (!IsBent() && !FrustumFor(surface, toWorld).Touches(box))
        return;
    const Bounds seen = box.Transformed(m_view.WorldToEye * toWorld);
    // A NaN distance would leave the ranks without the consistent order that the sort needs.
    if (!std::isfinite(seen.Center().z))
        return;
    // The nearest side of the box sets the detail, and the division brings it into the mesh's
    // units: 0.0007 at distance 20 with a scale of 2 gives 0.007.
    const float tolerance = m_tolerance * seen.Min.z / LargestScale(toWorld);
    m_items.push_back({&mesh, submesh, surface, toWorld, tolerance, RankOf(*surface.Base, order, seen)});
}

ScenePass::Rank ScenePass::RankOf(const Material& material, int order, const Bounds& seen) const {
    const int queue = material.DrawQueue();
    // Within a queue and order these go from far to near, hence the negated distance: -30 sorts
    // before -10. Band and look are held constant so that they cannot override it. Arrival settles
    // ties, since the sort is not stable.
    if (queue >= kSkyQueue)
        return {queue, order, kGroundBand + 1, {}, -seen.Center().z, m_items.size()};
    const bool isGround = material.WritesDepth() && seen.Min.z < kGroundDepth && seen.Size().z > kGroundDepth;
    // Bands double in depth: a far side at 20 or 30 gives 4, one at 40 gives 5. Clamping to 1
    // keeps the result at 0 or more, apart from the ground's -1.
    const int band = isGround ? kGroundBand : std::ilogb(std::max(seen.Max.z, 1.0f));
    return {queue, order, band, material.Shading, seen.Max.z, m_items.size()};
}

bool ScenePass::WritesDepth() const {
    return std::ranges::any_of(m_items, [](const Item& item) { return item.Surface.Base->WritesDepth(); });
}

int ScenePass::Finish(bool withSky) {
    std::ranges::sort(m_items, {}, &Item::Place);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    const int perHandOver = samples > 1 ? std::numeric_limits<int>::max() : kTrianglesPerHandOver;
    int triangles = 0, handedOver = 0;
    for (const Item& item : m_items) {
        // Ground items leave withSky untouched, as the exchange runs only once an item of another
        // band comes up. If none does, the flag is still set after the loop.
        const bool skyIsDue = item.Place.Band != kGroundBand && std::exchange(withSky, false);
        if (skyIsDue)
            DrawSky();
        if (skyIsDue || triangles - handedOver >= perHandOver) {
            glFlush();
            handedOver = triangles;
        }
        triangles += Draw(item, false);
        if (item.Surface.Number("_OutlineWidth", 0) > 0)
            triangles += Draw(item, true);
    }
    if (withSky)
        DrawSky();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(GL_TRUE);
    return triangles;
}

Frustum ScenePass::FrustumFor(const Looks::Surface& surface, const Mat4& toWorld) const {
    // At FogEnd the shader's fog equals _Fog, so a surface with 0.5 is still half visible there
    // and must not be cut off.
    const bool meltsAway = HasFog() && surface.Number("_Fog", 1) >= 1;
    return {m_worldToClip * toWorld, meltsAway ? m_settings.FogEnd : std::numeric_limits<float>::max()};
}

/// An outline is the inside of the mesh, swollen along its normals.
int ScenePass::Draw(const Item& item, bool asOutline) {
    const Material& material = *item.Surface.Base;
    const uint32_t features = (asOutline ? Looks::Outline : item.Surface.Features()) | (HasFog() ? Looks::Fog : 0) |
                              (IsBent() ? Looks::Bend : 0) | (m_view.Alpha < 1 ? Looks::Blended : 0);
    const Shader& shader = Prepare(item.Surface, features);
    shader.Set("uModel", item.ToWorld);
    shader.Set("uNormalMatrix", Mat4(NormalMatrix(item.ToWorld)));
    Switch(GL_BLEND, features & Looks::Blended);
    Switch(GL_CULL_FACE, asOutline || !material.TwoSided);
    glDepthMask(material.WritesDepth());
    // Clockwise is the front of an unmirrored body. A mirroring transform flips the winding, and
    // so does showing the inside for an outline; both together cancel out.
    glFrontFace(IsMirroring(m_view.WorldToEye * item.ToWorld) != asOutline ? GL_CCW : GL_CW);
    const Frustum frustum = FrustumFor(item.Surface, item.ToWorld);
    return item.Triangles->Uploaded().Draw(*item.Triangles, item.Submesh, IsBent() ? nullptr : &frustum,
                                           item.Tolerance);
}

const Shader& ScenePass::Prepare(const Looks::Surface& surface, uint32_t features) {
    Shader& shader = Looks::SurfaceShader(features);
    // Surfaces compare by pointer, so a value changed inside a material between two draws would go
    // unnoticed here.
    if (&shader == m_shader && surface == m_surface)
        return shader;
    shader.Use();
    if (std::ranges::count(m_informed, &shader) == 0) {
        SetViewUniforms(shader);
        m_informed.push_back(&shader);
    }
    surface.Apply(shader);
    m_shader = &shader;
    m_surface = surface;
    return shader;
}

void ScenePass::SetViewUniforms(const Shader& shader) const {
    const Vec3 right = Normalized(m_view.Right() * Vec3(1, 0, 1)), ahead = glm::cross(right, kUp);
    shader.Set("uViewProjection", m_worldToClip);
    shader.Set("uEye", m_view.IsOrthographic() ? Vec4(-m_view.Forward(), 0) : Vec4(m_view.Eye(), 1));
    shader.Set("uAhead", ahead);
    shader.Set("uAlpha", m_view.Alpha);
    // ToLight is relative to the view's heading: x to its right, y up, z level ahead. The light
    // therefore turns with the view, but does not tilt with it.
    shader.Set("uLightDirection", Normalized(Mat3(right, kUp, ahead) * m_settings.ToLight));
    shader.Set("uLightColour", m_settings.LightColor);
    shader.Set("uShadeColour", m_settings.ShadeColor);
    shader.Set("uFogRange", Vec2(m_settings.FogStart, m_settings.FogEnd));
    shader.Set("uBend", Vec4(m_settings.Bend, m_settings.BendOffset));
    SetSkyUniforms(shader);
}

void ScenePass::SetSkyUniforms(const Shader& shader) const {
    shader.Set("uSkyHorizon", m_settings.FogColor);
    for (const SkyRow& row : kSkyRows) {
        const auto* property = m_settings.Sky ? m_settings.Sky->Find(row.Property) : nullptr;
        shader.SetLeading(row.Uniform, property ? property->Value : row.Fallback);
    }
}

void ScenePass::DrawSky() {
    Shader& shader = Looks::SkyShader();
    shader.Use();
    // Makes the next Prepare miss its shortcut, since the surface program is no longer the one in
    // use.
    m_shader = &shader;
    SetSkyUniforms(shader);
    const Vec2 slope =
        m_view.IsOrthographic() ? Vec2(0.5f) : 1.0f / Vec2(m_view.Projection[0][0], m_view.Projection[1][1]);
    shader.Set("uClipToDirection", Mat4(Vec4(m_view.Right() * slope.x, 0), Vec4(m_view.Up() * slope.y, 0), Vec4(0),
                                        Vec4(m_view.Forward(), 0)));
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    SkyGrid().Uploaded().Draw(SkyGrid(), 0);
}

}  // namespace Engine
