#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Ui/ScrollRect.h"
#include "Framework/Widgets/ActorItemCard.h"

#include <deque>
#include <vector>

namespace ZorvikFramework {

/// An endless carousel of characters on the scroll rect of its object. The card that ends up in the middle is chosen.
class ScrollViewAutoCentered : public Engine::Component, public Engine::DragHandler {
public:
    Vec2 ItemSize{220};
    float SpaceX = 10;
    float SpaceBottom = 10;  // the y of every card

    static void Describe(Engine::Fields<ScrollViewAutoCentered>& fields);

    void CreateScrollItems(std::vector<ActorData*> rows, Callback<ActorData*> onCentered = {});
    /// Only a row that has a card at the moment can be selected.
    void SelectItem(int itemId);
    void ClearItems();

    void OnBeginDrag(const Engine::PointerEvent&) override;
    void OnEndDrag(const Engine::PointerEvent&) override;

private:
    void OnUpdate() override;
    void MoveLeftmostToRight();
    void MoveRightmostToLeft();
    void Bind(ActorItemCard& card, int row, float x);
    Engine::Routine CenterNearest();
    void ItemClickCallback(ActorItemCard& card);
    void OnSelected(ActorItemCard& card);

    Engine::ScrollRect& Scroll() const { return Self().Require<Engine::ScrollRect>(); }
    float Pitch() const { return ItemSize.x + SpaceX; }
    /// Where the content stands when the card is in the middle.
    float CenteringX(const ActorItemCard& card) const;

    std::vector<ActorData*> m_rows;
    std::deque<Ref<ActorItemCard>> m_cards;  // from left to right; a card's `index` is its row's
    Ref<ActorItemCard> m_selected;
    Callback<ActorData*> m_onCentered;
    int m_steps = 0;  // of one pitch, by which the content has moved right
    Engine::RoutineHandle m_centering;
    Engine::Tween m_glide;  // drags are ignored while it runs
};

}  // namespace ZorvikFramework
