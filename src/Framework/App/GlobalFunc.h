#pragma once

#include "Framework/Framework.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SongData;

namespace Engine {
class Animator;
}

namespace ZorvikFramework {
class IWindow;
}

/// Helpers that the whole game shares.
namespace ZorvikFramework::GlobalFunc {

// Windows

/// Sets the fog and the banner for the window, then shows it if it is open and opens it if not.
void OpenWnd(IWindow& window);

/// `onOpen` runs before this returns.
template <class T>
std::shared_ptr<T> OpenWnd(const std::function<void()>& onOpen = {}) {
    std::shared_ptr<T> window = T::Instance();
    OpenWnd(*window);
    if (onOpen)
        onOpen();
    return window;
}

/// A window's template is loaded when it opens, so there is nothing to wait for.
template <class T>
void PreloadWnd(const Callback<>& onLoad) {
    onLoad();
}

/// The first object of that name, ignoring case, among `parent` and all below it.
Ref<Object> Control(std::string_view name, Ref<Object> parent, bool includeInactive = true);
std::vector<Ref<Object>> ControlList(std::string_view name, Ref<Object> parent, bool includeInactive = true);

// Songs

/// The first locked one of the daily song, the hot tab and the whole list; else the one after the last played.
SongData* GetRecommendedMusic();
/// The first unlocked song in the table that sorts after this one; else the table's first.
SongData* GetNextSong(const SongData& song);
SongData* GetFirstSong(const std::vector<SongData*>& songs);

// Imported songs

/// Never positive. Stored keys depend on it.
int GetDIYSongId(std::string_view name);
/// Opens the search for the device's songs, or asks for the permission to.
void GetPerMissionScanning();
/// Makes a song of an audio file, and prepares a run of it.
void StartDIY(std::string path);

// The device

std::string GetCountryCode();
std::string GetMobileCountryCode();
std::string GetSimCountryCode();
/// In megabytes.
std::int64_t GetFreeDiskSpace();
bool IsFreeDiskSpace();
std::string GetPersisentPath();
/// Holds app-open ads back; with `autoBack`, the default wait returns after that time.
void SetOpenAdWaitTime(int seconds, bool autoBack);

// Pages in the browser. One whose address is not set does not open.

void RateUs();
std::string GetAppUrl();
void Privacy();
void TermOfService();

// Rewards and waits

void AddStar(int value);
/// After a moment, sends `count` icons (type 0: diamonds, 1: revive coins) from a world point to the resource bar.
Engine::Routine DelayGetChestView(int type, int count, Vec3 position, Callback<> endAction = {});
/// Waits for the ball runner's player, and poses it for the character shop.
Engine::Routine DelayShowActorGo(Vec3 position);
/// Ends, with `call`, when the animator has played that fraction of the named state.
Engine::Routine AniCompleteCallback(Ref<Engine::Animator> animator, std::string stateName, float percent,
                                    Callback<> call = {});

// Lists in a text

int GetContainsCount(std::string_view text, std::string_view target, char separator);
/// 0 also when no part equals the target.
int GetContainsIndexOf(std::string_view text, std::string_view target, char separator);

}  // namespace ZorvikFramework::GlobalFunc
