#pragma once

#include "Framework/Windows/UIWidget.h"

struct ActorData;

/// A cell of the shop's grid, which reports being chosen.
class IShopItem : public UIWidget {
public:
    Callback<IShopItem&> OnClickToggleCallback;

    ActorData* TableItem() const { return m_tableItem; }
    void SetTableItem(ActorData* row);
    /// Chooses the cell, also when it is the chosen one already.
    void Rechoose();
    /// Brings the cell up to date with what is unlocked and in use.
    virtual void CheckUse() = 0;

private:
    virtual void OnSetTableItem() = 0;
    void OnCreate() override;
    void OnClickSelf(bool isOn);

    ActorData* m_tableItem = nullptr;
};
