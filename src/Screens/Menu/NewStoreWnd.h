#pragma once

#include "Framework/Windows/Window.h"
#include "Screens/Menu/Stores/StoreScreen.h"

/// The looks store whose cells show their own price: one tap equips a look, buys it or starts its ad.
class NewStoreWnd : public Window<NewStoreWnd, StoreScreen> {
public:
    /// The close button goes on to a run of the current song.
    bool CloseStoreJoinNextGame = false;

private:
    void CloseBtn() override;
    void OnCellClicked(LookData& look) override;
    void RefreshButtons() override;

    void NewStoreUseBtn(const LookData& look);
    void NewStoreDiaBtn(LookData& look);
    void NewStoreAdsBtn(LookData& look);
};
