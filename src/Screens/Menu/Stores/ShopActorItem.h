#pragma once

#include "Screens/Menu/Stores/IShopItem.h"

/// A character in the shop, with the one button that buys it, unlocks it for an ad or puts it to use.
class ShopActorItem : public IShopItem {
public:
    void CheckUse() override;

private:
    void OnSetTableItem() override;
    void SetImage();
    void SetDiamond();
    Engine::Routine RechooseSoon();

    void SetUnlock(bool isInUse);
    void CheckUnclokType();
    void SetButton(Color color, std::string label, std::string_view icon, std::function<void()> action);

    void OnClickDiamondBtn();
    void OnClickADBtn();
    void UnlockAndUse();
    void OnUse();
};
