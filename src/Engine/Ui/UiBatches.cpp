/*
 * Sorts a frame's UI into batches and draws them with OpenGL ES. Each mesh added goes into one
 * shared vertex array, while its indices go to the batch that fits its state; drawables get
 * batches without triangles. `Draw` uploads everything once and then walks the batches in order,
 * in two halves with the caller's callback between them, so a byte offset into the index buffer is
 * carried from one half to the next. Pictures and drawables are held by plain pointer and must
 * live until `Draw` is done.
 */
#include "Engine/Ui/UiBatches.h"

#include "Engine/Host/Screen.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Text/GlyphAtlas.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

// The colour leaves here multiplied by its alpha, which the blend function set in `Draw` relies
// on. The locations must match those that `Upload` describes. Pixels map to clip space, so on a
// screen 1080 wide x = 270 becomes -0.5.
constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 tint;
layout(location = 2) in vec3 uvAndEdge;
uniform vec2 screen;
out vec4 color;
out vec2 uv;
flat out float edge;
void main() {
    color = vec4(tint.rgb * tint.a, tint.a);
    uv = uvAndEdge.xy;
    edge = uvAndEdge.z;
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

// One program for each kind: a software renderer would pay for every branch of a shared one.
constexpr std::string_view kFragmentSource = R"(
uniform sampler2D picture;
uniform float samplesPerTexel;
in vec4 color;
in vec2 uv;
flat in float edge;
out vec4 result;
void main() {
#if defined(TEXT)
    float field = texture(picture, uv / vec2(textureSize(picture, 0))).r;  // the glyphs' places are in texels
    float samplesPerPixel = length(dFdx(uv)) * samplesPerTexel;
    result = color * clamp((field - edge) / samplesPerPixel + 0.5, 0.0, 1.0);
#elif defined(PICTURE)
    vec4 texel = texture(picture, uv, -0.3);
    result = color * vec4(mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.55, 0.15))), edge), texel.a);
#else
    result = color;
#endif
})";

/// Below this many pixels, a draw call of its own costs more than blending does.
constexpr float kLargeArea = 100'000;

// Strict comparisons: rectangles that only share an edge do not overlap, so neighbouring tiles do
// not block batching.
bool Overlap(const Rect& a, const Rect& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

Rect BoundsOf(const UiMesh& mesh) {
    // Needs at least one vertex; `Add` turns away a mesh without indices first.
    Rect bounds{mesh.Vertices.front().Position, mesh.Vertices.front().Position};
    for (const UiVertex& vertex : mesh.Vertices)
        bounds = {glm::min(bounds.Min, vertex.Position), glm::max(bounds.Max, vertex.Position)};
    return bounds;
}

// Pictures and text never count, since their alpha also depends on a texture.
bool IsOpaque(const UiMesh& mesh) {
    return !mesh.Picture && !mesh.IsText &&
           std::ranges::all_of(mesh.Vertices, [](const UiVertex& vertex) { return vertex.Tint.a >= 1; });
}

/// Whether it is one upright rectangle, and none of it is clipped from the screen.
bool FillsScreen(const UiMesh& mesh, const Rect& bounds, const UiBatches::Clip& clip) {
    constexpr float kSlack = 0.25f;  // pixels
    // On both axes the vertex must lie within the slack of one side of the bounds. With bounds
    // 1080 wide, x = 0.1 passes and x = 540 fails, which rules out a rotated rectangle.
    const auto isCorner = [&](const UiVertex& vertex) {
        return glm::all(
            glm::lessThan(glm::min(vertex.Position - bounds.Min, bounds.Max - vertex.Position), Vec2(kSlack)));
    };
    return clip == UiBatches::Clip{{Vec2(0), Screen::Size()}} && mesh.Indices.size() == 6 &&
           std::ranges::all_of(mesh.Vertices, isCorner) && bounds.Contains(Vec2(kSlack)) &&
           bounds.Contains(Screen::Size() - kSlack);
}

void SetEnabled(GLenum feature, bool enabled) {
    enabled ? glEnable(feature) : glDisable(feature);
}

void ApplyClip(const UiBatches::Clip& clip) {
    using enum UiBatches::Stencil;
    const glm::ivec2 min(glm::round(clip.Scissor.Min));
    // Both ends are rounded before subtracting, so clips that share an edge meet without a gap:
    // 10.4 to 20.6 gives 10 and a width of 11. The size is held at 0 because glScissor rejects
    // negative ones.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip.Scissor.Max)) - min, 0);
    SetEnabled(GL_SCISSOR_TEST, clip.Scissor != Rect{Vec2(0), Screen::Size()});
    glScissor(min.x, min.y, size.x, size.y);

    const bool paints = clip.Use == Inside || clip.Use == Outside;
    // Drawing a mask's own shape needs the stencil test even at depth 0, since without it the
    // stencil buffer is not written.
    SetEnabled(GL_STENCIL_TEST, clip.MaskDepth > 0 || !paints);
    glStencilFunc(clip.Use == Outside ? GL_NOTEQUAL : GL_EQUAL, clip.MaskDepth, 0xFF);
    // A mask's shape changes only pixels that hold exactly `MaskDepth`: entering at 1 turns 1 into
    // 2, and leaving at 2 turns 2 back into 1. Its colours are masked off below.
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : clip.Use == EnterMask ? GL_INCR : GL_DECR);
    glColorMask(paints, paints, paints, paints);
}

}  // namespace

UiBatches::UiBatches()
    : m_plain(kVertexSource, kFragmentSource),
      m_picture(kVertexSource, kFragmentSource, "#define PICTURE"),
      m_text(kVertexSource, kFragmentSource, "#define TEXT") {}

void UiBatches::Clear() {
    m_vertices.clear();
    m_batches.clear();
    m_coverScreen = false;
}

void UiBatches::Add(const UiMesh& mesh, const Clip& clip) {
    if (mesh.Indices.empty())
        return;
    const Rect bounds = BoundsOf(mesh);
    if (!Overlap(bounds, clip.Scissor))
        return;
    Shader* program = mesh.IsText ? &m_text : mesh.Picture ? &m_picture : &m_plain;
    // Only a large opaque mesh goes without blending: 400 by 300 pixels qualifies, 400 by 250 is
    // exactly the limit and does not.
    const bool covers = bounds.Width() * bounds.Height() > kLargeArea && IsOpaque(mesh);
    if (covers && FillsScreen(mesh, bounds, clip)) {
        // Nothing gathered so far could show through, so it is dropped. `FillsScreen` demands an
        // unmasked clip, so no open mask is lost. The flag is set afterwards because `Clear`
        // resets it.
        Clear();
        m_coverScreen = true;
    }
    Batch& batch = BatchFor({program, mesh.Picture, clip, !covers}, bounds);
    // Indices are rebased before the vertices go in, while the array's size is still this mesh's
    // first place: with 8 vertices held, index 2 becomes 10.
    for (const uint32_t index : mesh.Indices)
        batch.Indices.push_back(index + m_vertices.size());
    m_vertices.insert(m_vertices.end(), mesh.Vertices.begin(), mesh.Vertices.end());
}

void UiBatches::Add(Drawable& drawable, const View& view, const Clip& clip) {
    const State state{.Clipping = clip};
    // Only the last batch is tried, which keeps drawables in order. The batch uses the view of its
    // first drawable, and a different alpha starts a new one. Its bounds are the whole scissor
    // rectangle, so later meshes that overlap that area cannot move beneath it.
    if (m_batches.empty() || m_batches.back().Key != state || m_batches.back().DrawablesView.Alpha != view.Alpha)
        m_batches.push_back({.Key = state, .Bounds = clip.Scissor, .DrawablesView = view});
    m_batches.back().Drawables.push_back(&drawable);
}

bool UiBatches::Batch::HasModels() const {
    return std::ranges::any_of(Drawables,
                               [](const Drawable* drawable) { return drawable->MaterialFor(0)->WritesDepth(); });
}

bool UiBatches::HaveModels() const {
    return std::ranges::any_of(m_batches, &Batch::HasModels);
}

// Searches from the newest batch backwards. The key is compared before the overlap, because
// triangles within a batch keep their order and may overlap. For example, text after a picture
// joins the text batch before that picture if it lies clear of the picture; otherwise it starts a
// new batch.
UiBatches::Batch& UiBatches::BatchFor(const State& state, const Rect& bounds) {
    for (auto batch = m_batches.rbegin(); batch != m_batches.rend(); ++batch) {
        if (batch->Key == state) {
            batch->Bounds = {glm::min(batch->Bounds.Min, bounds.Min), glm::max(batch->Bounds.Max, bounds.Max)};
            return *batch;
        }
        if (Overlap(batch->Bounds, bounds))
            break;
    }
    return m_batches.emplace_back(Batch{state, bounds});
}

void UiBatches::Draw(const std::function<void()>& afterModels) {
    // `base()` of the reverse search is the batch just after the last one with models, or the
    // first batch if there are none. From there the split moves on to a batch at mask depth 0, so
    // that no mask is open across the callback.
    const auto pastModels = std::find_if(m_batches.rbegin(), m_batches.rend(), std::mem_fn(&Batch::HasModels)).base();
    const auto rest =
        std::find_if(pastModels, m_batches.end(), [](const Batch& batch) { return batch.Key.Clipping.MaskDepth == 0; });
    Upload();
    const size_t offset = Draw({m_batches.begin(), rest}, 0);
    afterModels();
    Draw({rest, m_batches.end()}, offset);
}

size_t UiBatches::Draw(std::span<const Batch> batches, size_t offset) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Each half clears for itself, as the callback may have bound another framebuffer. glClear
    // obeys the scissor, so this must come before the first clip is applied.
    if (std::ranges::any_of(batches, [](const Batch& batch) { return batch.Key.Clipping.MaskDepth > 0; }))
        glClear(GL_STENCIL_BUFFER_BIT);

    for (const Batch& batch : batches) {
        ApplyClip(batch.Key.Clipping);
        if (!batch.Drawables.empty()) {
            Renderer::Draw(batch.Drawables, batch.DrawablesView);
            continue;
        }
        Apply(batch.Key);
        glDrawElements(GL_TRIANGLES, batch.Indices.size(), GL_UNSIGNED_INT, reinterpret_cast<void*>(offset));
        // Batches of drawables have no indices, so the offset moves only here, in step with the
        // order in which `Upload` joined them.
        offset += batch.Indices.size() * sizeof(uint32_t);
    }
    // Lifts scissor, stencil and colour mask, which would otherwise limit whatever is drawn or
    // cleared next.
    ApplyClip({{Vec2(0), Screen::Size()}});
    glBindVertexArray(0);
    return offset;
}

void UiBatches::Upload() {
    if (m_vertexArray == 0) {
        glGenVertexArrays(1, &m_vertexArray);
        glGenBuffers(2, m_buffers);
    }
    std::vector<uint32_t> indices;
    for (const Batch& batch : m_batches)
        indices.insert(indices.end(), batch.Indices.begin(), batch.Indices.end());

    // Bound first, because the vertex array records the index buffer and the attributes set below.
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, m_vertices.size() * sizeof(UiVertex), m_vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STREAM_DRAW);
    const auto describe = [](GLuint location, GLint floats, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offset));
    };
    describe(0, 2, offsetof(UiVertex, Position));
    describe(1, 4, offsetof(UiVertex, Tint));
    describe(2, 3, offsetof(UiVertex, Uv));  // and Edge, which follows it
}

void UiBatches::Apply(const State& state) {
    SetEnabled(GL_BLEND, state.Blends);
    glBindVertexArray(m_vertexArray);
    state.Program->Use();
    state.Program->Set("screen", Screen::Size());
    if (state.Picture)
        state.Picture->Bind();
    if (state.Program == &m_text) {
        GlyphAtlas::Instance().GetTexture()->Bind();
        // Lets the shader work out how much the distance field changes across one pixel, so a
        // glyph's edge fades over about a pixel at any size. A sample equal to `edge` gives half
        // coverage.
        m_text.Set("samplesPerTexel", GlyphAtlas::kSamplesPerTexel);
    }
}

}  // namespace Engine
