#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Gpu/Frustum.h"
#include "Engine/Render/Gpu/Looks.h"
#include "Engine/Render/RenderSettings.h"

namespace Engine {

/// Draws things from one view: it culls them as they are added, then draws the opaque ones from near to far, the sky
/// where they left room, and the transparent ones from far to near. It keeps its memory from one use to the next.
class ScenePass {
public:
    void Begin(const View& view, const RenderSettings& settings);
    void Add(Drawable& drawable);
    void Add(const Mesh& mesh, size_t submesh, Looks::Surface surface, const Mat4& toWorld, int order = 0);
    bool WritesDepth() const;
    /// Returns the number of triangles drawn.
    int Finish(bool withSky);

private:
    struct Item {
        const Mesh* Triangles;
        size_t Submesh;
        Looks::Surface Surface;
        Mat4 ToWorld;
        std::tuple<int, int, float, size_t> Rank;  // queue, order, distance, arrival
    };

    bool IsFogged(const Looks::Surface& surface) const;
    Frustum FrustumFor(const Looks::Surface& surface, const Mat4& toWorld) const;
    bool IsBent() const { return m_settings.Bend != Vec2(0); }
    int Draw(const Item& item, bool asOutline);
    const Shader& Prepare(const Looks::Surface& surface, uint32_t features);
    void SetViewUniforms(const Shader& shader) const;
    void SetSkyUniforms(const Shader& shader) const;
    void DrawSky();

    View m_view;
    Mat4 m_worldToClip;
    RenderSettings m_settings;
    std::vector<Item> m_items;
    std::vector<const Shader*> m_informed;  // the shaders that have this view's uniforms
    const Shader* m_shader = nullptr;
    Looks::Surface m_surface;
};

}  // namespace Engine
