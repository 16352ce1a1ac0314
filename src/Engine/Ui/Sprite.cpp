/*
 * Finds pictures in the package and shares one sprite among all users of the same file, for as
 * long as one of them holds it.
 */
#include "Engine/Ui/Sprite.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Package.h"
#include "Engine/Render/Texture.h"

#include <map>
#include <sstream>

namespace Engine {

SpritePtr Sprite::Load(std::string_view path) {
    SpritePtr sprite = Find(path);
    if (!sprite)
        Log::Fault("There is no picture '{}'", path);
    return sprite;
}

SpritePtr Sprite::Find(std::string_view path) {
    static std::map<std::string, std::weak_ptr<Sprite>> loaded;
    const std::string inPictures = fmt::format("Pictures/{}", path);
    // The Pictures folder wins when both paths exist.
    const std::string fullPath = Package::Exists(inPictures) ? inPictures : std::string(path);
    if (!Package::Exists(fullPath))
        return nullptr;
    // Lower case makes spellings that differ only in case share an entry. The entry is weak, so it
    // does not keep the sprite alive, and a later request loads it again.
    std::weak_ptr<Sprite>& known = loaded[ToLower(fullPath)];
    SpritePtr sprite = known.lock();
    if (!sprite && (sprite = Of(Texture::Load(fullPath)))) {
        sprite->Path = fullPath;
        Vec4& border = sprite->Border;
        // Four numbers in a file beside the picture, in the order left, top, right, bottom.
        std::istringstream(Package::Read(fullPath + "-border").value_or("")) >> border.x >> border.y >> border.z >>
            border.w;
        known = sprite;
    }
    return sprite;
}

SpritePtr Sprite::Of(std::shared_ptr<Texture> picture) {
    return picture ? std::make_shared<Sprite>(std::move(picture)) : nullptr;
}

Vec2 Sprite::Size() const {
    return Picture->Size();
}

}  // namespace Engine
