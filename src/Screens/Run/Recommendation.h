#pragma once

enum class ERecommendType { Song, Skin };

/// A song or an outfit that the results screen puts on a card.
struct Recommendation {
    ERecommendType CurrentItemRecommendType = ERecommendType::Song;
    int CurrentItemRecommendId = 0;
};
