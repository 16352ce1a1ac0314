/*
 * Shows one style of the picker and handles its choice. The picker sets FurnitureId and then calls
 * ShowFurnitureStyle, which wires the buttons and picks the one that fits the style's state.
 * Using, buying and earning a style all end in SwitchGo, which changes the area, tells the other
 * items through the picker's signal and closes the picker.
 */
#include "Home/SwitchStyleItem.h"

#include "Engine/Ui/Image.h"
#include "Framework/Core/SoundManager.h"
#include "Framework/Core/SpriteManager.h"
#include "Framework/Core/UILocalization.h"
#include "Framework/Windows/HintBoxWnd.h"
#include "Home/Furniture.h"
#include "Home/HomeController.h"
#include "Home/HomeDataManager.h"
#include "Home/HomeSwitchStyle.h"
#include "Home/HomeWnd.h"
#include "Run/GameManager.h"
#include "Services/Ads/AdsManager.h"

REGISTER_COMPONENT(SwitchStyleItem);

void SwitchStyleItem::OnFirstFrame() {
    HomeSwitchStyle::Instance()->RefreshButtonsState.Add(this,
                                                         [this](int, const HomeData& area) { SetButtonsState(area); });
}

// FurnitureId must be set to a known id first, since at() throws for any other.
HomeData& SwitchStyleItem::Style() const {
    return *HomeDataManager::Instance().HomeDataDic.at(FurnitureId);
}

void SwitchStyleItem::ShowFurnitureStyle(const HomeData& area) {
    SetVisible("FurnitureImage", true);
    SpriteManager::Instance().SetFurnitureImage(Control<Engine::Image>("FurnitureImage"), FurnitureId);
    OnClick("UseBtn", [this] { Use(); });
    OnClick("DiaBtn", [this] { Buy(); });
    OnClick("AdsBtn", [this] { WatchAd(); });
    SetButtonsState(area);
}

void SwitchStyleItem::SetButtonsState(const HomeData& area) {
    const HomeData& style = Style();
    // The area stores the index of the style in use, which is compared with this item's place
    // among its siblings.
    const bool isSelected = Self().SiblingIndex() == area.CurrentAreaUseFurnitureIndex().Get();
    SetVisible("SelectedImage", isSelected);
    HideButtons();

    // The order matters: the style in use is not offered again, and an unlocked one never shows a
    // price. A locked style of any other type shows no button.
    if (isSelected) {
        SetVisible("SelectedBtn", true);
    } else if (style.IsUnLock()) {
        SetVisible("UseBtn", true);
    } else if (style.type == HomeData::kHairCurrency) {
        SetVisible("DiaBtn", true);
        SetText("DiaBtn/Text", style.number);
    } else if (style.type == HomeData::kAd) {
        SetVisible("AdsBtn", true);
        SetText("AdsBtn/Text", "0/1");
    }
}

void SwitchStyleItem::HideButtons() {
    for (const char* button : {"UseBtn", "DiaBtn", "AdsBtn", "SelectedBtn"})
        SetVisible(button, false);
}

// Static, so that an ad's reward can apply a style without relying on the item that asked for it.
void SwitchStyleItem::SwitchGo(Furniture& area, int selectIndex) {
    area.SwitchFurnitureStyleForIndex(selectIndex);
    HomeSwitchStyle::Instance()->RefreshButtonsState(selectIndex, *area.Row());
    HomeSwitchStyle::CloseIfOpen();
    SoundManager::Instance().PlaySound("MagnetBooster");
}

void SwitchStyleItem::Use() {
    SwitchGo(*HomeController::Instance->CurrentSelectedFurniture, Self().SiblingIndex());
}

void SwitchStyleItem::Buy() {
    // Runs only once the price is paid. The style is unlocked before it is put to use, and the
    // balance text follows last.
    const auto take = [this] {
        Style().SetIsUnLock(true);
        Use();
        HomeWnd::Instance()->RefreshHairCurrencyText();
    };
    GameManager::Instance().PayForHairCurrency(Style().number, take,
                                               [] { HintBoxWnd::Show(UILocalization::Name("home_no_coin")); });
}

void SwitchStyleItem::WatchAd() {
    // The reward is the style that was asked for, whatever the picker has come to show by the ad's end.
    const Ref<Furniture> area = HomeController::Instance->CurrentSelectedFurniture;
    // Style and index are taken at the tap, because this item may be given another FurnitureId
    // while the ad plays. The callback is tied to the area, not to the item.
    const auto reward = [area, style = &Style(), index = Self().SiblingIndex()] {
        style->SetIsUnLock(true);
        SwitchGo(*area, index);
    };
    AdsManager::instance->AddRewardedViewCallback({area, reward});
    AdsManager::instance->TryShowRewardAds(AdsType::unlockHome, "Home");
}
