#pragma once

#include "Data/EStoreType.h"
#include "Framework/Windows/Window.h"

/// The store of looks.
class StoreWnd : public Window<StoreWnd> {
public:
    EStoreType eStoreType = EStoreType::Skin;  // the current tab

    void ClickToggle(EStoreType tab) { eStoreType = tab; }
    /// Reports an attempt to unlock a look: 1 for a success, 0 for a failure.
    static void TrackShopUnlockClick(int status);
};
