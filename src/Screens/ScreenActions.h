#pragma once

#include "Framework/Framework.h"
#include "Services/Ads/AdsType.h"
#include "Services/Analytics/EventMap.h"

class SongData;

/// Steps that many screens take.
namespace ScreenActions {

SongData& CurrentSong();
void PlayClick();

/// Asks for a rewarded ad; `onWatched` runs if it is seen to its end. The page is the active window's unless given.
void OfferAd(AdsType placement, Callback<> onWatched, std::string page = {});

/// "song_id", "song_name" and "process".
EventMap DescribeSong(const SongData& song);
// These two go to both analytics layers. A click carries the current song.
void ReportPage(const std::string& page, const EventMap& properties = {}, int songId = 0);
void ReportClick(const std::string& buttonId, const std::string& page);

}  // namespace ScreenActions
