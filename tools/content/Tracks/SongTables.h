#pragma once

#include "Engine/Core/Data.h"
#include "content/Music/Score.h"

namespace Content {

/// One row for each song, in this order. Fails on a song that the game could not list or offer.
std::string SongTableText(const std::vector<Score>& songs);

/// The hot list and the weekdays' songs of each region.
std::string ConfigTableText(const Engine::Data& regions, const std::vector<Score>& songs);

}  // namespace Content
