/*
 * Copies a template into the scroll content, places each copy by its index and makes the content
 * taller as rows are added. One counter places cells within a block, the other counts all cells
 * and drives the height. ColCount divides both, so it must not be zero.
 */
#include "Screens/Menu/Stores/ShopScrollView.h"

#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/ScrollRect.h"
#include "Engine/Ui/Toggle.h"
#include "Screens/Menu/Stores/IShopItem.h"

REGISTER_COMPONENT(ShopScrollView);

namespace {

constexpr Vec2 kGap{30, 20};
constexpr float kMargin = 30;

}  // namespace

Engine::RectTransform& ShopScrollView::ContentRts() const {
    return *Self().Require<Engine::ScrollRect>().Content;
}

// The counters and the height go back together, because CreateItem only ever adds to them.
void ShopScrollView::ClearAll() {
    m_scrollItemCnt = m_scrollItemCntForAllItem = m_lastRowNum = 0;
    ContentRts().Self().DestroyChildren();
    ContentRts().SetSizeDelta({0, 0});
}

Ref<IShopItem> ShopScrollView::CreateItem(const Object& original, ActorData* row, float addHeight) {
    Engine::RectTransform& content = ContentRts();
    const Ref<Object> cell = Engine::Instantiate(original, content.Self());
    cell->SetActive(true);
    cell->Require<Engine::Toggle>().Group = content.Self();

    auto& frame = cell->Require<Engine::RectTransform>();
    const int column = m_scrollItemCnt % ColCount;
    const int line = m_scrollItemCnt / ColCount;
    frame.SetAnchoredPosition(
        {kMargin + (frame.Width() + kGap.x) * column, -(frame.Height() + kGap.y) * line - kMargin - addHeight});

    // Grows the content only on the first cell of a new row: with 3 columns, cells 0 to 2 give one
    // line and cell 3 the second.
    if (const int lines = m_scrollItemCntForAllItem / ColCount + 1; lines > m_lastRowNum) {
        m_lastRowNum = lines;
        content.SetSizeDelta(content.SizeDelta() + Vec2(0, frame.Height() + kMargin));
    }
    ++m_scrollItemCnt;
    ++m_scrollItemCntForAllItem;

    const Ref<IShopItem> item = cell->Require<IShopItem>();
    item->SetTableItem(row);
    return item;
}
