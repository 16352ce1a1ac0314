/*
 * Chooses the song table for the player's country, language and channel, then answers queries by
 * filtering it. Results are lists of pointers to the table's songs, not copies. `HardSongs` and
 * `ChristmasSongs` are picked once at construction, while stars, locks and privity are read anew
 * by each query. The play order, sorted by `SortId`, drives the choice of the next song; the hot
 * list and the daily song come from the configuration of the chosen language.
 */
#include "Data/SongDataManager.h"

#include "Data/DataManager.h"
#include "Data/SongConfigManager.h"
#include "Engine/Host/Device.h"
#include "Framework/Core/GameLog.h"

namespace {

using Rows = SongDataManager::Rows;

constexpr int kUnofferedLock = 3;  // an `UnlockType` that the play order steps over
constexpr std::size_t kRecommendationCount = 4;

bool IsLocked(const SongData& song) {
    return !song.IsUnLock();
}

bool IsUnseen(const SongData& song) {
    return song.SongPrivity() == 0;
}

Rows InPlayOrder(Rows songs) {
    std::ranges::stable_sort(songs, {}, &SongData::SortId);
    return songs;
}

/// Adds those of `more` that the list lacks, until it is `limit` long.
Rows ToppedUp(Rows list, const Rows& more, std::size_t limit) {
    // A list of 3 with limit 4 takes just one more, and a list already over the limit is returned
    // uncut. Additions are checked against the growing list, so starting from an empty one also
    // removes repeats.
    for (SongData* song : more) {
        if (list.size() < limit && std::ranges::count(list, song) == 0)
            list.push_back(song);
    }
    return list;
}

/// The languages with a song table of their own; the system's language counts before the chosen one.
std::string TableOfLanguage() {
    const std::string system = Engine::Device::Language();
    // System Spanish with Russian chosen gives "songdata_es"; system English with Russian chosen
    // gives "songdata_ru".
    for (const std::string& language : {system, DataManager::Language.Get()}) {
        if (language == "Spanish") {
            GameLog::Error(language == system ? "当前语言表 Spanish" : "当前语言表Spanish");
            return "songdata_es";
        }
        if (language == "Portuguese") {
            GameLog::Error("当前语言表Portuguese");
            return "songdata_pt";
        }
        if (language == "Russian") {
            GameLog::Error("当前语言表RussianSongdata");
            return "songdata_ru";
        }
    }
    GameLog::Error("当前语言表songdata");
    return "songdata";
}

const SongConfig& ConfigOfLanguage() {
    return SongConfigManager::Instance().GetItem(DataManager::Language.Get());
}

}  // namespace

// The base class is initialised before the members, so the rows exist when the two lists are
// filtered.
SongDataManager::SongDataManager(std::string (*tableName)())
    : TableManager(tableName),
      HardSongs(Where([](const SongData& song) { return song.ExistHardLevel == 1; })),
      ChristmasSongs(Where(&SongData::IsChristmas)) {}

// The first match wins: a forced table, then the two country tables, then the language. The
// channel matters only in the last case: on "1031_songs" Spanish gives "songdata_es_songs", while
// "1037_senorita" changes nothing but the Spanish table.
std::string SongDataManager::TableName() {
    const std::string channel = DataManager::OtherChannel();
    GameLog::Info("[Channel]:{0}", channel);

    if (const std::string forced = DataManager::CurrentSongdata; !forced.empty()) {
        GameLog::Error("当前Songdata{0}", forced);
        return forced;
    }
    if (DataManager::IsShieldSongsCountry())
        return "songdata_shieldsongs";
    if (DataManager::isBrazil())
        return "songdata_br";

    const std::string table = TableOfLanguage();
    if (table == "songdata_es" && channel == "1037_senorita")
        return "songdata_es_senorita";
    return channel == "1031_songs" ? table + "_songs" : table;
}

SongData* SongDataManager::GetSongByName(std::string_view name) const {
    SongData* found = First(GetAllItem(), [&](const SongData& song) { return song.Name == name; });
    if (!found)
        GameLog::Error("No such song named:   {0}", name);
    return found;
}

SongData* SongDataManager::GetSongBySortId(int sortId) const {
    SongData* found = First(GetAllItem(), [&](const SongData& song) { return song.SortId == sortId; });
    if (!found)
        GameLog::Error("No such song sortId:   {0}", sortId);
    return found;
}

Rows SongDataManager::GetSongsByType(int unlockType) const {
    return Where([&](const SongData& song) { return song.UnlockType == unlockType; });
}

Rows SongDataManager::GetLockSongs() const {
    return Where(IsLocked);
}

Rows SongDataManager::GetHardSongs() const {
    return Where([](const SongData& song) { return song.Hard == 2; });
}

Rows SongDataManager::GetExpertSongs() const {
    return Where([](const SongData& song) { return song.Hard == 3; });
}

Rows SongDataManager::GetSongsBySortId() const {
    return InPlayOrder(Where([this](const SongData& song) { return IsInPlayOrder(song); }));
}

// Keeps the order of the configured list. An id missing from this table is logged and skipped, so
// the result holds no null.
Rows SongDataManager::HotSongs() const {
    Rows songs;
    for (const int id : ConfigOfLanguage().GetHotList()) {
        if (SongData* song = GetItem(id))
            songs.push_back(song);
        else
            GameLog::Error("热门歌曲获取为空，id={0},国家={1}", id, DataManager::Language.Get());
    }
    return songs;
}

Rows SongDataManager::GetTabSongs(SONGTYPE tab, const SongData* notShowSongData) const {
    switch (tab) {
    case SONGTYPE::FAVORITE: return Where(&SongData::Fevorite);
    case SONGTYPE::HOT:
        return Where(HotSongs(),
                     [&](const SongData& song) { return !notShowSongData || song.SongId != notShowSongData->SongId; });
    default: return {};
    }
}

Rows SongDataManager::GetAllLockMusic(const SongData* song) const {
    const auto isOffered = [&](const SongData& other) {
        return other.UnlockType != SongData::kHiddenLock && (!song || other.SongId != song->SongId);
    };
    const Rows offered = Where(isOffered);
    // `ToppedUp` with an empty start serves to drop repeats: a hot list of 5, 9, 5 with both songs
    // locked gives 5, 9.
    if (const Rows hot = Where(Where(HotSongs(), isOffered), IsLocked); !hot.empty())
        return ToppedUp({}, hot, hot.size());
    const Rows locked = Where(offered, IsLocked);
    // Drawn from the whole table, so hard songs can appear here although the play order leaves
    // them out.
    return InPlayOrder(locked.empty() ? offered : locked);
}

SongData* SongDataManager::GetDailySong() const {
    return GetItem(ConfigOfLanguage().GetDailySong(Engine::DateTime::Now().DayOfWeek()));
}

bool SongDataManager::DecideUnlockAllChristmasSongs() const {
    return !First(ChristmasSongs, IsLocked);
}

// `current` must not be null. Christmas songs form a ring of their own: the first with a higher
// `SortId`, else the front one. For the others, with sort ids 1, 2, 3 and `current` at 3, nothing
// comes later, so the fallback gives 1, or 2 if 1 is a `DIAMOND` song.
SongData* SongDataManager::GetNextMusic(const SongData* current) {
    const auto comesLater = [&](const SongData& song) { return song.SortId > current->SortId; };
    if (current->IsChristmas() && !ChristmasSongs.empty()) {
        SongData* next = First(ChristmasSongs, comesLater);
        return next ? next : ChristmasSongs.front();
    }

    const Rows order = GetSongsBySortId();
    const Rows offered = Where(order, [](const SongData& song) { return song.UnlockType != kUnofferedLock; });
    if (SongData* next = First(offered, [&](const SongData& song) { return comesLater(song) && MayComeNext(song); })) {
        // The star test covers the whole play order, including songs that are not offered: a
        // single unlocked song with two stars withholds the gift.
        if (!First(order, [](const SongData& song) { return song.IsUnLock() && song.StarNum() < 3; }))
            next->SetIsUnLock(true);
        return next;
    }
    // The fallback neither unlocks the song nor asks `MayComeNext`.
    return First(offered,
                 [&](const SongData& song) { return song.SortId != current->SortId && song.UnlockType != DIAMOND; });
}

// Tries three choices among the other unlocked songs: the next later one, the first never entered,
// then simply the first. With 1, 2 and 4 unlocked and `current` at 4, song 2 is returned if only 1
// was entered.
SongData* SongDataManager::GetNextUnlockSong(const SongData* current) const {
    const Rows others = Where(GetSongsBySortId(), [&](const SongData& song) {
        return song.SortId != current->SortId && song.UnlockType != kUnofferedLock && song.IsUnLock();
    });
    if (SongData* later = First(others, [&](const SongData& song) { return song.SortId > current->SortId; }))
        return later;
    if (SongData* unplayed = First(others, [](const SongData& song) { return !song.IsEntered(); }))
        return unplayed;
    return others.empty() ? nullptr : others.front();
}

// Unseen songs come first and are all kept, even beyond four; seen ones only fill the list up to
// four.
Rows SongDataManager::GetHardSongSettlementByPrivity() const {
    return ToppedUp(GetPrivityIsZeroHardSongDatas(), HardSongs, kRecommendationCount);
}

Rows SongDataManager::GetNormalSongSettlementByPrivity() const {
    // Starting empty cuts the hard songs to four. One unseen hard song leaves three places for
    // unseen songs of the whole table, and it is not added twice.
    const Rows hard = ToppedUp({}, GetPrivityIsZeroHardSongDatas(), kRecommendationCount);
    return ToppedUp(hard, GetPrivityIsZeroNromalSongDatas(), kRecommendationCount);
}

Rows SongDataManager::GetNormalSongsByIsunlockAndPrivity() const {
    const Rows unseen = GetPrivityIsZeroNromalSongDatas();
    if (unseen.size() >= kRecommendationCount)
        return unseen;
    return ToppedUp(unseen, Where([](const SongData& song) { return song.SongPrivity() == 1; }), GetAllItem().size());
}

// Covers the whole table, hard songs included.
Rows SongDataManager::GetPrivityIsZeroNromalSongDatas() const {
    return Where(IsUnseen);
}

Rows SongDataManager::GetPrivityIsZeroHardSongDatas() const {
    return Where(HardSongs, IsUnseen);
}
