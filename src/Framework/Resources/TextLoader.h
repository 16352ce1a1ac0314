#pragma once

#include "Framework/Resources/IAssetManager.h"

#include <map>

namespace ZorvikFramework {

using TextAsset = std::shared_ptr<const std::string>;

/// What the managers of tables and of notes share: texts that are held under their name with ".txt".
class TextLoader : public IAssetManager<const std::string> {
public:
    TextAsset Load(const std::string& assetName) override;
    void UnloadAll() override { m_loadedAssets.clear(); }

protected:
    static std::string WithExtension(const std::string& name);

    std::string KeyOf(const std::string& name) const override;
    /// True when the text is held, or the package has it and it is held now.
    bool HoldFromPackage(const std::string& key);
    /// False for an empty text.
    bool Hold(const std::string& key, std::string text);
    std::string NotFoundMessage(const std::string& key) const;

    std::map<std::string, TextAsset> m_loadedAssets;
};

}  // namespace ZorvikFramework
