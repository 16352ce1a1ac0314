/*
 * Keeps texts in one map whose keys end with ".txt", and hands them out as shared, read-only
 * strings. Load only looks in the map; HoldFromPackage and Hold are what fill it, so one of them
 * has to run first.
 */
#include "Framework/Resources/TextLoader.h"

#include "Engine/Core/Package.h"
#include "Framework/Core/GameLog.h"

namespace ZorvikFramework {
namespace {

constexpr std::string_view kExtension = ".txt";

}  // namespace

TextAsset TextLoader::Load(const std::string& assetName) {
    const std::string key = WithExtension(assetName);
    if (const auto held = m_loadedAssets.find(key); held != m_loadedAssets.end())
        return held->second;
    GameLog::Warn("Load Notes error: Not Found Text: <color=magenta>[{}]</color>", key);
    return nullptr;
}

std::string TextLoader::WithExtension(const std::string& name) {
    // The comparison minds case: "a.TXT" becomes "a.TXT.txt".
    return name.ends_with(kExtension) ? name : name + std::string(kExtension);
}

std::string TextLoader::KeyOf(const std::string& name) const {
    return IAssetManager::KeyOf(WithExtension(name));
}

bool TextLoader::HoldFromPackage(const std::string& key) {
    if (m_loadedAssets.contains(key))
        return true;
    // The package names its texts without the extension, so "a.txt" is read as "a". The key must
    // already end with ".txt", because its last four characters are cut unseen.
    auto text = Engine::Package::Read(BasePath() + key.substr(0, key.size() - kExtension.size()));
    if (text)
        m_loadedAssets[key] = std::make_shared<const std::string>(std::move(*text));
    return text.has_value();
}

bool TextLoader::Hold(const std::string& key, std::string text) {
    if (text.empty())
        return false;
    // Replaces the map's entry only; earlier holders keep the old text.
    m_loadedAssets[key] = std::make_shared<const std::string>(std::move(text));
    return true;
}

std::string TextLoader::NotFoundMessage(const std::string& key) const {
    return fmt::format("Load Notes error: Not Found Note in bundle: <color=magenta>[{}-{}]</color>", BasePath() + key,
                       key);
}

}  // namespace ZorvikFramework
