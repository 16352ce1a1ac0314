/*
 * Routes a tap on a store cell by the state of its look: an owned look is selected and equipped, a
 * locked one is bought with diamonds or offered for an ad. Closing may lead straight into a run.
 */
#include "Screens/Menu/NewStoreWnd.h"

#include "Data/LookData.h"
#include "Data/SongData.h"
#include "Run/GameManager.h"
#include "Screens/Menu/Stores/LookKind.h"
#include "Screens/Menu/Stores/StoreItem.h"
#include "Screens/ScreenActions.h"

void NewStoreWnd::CloseBtn() {
    // The flag is cleared as it is read, so one request starts at most one run.
    if (std::exchange(CloseStoreJoinNextGame, false)) {
        SongData& song = ScreenActions::CurrentSong();
        song.IsPlay = false;
        GameManager::Instance().InitCurrentSongData(&song);
    }
    Close();
}

void NewStoreWnd::OnCellClicked(LookData& look) {
    // Ownership is tested first, so the lock type matters only while the look is still locked.
    if (look.IsUnLock())
        NewStoreUseBtn(look);
    else if (look.LockType == ELookUnLockType::Diamond)
        NewStoreDiaBtn(look);
    else if (look.LockType == ELookUnLockType::ADS)
        NewStoreAdsBtn(look);
}

void NewStoreWnd::RefreshButtons() {
    for (const Ref<StoreItem>& cell : Cells()) {
        cell->SetBadgeText();
        cell->SetButtonContent();
    }
}

void NewStoreWnd::NewStoreUseBtn(const LookData& look) {
    SelectFunc(look);
    ScreenActions::PlayClick();
    Equip(look);
}

void NewStoreWnd::NewStoreDiaBtn(LookData& look) {
    if (Buy(look))
        SelectFunc(look);
}

void NewStoreWnd::NewStoreAdsBtn(LookData& look) {
    // Checks the look afresh when the offer reports back, and selects it only if it is unlocked
    // and of the kind on show. `look` is held by reference and must outlive the offer.
    const auto showOutcome = [this, &look] {
        if (look.IsUnLock() && LookKind::Of(look).Type == eStoreType)
            SelectFunc(look);
        else
            RefreshButtons();
    };
    OfferAdFor(look, {this, showOutcome});
}
