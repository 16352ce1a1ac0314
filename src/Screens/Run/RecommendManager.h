#pragma once

#include "Engine/Scene/Component.h"
#include "Framework/Framework.h"
#include "Screens/Run/Recommendation.h"

class SongData;
struct SkinData;

/// Chooses what the results screen recommends, and fills the cards that are its children.
class RecommendManager : public Engine::Component {
public:
    static inline Ref<RecommendManager> Instance;

    const std::vector<Recommendation>& GetRecommendContent() const { return m_recommendContent; }
    /// Says in a line what the cards hold.
    std::string GetSettlementNewBannerText() const;

private:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;
    void Choose();
    void ChooseForHardChannel();
    void ChooseAmongFamiliar();
    void AddOutfits();
    void AddSongs(std::vector<SongData*> songs, bool countsAsShown);
    /// Some of them at random, as many as there are free cards.
    template <class Row>
    std::vector<Row*> Draw(std::vector<Row*> candidates) const;

    std::vector<Recommendation> m_recommendContent;
};
