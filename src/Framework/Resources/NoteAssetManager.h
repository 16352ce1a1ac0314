#pragma once

#include "Framework/Core/Singleton.h"
#include "Framework/Resources/TextLoader.h"

namespace ZorvikFramework {

/// The note texts of songs, imported ones included. `Load` answers only what has been preloaded.
class NoteAssetManager : public Singleton<NoteAssetManager>, public TextLoader {
public:
    /// The folder of the note files that the game writes for imported songs.
    static std::string DIYNotePath();

    std::string BasePath() const override { return "notes/"; }
    using TextLoader::Load;
    TextAsset Load(const std::string& assetName, bool isDIY) { return isDIY ? LoadDIY(assetName) : Load(assetName); }
    /// Preloads a text that the main group does not hold.
    void Predown(const std::string& path);
    /// From now on every packaged song has this text, which is how a track is tried out.
    void OverridePackagedNotes(std::string text);

    void PreLoadDIY(const std::string& name, Callback<> onFailed = nullptr);
    TextAsset LoadDIY(const std::string& name) const;
    void DeleteDIYNote(const std::string& fileName);

private:
    void PreloadOne(const std::string& key, Done done, Callback<float> onProgress) override;

    std::map<std::string, TextAsset> m_diyNotes;
    TextAsset m_override;
};

}  // namespace ZorvikFramework
