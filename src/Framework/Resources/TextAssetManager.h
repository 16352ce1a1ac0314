#pragma once

#include "Framework/Core/Singleton.h"
#include "Framework/Resources/TextLoader.h"

namespace ZorvikFramework {

/// The texts of the game's tables. It reads what the start-up has downloaded, but never downloads one for a load.
class TextAssetManager : public Singleton<TextAssetManager>, public TextLoader {
public:
    std::string BasePath() const override { return "tables/"; }
    TextAsset Load(const std::string& assetName) override;
    /// `name` has its ".txt".
    void UnloadAssets(const std::string& name);
    /// Downloads tables of the main group into the cache's own "tables" folder.
    void UpdateFiles(const std::vector<std::string>& resList);

private:
    void PreloadOne(const std::string& key, Done done, Callback<float> onProgress) override;
};

}  // namespace ZorvikFramework
