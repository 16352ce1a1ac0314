#include "Screens/Menu/StoreWnd.h"

#include "Services/Sdk/TrackingSdk.h"

void StoreWnd::TrackShopUnlockClick(int status) {
    TrackingSdk::Track("shop_unlock_click", {{"unlock_status", status}});
}
