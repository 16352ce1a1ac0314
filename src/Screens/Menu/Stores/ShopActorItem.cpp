/*
 * Draws one character's cell and runs its button. Setting the table row fills in picture, bonus
 * and state, and the state decides whether the button uses the character, spends diamonds or
 * offers an ad. Both ways of unlocking end in UnlockAndUse, which stores the unlock, puts the
 * character to use and sends a message.
 */
#include "Screens/Menu/Stores/ShopActorItem.h"

#include "Data/ActorDataManager.h"
#include "Data/DataManager.h"
#include "Engine/Core/Dispatcher.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Framework/Core/EMessageType.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/SpriteManager.h"
#include "Framework/Core/UILocalization.h"
#include "Framework/Windows/IWindow.h"
#include "Framework/Windows/WindowManager.h"
#include "Screens/ScreenActions.h"
#include "Services/Analytics/AnalyticDataHelper.h"
#include "Services/Analytics/AnalyticHelper.h"

REGISTER_COMPONENT(ShopActorItem);

namespace {

constexpr int kLockedByAd = 2;
constexpr int kLockedByDiamonds = 4;
constexpr int kReportedAdType = 2;

}  // namespace

// A null row is only logged and the cell stays undrawn. The other methods read the row unchecked,
// so they need a real one.
void ShopActorItem::OnSetTableItem() {
    if (!TableItem())
        return GameLog::Error("ActorData为空");
    SetImage();
    SetDiamond();
    CheckUse();
}

void ShopActorItem::SetImage() {
    const ActorData& actor = *TableItem();
    SpriteManager::Instance().SetActorImage(Control<Engine::Image>("IconImg"), actor.IconImage);
    // Only rows that ask for it override the icon's size and position; the others keep the
    // template's layout.
    if (actor.IconNeedChangeSizeState()) {
        const auto icon = Control<Engine::RectTransform>("IconImg");
        icon->SetSizeDelta(actor.IconSizeState());
        icon->SetAnchoredPosition(actor.IconPositionState());
    }
}

void ShopActorItem::SetDiamond() {
    const float percent = TableItem()->DiamondAddPercent;
    SetText("DiamondTxt", percent > 0 ? fmt::format("+ {}%", percent) : "");
    SetVisible("DiamondBonus", percent > 0);
}

// Can be called again at any time to redraw the state. The character in use also chooses its own
// cell, a little later.
void ShopActorItem::CheckUse() {
    const bool isInUse = TableItem()->Id == ActorDataManager::Instance().PlayerIdInUse();
    if (isInUse)
        StartRoutine(RechooseSoon());
    if (TableItem()->IsUnlock())
        SetUnlock(isInUse);
    else
        CheckUnclokType();
}

Engine::Routine ShopActorItem::RechooseSoon() {
    co_await Engine::Frames(2);  // by then the shop listens
    Rechoose();
}

void ShopActorItem::SetUnlock(bool isInUse) {
    SetVisible("InUse", isInUse);
    SetVisible("Button", !isInUse);
    SetButton(DataManager::NormalColor, UILocalization::Name("use"), "", [this] { OnUse(); });
}

// The lock type picks the button's face and its action together, so that the label always matches
// what a tap does.
void ShopActorItem::CheckUnclokType() {
    SetVisible("InUse", false);
    const ActorData& actor = *TableItem();
    if (actor.LockType == kLockedByDiamonds)
        SetButton(DataManager::DiamondColor, std::to_string(actor.LockNum), "DiamondImg",
                  [this] { OnClickDiamondBtn(); });
    else if (actor.LockType == kLockedByAd)
        SetButton(DataManager::AdColor, UILocalization::Name("ad"), "AdImg", [this] { OnClickADBtn(); });
}

void ShopActorItem::SetButton(Color color, std::string label, std::string_view icon, std::function<void()> action) {
    Control<Engine::Image>("Button")->SetColor(color);
    SetText("Button/Text", std::move(label));
    // Shows the icon whose name was passed and hides the other; a name that matches neither hides
    // both.
    for (const char* each : {"DiamondImg", "AdImg"})
        SetVisible(each, each == icon);
    OnClick("Button", std::move(action));
}

void ShopActorItem::OnClickDiamondBtn() {
    const int price = TableItem()->LockNum;
    // A balance equal to the price is enough: with 300 diamonds and a price of 300 the purchase
    // goes through and leaves 0.
    if (DataManager::DiamondCount < price)
        return;
    DataManager::DiamondCount -= price;
    UnlockAndUse();
}

void ShopActorItem::OnClickADBtn() {
    const std::string page(WindowManager::ActiveWindow()->PrefabName());
    AnalyticHelper::AdsClick(page, 0, kReportedAdType, 0, TableItem()->Id);
    AnalyticDataHelper::AdsClick(page, 0, kReportedAdType, 0, TableItem()->Id);
    // Nothing is unlocked here; that waits for the callback handed to the ad offer.
    ScreenActions::OfferAd(AdsType::skin, {this, [this] { UnlockAndUse(); }});
}

void ShopActorItem::UnlockAndUse() {
    TableItem()->SetIsUnlock(true);
    OnUse();
}

// Stores the new id before sending the message, so that whoever handles it already reads the new
// character. Only this cell is redrawn directly.
void ShopActorItem::OnUse() {
    ActorDataManager::Instance().SetPlayerIdInUse(TableItem()->Id);
    SetUnlock(true);
    Engine::Dispatcher::Send(EMessageType::UseShopItemCallback);
}
