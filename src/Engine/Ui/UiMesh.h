#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Texture;

struct UiVertex {
    Vec2 Position;  // in the graphic's local space
    Color Tint;
    Vec2 Uv;
    float Edge = 0;  // of a glyph: the distance sample at which its ink ends
};

/// The triangles of one graphic.
struct UiMesh {
    std::vector<UiVertex> Vertices;
    std::vector<uint32_t> Indices;
    Texture* Picture = nullptr;  // none for plain colour
    bool IsText = false;         // the coordinates are the glyph atlas's
    float Pixel = 1;             // the local length of one screen pixel, for soft edges

    /// Returns the vertex's index.
    uint32_t Add(const UiVertex& vertex);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void AddQuad(const Rect& rect, Color tint, const Rect& uv = {Vec2(0), Vec2(1)}, float edge = 0);
    /// Cuts away whatever lies against `normal` from `point`.
    void Clip(Vec2 point, Vec2 normal);
    void Append(const UiMesh& other);
    void Clear();
};

}  // namespace Engine
