/*
 * Runs a looks store from opening to purchase. Opening creates one set of cells, and each tab
 * switch refills that set with the rows of its kind, then selects the equipped look. Selecting
 * goes through SelectItemFunc, which records the id, dresses the model, moves the outline and lets
 * the derived store refresh its buttons. Buying and watching ads both end in Equip, which writes
 * the stored choice and dresses the runner if there is one.
 */
#include "Screens/Menu/Stores/StoreScreen.h"

#include "Data/DataManager.h"
#include "Data/LookTables.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Ui/Text.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/ObjectPoolExtensions.h"
#include "Framework/Widgets/ScrollRectBase.h"
#include "Framework/Windows/UIRoot.h"
#include "Run/GameManager.h"
#include "Run/Looks/PlayerChangeSkin.h"
#include "Run/PlayerController.h"
#include "Screens/Menu/GetDiamondWnd.h"
#include "Screens/Menu/Stores/LookKind.h"
#include "Screens/Menu/Stores/PageDots.h"
#include "Screens/Menu/Stores/StoreItem.h"
#include "Screens/Menu/Stores/TabItem.h"
#include "Screens/Run/PrepareWnd.h"
#include "Screens/Run/SettlementWnd.h"
#include "Screens/ScreenActions.h"
#include "Services/Sdk/TrackingSdk.h"

using namespace ScreenActions;

namespace {

constexpr int kColumns = 3;  // of a page
constexpr int kCellsPerPage = 2 * kColumns;

/// In the order of `GameManager::BonusSums`.
constexpr std::array kBonusLine{"Coin", "Length", "Magnet", "ColorfullHair", "Double"};

// Rounds up, so a partly filled page counts: 13 rows give (13 + 5) / 6 = 3 pages, and no rows give
// 0.
int GetMaxPage(const std::vector<LookData*>& rows) {
    return (static_cast<int>(rows.size()) + kCellsPerPage - 1) / kCellsPerPage;
}

/// Rows read page by page, while the cells run along the top of all pages first.
int CellOfRow(int row, int pageCount) {
    // With 2 pages, row 3 starts the lower line of page 0 and gets cell (1 * 2 + 0) * 3 + 0 = 6.
    // Row 7 is the second on page 1 and gets cell (0 * 2 + 1) * 3 + 1 = 4.
    const int page = row / kCellsPerPage;
    const int line = row % kCellsPerPage / kColumns;
    return (line * pageCount + page) * kColumns + row % kColumns;
}

/// Null for a look of any other kind.
const SkinData* AsOutfit(const LookData& look) {
    // The kind is checked before the cast, as only outfits are SkinData.
    return LookKind::Of(look).Type == EStoreType::Skin ? static_cast<const SkinData*>(&look) : nullptr;
}

}  // namespace

void StoreScreen::TrackShopUnlockClick(int status) {
    TrackingSdk::Track("shop_unlock_click", {{"unlock_status", status}});
}

// The order matters: SwitchTabFunc needs the model found here and the cells made by CreteItem.
void StoreScreen::OnOpen() {
    m_playerChangeSkin = Control<PlayerChangeSkin>("CharacterChanger_01");
    OnClick("GetDiamondBtn", [] { GetDiamondWnd::OfferDiamonds(); });
    OnClick("CloseButton", [this] { CloseBtn(); });
    for (const Ref<TabItem>& tab : Control("Tab")->GetAllBelow<TabItem>())
        tab->OnChosen = {this, [this](EStoreType type) { SwitchTabFunc(type); }};
    UIRoot::Instance().ShowResourceBar(true);

    CreteItem();
    SwitchTabFunc(EStoreType::Skin);

    ReportPage("shop");
    DataManager::ShowShopRedPoint = false;
    PrepareWnd::Instance()->HideShopRedPoint();
}

void StoreScreen::OnClose() {
    // With a settlement screen present, closing goes back to it, and the fog is left as it is.
    if (SettlementWnd::Exist()) {
        SettlementWnd::Instance()->Show();
        SettlementWnd::Instance()->InitStar();
    } else {
        GameManager::Instance().SetPlayerPropertyDic();
        Engine::RenderSettings::Current().Fog = true;
    }
}

void StoreScreen::CreteItem() {
    int mostPages = 0;
    // Walks the tab types from 0 until one is no kind of look, so the kinds must have consecutive
    // values from 0. The largest table sets the number of cells, which is then enough for each
    // tab.
    for (int type = 0; const LookKind* kind = LookKind::Find(static_cast<EStoreType>(type)); ++type)
        mostPages = std::max(mostPages, GetMaxPage(kind->Rows()));

    StoreItem& original = *Control<StoreItem>("Item");
    const Ref<Object> content = Control("Content");
    for (int i = 0; i < mostPages * kCellsPerPage; ++i) {
        const Ref<StoreItem> cell = ObjectPoolExtensions::Spawn(original, content);
        cell->Self().SetName(std::to_string(i));
        cell->Self().SetLocalScale(original.Self().LocalScale());
        // Looks up the look at the time of the tap, because a cell shows different looks as tabs
        // change. Empty cells ignore taps.
        OnClick(cell, [this, cell] {
            if (LookData* look = cell->ItemProperty())
                OnCellClicked(*look);
        });
        m_storeItemList.push_back(cell);
    }
}

// Does nothing if no tab has this type.
void StoreScreen::ClickToggle(EStoreType type) {
    for (const Ref<TabItem>& tab : Control("Tab")->GetAllBelow<TabItem>()) {
        if (tab->tab == type)
            return tab->Choose();
    }
}

void StoreScreen::SwitchTabFunc(EStoreType tab) {
    const LookKind* kind = LookKind::Find(tab);
    // An unknown type leaves the current tab and its cells untouched.
    if (!kind)
        return GameLog::Error("类型错误：{}", Engine::EnumName(tab));

    m_playerChangeSkin->Init();
    PlayClick();
    GameLog::Error("SwitchTab{}", Engine::EnumName(tab));
    // Set before the selection below, which passes the tab's type on to the model.
    eStoreType = tab;
    CreateItemInfo(kind->Rows());
    // The sums here are those of the equipped looks, since nothing is being tried on yet.
    SetItemPropertyText(GameManager::Instance().GetPlayerEquippedStoreItemProperty());
    SelectItemFunc(kind->Equipped);
}

void StoreScreen::CreateItemInfo(const std::vector<LookData*>& rows) {
    const int pageCount = GetMaxPage(rows);
    for (int i = 0; i < std::ssize(m_storeItemList); ++i) {
        // The index serves twice: as a cell to show or hide, and as a row to place. CellOfRow
        // gives each shown cell exactly one row, so none keeps a look from the last tab. Places
        // past the last row, and the hidden cells, get null.
        const bool isShown = i < pageCount * kCellsPerPage;
        m_storeItemList[i]->Self().SetActive(isShown);
        m_storeItemList[isShown ? CellOfRow(i, pageCount) : i]->Show(i < std::ssize(rows) ? rows[i] : nullptr);
    }
    Control<PageDots>("PageIndex")->InitPoint(pageCount);

    const auto list = Control<ScrollRectBase>("Scroll View");
    list->Page_Count = pageCount;
    // Puts the list back at its first page and ends any scrolling left over from the previous tab.
    list->SetPage(0, false);
    list->StopMovement();
    list->SetHorizontalNormalizedPosition(0);
}

LookData* StoreScreen::SelectedLook() const {
    // Find is not checked for null, which relies on eStoreType being a kind of look; SwitchTabFunc
    // stores no other.
    return LookKind::Find(eStoreType)->Row(m_currentSelectedItemId);
}

// The look must belong to the current tab, whose type goes along with its id. An outfit also
// brings its own hair colour to the model. Nothing is stored as equipped here.
void StoreScreen::SelectFunc(const LookData& look) {
    SelectItemFunc(look.Id);
    if (const SkinData* outfit = AsOutfit(look))
        m_playerChangeSkin->ChangeHairColor(outfit->haircolor);
    SetItemPropertyText(GameManager::Instance().GetTempStoreItemProperty(eStoreType, &look));
    Control<Engine::ParticleSystem>("SwitchSkinAndHairEffect")->Play();
}

void StoreScreen::SelectItemFunc(int id) {
    GameLog::Error("Select Item{}", id);
    m_currentSelectedItemId = id;
    m_playerChangeSkin->SwitchHairOrSkin(id, eStoreType);
    for (const Ref<StoreItem>& cell : m_storeItemList)
        cell->SwitchOutline(id);
    // Comes last, so that the derived store already finds the new id through SelectedLook.
    RefreshButtons();
}

// Each slot of the sums fills the bonus object named at the same index in kBonusLine. A sum of
// zero hides its object, so passing all zeros clears the line.
void StoreScreen::SetItemPropertyText(const std::array<int, 5>& sums) {
    for (int slot = 0; slot < std::ssize(sums); ++slot) {
        const Ref<Object> bonus = Control(kBonusLine[slot], Control("Container"));
        const auto count = Control<Engine::Text>("Count", bonus);
        count->SetText(fmt::format("+ {}{}", sums[slot], GameManager::GetItemPropertyEndwishSymbol(slot)));
        count->OutlineColor = GameManager::GetColorForHEX(sums[slot] > 0 ? "138B1E" : "2B8AFA");
        bonus->SetActive(sums[slot] > 0);
    }
}

// Returns false without changing anything when the player can't pay. Otherwise the price is taken,
// the look unlocked and equipped.
bool StoreScreen::Buy(LookData& look) {
    if (!GameManager::Instance().IsCanBuy(look.LockNum)) {
        GameLog::Error("钻石不够, ");
        return false;
    }
    GameLog::Error("钻石解锁");
    DataManager::DiamondCount -= look.LockNum;
    look.SetIsUnLock(true);
    Equip(look);
    return true;
}

void StoreScreen::OfferAdFor(LookData& look, Callback<> afterAd) {
    // The look, not its cell: by the time the ad ends, that may show another.
    const auto count = [&look, afterAd] {
        look.SetPlayAdNumber(look.PlayAdNumber() + 1);
        if (look.PlayAdNumber() >= look.LockNum) {
            look.SetIsUnLock(true);
            Equip(look);
        }
        afterAd();
    };
    PlayClick();
    OfferAd(LookKind::Of(look).Placement, {Owner::App(), count});
}

void StoreScreen::Equip(const LookData& look) {
    const LookKind& kind = LookKind::Of(look);
    const SkinData* outfit = AsOutfit(look);
    kind.Equipped = look.Id;
    if (outfit)
        DataManager::PlayerHaircolorId = outfit->haircolor;
    // Without a runner the choice is only stored.
    if (!PlayerController::Instance)
        return;

    PlayerChangeSkin& runner = PlayerController::Instance->GetPlayerChangeSkin();
    if (outfit)
        runner.ChangeHairColor(DataManager::PlayerHaircolorId);
    runner.SwitchHairOrSkin(look.Id, kind.Type);
    runner.SetHeadHairObj();
}
