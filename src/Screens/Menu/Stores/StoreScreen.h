#pragma once

#include "Data/EStoreType.h"
#include "Framework/Windows/IWindow.h"

#include <array>

class LookData;
class PlayerChangeSkin;
class StoreItem;

/// What the two looks stores share: tabs, pages of cells, the model who tries looks on, her bonuses, and the unlocks.
class StoreScreen : public IWindow {
public:
    EStoreType eStoreType = EStoreType::Skin;  // the current tab

    /// Reports an attempt to unlock a look: 1 for a success, 0 for a failure.
    static void TrackShopUnlockClick(int status);

    /// Chooses a tab as if it had been tapped.
    void ClickToggle(EStoreType type);
    void ClearText() { SetItemPropertyText({}); }
    Ref<PlayerChangeSkin> GetStoewWndPlayerChangeSkinEntity() const { return m_playerChangeSkin; }

protected:
    void OnOpen() override;
    virtual void CloseBtn() { Close(); }

    const std::vector<Ref<StoreItem>>& Cells() const { return m_storeItemList; }
    /// On the current tab; null when its table lacks the equipped id.
    LookData* SelectedLook() const;
    /// Selects a look of the current tab: the model tries it on, and the bonus line counts it in.
    void SelectFunc(const LookData& look);

    /// Unlocks and equips the look if the player can pay for it, and offers diamonds if not.
    static bool Buy(LookData& look);
    /// Counts a watched ad towards the look, and unlocks and equips it on the last one; then runs `afterAd`.
    static void OfferAdFor(LookData& look, Callback<> afterAd);
    /// Stores the look as the equipped one of its kind, and puts it on the runner.
    static void Equip(const LookData& look);

private:
    virtual void OnCellClicked(LookData& look) = 0;
    /// A tab was filled, or a look selected.
    virtual void RefreshButtons() = 0;

    void OnClose() override;
    void CreteItem();
    void SwitchTabFunc(EStoreType tab);
    void CreateItemInfo(const std::vector<LookData*>& rows);
    void SelectItemFunc(int id);
    void SetItemPropertyText(const std::array<int, 5>& sums);

    Ref<PlayerChangeSkin> m_playerChangeSkin;
    std::vector<Ref<StoreItem>> m_storeItemList;  // the upper row of every page, then the lower
    int m_currentSelectedItemId = 0;
};
