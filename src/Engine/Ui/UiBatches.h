#pragma once

#include "Engine/Render/Shader.h"
#include "Engine/Render/View.h"
#include "Engine/Ui/UiMesh.h"

#include <functional>
#include <span>

namespace Engine {

class Drawable;

/// Collects a frame's UI in drawing order and draws it in few calls: a mesh joins an earlier batch of its kind
/// whenever nothing in between overlaps it.
class UiBatches {
public:
    /// Masks count in the stencil buffer: a pixel inside n nested masks holds n.
    enum class Stencil { Inside, Outside, EnterMask, LeaveMask };

    struct Clip {
        Rect Scissor;  // pixels
        int MaskDepth = 0;
        Stencil Use = Stencil::Inside;

        bool operator==(const Clip&) const = default;
    };

    UiBatches();

    void Clear();
    /// The mesh's positions are pixels. A picture's `Edge` is how grey it is drawn.
    void Add(const UiMesh& mesh, const Clip& clip);
    /// Drawables that follow one another share a depth buffer.
    void Add(Drawable& drawable, const View& view, const Clip& clip);
    /// Calls `afterModels` once the last model is drawn and the masks around it are left.
    void Draw(const std::function<void()>& afterModels);

    /// Whether nothing that is drawn before them would show.
    bool CoverScreen() const { return m_coverScreen; }
    bool HaveModels() const;

private:
    struct State {
        Shader* Program = nullptr;
        Texture* Picture = nullptr;
        Clip Clipping;
        bool Blends = true;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State Key;
        Rect Bounds;
        std::vector<uint32_t> Indices;
        std::vector<Drawable*> Drawables;  // instead of triangles
        View DrawablesView;

        bool HasModels() const;
    };

    Batch& BatchFor(const State& state, const Rect& bounds);
    void Upload();
    /// `offset` is where their indices begin, in bytes; returns where they end.
    size_t Draw(std::span<const Batch> batches, size_t offset);
    void Apply(const State& state);

    Shader m_plain;
    Shader m_picture;
    Shader m_text;
    std::vector<UiVertex> m_vertices;
    std::vector<Batch> m_batches;
    bool m_coverScreen = false;
    unsigned m_vertexArray = 0;
    unsigned m_buffers[2] = {};
};

}  // namespace Engine
