/*
 * Shows one song or one outfit on a card and lets the player unlock it there. InitRecommendItem
 * looks up the row, and the pointer that is set then decides how the other methods behave. The ad
 * and the diamond paths both end in Unlock, which stores the result and redraws the buttons.
 * Buttons are wired only once a row was found, which is why their handlers use the pointers
 * without a check.
 */
#include "Screens/Run/RecommendItem.h"

#include "Data/DataManager.h"
#include "Data/LookTables.h"
#include "Data/SongDataManager.h"
#include "Engine/Ui/Image.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/LanguagesManager.h"
#include "Framework/Core/SpriteManager.h"
#include "Run/GameManager.h"
#include "Run/Looks/PlayerChangeSkin.h"
#include "Run/PlayerController.h"
#include "Screens/Run/SettlementScreen.h"
#include "Screens/ScreenActions.h"

using namespace ScreenActions;

REGISTER_COMPONENT(RecommendItem);

void RecommendItem::InitRecommendItem(ERecommendType type, int id) {
    m_song = type == ERecommendType::Song ? SongDataManager::Instance().GetItem(id) : nullptr;
    m_outfit = type == ERecommendType::Skin ? SkinDataManager::Instance().GetItem(id) : nullptr;
    // When the lookup gives no row the card is switched off, and the method leaves before any
    // button is wired.
    Self().SetActive(m_song || m_outfit);
    if (m_song)
        ShowSong();
    else if (m_outfit)
        ShowOutfit();
    // Has to follow the choice of picture, since the native size depends on the sprite.
    Control<Engine::Image>("Img")->SetNativeSize();
    if (!m_song && !m_outfit)
        return;

    RefreshButtons();
    OnClick("AdBtn", [this] { ADFunc(); });
    OnClick("DiaBtn", [this] { DiaFunc(); });
    OnClick("PlayBtn", [this] { PlayFunc(); });
}

void RecommendItem::ShowSong() {
    const LanguagesManager& texts = LanguagesManager::Instance();
    SpriteManager::Instance().SetCoverImage(Control<Engine::Image>("Img"), m_song->Cover);
    // The song's name doubles as the text key; a song without an entry shows the name itself.
    SetText("Text", texts.Has(m_song->Name) ? texts.Name(m_song->Name) : m_song->Name);
}

void RecommendItem::ShowHardSongIcon() {
    SetVisible("HardSongIcon", m_song && m_song->ExistHardLevel == 1);
}

void RecommendItem::ShowOutfit() {
    SpriteManager::Instance().SetStoreImage(Control<Engine::Image>("Img"), fmt::format("Skin_{}", m_outfit->Id));
    SetText("Text", LanguagesManager::Instance().Name("shop_clothing"));
}

bool RecommendItem::IsUnlocked() const {
    return m_song ? m_song->IsUnLock() : m_outfit->IsUnLock();
}

int RecommendItem::Price() const {
    return m_song ? m_song->UnlockNum : m_outfit->LockNum;
}

// At most one way to unlock is offered, by the item's lock type, and a locked item of any other
// type gets no button. Once unlocked, a song can be played, while an outfit shows LockedBtn.
void RecommendItem::RefreshButtons() {
    const bool isUnlocked = IsUnlocked();
    const bool costsAds = m_song ? m_song->UnlockType == OnlyAD : m_outfit->LockType == ELookUnLockType::ADS;
    const bool costsDiamonds = m_song ? m_song->UnlockType == DIAMOND : m_outfit->LockType == ELookUnLockType::Diamond;
    SetVisible("AdBtn", !isUnlocked && costsAds);
    SetVisible("DiaBtn", !isUnlocked && costsDiamonds);
    SetVisible("PlayBtn", isUnlocked && m_song);
    SetVisible("LockedBtn", isUnlocked && m_outfit);

    SetText("DiaBtn/Text", Price());
    // With one ad watched of three this reads "1/3".
    if (m_outfit)
        SetText("AdBtn/Text", fmt::format("{}/{}", m_outfit->PlayAdNumber(), Price()));
}

void RecommendItem::ADFunc() {
    PlayClick();
    if (IsUnlocked())  // by another card, the song list or a reward
        return RefreshButtons();
    OfferAd(AdsType::getRecommend, {this, [this] { OnAdWatched(); }});
}

// One ad is enough for a song. An outfit counts its ads up to the price: at a price of 3, the
// first two only move the text on, and the third unlocks it.
void RecommendItem::OnAdWatched() {
    if (m_outfit)
        m_outfit->SetPlayAdNumber(m_outfit->PlayAdNumber() + 1);
    if (m_song || m_outfit->PlayAdNumber() >= Price())
        Unlock();
    else
        RefreshButtons();
}

void RecommendItem::DiaFunc() {
    PlayClick();
    // Buttons may be out of date, so ownership is checked again before diamonds are taken; nothing
    // is paid twice.
    if (IsUnlocked())
        return RefreshButtons();
    if (!GameManager::Instance().IsCanBuy(Price()))
        return GameLog::Debug("钻石不够, ");
    GameLog::Debug("钻石解锁");
    DataManager::DiamondCount -= Price();
    Unlock();
}

void RecommendItem::Unlock() {
    if (m_song) {
        m_song->SetIsUnLock(true);
    } else {
        m_outfit->SetIsUnLock(true);
        // A new outfit is put on at once: its id becomes the chosen skin, and the runner on the
        // track changes too.
        DataManager::PlayerSkinID = m_outfit->Id;
        PlayerController::Instance->GetPlayerChangeSkin().SwitchHairOrSkin(m_outfit->Id, EStoreType::Skin);
    }
    RefreshButtons();
    SetVisible("Sparks", true);
}

void RecommendItem::PlayFunc() {
    PlayClick();
    // Without a current results screen the tap only clicks.
    if (const Ref<SettlementScreen> results = SettlementScreen::Current())
        results->Start(*m_song);
}
