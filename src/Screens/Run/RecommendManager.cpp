/*
 * Picks songs and outfits for the results screen and deals them out to three child cards. The
 * first frame takes one of two routes, depending on whether Hell_NewStyleSettlementWnd exists, and
 * either one fills m_recommendContent. The Add methods append to that list, and Draw limits them
 * to the places still free, so whatever is added first has precedence. The list must be complete
 * before the banner text and the cards are made from it.
 */
#include "Screens/Run/RecommendManager.h"

#include "Data/DataManager.h"
#include "Data/LookTables.h"
#include "Data/SongDataManager.h"
#include "Engine/Core/Random.h"
#include "Framework/Core/LanguagesManager.h"
#include "Screens/Run/Hell_NewStyleSettlementWnd.h"
#include "Screens/Run/RecommendItem.h"
#include "Screens/ScreenActions.h"

REGISTER_COMPONENT(RecommendManager);

namespace {

constexpr std::size_t kCards = 3;

/// The id of a random row, which is `avoidedId` only if as many draws as there are rows gave nothing else; 0 for none.
template <class Row>
int DrawOther(const std::vector<Row*>& rows, int avoidedId) {
    int id = 0;
    // No rows means no draw and an id of 0. With two rows there are two draws, so the avoided id
    // still comes out when both hit it, one time in four.
    for (std::size_t draws = 0; draws < rows.size() && (id == 0 || id == avoidedId); ++draws)
        id = Engine::Random::Pick(rows)->Key();
    return id;
}

}  // namespace

void RecommendManager::OnFirstFrame() {
    const bool isHardChannel = Hell_NewStyleSettlementWnd::Exist();
    if (isHardChannel) {
        ChooseForHardChannel();
        Hell_NewStyleSettlementWnd::Instance()->SetNewBannerText(GetSettlementNewBannerText());
    } else {
        Choose();
    }

    for (std::size_t i = 0; i < kCards; ++i) {
        // Places beyond the end of the list get a default entry with id 0, so that each card is
        // still initialised. The object needs at least three children.
        const auto [type, id] = i < m_recommendContent.size() ? m_recommendContent[i] : Recommendation{};
        RecommendItem& card = Self().Child(static_cast<int>(i)).Require<RecommendItem>();
        card.InitRecommendItem(type, id);
        // Comes after the card is filled, because the icon depends on the song it holds.
        if (isHardChannel)
            card.ShowHardSongIcon();
    }
}

// Outfits go first, then locked songs, and the full song list fills what is left. One outfit and
// one locked song leave a single place for it; three outfits leave no place for songs. The fillers
// do not raise the shown count.
void RecommendManager::Choose() {
    AddOutfits();
    AddSongs(SongDataManager::Instance().GetLockSongs(), true);
    AddSongs(SongDataManager::Instance().GetSongs(), false);
}

void RecommendManager::ChooseForHardChannel() {
    const SongDataManager& songs = SongDataManager::Instance();
    const bool isAllFamiliar = SkinDataManager::Instance().GetPrivityIsZeroSkinDatas().empty() &&
                               songs.GetPrivityIsZeroHardSongDatas().empty() &&
                               songs.GetPrivityIsZeroNromalSongDatas().empty();
    if (isAllFamiliar) {
        ChooseAmongFamiliar();
    } else if (ScreenActions::CurrentSong().ExistHardLevel == 1) {
        // After a hard song, only hard ones are recommended; after another song, outfits take the
        // places that normal songs leave free.
        AddSongs(songs.GetHardSongSettlementByPrivity(), true);
    } else {
        AddSongs(songs.GetNormalSongSettlementByPrivity(), true);
        AddOutfits();
    }
}

// Replaces the list with two entries, so the third card stays without a choice. The draws try to
// avoid the song just played and the outfit being worn.
void RecommendManager::ChooseAmongFamiliar() {
    m_recommendContent = {
        {ERecommendType::Song, DrawOther(SongDataManager::Instance().HardSongs, ScreenActions::CurrentSong().SongId)},
        {ERecommendType::Skin, DrawOther(SkinDataManager::Instance().SkinDatas(), DataManager::PlayerSkinID)},
    };
}

template <class Row>
std::vector<Row*> RecommendManager::Draw(std::vector<Row*> candidates) const {
    Engine::Random::Shuffle(candidates);
    candidates.resize(std::min(candidates.size(), kCards - m_recommendContent.size()));
    return candidates;
}

void RecommendManager::AddOutfits() {
    for (SkinData* outfit : Draw(SkinDataManager::Instance().GetCanRecommendAndLockSkin())) {
        m_recommendContent.push_back({ERecommendType::Skin, outfit->Id});
        // Counts how often the outfit has been recommended, whether or not the player takes it.
        outfit->SetShowRecommendNumber(outfit->ShowRecommendNumber() + 1);
    }
}

void RecommendManager::AddSongs(std::vector<SongData*> songs, bool countsAsShown) {
    for (SongData* song : Draw(std::move(songs))) {
        m_recommendContent.push_back({ERecommendType::Song, song->SongId});
        if (countsAsShown)
            song->SetDisplayedCount(song->DisplayedCount() + 1);
    }
}

std::string RecommendManager::GetSettlementNewBannerText() const {
    const auto keyOf = [](const Recommendation& card) -> std::string_view {
        if (card.CurrentItemRecommendType == ERecommendType::Skin)
            return "recommend_skin";
        const SongData* song = SongDataManager::Instance().GetItem(card.CurrentItemRecommendId);
        return song && song->ExistHardLevel == 1 ? "recommend_hell" : "recommend_normal";
    };
    std::set<std::string_view> keys;
    for (const Recommendation& card : m_recommendContent)
        keys.insert(keyOf(card));
    // A specific line needs three cards of one kind. Two hard songs and a normal one give two
    // keys, and a list of two cards is never enough; both get the common text.
    const bool areAllAlike = m_recommendContent.size() == kCards && keys.size() == 1;
    return LanguagesManager::Instance().Name(areAllAlike ? *keys.begin() : "recommend_common");
}
