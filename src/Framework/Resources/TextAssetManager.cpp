/*
 * Serves table texts from memory first, then from the package, and for preloads also through the
 * resource manager. Load stops at the package, while PreloadOne goes on to the resource manager
 * and reports the outcome through `done`. UpdateFiles only requests downloads and leaves the held
 * texts alone.
 */
#include "Framework/Resources/TextAssetManager.h"

#include "Framework/Core/GameLog.h"
#include "Framework/Resources/Const.h"
#include "Framework/Resources/ResmgrNative.h"

namespace ZorvikFramework {

TextAsset TextAssetManager::Load(const std::string& assetName) {
    HoldFromPackage(WithExtension(assetName));
    return TextLoader::Load(assetName);
}

// The name must equal the held key exactly. Whoever still shares the text keeps it alive.
void TextAssetManager::UnloadAssets(const std::string& name) {
    if (m_loadedAssets.erase(name) > 0)
        Engine::Log::Error("删除Text,{}", name);
}

void TextAssetManager::UpdateFiles(const std::vector<std::string>& resList) {
    ResmgrNative& manager = ResmgrNative::Instance();
    for (const std::string& name : resList) {
        if (name.empty())
            continue;
        const std::string path = BasePath() + KeyOf(name);
        Engine::Log::Error("Down Load Files  {}", path);
        // The answer is ignored, so a text that is already held stays as it was.
        manager.Load({.url = manager.RemoteAddress(Const::RES_GROUP + "/" + path),
                      .path = path,
                      .onload = [](const ResAnswer*, const std::string&) {},
                      .download = true});
    }
}

void TextAssetManager::PreloadOne(const std::string& key, Done done, Callback<float>) {
    if (HoldFromPackage(key))
        return done(true);

    // An empty answer counts as not found: it is logged, and `done` gets false.
    const auto onLoad = [this, key, done](std::string text, const std::string&) {
        const bool isLoaded = Hold(key, std::move(text));
        if (!isLoaded)
            GameLog::Error(NotFoundMessage(key));
        done(isLoaded);
    };
    ResmgrNative::Instance().LoadTextAsset(Const::RES_GROUP, BasePath() + key, key, onLoad);
}

}  // namespace ZorvikFramework
