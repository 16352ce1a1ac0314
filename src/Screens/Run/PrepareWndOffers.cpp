// What the prepare screen adds to a run: the looks' start hair, the offers for an ad, and the boosters.

#include "Data/DataManager.h"
#include "Data/SongDataManager.h"
#include "Engine/Ui/RectTransform.h"
#include "Framework/App/GlobalFunc.h"
#include "Run/GameManager.h"
#include "Run/Hair/Character.h"
#include "Run/PlayerController.h"
#include "Screens/Menu/SongListWnd.h"
#include "Screens/Run/AdsDropWnd.h"
#include "Screens/Run/GuideWnd.h"
#include "Screens/Run/PrepareWnd.h"
#include "Screens/ScreenActions.h"
#include "Services/Sdk/TrackingSdk.h"
#include "Track/SpawnItem.h"

using namespace ScreenActions;

namespace {

constexpr int kHairForAnAd = 10;
constexpr int kHairSettleFrames = 3;  // hair that has just been shown takes no segments yet
constexpr int kFirstBoosterOpening = 3;
constexpr int kHairColorOpening = 4;

// The songs stay locked only while the stored flag is unset and the song manager does not count
// them all as unlocked; either one is enough to open them.
bool AreChristmasSongsLocked() {
    return !DataManager::IsUnlockChristmasSongs && !SongDataManager::Instance().DecideUnlockAllChristmasSongs();
}

}  // namespace

void PrepareWnd::WireOffers() {
    const std::string channel = DataManager::OtherChannel();

    SetVisible("AddHairBtn", !DataManager::IsFirstStart);
    // A second tap while the routine waits out its frames is ignored, so only one offer is
    // prepared at a time.
    OnClick("AddHairBtn", [this] {
        if (!m_hairOffer.IsRunning())
            m_hairOffer = StartRoutine(AddHairFunc());
    });

    RefreshChristmasAdvIcon();
    OnClick("ChristmasSongBtn", [this] { OpenChristmasSongs(); });

    // The booster button needs its channel and stays from the third opening on, whereas the colour
    // offer below compares for equality and so appears only while its counter stands at exactly 4.
    SetVisible("DropMenuBtn", channel == "1017_booster" && DataManager::OpenPrepareWndCount >= kFirstBoosterOpening);
    OnClick("DropMenuBtn", [] { GlobalFunc::OpenWnd<AdsDropWnd>(); });

    const bool offersColor = channel == "1024_color" && DataManager::HowManyShowPrepareWnd.Get() == kHairColorOpening;
    SetVisible("ChangHairColorBtn", offersColor);
    OnClick("ChangHairColorBtn", [this] { ChangeHairColor(); });
    if (offersColor)
        GlobalFunc::OpenWnd<GuideWnd>();
}

// A count below 1 ends the routine before the first wait, so the ponytail is not shown for
// nothing. It uses no member of the window.
Engine::Routine PrepareWnd::AddHairFunc(int count) {
    if (count < 1)
        co_return;
    co_await Engine::Frames(kHairSettleFrames);
    PlayerController::Instance->ShowPonyTail();
    // The second wait lets the ponytail settle before segments are added, six frames after the
    // start in all.
    co_await Engine::Frames(kHairSettleFrames);

    PlayerController::Instance->CharacterSc->ExecuteAddHair(count);
    GameManager::Instance().SetHairLengthAndAddScore(count);
    GameManager::Instance().AddHairCount(count);
}

Engine::Routine PrepareWnd::AddHairFunc() {
    // The ponytail is shown before the ad is offered, because the reward callback adds its length
    // at once and does no waiting of its own.
    PlayerController::Instance->ShowPonyTail();
    co_await Engine::Frames(kHairSettleFrames);
    // The window may have gone during those frames; without its object the offer is dropped.
    if (!WndObject())
        co_return;

    const auto grow = [this] {
        GameManager::Instance().IsAddHairByAds = true;
        GameManager::Instance().SetHairLengthAndAddScore(kHairForAnAd);
        SetVisible("AddHairBtn", false);
    };
    OfferAd(AdsType::addLongHair, {this, grow});
}

void PrepareWnd::ChangeHairColor() {
    const auto placeRainbow = [this] {
        DataManager::ShouldShowChangeHairColor = Engine::DateTime::Now();
        SpawnItem::Instance->SetScrollMulticolorIndex();
        SetVisible("ChangHairColorBtn", false);
    };
    OfferAd(AdsType::getChangeHairColor, {this, placeRainbow});
}

void PrepareWnd::RefreshChristmasAdvIcon() {
    const bool isLocked = AreChristmasSongsLocked();
    SetVisible("ChristmasSongBtn/adv", isLocked);
    // The caption is optional. It moves to x 0 once the icon beside it is hidden, and nothing here
    // moves it back.
    if (const auto caption = Control<Engine::RectTransform>("ChristmasSongBtn/Text"); caption && !isLocked)
        caption->SetAnchoredX(0);
}

void PrepareWnd::OpenChristmasSongs() {
    TrackingSdk::Track("xmas_click");
    if (!AreChristmasSongsLocked())
        return DisplayChristmasSongs();

    // The songs and the flag are set before the icon is refreshed, because the refresh reads the
    // lock state again and would otherwise keep the ad icon.
    const auto unlock = [this] {
        for (SongData* song : SongDataManager::Instance().ChristmasSongs)
            song->SetIsUnLock(true);
        DataManager::IsUnlockChristmasSongs = true;
        RefreshChristmasAdvIcon();
        DisplayChristmasSongs();
    };
    OfferAd(AdsType::showChristmasSongs, {this, unlock}, "PrepareWnd");
}

void PrepareWnd::DisplayChristmasSongs() {
    GlobalFunc::OpenWnd<SongListWnd>()->TabHotFunc();
}
