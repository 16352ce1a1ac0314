#pragma once

#include "Framework/Core/Singleton.h"
#include "Framework/Resources/IAssetManager.h"

#include <map>

namespace Engine {
class AudioClip;
}

namespace ZorvikFramework {

/// Audio clips by name, and the clip of the imported song that was loaded last.
class SoundAssetManager : public Singleton<SoundAssetManager>, public IAssetManager<Engine::AudioClip> {
public:
    std::string BasePath() const override { return "sounds/"; }
    /// A name that was not found stays null until a preload brings its clip.
    Asset Load(const std::string& assetName) override;
    void UnloadAll() override { m_loadedClips.clear(); }

    /// Whether a resource group holds the sound on this device.
    bool CheckFileExist(const std::string& path) const;
    /// Preloads a sound that the on-demand group does not hold yet.
    void Predown(const std::string& path);

    /// `audioPath` is "file://" and a path. Audio that cannot be read costs the song its note file.
    void PreLoadDIY(const std::string& audioPath, Callback<> onFinish = nullptr, Callback<> onFailed = nullptr);
    void SetDIYAudio(Asset clip, std::string path);
    Asset LoadDIY() const { return m_audioDIY; }
    void ClearAudioDIY() { m_audioDIY = nullptr; }

private:
    void PreloadOne(const std::string& key, Done done, Callback<float> onProgress) override;
    void OnDIYUnreadable(const std::string& audioPath);

    std::map<std::string, Asset> m_loadedClips;
    Asset m_audioDIY;
    std::string m_currentDIYPath;
};

}  // namespace ZorvikFramework
