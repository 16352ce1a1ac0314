/*
 * Picks songs to offer, runs short waits as coroutines and searches separated lists in a text. The
 * song functions lean on one another: a recommendation falls back to the next song, and that falls
 * back to the first. The coroutines take their arguments by value, because their frames outlive
 * the call.
 */
#include "Framework/App/GlobalFunc.h"

#include "BallRunner/ModifyColorManager.h"
#include "BallRunner/PlayerMgr.h"
#include "Data/ActorDataManager.h"
#include "Data/DataManager.h"
#include "Data/SongDataManager.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Strings.h"
#include "Framework/Core/GameLog.h"
#include "Run/ResourceTrackMoverManager.h"

#include <algorithm>

namespace ZorvikFramework::GlobalFunc {

namespace {

constexpr float kChestViewDelay = 0.1f;
constexpr float kChestViewStartAngle = 270;
constexpr float kActorReviewYaw = -150;

// Null entries are skipped, so a list may hold a song that was not found.
SongData* FirstLocked(const std::vector<SongData*>& songs) {
    const auto found = std::ranges::find_if(songs, [](const SongData* song) { return song && !song->IsUnLock(); });
    return found == songs.end() ? nullptr : *found;
}

}  // namespace

SongData* GetRecommendedMusic() {
    const SongDataManager& table = SongDataManager::Instance();
    // A copy, so sorting leaves the table's own order alone.
    std::vector<SongData*> sorted = table.GetAllItem();
    std::ranges::sort(sorted, [](const SongData* a, const SongData* b) { return a->CompareTo(*b) < 0; });

    for (const std::vector<SongData*>& songs : {{table.GetDailySong()}, table.GetTabSongs(SONGTYPE::HOT), sorted}) {
        if (SongData* song = FirstLocked(songs))
            return song;
    }
    // Reached only when none of the lists has a locked song. Without a last played song, the
    // table's first is taken.
    const SongData* last = table.GetItem(DataManager::LastPlaySongId);
    return last ? GetNextSong(*last) : GetFirstSong(table.GetAllItem());
}

SongData* GetNextSong(const SongData& song) {
    const std::vector<SongData*>& songs = SongDataManager::Instance().GetAllItem();
    // Takes the first match in table order, which need not be the closest one by `CompareTo`.
    // Songs with the hidden lock are passed over, but the fallback checks neither lock.
    const auto next = std::ranges::find_if(songs, [&](const SongData* other) {
        return other->UnlockType != SongData::kHiddenLock && other->CompareTo(song) > 0 && other->IsUnLock();
    });
    return next == songs.end() ? GetFirstSong(songs) : *next;
}

// Null for an empty list, so callers must be ready for it.
SongData* GetFirstSong(const std::vector<SongData*>& songs) {
    if (songs.empty())
        GameLog::Error("GetFirstSong 获取失败");
    return songs.empty() ? nullptr : songs.front();
}

void AddStar(int value) {
    DataManager::StarCount += value;
}

Engine::Routine DelayGetChestView(int type, int count, Vec3 position, Callback<> endAction) {
    co_await Engine::Seconds(kChestViewDelay);
    ResourceTrackMoverManager::Instance().CreateDiamondOrReviveCoinTrackMover(type, count, position, endAction,
                                                                              kChestViewStartAngle);
}

Engine::Routine DelayShowActorGo(Vec3 position) {
    const PlayerMgr& players = PlayerMgr::Instance();
    // Reads the player anew each frame, so a player on its way out is waited past until another
    // takes its place. Nothing below suspends, so the one found here is used to the end.
    while (!players.CurrentPlayer || players.CurrentPlayer->Self().IsBeingDestroyed())
        co_await Engine::NextFrame();

    if (ModifyColorManager::Instance)
        ModifyColorManager::Instance->SetColor(players.CurrentPlayer->DefaultColorIndex);
    Object& ball = players.CurrentPlayer->Self();
    ball.SetPosition(position);
    if (players.CurrentPlayerActorData && players.CurrentPlayerActorData->NeedReviewRotateState())
        ball.SetLocalEuler({0, kActorReviewYaw, 0});
}

Engine::Routine AniCompleteCallback(Ref<Engine::Animator> animator, std::string stateName, float percent,
                                    Callback<> call) {
    // Waits a frame before the first look, which gives a state requested just now time to begin.
    // With 0.9, `call` runs on the first frame that finds the named state at 0.9 or later. If the
    // animator is gone, the routine ends without calling.
    do {
        co_await Engine::NextFrame();
        if (!animator)
            co_return;
    } while (animator->StateName() != stateName || animator->NormalizedTime() < percent);
    call();
}

// Parts must match whole: "1" occurs once in "1,2,12".
int GetContainsCount(std::string_view text, std::string_view target, char separator) {
    return static_cast<int>(std::ranges::count(Engine::Split(text, separator), target));
}

// Counts from 0 and returns the first match: "12" in "1,2,12" gives 2.
int GetContainsIndexOf(std::string_view text, std::string_view target, char separator) {
    const std::vector<std::string> parts = Engine::Split(text, separator);
    const auto found = std::ranges::find(parts, target);
    return found == parts.end() ? 0 : static_cast<int>(found - parts.begin());
}

}  // namespace ZorvikFramework::GlobalFunc
