/*
 * Drawing goes into a multisampled framebuffer when more than one sample is asked for, and
 * otherwise straight into the one around the texture. Resolve copies the first into the second,
 * and `m_resolved` tells whether that copy is still due. From BorrowWindow until CopyToWindow,
 * `m_inWindow` makes the window stand in for the texture's framebuffer. A caller begins drawing,
 * clears, draws and then resolves; Read and CopyToWindow resolve by themselves.
 */
#include "Engine/Render/RenderTexture.h"

#include "Engine/Core/Fields.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr GLuint kWindow = 0;

GLuint AttachBuffer(GLenum attachment, GLenum format, int width, int height, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int samples)
    : Texture(Bitmap{std::max(width, 1), std::max(height, 1), {}}, false), m_samples(samples) {}

RenderTexture::~RenderTexture() {
    // A frame of 0 was never made. The plain surface keeps a Colour of 0, which GL ignores here,
    // because its colour is the texture itself.
    for (const Surface& surface : {m_plain, m_multisampled}) {
        if (surface.Frame != 0) {
            glDeleteFramebuffers(1, &surface.Frame);
            glDeleteRenderbuffers(1, &surface.Colour);
            glDeleteRenderbuffers(1, &surface.Depth);
        }
    }
}

RenderTexturePtr RenderTexture::FromData(const Data& node) {
    node.AllowOnly({"Size", "Samples"});
    const auto size = node.Require("Size").As<Vec2>();
    return std::make_shared<RenderTexture>(ToInt(size.x), ToInt(size.y), node.Get("Samples", 4));
}

unsigned RenderTexture::Plain() {
    if (m_inWindow)
        return kWindow;
    if (m_plain.Frame == 0) {
        glGenFramebuffers(1, &m_plain.Frame);
        glBindFramebuffer(GL_FRAMEBUFFER, m_plain.Frame);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Realise(), 0);
        m_plain.Depth = AttachBuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, Width(), Height(), 0);
    }
    return m_plain.Frame;
}

unsigned RenderTexture::Multisampled() {
    if (m_multisampled.Frame == 0) {
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        // GL refuses more samples than the driver offers, so 8 where 4 is the most becomes 4.
        const int samples = std::min(m_samples, most);
        glGenFramebuffers(1, &m_multisampled.Frame);
        glBindFramebuffer(GL_FRAMEBUFFER, m_multisampled.Frame);
        m_multisampled.Colour = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, Width(), Height(), samples);
        m_multisampled.Depth =
            AttachBuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, Width(), Height(), samples);
    }
    return m_multisampled.Frame;
}

// Leaves reading and drawing bound to different framebuffers, which is why Resolve and
// CopyToWindow bind one for both afterwards.
void RenderTexture::Copy(unsigned from, unsigned to, int x, int y) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, Width(), Height(), x, y, x + Width(), y + Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTexture::BeginDrawing() {
    m_resolved = m_samples <= 1;
    glBindFramebuffer(GL_FRAMEBUFFER, m_resolved ? Plain() : Multisampled());
    glViewport(0, 0, Width(), Height());
}

void RenderTexture::Clear(Color color) {
    // glClear obeys the write masks, so one left off by an earlier draw would keep old depth or
    // stencil.
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
    // Colours are premultiplied: white at alpha 0.5 clears all four channels to 0.5.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void RenderTexture::Resolve() {
    // The copy happens once per BeginDrawing; a second one would wipe out what was drawn on top
    // since.
    if (!std::exchange(m_resolved, true))
        Copy(Multisampled(), Plain());
    glBindFramebuffer(GL_FRAMEBUFFER, Plain());
    glViewport(0, 0, Width(), Height());
}

void RenderTexture::BorrowWindow() {
    if (m_samples > 1 && !m_fitsWindow) {
        // Resolving needs the same format on both sides, and only trying tells what the driver counts as the same.
        glGetError();
        Copy(Multisampled(), kWindow);
        m_fitsWindow = glGetError() == GL_NO_ERROR;
    }
    // Without multisampling there was no trial, and the empty answer counts as yes: Plain then
    // draws straight into the window.
    m_inWindow = m_fitsWindow.value_or(true);
}

void RenderTexture::CopyToWindow(int x, int y) {
    Resolve();
    // The flag may drop only after Resolve, since it is what sends the resolved picture to the
    // window.
    if (!std::exchange(m_inWindow, false))
        Copy(Plain(), kWindow, x, y);
    glBindFramebuffer(GL_FRAMEBUFFER, kWindow);
}

Bitmap RenderTexture::Read(bool opaque) {
    Resolve();
    std::vector<uint8_t> texels(static_cast<size_t>(Width()) * Height() * 4);
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    Bitmap bitmap{Width(), Height(), {}};
    bitmap.Pixels.reserve(texels.size());
    // GL's rows run from the bottom up, so the last one read becomes the bitmap's first.
    for (int y = Height() - 1; y >= 0; --y) {
        for (int x = 0; x < Width(); ++x) {
            const uint8_t* texel = &texels[(static_cast<size_t>(y) * Width() + x) * 4];
            // A glow adds light without cover.
            const int alpha = opaque ? 255 : std::max({texel[0], texel[1], texel[2], texel[3]});
            // Undoes the premultiplication: 64 at alpha 128 becomes 64 * 255 / 128 = 127. Alpha is
            // never below the largest channel, so the result stays within 255.
            for (int channel = 0; channel < 3; ++channel)
                bitmap.Pixels.push_back(static_cast<uint8_t>(texel[channel] * 255 / std::max(alpha, 1)));
            bitmap.Pixels.push_back(static_cast<uint8_t>(alpha));
        }
    }
    return bitmap;
}

}  // namespace Engine
