/*
 * Draws one song's card and turns its buttons into ways to unlock and start that song. SetSongData
 * stores the song before it calls the drawing methods, because nearly all of them read it from the
 * field. The play, diamond and ad buttons all lead to InitCurrentSongData: at once, after a
 * payment or after an ad. The two that can be answered late capture the song itself, as the card
 * may show another one by then.
 */
#include "Screens/Menu/Songs/NormalSongCard.h"

#include "Data/DataManager.h"
#include "Data/SongData.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/SpriteManager.h"
#include "Framework/Core/UILocalization.h"
#include "Framework/Windows/EventTriggerListener.h"
#include "Framework/Windows/WindowManager.h"
#include "Run/GameManager.h"
#include "Screens/Menu/SongListWnd.h"
#include "Screens/Menu/Songs/SongCardLikeState.h"
#include "Screens/Menu/Songs/SongCardPlayBtn.h"
#include "Screens/Menu/Songs/SongCardStarPanel.h"
#include "Screens/Run/SettlementWnd.h"
#include "Screens/ScreenActions.h"
#include "Services/Analytics/AnalyticDataHelper.h"
#include "Services/Analytics/AnalyticHelper.h"

REGISTER_COMPONENT(NormalSongCard);

namespace {

constexpr float kAdButtonLock = 1;  // seconds
constexpr int kHellDifficulty = 5;

// The tint is a reference, so a card gets the colour as it is when drawn and not as it was when
// the table was built.
struct Difficulty {
    const char* Key;
    const Color& Tint;
};

/// From difficulty 1.
const Difficulty kDifficulties[] = {{"songs_easy", DataManager::EasyColor},
                                    {"songs_normal", DataManager::HardColor},
                                    {"songs_hard", DataManager::ExpertColor},
                                    {"challenge", DataManager::ChallengeColor},
                                    {"songs_hell", DataManager::HellColor}};

// Skips the setter for a song that is already open, so a repeated call only starts it.
void UnlockAndPlay(SongData& song) {
    if (!song.IsUnLock())
        song.SetIsUnLock(true);
    GameManager::Instance().InitCurrentSongData(&song);
}

// An open song costs nothing, so an answer that comes after the unlocking takes no second payment.
int PriceOf(const SongData& song) {
    return song.IsUnLock() ? 0 : song.UnlockNum;
}

// Checks the balance itself, since it may have changed between the offer and the answer. With 100
// diamonds and a price of 80, 20 are left and the song starts; with 50, nothing happens.
void BuyIfAffordable(SongData& song) {
    if (DataManager::DiamondCount < PriceOf(song))
        return;
    // The payment has to come before the unlocking, after which PriceOf gives 0.
    DataManager::DiamondCount -= PriceOf(song);
    UnlockAndPlay(song);
}

}  // namespace

void NormalSongCard::OnCreate() {
    // Read before ShowButtons can move the button, so that there is a place to put it back to.
    m_diamondAnchorOri = Control<Engine::RectTransform>("diamondBtn")->AnchoredPosition();
    // Fixed once at creation; if both windows exist, the settlement window gives the name.
    m_pageName = SettlementWnd::Exist() ? "SettlementWnd" : "SongListWnd";
    OnClick(Self(), [this] { OnClickCard(); });
    OnClick("playBtn", [this] { OnClickPlay(); });
    OnClick("diamondBtn", [this] { OnClickDiamondBtn(); });
    OnClick("adBtn", [this] { OnClickAdBtn(); });
    EventTriggerListener::Get(Control("adBtn"))->SetDelayTime(kAdButtonLock);
}

void NormalSongCard::SetSongData(SongData* song) {
    if (!song)
        return;
    m_songData = song;
    Self().SetName(fmt::format("Song{}", song->SongId));
    SetText("NameTxt", song->Name);
    SetText("AuthorTxt", song->Author);
    SpriteManager::Instance().SetCoverImage(Control<Engine::Image>("SongImg"), song->Cover);
    SetVisible("HellIcon", song->Hard == kHellDifficulty);
    ShowStars();
    ShowButtons();
    CheckDiff();
    ShowTag(song->RightUpTag);
    ShowLock();
    ShowPlayState();
}

// A full combo has a panel of its own. Only the panel that shows gets the star count.
void NormalSongCard::ShowStars() {
    const bool isFullCombo = m_songData->IsFullCombo();
    SetVisible("StarPanel", !isFullCombo);
    SetVisible("StarPanelCombo", isFullCombo);
    Control<SongCardStarPanel>(isFullCombo ? "StarPanelCombo" : "StarPanel")->SetStarNum(m_songData->StarNum());
}

// An unlocked song counts as OPEN whatever its unlock type. A locked OnlyDiamond song has a button
// only while the song list exists; a DIAMOND one has it beside the settlement window too.
void NormalSongCard::ShowButtons() {
    const int lock = m_songData->IsUnLock() ? OPEN : m_songData->UnlockType;
    const bool isInSongList = SongListWnd::Exist();
    SetVisible("playBtn", lock == OPEN);
    SetVisible("adBtn", lock == OnlyAD);
    SetVisible("diamondBtn",
               (lock == DIAMOND && (isInSongList || SettlementWnd::Exist())) || (lock == OnlyDiamond && isInSongList));

    SetText("diamondBtn/Text", m_songData->UnlockNum);
    const Vec2 playPosition = Control<Engine::RectTransform>("playBtn")->AnchoredPosition();
    // OnlyDiamond takes the place of the hidden play button. The other cases must set the old
    // place again, since the card may have shown an OnlyDiamond song before.
    Control<Engine::RectTransform>("diamondBtn")
        ->SetAnchoredPosition(lock == OnlyDiamond ? playPosition : m_diamondAnchorOri);
}

void NormalSongCard::CheckDiff() {
    const Ref<Engine::Text> label = Control<Engine::Text>("DiffTxt");
    const int level = m_songData->Hard;
    // Levels 1 to 5 map to entries 0 to 4, so level 3 gives "songs_hard" with ExpertColor. Any
    // other level hides the background and empties the label.
    const bool isKnown = level >= 1 && level <= std::ssize(kDifficulties);
    Control<UILocalization>(label)->ChangeKey(isKnown ? kDifficulties[level - 1].Key : "");
    SetVisible("DiffBg", isKnown);
    if (isKnown)
        label->SetColor(kDifficulties[level - 1].Tint);
    else
        label->SetText("");
}

// Sets both icons each time, so a reused card loses its old tag and a value that is neither tag
// hides both.
void NormalSongCard::ShowTag(int tag) {
    SetVisible("hotImg", tag == kHotTag);
    SetVisible("newImg", tag == kNewTag);
}

void NormalSongCard::ShowLock() {
    const bool isUnlocked = m_songData->IsUnLock();
    SetVisible("LockState", !isUnlocked);
    SetVisible("LikeState", isUnlocked);
    // The heart gets the song even while it is hidden, so it does not keep the one the card showed
    // before.
    Control<SongCardLikeState>("LikeState")->SetLikeState(*m_songData);
}

void NormalSongCard::ShowPlayState() {
    Control<SongCardPlayBtn>("PlayMusicBtn")->SetSongData(*m_songData);
    Self().Require<Engine::Animator>().SetTrigger(m_songData->IsSelected ? "Play" : "Stop");
    SetVisible("Outline", m_songData->IsSelected);
}

// The whole card acts as the diamond button, but only for a locked OnlyDiamond song. The null
// check covers a tap that comes before the first song is set.
void NormalSongCard::OnClickCard() {
    if (m_songData && m_songData->UnlockType == OnlyDiamond && !m_songData->IsUnLock())
        OnClickDiamondBtn();
}

void NormalSongCard::OnClickPlay() {
    GameLog::Debug("OnClickPlay");
    AcknowledgeClick("000");
    GameManager::Instance().InitCurrentSongData(m_songData);
}

void NormalSongCard::OnClickDiamondBtn() {
    AcknowledgeClick("002");
    const Callback<> buy{Owner::App(), [song = m_songData] { BuyIfAffordable(*song); }};
    // The purchase is handed over along with the price, and run here only if the check passes. It
    // is owned by the app and holds the song, so it does not depend on this card.
    if (!GameManager::Instance().IsCanBuy(PriceOf(*m_songData), buy))
        return GameLog::Debug("钻石不够, {}", m_songData->UnlockNum);
    GameLog::Debug("钻石解锁");
    buy();
}

void NormalSongCard::OnClickAdBtn() {
    constexpr int kRewardedAd = 1;
    AcknowledgeClick("001");
    const Ref<IWindow> active = WindowManager::ActiveWindow();
    // Names the window that is active at the tap, and falls back on the name from creation if
    // there is none.
    const std::string page = active ? std::string(active->PrefabName()) : m_pageName;
    ScreenActions::OfferAd(AdsType::songlist, {Owner::App(), [song = m_songData] { UnlockAndPlay(*song); }}, page);
    AnalyticHelper::AdsClick(page, 0, kRewardedAd, 0, 0);
    AnalyticDataHelper::AdsClick(page, 0, kRewardedAd, 0, 0);
}

/// Only the second analytics layer tells the three buttons apart.
void NormalSongCard::AcknowledgeClick(const std::string& dataButtonId) const {
    ScreenActions::PlayClick();
    AnalyticHelper::SetButtonClick("000", m_pageName, m_songData->SongId);
    AnalyticDataHelper::SetButtonClick(dataButtonId, m_pageName, m_songData->SongId);
}
