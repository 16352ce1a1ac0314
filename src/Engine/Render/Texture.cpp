#include "Engine/Render/Texture.h"

#include "Engine/Core/Gradient.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Package.h"
#include "Engine/Core/Strings.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL_image.h>

#include <map>

namespace Engine {
namespace {

constexpr int kGradientTexels = 128;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

/// As GL wants them: the bottom row first, and multiplied by alpha so that filtering leaves no dark fringes.
std::vector<uint8_t> Texels(const Bitmap& bitmap) {
    std::vector<uint8_t> texels(bitmap.Pixels.size());
    uint8_t* texel = texels.data();
    for (int y = bitmap.Height - 1; y >= 0 && !bitmap.Empty(); --y) {
        for (int x = 0; x < bitmap.Width; ++x) {
            const uint8_t* pixel = bitmap.At(x, y);
            for (int channel = 0; channel < 3; ++channel)
                *texel++ = (pixel[channel] * pixel[3] + 127) / 255;
            *texel++ = pixel[3];
        }
    }
    return texels;
}

void SetWrap(GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

Bitmap Bitmap::Decode(std::string_view bytes) {
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xff\xd8"))
        return {};
    const SurfacePtr decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    const SurfacePtr rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba)
        return {};
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);  // rows of four-byte pixels need no padding
    return {rgba->w, rgba->h, {pixels, pixels + static_cast<size_t>(rgba->pitch) * rgba->h}};
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(Pixels.data()), Width, Height, 32,
                                                                Width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw Failure("Cannot write {}: {}", file.string(), SDL_GetError());
}

Texture::Texture(Bitmap bitmap, bool mipmaps) : m_bitmap(std::move(bitmap)), m_mipmaps(mipmaps) {}

Texture::~Texture() {
    if (m_id != 0)
        glDeleteTextures(1, &m_id);
}

TexturePtr Texture::Load(std::string_view path) {
    static std::map<std::string, TexturePtr> loaded;
    TexturePtr& texture = loaded[ToLower(path)];
    if (texture)
        return texture;
    const std::optional<std::string> bytes = Package::Read(path);
    if (bytes && !(texture = FromBytes(*bytes)))
        throw Failure("'{}' is not a readable PNG or JPEG picture", path);
    return texture;
}

TexturePtr Texture::FromBytes(std::string_view bytes) {
    Bitmap bitmap = Bitmap::Decode(bytes);
    return bitmap.Empty() ? nullptr : std::make_shared<Texture>(std::move(bitmap));
}

const TexturePtr& Texture::White() {
    static const auto white = std::make_shared<Texture>(Bitmap{1, 1, {255, 255, 255, 255}}, false);
    return white;
}

TexturePtr Texture::FromGradient(const Gradient& gradient) {
    Bitmap bitmap{1, kGradientTexels};
    for (int row = 0; row < kGradientTexels; ++row) {
        const Color color = gradient.Evaluate(InverseLerp(kGradientTexels - 1, 0, row));
        for (const float channel : {color.r, color.g, color.b, color.a})
            bitmap.Pixels.push_back(std::lround(Clamp01(channel) * 255));
    }
    return std::make_shared<Texture>(std::move(bitmap), false);
}

void Texture::Assign(Bitmap bitmap) {
    m_bitmap = std::move(bitmap);
    m_uploaded = false;
}

void Texture::Bind(int unit, bool repeat) {
    glActiveTexture(GL_TEXTURE0 + unit);
    Realise();
    if (repeat != m_repeats)
        SetWrap(repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    m_repeats = repeat;
    glActiveTexture(GL_TEXTURE0);
}

unsigned Texture::Realise() {
    if (m_id == 0) {
        glGenTextures(1, &m_id);
        glBindTexture(GL_TEXTURE_2D, m_id);
        // Blending two mipmap levels would double the cost of every textured pixel.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        SetWrap(GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, m_id);
    if (!m_uploaded) {
        const std::vector<uint8_t> texels = Texels(m_bitmap);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texels.empty() ? nullptr : texels.data());
        if (m_mipmaps)
            glGenerateMipmap(GL_TEXTURE_2D);
        m_uploaded = true;
    }
    return m_id;
}

}  // namespace Engine
