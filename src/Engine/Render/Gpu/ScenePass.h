#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Gpu/Frustum.h"
#include "Engine/Render/Gpu/Looks.h"
#include "Engine/Render/RenderSettings.h"

namespace Engine {

/// Draws things from one view: it culls them as they are added, then draws the ground, the sky where that left room,
/// the other opaque things from near to far, and the transparent ones from far to near. It keeps its memory from one
/// use to the next.
class ScenePass {
public:
    /// Given the height of the picture, it leaves out detail that is finer than a pixel.
    void Begin(const View& view, const RenderSettings& settings, int pixelsHigh = 0);
    void Add(Drawable& drawable);
    void Add(const Mesh& mesh, size_t submesh, Looks::Surface surface, const Mat4& toWorld, int order = 0);
    bool WritesDepth() const;
    /// Returns the number of triangles drawn.
    int Finish(bool withSky);

private:
    /// An item's place in the order of drawing.
    struct Rank {
        int Queue;
        int Order;
        int Band;      // of an opaque item's distance
        Look Shading;  // like looks follow one another within a band, since changing shaders is dear
        float Distance;
        size_t Arrival;

        auto operator<=>(const Rank&) const = default;
    };

    struct Item {
        const Mesh* Triangles;
        size_t Submesh;
        Looks::Surface Surface;
        Mat4 ToWorld;
        float Tolerance;  // in the mesh's units
        Rank Place;
    };

    bool HasFog() const { return m_settings.Fog && m_settings.FogEnd > m_settings.FogStart; }
    Rank RankOf(const Material& material, int order, const Bounds& seen) const;
    Frustum FrustumFor(const Looks::Surface& surface, const Mat4& toWorld) const;
    bool IsBent() const { return m_settings.Bend != Vec2(0); }
    int Draw(const Item& item, bool asOutline);
    const Shader& Prepare(const Looks::Surface& surface, uint32_t features);
    void SetViewUniforms(const Shader& shader) const;
    void SetSkyUniforms(const Shader& shader) const;
    void DrawSky();

    View m_view;
    Mat4 m_worldToClip;
    float m_tolerance = 0;  // the size of unseen detail, one unit from the eye
    RenderSettings m_settings;
    std::vector<Item> m_items;
    std::vector<const Shader*> m_informed;  // the shaders that have this view's uniforms
    const Shader* m_shader = nullptr;
    Looks::Surface m_surface;
};

}  // namespace Engine
