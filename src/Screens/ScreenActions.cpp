/*
 * Gathers the small steps that screens share: finding the current song, playing the click,
 * offering an ad and reporting to analytics. The song is dereferenced unchecked, so one must be
 * set before CurrentSong or ReportClick is called.
 */
#include "Screens/ScreenActions.h"

#include "Data/SongData.h"
#include "Data/SoundTagType.h"
#include "Framework/Core/SoundManager.h"
#include "Framework/Windows/IWindow.h"
#include "Framework/Windows/WindowManager.h"
#include "Run/GameManager.h"
#include "Services/Ads/AdsManager.h"
#include "Services/Analytics/AnalyticDataHelper.h"
#include "Services/Analytics/AnalyticHelper.h"

namespace ScreenActions {

SongData& CurrentSong() {
    return *GameManager::Instance().CurrentSongData();
}

void PlayClick() {
    SoundManager::Instance().PlaySound(SoundTagType::Button_Click);
}

void OfferAd(AdsType placement, Callback<> onWatched, std::string page) {
    // A page given by the caller wins. With none given and no active window, the name stays empty.
    if (const Ref<IWindow> active = WindowManager::ActiveWindow(); active && page.empty())
        page = active->PrefabName();
    // Registered before the ad is requested, so the callback is in place by the time the ad can
    // close.
    AdsManager::instance->AddRewardedViewCallback(std::move(onWatched));
    AdsManager::instance->TryShowRewardAds(placement, page);
}

EventMap DescribeSong(const SongData& song) {
    return {{"song_id", song.SongId}, {"song_name", song.Name}, {"process", song.process}};
}

void ReportPage(const std::string& page, const EventMap& properties, int songId) {
    AnalyticHelper::SetPageShow(page, properties, songId);
    AnalyticDataHelper::SetPageShow(page, properties, songId);
}

void ReportClick(const std::string& buttonId, const std::string& page) {
    AnalyticHelper::SetButtonClick(buttonId, page, CurrentSong().SongId);
    AnalyticDataHelper::SetButtonClick(buttonId, page, CurrentSong().SongId);
}

}  // namespace ScreenActions
