/*
 * Keeps the note texts of songs in memory. Preloading tries the package first and then a download,
 * while imported songs are read from files in the writable folder into a map of their own. Loading
 * an imported text only looks into that map, so PreLoadDIY must have succeeded before it.
 */
#include "Framework/Resources/NoteAssetManager.h"

#include "Framework/Core/GameLog.h"
#include "Framework/Resources/Const.h"
#include "Framework/Resources/FileUtility.h"
#include "Framework/Resources/ResmgrNative.h"

namespace ZorvikFramework {
namespace {

std::string DIYNoteFile(const std::string& name) {
    return NoteAssetManager::DIYNotePath() + "/" + name + ".txt";
}

}  // namespace

std::string NoteAssetManager::DIYNotePath() {
    return FileUtility::GetWritablePath("DIYNotes");
}

void NoteAssetManager::Predown(const std::string& path) {
    // KeyOf drops the leading folder, so "notes/a" and "a" are both checked as "notes/a".
    if (!ResmgrNative::Instance().CheckFileExist(Const::RES_GROUP, BasePath() + KeyOf(path)))
        Preload({path});
}

void NoteAssetManager::OverridePackagedNotes(std::string text) {
    m_override = std::make_shared<const std::string>(std::move(text));
}

void NoteAssetManager::PreLoadDIY(const std::string& name, Callback<> onFailed) {
    if (auto text = FileUtility::LoadFile(DIYNoteFile(name), true)) {
        m_diyNotes[name] = std::make_shared<const std::string>(std::move(*text));
        return;
    }
    onFailed();
    Engine::Log::Error("bucunzai note");
}

TextAsset NoteAssetManager::LoadDIY(const std::string& name) const {
    return m_diyNotes.contains(name) ? m_diyNotes.at(name) : nullptr;
}

void NoteAssetManager::DeleteDIYNote(const std::string& fileName) {
    // Only the file goes; a text already held in m_diyNotes can still be loaded.
    FileUtility::SafeDeleteFile(DIYNoteFile(fileName));
}

void NoteAssetManager::PreloadOne(const std::string& key, Done done, Callback<float> onProgress) {
    if (HoldFromPackage(key)) {
        // The replacement applies only to a song found in the package; a downloaded one keeps its
        // own text.
        if (m_override)
            m_loadedAssets[key] = m_override;
        return done(true);
    }

    const auto onLoad = [this, key, done](std::string text, const std::string&) {
        const bool isLoaded = Hold(key, std::move(text));
        if (!isLoaded)
            GameLog::Warn(NotFoundMessage(key));
        done(isLoaded);
    };
    ResmgrNative::Instance().LoadAssetTextAsync(Const::RES_GROUP1, BasePath() + key, key, onLoad, onProgress);
}

}  // namespace ZorvikFramework
