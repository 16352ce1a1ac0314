/*
 * Shows an actor on a card and passes clicks on to ClickCallback. A card starts unchecked, and
 * each new item rewrites both bonus controls, so no bonus is left over from the item before.
 */
#include "Framework/Widgets/ActorItemCard.h"

#include "Engine/Ui/Image.h"
#include "Framework/Core/SpriteManager.h"

namespace ZorvikFramework {

void ActorItemCard::Initialize() {
    OnClick(Self(), [this] { OnClickSelf(); });
    UnSelected();
}

void ActorItemCard::OnSetTableItem() {
    const ActorData& actor = *TableItem();
    SpriteManager::Instance().SetActorImage(Control<Engine::Image>("IconImg"), actor.IconImage);
    const bool hasBonus = actor.DiamondAddPercent > 0;
    SetText("DiamondTxt", hasBonus ? fmt::format("+ {}%", actor.DiamondAddPercent) : "");
    SetVisible("DiamondImg", hasBonus);
}

}  // namespace ZorvikFramework
