#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class AudioClip;
}

namespace ZorvikFramework {

/// A downloadable sound: the audio file itself, holding one clip that is named like it.
class AssetBundle {
public:
    /// Null when the bytes are no audio.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string bytes, std::string path);

    /// The clip, if the bundle's path ends with that name, whatever the case and extension.
    std::shared_ptr<Engine::AudioClip> LoadAsset(std::string_view name) const;
    /// A clip that was taken out stays usable.
    void Unload() { m_clip = nullptr; }

private:
    std::string m_path;
    std::shared_ptr<Engine::AudioClip> m_clip;
};

using BundlePtr = std::shared_ptr<AssetBundle>;

}  // namespace ZorvikFramework
