#pragma once

#include "Framework/Framework.h"

namespace ZorvikFramework {

/// Gives the game one kind of asset by name: from memory, else from the package, else from the hot update.
template <class T>
class IAssetManager {
public:
    using Asset = std::shared_ptr<T>;

    virtual ~IAssetManager() = default;

    /// The folder of these assets inside a resource group.
    virtual std::string BasePath() const = 0;
    /// The asset, or null.
    virtual Asset Load(const std::string& assetName) = 0;
    virtual void UnloadAll() = 0;

    /// Calls `onLoad` once for each name, with its index or -1 on failure: at once, or on later frames in any order.
    void Preload(const std::vector<std::string>& resList, Callback<int> onLoad = nullptr,
                 Callback<float> onProgress = nullptr) {
        for (int index = 0; index < std::ssize(resList); ++index) {
            if (resList[index].empty())
                onLoad(index);
            else
                PreloadOne(
                    KeyOf(resList[index]), [=](bool isLoaded) { onLoad(isLoaded ? index : -1); }, onProgress);
        }
    }

protected:
    using Done = std::function<void(bool isLoaded)>;

    /// The name under which an asset is held; in a resource group it lies at `BasePath` + key.
    virtual std::string KeyOf(const std::string& name) const {
        return name.starts_with(BasePath()) ? name.substr(BasePath().size()) : name;
    }
    virtual void PreloadOne(const std::string& key, Done done, Callback<float> onProgress) = 0;
};

}  // namespace ZorvikFramework
