#pragma once

#include "Framework/Framework.h"

class IShopItem;
struct ActorData;

namespace Engine {
class RectTransform;
}

/// Lays the shop's cells out in a grid, of which one is chosen at a time.
class ShopScrollView : public Engine::Component {
public:
    int ColCount = 1;

    Engine::RectTransform& ContentRts() const;
    /// Makes the next cell the `count`th of its block; 0 starts a new block, to be moved down by `addHeight`.
    void SetScrollItemCnt(int count) { m_scrollItemCnt = count; }

    void ClearAll();
    Ref<IShopItem> CreateItem(const Object& original, ActorData* row, float addHeight = 0);

private:
    int m_scrollItemCnt = 0;  // in the current block
    int m_scrollItemCntForAllItem = 0;
    int m_lastRowNum = 0;
};
