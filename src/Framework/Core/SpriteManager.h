#pragma once

#include "Framework/Core/Singleton.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class Image;
class Material;
class Texture;
struct Sprite;
}  // namespace Engine

namespace ZorvikFramework {

/// Finds the game's pictures and look materials by where they lie in the package, so adding one is adding a file.
///
///     Pictures/Covers/<name>          song covers; "Default" also stands in for most other missing pictures
///     Pictures/Looks/<name>           Skin_1004, Hair_2001, Accessories_3008, Skincolor_4002, skincolor,
///     SkillType_1... Pictures/Rewards/1000           the reward icon of whatever has no look picture
///     Pictures/Scenes/<background id> thumbnails
///     Pictures/Actors/<name>          characters
///     Pictures/Furniture/<style id>
///     Pictures/Rooms/<room id>
///     Pictures/Story/<chapter>        story backgrounds, from 1
///     Pictures/Emoji/<any name>       one is picked at random for Materials/Emoji
///
///     Materials/Backgrounds/<id>      a sky, whose "_FogColor" is the fog's
///     Materials/Skincolors/<id>_Body, <id>_BackAndFace, EyeWhite
///     Materials/Outfits/<id>_Dress, <id>_Shoes
///     Materials/Wings/<id>
///
/// The last name of a material's path is a file, or an entry of the file before it. A missing material is null.
class SpriteManager : public Singleton<SpriteManager> {
public:
    using MaterialPtr = std::shared_ptr<Engine::Material>;
    using ImageRef = const Ref<Engine::Image>&;

    struct BackgroundMatAndFogColor {
        MaterialPtr Mat;
        Color FogColor;
    };
    struct Skincolor {
        MaterialPtr Body;
        MaterialPtr BackAndFace;
    };
    struct SkinMaterial {
        MaterialPtr Dress;
        MaterialPtr Shoes;
    };

    /// A cover that the package lacks is the default one until it has been downloaded.
    void SetCoverImage(ImageRef image, std::string_view name);
    void SetSceneIconImage(ImageRef image, std::string_view name);
    /// These three tint the image, if `color` is 3, 4, 6 or 8 hexadecimal digits.
    void SetStoreImage(ImageRef image, std::string_view name, std::string_view color = "FFFFFF");
    void SetFurnitureImage(ImageRef image, std::string_view name, std::string_view color = "FFFFFF");
    void SetUnlockHomeAreaImage(ImageRef image, std::string_view name, std::string_view color = "FFFFFF");
    void SetRewardIcon(ImageRef image, int lookId);
    /// The image stays as it is when there is no such picture.
    void SetActorImage(ImageRef image, std::string_view name);
    /// The background of a story chapter, from 1; the nearest one for a chapter that has none.
    std::shared_ptr<Engine::Sprite> HomeBg(int chapter) const;

    std::optional<BackgroundMatAndFogColor> Background(int id) const;
    Skincolor SkinColorMaterials(int skincolorId) const;
    MaterialPtr EyeWhite() const;
    SkinMaterial OutfitMaterials(int skinId) const;
    MaterialPtr WingMaterial(int wingId) const;
    MaterialPtr EmojiMat() const;
    std::shared_ptr<Engine::Texture> RandomEmoji() const;

    /// What a gate shows of a look: its picture, or that of the nearest id of its kind.
    std::shared_ptr<Engine::Texture> GetSkinHiarInDoor(int id) const;

private:
    /// By the image's object: the cover it is waiting for, so that a reused card ignores an earlier download.
    std::map<std::uint64_t, std::string> m_awaitedCovers;
};

}  // namespace ZorvikFramework
