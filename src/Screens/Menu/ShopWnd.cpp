/*
 * Fills a grid with one item for each character and previews the tapped one on a stand inside the
 * window. Use of a character is announced by a message, on which every item checks its state
 * again. The window also borrows the song list's tab background and resets the choice to the
 * character in use when it is left.
 */
#include "Screens/Menu/ShopWnd.h"

#include "BallRunner/PlayerMgr.h"
#include "Data/ActorDataManager.h"
#include "Engine/Core/Dispatcher.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Ui/RectTransform.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Core/EMessageType.h"
#include "Framework/Core/Utils.h"
#include "Framework/Windows/UIRoot.h"
#include "Screens/Menu/SongListWnd.h"
#include "Screens/Menu/Stores/IShopItem.h"
#include "Screens/Menu/Stores/ShopScrollView.h"
#include "Screens/Menu/UIResourceBar.h"
#include "Screens/ScreenActions.h"

namespace {

constexpr int kPhoneColumns = 3;
constexpr int kTabletColumns = 4;
constexpr float kTabletShortening = 466;  // of the grid's height

}  // namespace

void ShopWnd::OnOpen() {
    CreateActor();
    Engine::Dispatcher::AddListener(EMessageType::UseShopItemCallback, this, [this] { CheckAllUse(); });
    OnClick("SkinsBtn", [this] { CreateActor(); });
}

void ShopWnd::OnActive() {
    Window::OnActive();
    ScreenActions::ReportPage("ShopWnd");
    if (const Ref<UIResourceBar> bar = UIRoot::Instance().ResourceBar)
        bar->RectTransform().SetAnchoredPosition({0, 0});
    if (SongListWnd::Exist())
        SongListWnd::Instance()->LendTabBackground(*Control("TabImageBgPos"), true);
    // Empty until the first tap, so nothing is chosen again the first time the window becomes
    // active.
    if (m_lastClickedShopItem)
        ChooseActorInUse();
}

void ShopWnd::BeforeDeactive() {
    // A character that was only looked at does not stay chosen after the window is left.
    ChooseActorInUse();
}

void ShopWnd::OnClose() {
    Engine::RenderSettings::Current().Fog = true;
    Engine::Dispatcher::RemoveListener(EMessageType::UseShopItemCallback, this);
    PlayerMgr::Instance().DestroyPlayer();  // it stands in this window
    SongListWnd::Instance()->TakeBackTabBackground();
}

// Builds the grid from nothing, both on opening and on a tap on the skins button. The grid and
// `m_items` are emptied together, so `CheckAllUse` and `ChooseActorInUse` do not meet items of an
// earlier build.
void ShopWnd::CreateActor() {
    const auto grid = Control<ShopScrollView>("ScrollView");
    grid->ClearAll();
    // The column count is set before the first item is created.
    grid->ColCount = Utils::IsPad() ? kTabletColumns : kPhoneColumns;
    if (Utils::IsPad())
        grid->ContentRts().SetSizeDelta({0, -kTabletShortening});

    m_items.clear();
    // One control of the window serves as the pattern from which the grid makes every item.
    const Ref<Object> original = Control("ShopActorItem");
    for (ActorData* actor : ActorDataManager::Instance().GetAllItem()) {
        const Ref<IShopItem> item = grid->CreateItem(*original, actor);
        item->Self().SetName(std::to_string(actor->Id));
        item->OnClickToggleCallback = {this, [this](IShopItem& tapped) { OnClickShopItem(tapped); }};
        m_items.push_back(item);
    }
}

void ShopWnd::OnClickShopItem(IShopItem& item) {
    // Remembered so that `OnActive` can tell that a preview was asked for.
    m_lastClickedShopItem = item;
    // Only what is inside the window is drawn in front of its backdrop.
    const Ref<Object> stand = Control("ActorPos");
    PlayerMgr::Instance().ReviewPlayer(*item.TableItem(), stand);
    StartRoutine(GlobalFunc::DelayShowActorGo(stand->Position()));
}

// All items are asked, since putting one character in use also changes the state of the one used
// before.
void ShopWnd::CheckAllUse() {
    for (const Ref<IShopItem>& item : m_items)
        item->CheckUse();
}

void ShopWnd::ChooseActorInUse() {
    for (const Ref<IShopItem>& item : m_items) {
        // Items are matched by character id; if none has the id in use, the choice stays as it is.
        if (item->TableItem()->Id == ActorDataManager::Instance().PlayerIdInUse())
            item->Rechoose();
    }
}
