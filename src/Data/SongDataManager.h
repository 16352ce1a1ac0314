#pragma once

#include "Data/SongData.h"
#include "Engine/Core/Signal.h"
#include "Framework/Core/TableManager.h"

#include <filesystem>

struct DIYData;

/// The tabs of the song list.
enum class SONGTYPE { NORMAL = 0, HOT = 2, FAVORITE = 3, DAILY = 4, DIFFICULT = 5 };

/// The song table of this player's country, language and channel, and every question asked of it.
/// A `SongData*` stays valid as long as the app runs, also that of an imported song.
class SongDataManager : public ZorvikFramework::TableManager<SongData, SongDataManager> {
public:
    Rows HardSongs;
    Rows ChristmasSongs;
    /// The audio files found by `ScanningSongs`: name without extension to full path.
    std::map<std::string, std::string> songsDIY;

    SongDataManager() : SongDataManager(TableName) {}

    static std::string TableName();

    // Comparisons: negative when `a` comes first.
    static int SortSortId(const SongData& a, const SongData& b) { return a.SortId - b.SortId; }
    static int SongDataSortLevel(const SongData& a, const SongData& b) { return SortSortId(a, b); }
    static int SortLevel(const SongData& a, const SongData& b) { return a.Level - b.Level; }

    // Null, with an error logged, when there is no such song.
    SongData* GetSongByName(std::string_view name) const;
    SongData* GetSongBySortId(int sortId) const;

    // In table order.
    Rows GetSongs() const { return GetAllItem(); }
    Rows GetSongsByType(int unlockType) const;
    Rows GetLockSongs() const;
    Rows GetHardSongs() const;    // of difficulty 2
    Rows GetExpertSongs() const;  // of difficulty 3

    /// The play order, which leaves out `HardSongs`.
    Rows GetSongsBySortId() const;
    /// The favourites, or the hot list without `notShowSongData`; other tabs are empty.
    Rows GetTabSongs(SONGTYPE tab, const SongData* notShowSongData = nullptr) const;
    /// The locked songs of the hot list; failing that all locked songs; failing that all songs. Never `song` itself.
    Rows GetAllLockMusic(const SongData* song) const;
    SongData* GetDailySong() const;
    bool DecideUnlockAllChristmasSongs() const;

    /// The song to offer after `current`, or null. It is unlocked as a gift when every unlocked song has three stars.
    SongData* GetNextMusic(const SongData* current);
    SongData* GetNextUnlockSong(const SongData* current) const;

    // What the results screen may recommend.
    Rows GetHardSongSettlementByPrivity() const;
    Rows GetNormalSongSettlementByPrivity() const;
    Rows GetNormalSongsByIsunlockAndPrivity() const;
    Rows GetPrivityIsZeroNromalSongDatas() const;
    Rows GetPrivityIsZeroHardSongDatas() const;

    /// Loads a song's audio for a preview. `onLoad` gets 0, or -1 on failure, unless a newer preview has taken over.
    static void TryMusicStart(SongData* song, Engine::Callback<int> onLoad, Engine::Callback<float> onProgress = {});

    // Imported songs, which are not part of the table.
    Rows GetDIYSongs();
    SongData* GetOneDIYData(const std::filesystem::path& notePath);
    SongData* CreatOneDIYData(const DIYData& diy);
    void ScanningSongs();
    /// The first path of a name wins.
    void AddToDictionary(const std::string& name, const std::string& path) { songsDIY.emplace(name, path); }

protected:
    explicit SongDataManager(std::string (*tableName)());

private:
    virtual bool IsInPlayOrder(const SongData& song) const { return song.ExistHardLevel == 0; }
    /// Whether a later song of the play order may be offered as the next one.
    virtual bool MayComeNext(const SongData&) const { return true; }
    Rows HotSongs() const;

    std::map<int, SongData> m_importedSongs;
};
