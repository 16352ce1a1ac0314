/*
 * Decodes pictures and keeps them as GL textures that are made when first bound. Load shares
 * package pictures through a map and at first needs only their size; Bind goes through Realise to
 * Upload, which fetches missing pixels, converts them, builds the mipmaps and then drops the copy
 * in main memory. A package picture can give up its GL copy and be read again by its path, whereas
 * the pixels of other textures are gone after the upload.
 */
#include "Engine/Render/Texture.h"

#include "Engine/Core/Gradient.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Package.h"
#include "Engine/Core/Strings.h"
#include "Engine/Core/Time.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <map>

namespace Engine {
namespace {

constexpr int kGradientTexels = 128;
constexpr int kBackdropPixels = 500'000;
constexpr double kIdleSeconds = 10;  // before a package picture that is out of sight lets its GL copy go
constexpr std::string_view kPngMark = "\x89PNG";

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

// The map owns its textures, so a package picture stays known for the rest of the run even when
// nothing else holds it. Keys are lower-case paths.
std::map<std::string, TexturePtr>& Loaded() {
    static std::map<std::string, TexturePtr> loaded;
    return loaded;
}

/// A picture this large fills the screen: it needs no mipmaps, and is too dear to keep once it is out of sight.
bool IsBackdrop(const Bitmap& bitmap) {
    // Only the sides count, so it works on a bitmap that was merely measured: 1024 by 512 is a
    // backdrop, 512 by 512 is not.
    return bitmap.Width * bitmap.Height >= kBackdropPixels;
}

/// The size in a PNG file's header, with no pixels. Any other file is decoded.
Bitmap Measure(std::string_view bytes) {
    // A PNG starts with 8 signature bytes, followed by the length and type of its header chunk at
    // 4 bytes each, which puts the width at 16 and the height right after it.
    constexpr size_t kWidthAt = 16, kHeightAt = 20;
    if (!bytes.starts_with(kPngMark) || bytes.size() < kHeightAt + sizeof(uint32_t))
        return Bitmap::Decode(bytes);
    const auto number = [&](size_t at) {
        uint32_t bigEndian = 0;
        // Copied out because the number need not be aligned in the string.
        std::memcpy(&bigEndian, &bytes[at], sizeof bigEndian);
        return static_cast<int>(SDL_SwapBE32(bigEndian));
    };
    return {number(kWidthAt), number(kHeightAt), {}};
}

/// As GL wants them: the bottom row first, and multiplied by alpha so that filtering leaves no dark fringes.
Bitmap Texels(Bitmap bitmap) {
    std::vector<uint8_t>& texels = bitmap.Pixels;
    const ptrdiff_t row = bitmap.Width * 4;
    // Swaps the outermost rows and moves inwards; the middle one of an odd number of rows stays in
    // place.
    for (auto top = texels.begin(), end = texels.end(); end - top > row; top += row, end -= row)
        std::swap_ranges(top, top + row, end - row);
    // Opaque texels are left alone. Adding 127 rounds to the nearest value: 200 at alpha 128
    // becomes (25600 + 127) / 255 = 100.
    for (auto texel = texels.begin(); texel != texels.end(); texel += 4)
        for (int channel = 0; channel < 3 && texel[3] < 255; ++channel)
            texel[channel] = (texel[channel] * texel[3] + 127) / 255;
    return bitmap;
}

/// The next mipmap. Left to a software renderer, this would first compile shaders for a tenth of a second.
Bitmap Halved(const Bitmap& large) {
    Bitmap half{std::max(large.Width / 2, 1), std::max(large.Height / 2, 1), {}};
    half.Pixels.reserve(static_cast<size_t>(half.Width) * half.Height * 4);
    for (int y = 0; y < half.Height; ++y) {
        // A side that is already 1 long is averaged with itself. The last row or column of a
        // longer odd side is left out: 5 columns become 2, made from columns 0 to 3.
        const int low = 2 * y, high = std::min(low + 1, large.Height - 1);
        for (int x = 0; x < half.Width; ++x) {
            const int left = 2 * x, right = std::min(left + 1, large.Width - 1);
            for (int channel = 0; channel < 4; ++channel)
                half.Pixels.push_back((large.At(left, low)[channel] + large.At(right, low)[channel] +
                                       large.At(left, high)[channel] + large.At(right, high)[channel] + 2) /
                                      4);
        }
    }
    return half;
}

// The surface borrows the bitmap's pixels, so the bitmap must outlive it and must not be resized
// meanwhile. Decode writes through it into a bitmap of its own; SavePng only reads.
SurfacePtr SurfaceOver(const Bitmap& bitmap) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.Pixels.data()), bitmap.Width,
                                                         bitmap.Height, 32, bitmap.Width * 4, SDL_PIXELFORMAT_RGBA32));
}

// Acts on the texture bound to the active unit, so callers bind theirs first.
void SetWrap(GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

Bitmap Bitmap::Decode(std::string_view bytes) {
    // Other formats are turned away here, even those that SDL_image could read.
    if (!bytes.starts_with(kPngMark) && !bytes.starts_with("\xff\xd8"))
        return {};
    const SurfacePtr decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (!decoded)
        return {};
    Bitmap bitmap{decoded->w, decoded->h, std::vector<uint8_t>(static_cast<size_t>(decoded->w) * decoded->h * 4)};
    // Without this, a picture with alpha would be blended into the zeroed target instead of being
    // copied.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, SurfaceOver(bitmap).get(), nullptr) != 0)
        return {};
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    std::error_code ignored;
    // An error here is ignored because the save that follows then fails and throws.
    std::filesystem::create_directories(file.parent_path(), ignored);
    const SurfacePtr surface = SurfaceOver(*this);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw Failure("Cannot write {}: {}", file.string(), SDL_GetError());
}

Texture::Texture(Bitmap bitmap, bool mipmaps) : m_bitmap(std::move(bitmap)), m_mipmaps(mipmaps) {}

Texture::~Texture() {
    Release();
}

TexturePtr Texture::Load(std::string_view path) {
    // A path that was not found is not remembered, so it is looked up again each time.
    if (const auto known = Loaded().find(ToLower(path)); known != Loaded().end())
        return known->second;
    const std::optional<std::string> bytes = Package::Read(path);
    if (!bytes)
        return nullptr;
    // For a PNG this holds only the size, and Upload reads the pixels later. A JPEG is decoded in
    // full, and its pixels wait in the texture for the first upload.
    const Bitmap size = Measure(*bytes);
    if (size.Width <= 0)
        throw Failure("'{}' is not a PNG or JPEG picture", path);
    const auto texture = std::make_shared<Texture>(size, !IsBackdrop(size));
    texture->m_path = path;
    return Loaded()[ToLower(path)] = texture;
}

void Texture::ReleaseIdle() {
    const double now = Time::RealNow();
    // Backdrops go unless they were bound at the current time reading; the others get their idle
    // seconds. Releasing one that has no GL copy does nothing.
    for (const auto& [path, texture] : Loaded())
        if (texture->m_boundAt < (IsBackdrop(texture->m_bitmap) ? now : now - kIdleSeconds))
            texture->Release();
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
        // Row 0 gets the gradient's end and row 127 its start. Texels turns the rows over on
        // upload, so the start lies at v = 0.
        const Color color = gradient.Evaluate(InverseLerp(kGradientTexels - 1, 0, row));
        for (const float channel : {color.r, color.g, color.b, color.a})
            bitmap.Pixels.push_back(std::lround(Clamp01(channel) * 255));
    }
    return std::make_shared<Texture>(std::move(bitmap), false);
}

void Texture::Bind(int unit, bool repeat) {
    // The unit has to be active before Realise, which binds to whichever one is. The wrap mode is
    // set afterwards, as it applies to the bound texture, and unit 0 is made active again at the
    // end.
    glActiveTexture(GL_TEXTURE0 + unit);
    Realise();
    if (repeat != m_repeats)
        SetWrap(repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    m_repeats = repeat;
    glActiveTexture(GL_TEXTURE0);
}

unsigned Texture::Realise() {
    m_boundAt = Time::RealNow();
    if (m_id == 0)
        Upload();
    glBindTexture(GL_TEXTURE_2D, m_id);
    return m_id;
}

void Texture::Upload() {
    glGenTextures(1, &m_id);
    glBindTexture(GL_TEXTURE_2D, m_id);
    // Blending two mipmap levels would double the cost of every textured pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    SetWrap(GL_CLAMP_TO_EDGE);
    m_repeats = false;

    // True for a PNG from a package that was never drawn, and for any package picture whose GL
    // copy was released.
    if (!m_path.empty() && m_bitmap.Empty()) {
        Bitmap read = Bitmap::Decode(Package::Read(m_path).value_or(""));
        if (read.Empty())
            throw Failure("The picture '{}' is broken", m_path);
        m_bitmap = std::move(read);
    }
    // Takes only the pixels; width and height stay, so Size still answers after the upload.
    Bitmap texels = Texels({Width(), Height(), std::exchange(m_bitmap.Pixels, {})});
    // The mipmaps must reach 1 by 1, or GL treats the texture as incomplete: 256 by 64 takes 9
    // levels. A bitmap with a size but no pixels only reserves storage, with undefined contents.
    for (int level = 0;; ++level, texels = Halved(texels)) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, texels.Width, texels.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texels.Empty() ? nullptr : texels.Pixels.data());
        if (!m_mipmaps || texels.Width * texels.Height == 1)
            break;
    }
}

void Texture::Release() {
    if (m_id != 0)
        glDeleteTextures(1, &m_id);
    // The zero tells Realise to upload again.
    m_id = 0;
}

}  // namespace Engine
