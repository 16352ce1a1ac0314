/*
 * Wraps the bytes of one audio file as a bundle, and hands out its clip to callers whose name
 * matches the end of the path.
 */
#include "Framework/Resources/AssetBundle.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Strings.h"

namespace ZorvikFramework {

BundlePtr AssetBundle::LoadFromMemory(std::string bytes, std::string path) {
    auto bundle = std::make_shared<AssetBundle>();
    bundle->m_clip = Engine::AudioClip::FromBytes(std::move(bytes), std::filesystem::path(path).stem());
    // The leading slash makes names match whole path parts. "Sounds/Hit.mp3" is kept as
    // "/sounds/hit.mp3", so "Hit", "hit.mp3" and "sounds/hit" find the clip, but "it" does not.
    bundle->m_path = "/" + Engine::ToLower(path);
    return bundle->m_clip ? bundle : nullptr;
}

std::shared_ptr<Engine::AudioClip> AssetBundle::LoadAsset(std::string_view name) const {
    const std::string ending = "/" + Engine::ToLower(name);
    const std::string bare = std::filesystem::path(m_path).replace_extension();
    return m_path.ends_with(ending) || bare.ends_with(ending) ? m_clip : nullptr;
}

}  // namespace ZorvikFramework
