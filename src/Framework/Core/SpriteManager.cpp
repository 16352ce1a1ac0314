/*
 * Puts package pictures into UI images and loads look materials, building each path from a folder
 * and a name or id. Most setters go through one lookup that logs a missing picture and falls back
 * to the default cover, while story backgrounds and gate looks take the file with the nearest
 * number instead. Covers have a second stage: one that the package lacks is requested from
 * ResourceManager, and a map from image id to awaited cover decides whether the finished download
 * may still be shown.
 */
#include "Framework/Core/SpriteManager.h"

#include "Engine/Core/Package.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Strings.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Texture.h"
#include "Engine/Ui/Image.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Resources/ResourceManager.h"

#include <algorithm>

namespace ZorvikFramework {

namespace {

using Engine::Material;
using Engine::SpritePtr;

constexpr int kFirstHairId = 2000;
constexpr int kFirstAccessoryId = 3000;
constexpr int kFirstSkincolorId = 4000;

SpritePtr FindPicture(std::string_view folder, std::string_view name) {
    return Engine::Sprite::Find(fmt::format("Pictures/{}/{}", folder, name));
}

SpritePtr DefaultCover() {
    return Engine::Sprite::Load("Pictures/Covers/Default");
}

/// `kind` names the picture in the log.
SpritePtr PictureOrDefault(std::string_view folder, std::string_view name, std::string_view kind) {
    if (SpritePtr picture = FindPicture(folder, name))
        return picture;
    GameLog::Debug("{} {} 为空", kind, name);
    return DefaultCover();
}

// Three or four digits are the short notation, so each is doubled: "F80" becomes "FF8800", while
// "FF8800" passes unchanged. A text that does not parse leaves the image's present color, and the
// picture is set either way.
void SetTinted(Engine::Image& image, SpritePtr picture, std::string_view hex) {
    std::string digits;
    for (const char digit : hex)
        digits.append(hex.size() <= 4 ? 2 : 1, digit);
    if (const std::optional<Color> tint = Color::Parse("#" + digits))
        image.SetColor(*tint);
    image.SetSprite(std::move(picture));
}

/// Of the pictures that are named `prefix` and a number, the one whose number is nearest; empty when there is none.
std::string NearestPicture(const std::string& folder, std::string_view prefix, int number) {
    // For "Hair_" and 2005, with Hair_2001 and Hair_2008 in the folder, the distances are 4 and 3,
    // so Hair_2008 wins. The strict comparison lets the first listed path win a tie.
    std::string nearest;
    int leastDistance = std::numeric_limits<int>::max();
    for (const std::string& path : Engine::Package::List(folder)) {
        // Listed paths start with the folder, so its length and one slash are cut off before the
        // prefix is compared.
        const std::string_view name = std::string_view(path).substr(folder.size() + 1);
        // With an empty prefix the whole name has to be a number. Names that do not parse are
        // passed over.
        const std::optional<int> its =
            name.starts_with(prefix) ? Engine::Parse<int>(name.substr(prefix.size())) : std::nullopt;
        if (its && std::abs(*its - number) < leastDistance) {
            leastDistance = std::abs(*its - number);
            nearest = path;
        }
    }
    return nearest;
}

// The id ranges adjoin: below 2000 skins, 2000 to 2999 hair, 3000 to 3999 accessories, and skin
// colors from 4000. Thus 3008 gives "Accessories_". The tests run upwards, as each relies on the
// one before having failed.
std::string_view LookPrefix(int id) {
    if (id < kFirstHairId)
        return "Skin_";
    if (id < kFirstAccessoryId)
        return "Hair_";
    return id < kFirstSkincolorId ? "Accessories_" : "Skincolor_";
}

}  // namespace

void SpriteManager::SetCoverImage(ImageRef image, std::string_view name) {
    image->SetSprite(PictureOrDefault("Covers", name, "封面图"));
    const std::uint64_t imageId = image->Self().Id();
    // Forgets what this image awaited before, even when the new cover is in the package; otherwise
    // an older download could replace the picture just set.
    m_awaitedCovers.erase(imageId);
    if (FindPicture("Covers", name))
        return;

    // Noted before the request, so that the callback finds the entry however early it runs. The
    // callback holds its own copy of the name to compare with.
    const std::string cover = m_awaitedCovers[imageId] = name;
    const auto show = [this, image, imageId, cover](const SpritePtr& downloaded) {
        // If a card asks for cover A and is then reused for B, the download of A finds B noted
        // here and changes nothing. After a match the entry goes, so a second download of the same
        // cover is ignored too.
        const auto awaited = m_awaitedCovers.find(imageId);
        if (awaited == m_awaitedCovers.end() || awaited->second != cover)
            return;
        m_awaitedCovers.erase(awaited);
        image->SetSprite(downloaded ? downloaded : DefaultCover());
    };
    ResourceManager::LoadTexture(cover, {image, show});
}

void SpriteManager::SetSceneIconImage(ImageRef image, std::string_view name) {
    image->SetSprite(PictureOrDefault("Scenes", name, "场景缩略图"));
}

void SpriteManager::SetStoreImage(ImageRef image, std::string_view name, std::string_view color) {
    SetTinted(*image, PictureOrDefault("Looks", name, "商店图"), color);
}

void SpriteManager::SetFurnitureImage(ImageRef image, std::string_view name, std::string_view color) {
    SetTinted(*image, PictureOrDefault("Furniture", name, "家装图图"), color);
}

void SpriteManager::SetUnlockHomeAreaImage(ImageRef image, std::string_view name, std::string_view color) {
    SetTinted(*image, PictureOrDefault("Rooms", name, "家装图图"), color);
}

// Tries the look picture, then the common reward icon, then the default cover, so the image gets a
// new sprite even for an id without a picture.
void SpriteManager::SetRewardIcon(ImageRef image, int lookId) {
    SpritePtr icon = FindPicture("Looks", fmt::format("{}{}", LookPrefix(lookId), lookId));
    if (!icon) {
        GameLog::Debug("RewardIcon {} 为空", lookId);
        icon = FindPicture("Rewards", "1000");
    }
    image->SetSprite(icon ? icon : DefaultCover());
}

void SpriteManager::SetActorImage(ImageRef image, std::string_view name) {
    if (SpritePtr picture = FindPicture("Actors", name))
        image->SetSprite(std::move(picture));
    else
        Engine::Log::Error("角色UI {} 为空", name);
}

// The empty prefix makes the bare file names count as chapter numbers: with pictures 1 to 5,
// chapter 7 gets 5. The default cover appears only when no name in the folder is a number.
SpritePtr SpriteManager::HomeBg(int chapter) const {
    const std::string path = NearestPicture("Pictures/Story", "", chapter);
    return path.empty() ? DefaultCover() : Engine::Sprite::Load(path);
}

std::optional<SpriteManager::BackgroundMatAndFogColor> SpriteManager::Background(int id) const {
    const MaterialPtr sky = Material::Load(fmt::format("Materials/Backgrounds/{}", id));
    // The fog color is read from the sky material, so a missing sky has to end here, before it is
    // dereferenced.
    if (!sky)
        return std::nullopt;
    return BackgroundMatAndFogColor{sky, sky->GetColor("_FogColor")};
}

SpriteManager::Skincolor SpriteManager::SkinColorMaterials(int skincolorId) const {
    return {Material::Load(fmt::format("Materials/Skincolors/{}_Body", skincolorId)),
            Material::Load(fmt::format("Materials/Skincolors/{}_BackAndFace", skincolorId))};
}

SpriteManager::MaterialPtr SpriteManager::EyeWhite() const {
    return Material::Load("Materials/Skincolors/EyeWhite");
}

SpriteManager::SkinMaterial SpriteManager::OutfitMaterials(int skinId) const {
    return {Material::Load(fmt::format("Materials/Outfits/{}_Dress", skinId)),
            Material::Load(fmt::format("Materials/Outfits/{}_Shoes", skinId))};
}

SpriteManager::MaterialPtr SpriteManager::WingMaterial(int wingId) const {
    return Material::Load(fmt::format("Materials/Wings/{}", wingId));
}

SpriteManager::MaterialPtr SpriteManager::EmojiMat() const {
    return Material::Load("Materials/Emoji");
}

Engine::TexturePtr SpriteManager::RandomEmoji() const {
    const std::vector<std::string> paths = Engine::Package::List("Pictures/Emoji");
    // An empty folder gives null before the random pick, which needs something to choose from.
    return paths.empty() ? nullptr : Engine::Texture::Load(Engine::Random::Pick(paths));
}

// The prefix keeps the search within one kind, so a missing hair id is replaced by another hair
// and not by a skin with a closer number. Unlike the image setters it has no default picture, so
// callers must expect null.
Engine::TexturePtr SpriteManager::GetSkinHiarInDoor(int id) const {
    const std::string path = NearestPicture("Pictures/Looks", LookPrefix(id), id);
    return path.empty() ? nullptr : Engine::Texture::Load(path);
}

}  // namespace ZorvikFramework
