// Previews, imported songs and the device's audio files.
#include "Data/SongDataManager.h"

#include "Engine/Host/Device.h"
#include "Engine/Host/Phone.h"
#include "Framework/Core/SoundManager.h"
#include "Framework/Resources/FileUtility.h"
#include "Framework/Resources/SoundAssetManager.h"
#include "Track/Import/DIYData.h"

void SongDataManager::TryMusicStart(SongData* song, Callback<int> onLoad, Callback<float> onProgress) {
    // Must come before the load starts: `loaded` compares against this song to see whether a newer
    // preview has taken over.
    SoundManager::Instance().SetTrySongData(song);
    const auto loaded = [song, onLoad](int index) {
        const SongData* onTrial = SoundManager::Instance().trySongData;
        if (!onTrial || onTrial->SongId != song->SongId)
            return;
        // Reset before `onLoad` runs, on failure as well as on success.
        song->downLoadProgress = -1;
        onLoad(index);
    };
    SoundAssetManager::Instance().Preload({song->File}, {Owner::App(), loaded}, std::move(onProgress));
}

SongDataManager::Rows SongDataManager::GetDIYSongs() {
    if (Engine::Phone::StoragePermission != Engine::Phone::Permission::Granted)
        return {};
    const std::filesystem::path folder = Engine::Device::DataFolder() / "DIYNotes";
    std::error_code ignored;  // a folder that cannot be made lists no songs
    std::filesystem::create_directories(folder, ignored);

    Rows songs;
    for (const auto& file : FileUtility::GetAllFilesInFolder(folder))
        songs.push_back(GetOneDIYData(file));
    return songs;
}

SongData* SongDataManager::GetOneDIYData(const std::filesystem::path& notePath) {
    DIYData diy;
    // The file name without its extension is the key: "DIYNotes/abc.txt" asks for "abc".
    diy.GetFromPresis(notePath.stem().string());
    return CreatOneDIYData(diy);
}

SongData* SongDataManager::CreatOneDIYData(const DIYData& diy) {
    // Creates the song or reuses the one with that id. Elements of a `std::map` do not move, so
    // pointers given out earlier stay valid and see the refreshed fields.
    SongData& song = m_importedSongs[diy.songId];
    song.SongId = diy.songId;
    song.Name = diy.songName;
    song.RunSpeed = diy.speed;
    song.SceneOriginalColor = 1;
    song.Snowflake = "0_0";
    song.Note = diy.noteName;
    song.File = diy.audioPath;
    // Writes an entry named after `SongId`, so the id has to be assigned first.
    song.SetHasHardModeToPlay(0);
    return &song;
}

void SongDataManager::ScanningSongs() {
    // Without this an old path would win, because `AddToDictionary` keeps the first path of a
    // name; files gone from the device drop out too.
    songsDIY.clear();
    for (const std::filesystem::path& file : Engine::Device::MusicFiles())
        AddToDictionary(file.stem().string(), file.string());
}
