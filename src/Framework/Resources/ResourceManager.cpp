/*
 * Keeps loaded covers and bundles in maps shared by the whole program and passes what they lack on
 * to ResmgrNative. A load first looks in its map and answers at once on a hit; otherwise the
 * answer is stored before the caller's callback sees it. Bundles are listed by lower-case path,
 * and g_loadingBundles marks those still under way. LoadAsset and GetLoadedAssetBundle only look
 * at what is already loaded, so a load must have ended before them.
 */
#include "Framework/Resources/ResourceManager.h"

#include "Engine/Ui/Image.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Resources/Const.h"
#include "Framework/Resources/ResmgrNative.h"

#include <set>

namespace ZorvikFramework {
namespace {

// Listed by full path, such as "covers/a.png". Entries are not removed again.
std::map<std::string, Engine::SpritePtr> g_sprites;
// Bundle paths are in lower case.
std::map<std::string, BundlePtr> g_bundles;
// A path stays in here once added, so a bundle that is unloaded by name and then loaded again is
// still spared by UnloadAllAssetBunblde.
std::set<std::string> g_keptBundles;
std::set<std::string> g_loadingBundles;

}  // namespace

void ResourceManager::LoadTexture(const std::string& file, Callback<Engine::SpritePtr> onload, Ref<Object> image) {
    if (file.empty())
        return;

    const auto deliver = [onload, image](const Engine::SpritePtr& sprite) {
        if (!onload)
            return;
        onload(sprite);
        if (image)
            image->Require<Engine::Image>().SetSprite(sprite);
    };
    // A bare name is turned into a cover path, "a" into "covers/a.png", while a name that ends in
    // ".png" is taken as a path already.
    const std::string path = file.ends_with(".png") ? file : GetImagePath(file);
    if (g_sprites.contains(path))
        return deliver(g_sprites[path]);

    ResmgrNative::Instance().LoadAssetImageAsync(Const::RES_GROUP1, path, [path, deliver](auto picture, const auto&) {
        if (picture)
            deliver(g_sprites.emplace(path, Engine::Sprite::Of(picture)).first->second);
        else
            GameLog::Debug("没有加载到:{}", path);
    });
}

void ResourceManager::LoadAssetBundleAsync(const std::string& path, OnBundle onLoad, Callback<float> onProgress,
                                           bool dontUnload) {
    const std::string key = Engine::ToLower(path);
    if (LoadAssetBundleInternal(key, onLoad))
        return;
    // The insertion fails when the key is already there, which means that an earlier request has
    // not been answered yet.
    if (!g_loadingBundles.insert(key).second)
        return onLoad(nullptr);

    const auto onAnswer = [key, onLoad, dontUnload](const BundlePtr& bundle, const std::string&) {
        // The mark goes before onLoad runs, so a callback can ask again after a failure without
        // being turned away. A failed load leaves no entry in g_bundles, so the next request tries
        // afresh.
        g_loadingBundles.erase(key);
        if (bundle)
            g_bundles[key] = bundle;
        if (bundle && dontUnload)
            g_keptBundles.insert(key);
        onLoad(bundle);
    };
    ResmgrNative::Instance().LoadAssetBundleAsync(Const::RES_GROUP, key, key, onAnswer, onProgress);
}

// Looks the path up as it stands, so it has to be in lower case already, as LoadAssetBundleAsync
// passes it.
bool ResourceManager::LoadAssetBundleInternal(const std::string& path, const OnBundle& onLoad) {
    const BundlePtr bundle = GetAssetBundleInfo(path);
    if (bundle)
        onLoad(bundle);
    return bundle != nullptr;
}

void ResourceManager::LoadAssetAsync(const std::string& group, const std::string& path, const std::string& resName,
                                     OnBundle onLoad, Callback<float> onProgress) {
    // The bundle is not entered in g_bundles, so GetLoadedAssetBundle does not find it and each
    // call goes to ResmgrNative again.
    const auto onAnswer = [path, onLoad](const BundlePtr& bundle, const std::string&) {
        onLoad(bundle);
        GameLog::Debug("(ResmgrNative)加载资源 {} 完成", path);
    };
    ResmgrNative::Instance().LoadAssetBundleAsync(group, path, resName, onAnswer, onProgress);
}

// The bundle itself stays loaded afterwards. As a request made while the same bundle is under way
// gets null, it ends here without a call to onLoad.
void ResourceManager::LoadAssetAsync(const std::string& path, const std::string& assetName, Callback<Clip> onLoad) {
    const auto onBundle = [assetName, onLoad](const BundlePtr& bundle) {
        if (bundle)
            onLoad(bundle->LoadAsset(assetName));
    };
    LoadAssetBundle(path, {Owner::App(), onBundle});
}

ResourceManager::Clip ResourceManager::LoadAsset(const std::string& path, const std::string& assetName) {
    if (const BundlePtr bundle = GetAssetBundleInfo(Engine::ToLower(path)))
        return bundle->LoadAsset(assetName);
    GameLog::Error("Fail to load asset from resouse manager, {}-{}", path, assetName);
    return nullptr;
}

BundlePtr ResourceManager::GetLoadedAssetBundle(const std::string& path) {
    const BundlePtr bundle = GetAssetBundleInfo(Engine::ToLower(path));
    if (!bundle)
        GameLog::Error("Fail to load bundle, {}", path);
    return bundle;
}

BundlePtr ResourceManager::GetAssetBundleInfo(const std::string& path) {
    return g_bundles.contains(path) ? g_bundles[path] : nullptr;
}

void ResourceManager::UnloadAssetBundle(const std::string& path, bool unloadAllLoadedObjects) {
    const std::string key = Engine::ToLower(path);
    // Taking the entry out of the map first means the bundle can no longer be looked up while it
    // unloads. A path that is not loaded does nothing.
    if (const auto entry = g_bundles.extract(key)) {
        entry.mapped()->Unload();
        GameLog::Debug("AssetBundle [{}] has been unloaded successfully，unloadAllLoadedObjects = {}", key,
                       unloadAllLoadedObjects);
    }
}

void ResourceManager::UnloadAllAssetBunblde() {
    // UnloadAssetBundle removes entries from g_bundles, which would invalidate a walk over the map
    // itself.
    for (const auto& [path, bundle] : std::map(g_bundles)) {
        if (!g_keptBundles.contains(path))
            UnloadAssetBundle(path, true);
    }
}

void ResourceManager::SaveToCache(const std::string& path, std::string_view data) {
    ResmgrNative::Instance().SaveToCache(path, data);
}

}  // namespace ZorvikFramework
