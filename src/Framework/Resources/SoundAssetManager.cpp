/*
 * Finds sounds by name, first among the clips already loaded, then in the folders of the package
 * and, for preloads, in downloaded bundles. Load answers at once and never downloads, so a sound
 * that comes from a bundle has to go through PreloadOne before it. Both share m_loadedClips, where
 * a null entry records a failed search. A DIY sound is held apart from these, one at a time,
 * together with its path.
 */
#include "Framework/Resources/SoundAssetManager.h"

#include "Engine/Audio/AudioClip.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/UILocalization.h"
#include "Framework/Resources/Const.h"
#include "Framework/Resources/NoteAssetManager.h"
#include "Framework/Resources/ResmgrNative.h"
#include "Framework/Windows/HintBoxWnd.h"

namespace ZorvikFramework {
namespace {

constexpr std::string_view kFileScheme = "file://";

// The folders are tried in the given order and the first hit wins, so the order decides between
// sounds of the same name.
SoundAssetManager::Asset FindInPackage(const std::string& name, std::initializer_list<const char*> folders) {
    for (const char* folder : folders) {
        if (auto clip = Engine::AudioClip::Load(folder + name))
            return clip;
    }
    return nullptr;
}

}  // namespace

SoundAssetManager::Asset SoundAssetManager::Load(const std::string& assetName) {
    // The entry is made before the search and stays null if that fails, so a missing sound is
    // searched for and logged only once. A later PreloadOne can still fill it.
    const auto [entry, isNew] = m_loadedClips.try_emplace(assetName);
    if (isNew) {
        entry->second =
            FindInPackage(assetName, {"Sounds/SoundFX/", "Sounds/Songs/", "Sounds/SoundUI/", "Music/", "Effect/"});
        if (!entry->second)
            GameLog::Warn("Cannot load the sound {}", assetName);
    }
    return entry->second;
}

bool SoundAssetManager::CheckFileExist(const std::string& path) const {
    const std::string file = BasePath() + KeyOf(path);
    const ResmgrNative& manager = ResmgrNative::Instance();
    // Either group will do, and neither test looks at whether the file is out of date.
    if (manager.CheckFileExist(Const::RES_GROUP1, file) || manager.CheckFileExist(Const::RES_GROUP, file))
        return true;
    GameLog::Debug("(ResmgrNative) File {} Exist False", file);
    return false;
}

void SoundAssetManager::Predown(const std::string& path) {
    const std::string file = BasePath() + KeyOf(path);
    // Unlike CheckFileExist, this asks RES_GROUP1 alone, so a sound that only RES_GROUP holds is
    // still handed to Preload.
    const bool isHeld = ResmgrNative::Instance().CheckFileExist(Const::RES_GROUP1, file);
    GameLog::Debug("(ResmgrNative) File {} Exist {}", file, isHeld ? "True" : "False");
    if (!isHeld)
        Preload({file});
}

void SoundAssetManager::PreloadOne(const std::string& key, Done done, Callback<float> onProgress) {
    // The second test is needed because Load leaves null entries for sounds it did not find, and
    // those must be tried again here.
    if (m_loadedClips.contains(key) && m_loadedClips[key])
        return done(true);
    if (Asset clip = FindInPackage(key, {"Sounds/SoundFX/", "Sounds/SoundUI/", "Sounds/Songs/"})) {
        m_loadedClips[key] = std::move(clip);
        return done(true);
    }

    const std::string path = BasePath() + key;
    const auto onLoad = [this, key, path, done](const BundlePtr& bundle, const std::string&) {
        // The key serves twice: it ends the path of the bundle and names the clip inside it. A
        // failure stores nothing, so a later call tries again.
        const Asset clip = bundle ? bundle->LoadAsset(key) : nullptr;
        if (clip) {
            GameLog::Debug("Load Sound Success: bundle: <color=magenta>[{}-{}]</color>", path, key);
            m_loadedClips[key] = clip;
        } else {
            GameLog::Warn("Load Sound error: Not Found {}bundle: <color=magenta>[{}-{}]</color>", bundle ? "in " : "",
                          path, key);
        }
        done(clip != nullptr);
    };
    ResmgrNative::Instance().LoadAssetBundleAsync(Const::RES_GROUP1, path, key, onLoad, onProgress);
}

void SoundAssetManager::PreLoadDIY(const std::string& audioPath, Callback<> onFinish, Callback<> onFailed) {
    // The path alone does not prove that the clip is there, so both are tested.
    if (m_audioDIY && audioPath == m_currentDIYPath)
        return onFinish();

    const std::string file = audioPath.substr(audioPath.starts_with(kFileScheme) ? kFileScheme.size() : 0);
    Engine::AudioClip::FromFileAsync(this, file, [=, this](Asset clip) {
        if (clip) {
            SetDIYAudio(std::move(clip), audioPath);
            onFinish();
        } else {
            OnDIYUnreadable(audioPath);
            onFailed();
        }
    });
}

// This deletes data: the DIY note named after the file goes too, "song" for "/a/song.mp3". The
// clip and path are cleared first, so the next PreLoadDIY for this path reads the file again.
void SoundAssetManager::OnDIYUnreadable(const std::string& audioPath) {
    SetDIYAudio(nullptr, "");
    NoteAssetManager::Instance().DeleteDIYNote(std::filesystem::path(audioPath).stem());
    HintBoxWnd::Show(UILocalization::Name("unable_to_find_mp3_file"));
}

// Clip and path change together, as PreLoadDIY takes the pair as proof that a path is loaded.
void SoundAssetManager::SetDIYAudio(Asset clip, std::string path) {
    Engine::Log::Error("{}", path);
    m_audioDIY = std::move(clip);
    m_currentDIYPath = std::move(path);
}

}  // namespace ZorvikFramework
