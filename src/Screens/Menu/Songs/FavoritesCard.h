#pragma once

#include "Framework/Windows/UIScrollViewItem.h"

class SongData;

/// The card of a liked song, for a list of favourites that no screen shows yet.
class FavoritesCard : public UIScrollViewItem<SongData> {};
