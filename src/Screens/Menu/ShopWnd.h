#pragma once

#include "Framework/Windows/Window.h"

class IShopItem;

/// The shop of the ball runner's characters. The one that was tapped last stands above the grid.
class ShopWnd : public Window<ShopWnd> {
private:
    void OnOpen() override;
    void OnActive() override;
    void BeforeDeactive() override;
    void OnClose() override;

    void CreateActor();
    void OnClickShopItem(IShopItem& item);
    void CheckAllUse();
    void ChooseActorInUse();

    std::vector<Ref<IShopItem>> m_items;
    Ref<IShopItem> m_lastClickedShopItem;
};
