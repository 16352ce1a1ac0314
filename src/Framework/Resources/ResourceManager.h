#pragma once

#include "Framework/Framework.h"
#include "Framework/Resources/AssetBundle.h"

namespace Engine {
struct Sprite;
}

namespace ZorvikFramework {

/// Keeps the cover pictures and the bundles that came through the hot update.
class ResourceManager {
public:
    using OnBundle = Callback<BundlePtr>;
    using Clip = std::shared_ptr<Engine::AudioClip>;

    static std::string GetImagePath(const std::string& file) { return "covers/" + file + ".png"; }
    /// Hands a cover to `onload`, and then puts it on the image of the object, if one is given. Nothing is called for
    /// a cover that cannot be had.
    static void LoadTexture(const std::string& file, Callback<std::shared_ptr<Engine::Sprite>> onload,
                            Ref<Object> image = nullptr);

    /// Loads a bundle of the main group. A second request while the first is under way gets null at once.
    static void LoadAssetBundleAsync(const std::string& path, OnBundle onLoad, Callback<float> onProgress = nullptr,
                                     bool dontUnload = false);
    static void LoadAssetBundle(const std::string& path, OnBundle onLoad, bool dontUnload = false) {
        LoadAssetBundleAsync(path, std::move(onLoad), nullptr, dontUnload);
    }
    /// Answers at once, and gives true, when the bundle is loaded.
    static bool LoadAssetBundleInternal(const std::string& path, const OnBundle& onLoad);
    /// Loads a bundle without keeping it.
    static void LoadAssetAsync(const std::string& group, const std::string& path, const std::string& resName,
                               OnBundle onLoad, Callback<float> onProgress = nullptr);
    /// Calls back only when the bundle could be had.
    static void LoadAssetAsync(const std::string& path, const std::string& assetName, Callback<Clip> onLoad);

    /// Null when the bundle is not loaded; the first two log that.
    static Clip LoadAsset(const std::string& path, const std::string& assetName);
    static BundlePtr GetLoadedAssetBundle(const std::string& path);
    static BundlePtr GetAssetBundleInfo(const std::string& path);

    static void UnloadAssetBundle(const std::string& path, bool unloadAllLoadedObjects);
    /// Spares the bundles that were loaded with `dontUnload`.
    static void UnloadAllAssetBunblde();
    static void SaveToCache(const std::string& path, std::string_view data);
};

}  // namespace ZorvikFramework
