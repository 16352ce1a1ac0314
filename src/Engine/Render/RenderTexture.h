#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Render/Texture.h"

#include <optional>

namespace Engine {

class Data;

/// A texture that is drawn into, with a depth and stencil buffer and optional multisampling.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int samples = 0);
    ~RenderTexture() override;

    /// From `{Size: [256, 256], Samples: 4}`.
    static std::shared_ptr<RenderTexture> FromData(const Data& node);

    int Samples() const { return m_samples; }

    /// Sends what is drawn next here, with the viewport over all of it.
    void BeginDrawing();
    /// Clears colour, depth and stencil, once drawing has begun.
    void Clear(Color color);
    /// Makes what was drawn visible to samplers. What is drawn next lands on top of it, without multisampling.
    void Resolve();
    /// Has the picture made in the window itself, which must be of its size, until the next CopyToWindow. That spares
    /// the copy, but leaves nothing for samplers or Read. Does nothing where the driver cannot resolve into a window.
    void BorrowWindow();
    /// Puts the resolved picture in the window, with its bottom left corner at that pixel.
    void CopyToWindow(int x, int y);
    /// The resolved picture; an opaque one is as it would look over black.
    Bitmap Read(bool opaque = false);

private:
    /// A GL framebuffer with the render buffers it owns.
    struct Surface {
        unsigned Frame = 0;
        unsigned Colour = 0;
        unsigned Depth = 0;
    };

    /// These make their framebuffer when it is first needed.
    unsigned Plain();
    unsigned Multisampled();
    void Copy(unsigned from, unsigned to, int x = 0, int y = 0) const;

    int m_samples;
    bool m_resolved = true;
    bool m_inWindow = false;
    std::optional<bool> m_fitsWindow;
    Surface m_plain;
    Surface m_multisampled;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace Engine
