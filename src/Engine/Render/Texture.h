#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct Gradient;

/// Pixels in main memory: red, green, blue and straight alpha, a byte each, the top row first.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;

    /// Reads a PNG or JPEG file's bytes; the result is empty if they are neither.
    static Bitmap Decode(std::string_view bytes);
    /// Throws if the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    bool Empty() const { return Pixels.empty(); }
    const uint8_t* At(int x, int y) const { return &Pixels[(static_cast<size_t>(y) * Width + x) * 4]; }
};

/// A picture that shaders sample, uploaded when first bound. Texture coordinate (0, 0) is its bottom left corner,
/// and shaders read its colours multiplied by alpha.
class Texture {
public:
    /// Without mipmaps a texture is quicker to update and to draw, but glitters when drawn much smaller.
    explicit Texture(Bitmap bitmap, bool mipmaps = true);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    /// The shared texture of a package picture ("Pictures/Star"). Null when there is none. Its pixels are read only
    /// when it is drawn, and a broken one throws.
    static std::shared_ptr<Texture> Load(std::string_view path);
    /// Frees the GL copies of the package pictures that were not bound for a while, and at once those of the ones
    /// that fill the screen. They are read again when next bound.
    static void ReleaseIdle();
    /// Null if the bytes are not a PNG or JPEG file.
    static std::shared_ptr<Texture> FromBytes(std::string_view bytes);
    static const std::shared_ptr<Texture>& White();
    /// Colours that run along v.
    static std::shared_ptr<Texture> FromGradient(const Gradient& gradient);

    int Width() const { return m_bitmap.Width; }
    int Height() const { return m_bitmap.Height; }
    Vec2 Size() const { return {Width(), Height()}; }

    /// Binds to a texture unit, repeating or clamped at the edges. Needs a GL context.
    void Bind(int unit = 0, bool repeat = false);

protected:
    /// Makes the GL texture if there is none yet, and leaves it bound.
    unsigned Realise();

private:
    void Upload();
    void Release();

    Bitmap m_bitmap;     // its pixels last only until they are uploaded
    std::string m_path;  // of a package picture, which can be read again
    bool m_mipmaps;
    unsigned m_id = 0;
    bool m_repeats = false;
    double m_boundAt = 0;  // the real time of the frame that last bound it
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace Engine
